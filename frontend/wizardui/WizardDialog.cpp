/*
 * Builds a form for each page the controller lists, stacks the forms and leaves the Back, Next and
 * Finish decisions to the controller. The controller moves first; then display picks the form
 * whose model has the page's id, refreshes it and sets the buttons from the page's button bits.
 * What's-this requests take a second path: event finds the clicked widget, whatsThisContext turns
 * it into a topic id, and the popup callback receives that id.
 */
#include "wizardui/WizardDialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

#include "help/HelpButton.h"
#include "wizard/PageList.h"
#include "wizardui/WhatsThis.h"

namespace gradwin::wizardui {

WizardDialog::WizardDialog(ProjectDocument& doc, FileChooser chooseFile, WizardHelp help, QWidget* parent)
    : QDialog(parent), help_(std::move(help)), controller_(doc), stack_(new QStackedWidget(this)) {
  setWindowTitle("GRADIX Options");
  setWindowFlag(Qt::WindowContextHelpButtonHint);
  for (const auto& page : controller_.pages()) {
    // The help parameter has been moved from by now, so the forms must be given the member help_.
    forms_.push_back(makePageForm(*page, chooseFile, help_, stack_));
    stack_->addWidget(forms_.back());
  }
  back_ = new QPushButton("< &Back");
  next_ = new QPushButton("&Next >");
  finish_ = new QPushButton("&Finish");
  cancel_ = new QPushButton("Cancel");
  helpButton_ = new QPushButton("&Help");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  // Enter presses the page's default (Next, or Finish on the last page) whatever has the focus:
  // a focused Cancel or Browse must never take it over.
  for (QPushButton* b : {back_, next_, finish_, cancel_, helpButton_}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(stack_, 1);
  layout->addLayout(buttons);

  connect(next_, &QPushButton::clicked, this, [this] {
    if (controller_.next()) showCurrent();
    else currentForm().refresh();
  });
  connect(back_, &QPushButton::clicked, this, [this] {
    if (controller_.back()) showCurrent();
    else currentForm().refresh();
  });
  connect(finish_, &QPushButton::clicked, this, [this] {
    if (controller_.finish()) accept();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(helpButton_, &QPushButton::clicked, this, [this] {
    if (help_.context) help_.context(controller_.currentPage().helpContext());
  });
  // Comes last because showCurrent needs the forms in the stack and the buttons made.
  controller_.start();
  showCurrent();
}

// The cast holds because the constructor adds only PageForms to the stack, and it needs at least
// one page there.
PageForm& WizardDialog::currentForm() { return *static_cast<PageForm*>(stack_->currentWidget()); }

void WizardDialog::showCurrent() { display(controller_.currentPage()); }

void WizardDialog::display(const wizard::WizardPage& page) {
  for (PageForm* form : forms_)
    if (form->model().id() == page.id()) stack_->setCurrentWidget(form);
  currentForm().refresh();
  back_->setEnabled(page.buttons() & wizard::kButtonBack);
  next_->setEnabled(page.buttons() & wizard::kButtonNext);
  finish_->setEnabled(page.buttons() & wizard::kButtonFinish);
  // The Finish bit alone decides the default, so a page with both Next and Finish enabled gives
  // Enter to Finish.
  const bool last = page.buttons() & wizard::kButtonFinish;
  finish_->setDefault(last);
  next_->setDefault(!last);
}

// Goes to the page by id without next() or back(), and activates it before display refreshes its
// form.
void WizardDialog::showPage(int id) {
  controller_.page(id).setActive();
  display(controller_.page(id));
}

// Finish gives 1010, for example. Null, the Help button, and a widget outside the current form all
// give 0, as does a spot on the form whose control id is 0.
int WizardDialog::whatsThisContext(QWidget* widget) {
  const struct {
    QPushButton* button;
    int context;
  } sheetButtons[] = {{back_, 1008}, {next_, 1009}, {finish_, 1010}, {cancel_, 1011}};
  for (const auto& b : sheetButtons)
    if (widget == b.button) return b.context;
  const int control = widget && currentForm().isAncestorOf(widget) ? PageForm::controlIdAt(widget) : 0;
  return control == 0 ? 0 : currentForm().model().controlHelp(control);
}

bool WizardDialog::event(QEvent* event) {
  // Unhandled "What's this" requests of the widgets inside come up to the window.
  return answerWhatsThis(this, event,
                         [this](QWidget* widget) {
                           // The null test comes first because a click may hit no child widget.
                           const bool onPage = widget && currentForm().isAncestorOf(widget);
                           // Some pages answer for themselves (the finish page explains itself).
                           if (onPage && currentForm().model().answersHelp(PageForm::controlIdAt(widget))) return;
                           if (help_.popup) help_.popup(whatsThisContext(widget));
                         }) ||
         QDialog::event(event);
}

void WizardDialog::keyPressEvent(QKeyEvent* event) {
  // Other keys must reach QDialog, which handles Escape and Enter.
  if (event->key() != Qt::Key_F1) {
    QDialog::keyPressEvent(event);
    return;
  }
  if (event->modifiers() & Qt::ShiftModifier)
    QWhatsThis::enterWhatsThisMode();
  else
    platform::pressHelpButton(*this);
}

}  // namespace gradwin::wizardui
