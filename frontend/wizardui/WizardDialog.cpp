#include "WizardDialog.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "PageList.h"
#include "WizardSession.h"

namespace gradwin::wizardui {

WizardDialog::WizardDialog(ProjectDocument& doc, FileChooser chooseFile, HelpHandler help, QWidget* parent)
    : QDialog(parent), controller_(doc), stack_(new QStackedWidget(this)) {
  setWindowTitle("GRADIX Options");
  for (const auto& page : controller_.pages()) {
    forms_.push_back(makePageForm(*page, chooseFile, stack_));
    stack_->addWidget(forms_.back());
  }
  back_ = new QPushButton("< &Back");
  next_ = new QPushButton("&Next >");
  finish_ = new QPushButton("Finish");
  cancel_ = new QPushButton("Cancel");
  help_ = new QPushButton("Help");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {back_, next_, finish_, cancel_, help_}) buttons->addWidget(b);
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
  connect(help_, &QPushButton::clicked, this, [this, help] {
    if (help) help(controller_.currentPage().helpContext());
  });
  controller_.start();
  showCurrent();
}

PageForm& WizardDialog::currentForm() { return *static_cast<PageForm*>(stack_->currentWidget()); }

void WizardDialog::showCurrent() { display(controller_.currentPage()); }

void WizardDialog::display(const wizard::WizardPage& page) {
  for (PageForm* form : forms_)
    if (form->model().id() == page.id()) stack_->setCurrentWidget(form);
  currentForm().refresh();
  back_->setEnabled(page.buttons() & wizard::kButtonBack);
  next_->setEnabled(page.buttons() & wizard::kButtonNext);
  finish_->setEnabled(page.buttons() & wizard::kButtonFinish);
  // The finish page has no help topic.
  help_->setEnabled(page.id() != wizard::kFinish);
}

void WizardDialog::showPage(int id) {
  controller_.page(id).setActive();
  display(controller_.page(id));
}

bool runSetupWizard(ProjectDocument& doc, ProjectLog* log, WizardDialog::HelpHandler help, QWidget* parent) {
  wizard::WizardSession session(doc, log);
  WizardDialog dialog(
      doc,
      [parent](int, const QString& current) { return QFileDialog::getOpenFileName(parent, QString(), current); },
      std::move(help), parent);
  return session.end(dialog.exec() == QDialog::Accepted);
}

}  // namespace gradwin::wizardui
