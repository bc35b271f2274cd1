/*
 * Lays out one line edit with OK and Cancel, which only set the dialog's result, so a caller
 * checks that result before taking title().
 */
#include "pastgrad/app/TitleDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "pastgrad/core/ClipboardSave.h"

namespace pastgrad {

TitleDialog::TitleDialog(const QString& initial, QWidget* parent) : QDialog(parent), edit_(new QLineEdit(this)) {
  setWindowTitle("Title Line Text");
  edit_->setMaxLength(static_cast<int>(kMaxTitleLength));
  // An empty initial text is replaced by real text, not a placeholder hint: OK without typing
  // returns it.
  edit_->setText(initial.isEmpty() ? QStringLiteral("Your text here!") : initial);
  edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QString(60, 'x')));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Enter the text to be used as title line in data file:", this));
  layout->addWidget(edit_);
  layout->addWidget(buttons);
  // The user cannot resize the dialog, so the edit's minimum width above decides how much of a
  // title shows at once.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TitleDialog::title() const { return edit_->text(); }

}  // namespace pastgrad
