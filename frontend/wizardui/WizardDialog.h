#pragma once
// "GRADIX Options": the setup wizard's window. A stacked page area with Back, Next, Finish,
// Cancel and Help; the frame's calling order is the controller's, not QWizard's.
#include <QDialog>
#include <functional>
#include <vector>

#include "wizardui/PageForm.h"
#include "wizard/WizardController.h"
#include "wizardui/WizardHelp.h"

class QPushButton;
class QStackedWidget;

namespace gradwin::wizardui {

class WizardDialog : public QDialog {
 public:
  WizardDialog(ProjectDocument& doc, FileChooser chooseFile, WizardHelp help, QWidget* parent = nullptr);

  wizard::WizardController& controller() { return controller_; }
  PageForm& currentForm();
  QPushButton* backButton() const { return back_; }
  QPushButton* nextButton() const { return next_; }
  QPushButton* finishButton() const { return finish_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* helpButton() const { return helpButton_; }

  // Shows the given page as the wizard would (for the screenshots of every page).
  void showPage(int id);

  // The topic that the caption's "?" pops up for a widget of the window.
  int whatsThisContext(QWidget* widget);

 protected:
  bool event(QEvent* event) override;
  // F1 shows the page's topic, as Help does; Shift+F1 and then a click shows a control's.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showCurrent();
  void display(const wizard::WizardPage& page);

  WizardHelp help_;
  wizard::WizardController controller_;
  std::vector<PageForm*> forms_;
  QStackedWidget* stack_;
  QPushButton *back_, *next_, *finish_, *cancel_, *helpButton_;
};

}  // namespace gradwin::wizardui
