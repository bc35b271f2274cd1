/*
 * Builds one form that serves both Find and Replace and does no searching itself. Its buttons only
 * emit signals; LogView, which creates it, answers them by reading request() and replacement()
 * back. setReplacing() has to run before the dialog is shown, as the constructor sets no title and
 * leaves the replace widgets visible.
 */
#include "log/LogSearchDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"

namespace gradwin {

LogSearchDialog::LogSearchDialog(QWidget* parent) : QDialog(parent) {
  what_ = new QLineEdit;
  with_ = new QLineEdit;
  matchCase_ = new QCheckBox(tr("Match &case"));
  auto* next = new QPushButton(tr("&Find Next"));
  next->setDefault(true);
  replace_ = new QPushButton(tr("&Replace"));
  replaceAll_ = new QPushButton(tr("Replace &All"));
  auto* cancel = new QPushButton(tr("Cancel"));

  auto* fields = new QFormLayout;
  fields->addRow(tr("Fi&nd what:"), what_);
  // Made by hand so that setReplacing() can hide it with its field; a row given a label widget
  // gets no buddy by itself, and Alt+P needs one.
  withRow_ = new QLabel(tr("Re&place with:"));
  static_cast<QLabel*>(withRow_)->setBuddy(with_);
  fields->addRow(withRow_, with_);
  fields->addRow(matchCase_);

  auto* buttons = new QVBoxLayout;
  for (auto* button : {next, replace_, replaceAll_, cancel}) buttons->addWidget(button);
  buttons->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(fields, 1);
  layout->addLayout(buttons);
  what_->setMinimumWidth(220);

  connect(next, &QPushButton::clicked, this, &LogSearchDialog::findNextRequested);
  connect(replace_, &QPushButton::clicked, this, &LogSearchDialog::replaceRequested);
  connect(replaceAll_, &QPushButton::clicked, this, &LogSearchDialog::replaceAllRequested);
  // Hiding keeps the fields, so LogView::findNext() can go on with the last request while the
  // dialog is closed.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void LogSearchDialog::setReplacing(bool replacing) {
  setWindowTitle(replacing ? tr("Replace") : tr("Find"));
  for (QWidget* w : {static_cast<QWidget*>(with_), withRow_, static_cast<QWidget*>(replace_),
                     static_cast<QWidget*>(replaceAll_)})
    w->setVisible(replacing);
  // The old search text is selected, so typing replaces it.
  what_->setFocus();
  what_->selectAll();
}

SearchRequest LogSearchDialog::request() const {
  return {platform::bytesOf(what_->text()), matchCase_->isChecked()};
}

QString LogSearchDialog::replacement() const { return with_->text(); }

}  // namespace gradwin
