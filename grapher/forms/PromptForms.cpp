/*
 * Shows a value or a text from a prompt model in a small modal box and hands the edited text back
 * to that model on OK. The number box can be refused by its model and then stays open, while the
 * text box takes what is typed. PromptForText wraps the text box for callers that hold a plain
 * string. Model text passes through displayText on its way in and bytesOf on its way out, so the
 * models deal in byte strings. The checkable list at the end keeps its state in its items.
 */
#include "dialogs/DisplayText.h"
#include "forms/PromptForms.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/FormParts.h"
#include "forms/QtUserMessages.h"
#include "dialogs/PlainText.h"

namespace gradplot {
// The form keeps a reference to the model, so the model must outlive it. The limits shown are the
// model's own texts; the line edit enforces neither, which leaves checking to accept.
EditFloatForm::EditFloatForm(grapher::EditFloatDlg& model, QWidget* parent)
    : QDialog(parent), model_(model), edit_(new QLineEdit(this)) {
  setWindowTitle(model.GetTitle().empty() ? tr("Edit Value") : platform::displayText(model.GetTitle()));
  auto* layout = new QGridLayout(this);
  auto* prompt = platform::plainLabel(platform::displayText(model.GetPrompt()), this);
  prompt->setToolTip(tr("Edit the value below"));
  layout->addWidget(prompt, 0, 0, 1, 2);
  edit_->setText(platform::displayText(model.GetValueText()));
  edit_->setToolTip(tr("Value to be changed"));
  layout->addWidget(edit_, 1, 0, 1, 2);
  auto* minimum = new QLabel(tr("Minimum: %1").arg(QString::fromStdString(model.GetMinimumText())), this);
  minimum->setToolTip(tr("Minimum allowed value"));
  auto* maximum = new QLabel(tr("Maximum: %1").arg(QString::fromStdString(model.GetMaximumText())), this);
  maximum->setToolTip(tr("Maximum allowed value"));
  layout->addWidget(minimum, 2, 0);
  layout->addWidget(maximum, 2, 1);
  layout->addWidget(OkCancel(this, tr("Replace the original value with the one entered here"),
                             tr("Revert to the original value")),
                    3, 0, 1, 2);
  setMinimumWidth(320);
}

// TakeText both checks and stores: a returned message means refusal. The box then stays open with
// the typed text in place, so the user can correct it.
void EditFloatForm::accept() {
  if (const auto message = model_.TakeText(platform::bytesOf(edit_->text()))) {
    QMessageBox::warning(this, windowTitle(), platform::displayText(*message));
    return;
  }
  QDialog::accept();
}

EditTextForm::EditTextForm(grapher::EditTextDlg& model, QWidget* parent)
    : QDialog(parent), model_(model), edit_(new QLineEdit(this)) {
  setWindowTitle(model.GetTitle().empty() ? tr("Edit text") : platform::displayText(model.GetTitle()));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = platform::plainLabel(platform::displayText(model.GetPrompt()), this);
  prompt->setToolTip(tr("Change the text here"));
  layout->addWidget(prompt);
  // The limit is set before the text, and QLineEdit applies it to setText as well as to typing: a
  // longer text is cut at kMostCharacters.
  edit_->setMaxLength(static_cast<int>(grapher::EditTextDlg::kMostCharacters));
  edit_->setText(platform::displayText(model.GetText()));
  edit_->setToolTip(tr("Change the text here"));
  layout->addWidget(edit_);
  layout->addWidget(OkCancel(this, tr("Change the text using the one entered here"),
                             tr("Cancel change of the text, revert to the original one")));
  edit_->setFocus();
  setMinimumWidth(320);
}

void EditTextForm::accept() {
  model_.SetText(platform::bytesOf(edit_->text()));
  QDialog::accept();
}

// Giving the item its list as parent already appends it, so no addItem call follows. The check
// state is set for unchecked items too, because Qt draws no box for an item without one.
void CheckListWidget::AddItem(const QString& text, bool checked) {
  auto* item = new QListWidgetItem(text, this);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// A row outside the list has no item and counts as unchecked.
bool CheckListWidget::IsChecked(int row) const { return item(row) && item(row)->checkState() == Qt::Checked; }

// The caller's text is assigned only after OK; on Cancel the function returns false before
// reaching that line.
bool PromptForText(QWidget* parent, std::string& text, const std::string& prompt, const std::string& title) {
  grapher::EditTextDlg model(text, prompt, title);
  EditTextForm form(model, parent);
  if (form.exec() != QDialog::Accepted) return false;
  text = model.GetText();
  return true;
}

}  // namespace gradplot
