#pragma once
// The merge dialog: the file list (reordered by dragging), the occurrence threshold, the two
// switches, and Merge, enabled while the list holds a file.
#include <QDialog>

#include "dialogs/FileDialogs.h"
#include "merge/core/MergeDialogModel.h"
#include "dialogs/UserPrompt.h"
#include "entries/graddat_api.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace platform {
class HelpService;
class NumberEdit;
}  // namespace platform

namespace merge {

class MergeDialog : public QDialog {
  Q_OBJECT
 public:
  MergeDialog(GradDatDEntry reader, platform::UserPrompt& prompt, platform::HelpService* help,
              QWidget* parent = nullptr);

  const MergeDialogModel& model() const { return model_; }

  QListWidget* fileList() const { return files_; }
  platform::NumberEdit* occurrenceEdit() const { return occurrences_; }
  QCheckBox* nameCheckBox() const { return noNameCheck_; }
  QCheckBox* tabCheckBox() const { return tabOutput_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* clearButton() const { return clear_; }
  QPushButton* mergeButton() const { return merge_; }

 protected:
  // The file dialogs, replaced in tests.
  virtual QStringList askInputFiles(const platform::FileDialogRequest& request);
  // A name `refused` turns down is asked again.
  virtual QString askOutputFile(const platform::FileDialogRequest& request, const platform::RefusedName& refused);

 private:
  void addFiles();
  void clearList();
  void runMerge();
  void showFiles();

  MergeDialogModel model_;
  GradDatDEntry reader_;
  platform::UserPrompt& prompt_;
  platform::HelpService* help_;

  QListWidget* files_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* clear_ = nullptr;
  platform::NumberEdit* occurrences_ = nullptr;
  QCheckBox* noNameCheck_ = nullptr;
  QCheckBox* tabOutput_ = nullptr;
  QPushButton* merge_ = nullptr;
};

}  // namespace merge
