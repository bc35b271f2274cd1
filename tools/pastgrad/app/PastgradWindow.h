#pragma once
// The program's window: the instructions, the four options (kept in the profile file) and
// Save, which forwards the clipboard's text to the Save command.
#include <QMainWindow>

#include "pastgrad/core/ClipboardSave.h"
#include "pastgrad/core/PastgradOptions.h"
#include "dialogs/UserPrompt.h"

class QCheckBox;
class QPushButton;

namespace platform {
class HelpService;
class ProfileFile;
}  // namespace platform

namespace pastgrad {

class PastgradWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `dialogs` null: the window's own file and title dialogs.
  PastgradWindow(Conversion conversion, platform::UserPrompt& prompt, platform::HelpService& help,
                 platform::ProfileFile& profile, SaveDialogs* dialogs = nullptr);
  ~PastgradWindow() override;

  PastgradOptions optionsFromControls() const;
  QCheckBox* optionBox(int index) const { return options_[index]; }
  QPushButton* saveButton() const { return save_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class OwnDialogs;

  void save();
  // The options go back to the profile file once, when the window goes.
  void storeOptions();

  Conversion conversion_;
  platform::UserPrompt& prompt_;
  platform::HelpService& help_;
  platform::ProfileFile& profile_;
  std::unique_ptr<SaveDialogs> ownDialogs_;
  SaveDialogs* dialogs_;
  QCheckBox* options_[4] = {};
  QPushButton* save_ = nullptr;
  PastgradOptions optionsRead_;  // as read at the start
  bool optionsStored_ = false;
};

}  // namespace pastgrad
