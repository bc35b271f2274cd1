#pragma once
// "GRADIX Options": the setup wizard's window. A stacked page area with Back, Next, Finish,
// Cancel and Help; the frame's calling order is the controller's, not QWizard's.
#include <QDialog>
#include <functional>
#include <vector>

#include "PageForm.h"
#include "ProjectLog.h"
#include "WizardController.h"

class QPushButton;
class QStackedWidget;

namespace gradwin::wizardui {

class WizardDialog : public QDialog {
 public:
  using HelpHandler = std::function<void(int helpContext)>;

  WizardDialog(ProjectDocument& doc, FileChooser chooseFile, HelpHandler help, QWidget* parent = nullptr);

  wizard::WizardController& controller() { return controller_; }
  PageForm& currentForm();
  QPushButton* backButton() const { return back_; }
  QPushButton* nextButton() const { return next_; }
  QPushButton* finishButton() const { return finish_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* helpButton() const { return help_; }

  // Shows the given page as the wizard would (for the screenshots of every page).
  void showPage(int id);

 private:
  void showCurrent();
  void display(const wizard::WizardPage& page);

  wizard::WizardController controller_;
  std::vector<PageForm*> forms_;
  QStackedWidget* stack_;
  QPushButton *back_, *next_, *finish_, *cancel_, *help_;
};

// One run of the wizard on the project: Finish keeps what the pages changed, Cancel restores
// the project as it was; both are logged. True when the project should be saved now (it is
// consistent and has no file yet).
bool runSetupWizard(ProjectDocument& doc, ProjectLog* log, WizardDialog::HelpHandler help, QWidget* parent);

}  // namespace gradwin::wizardui
