#pragma once
// The main dialog: shows the options of the dialog model, forwards Browse, Calculate, the
// matrix check box and Help, and shows the report.
#include <QDialog>

#include "dialogs/FileDialogs.h"
#include "distord/core/PcoaDialogModel.h"
#include "dialogs/UserPrompt.h"
#include "entries/graddat_api.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform {
class HelpService;
class NumberEdit;
}

namespace distord {

class PcoaDialog : public QDialog {
  Q_OBJECT
 public:
  PcoaDialog(GradDatDEntry reader, platform::UserPrompt& prompt, platform::HelpService* help,
             QWidget* parent = nullptr);

  const PcoaDialogModel& model() const { return model_; }

  // The controls, for tests and screenshots.
  QLineEdit* inputEdit() const { return input_; }
  QLineEdit* outputEdit() const { return output_; }
  platform::NumberEdit* occurrenceEdit() const { return occurrences_; }
  QCheckBox* matrixCheck() const { return matrix_; }
  QButtonGroup* transformationGroup() const { return transformation_; }
  QButtonGroup* distanceGroup() const { return distance_; }
  QButtonGroup* correctionGroup() const { return correction_; }
  QPushButton* browseInputButton() const { return browseInput_; }
  QPushButton* browseOutputButton() const { return browseOutput_; }
  QPushButton* calculateButton() const { return calculate_; }

 protected:
  // The file dialogs and the report, replaced in tests.
  virtual QString askPath(const platform::FileDialogRequest& request, bool forSaving);
  // True when the user asked for the report on the clipboard.
  virtual bool showReport(const std::string& report);

 private:
  void buildControls();
  void refreshControls();
  bool takeControls();
  void enableDataControls();

  void browseInput();
  void browseOutput();
  void calculate();
  void matrixToggled();
  void showAbout();

  PcoaDialogModel model_;
  GradDatDEntry reader_;
  platform::UserPrompt& prompt_;
  platform::HelpService* help_;

  QLineEdit* input_ = nullptr;
  QPushButton* browseInput_ = nullptr;
  QCheckBox* matrix_ = nullptr;
  QButtonGroup* transformation_ = nullptr;
  platform::NumberEdit* occurrences_ = nullptr;
  QButtonGroup* distance_ = nullptr;
  QButtonGroup* correction_ = nullptr;
  QLineEdit* output_ = nullptr;
  QPushButton* browseOutput_ = nullptr;
  QPushButton* calculate_ = nullptr;
};

}  // namespace distord
