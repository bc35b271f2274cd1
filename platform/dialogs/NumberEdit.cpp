/*
 * Combines a digits-only line edit with two arrow buttons. Clicks on the arrows and the Up and
 * Down keys, caught by an event filter on the field, all end in step(), the one place that applies
 * the range. Typed or set text is left as it is, so a reader of text() must check it.
 */
#include "dialogs/NumberEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <algorithm>

namespace platform {

NumberEdit::NumberEdit(int low, int high, QWidget* parent)
    : QWidget(parent), low_(low), high_(high), field_(new QLineEdit(this)), up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
  field_->setAlignment(Qt::AlignRight);
  // Room for twice the digits of the upper bound: if "100" is 24 pixels wide, the field gets 60.
  field_->setFixedWidth(field_->fontMetrics().horizontalAdvance(QString::number(high)) * 2 + 12);
  // Nine typed digits stay below the limit of a 32-bit int, so step() can convert and add to them.
  // Zero digits are allowed so that the field can be cleared.
  field_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), field_));
  field_->installEventFilter(this);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  connect(up_, &QToolButton::clicked, this, [this] { step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(field_);
  layout->addWidget(up_);
  layout->addWidget(down_);
  setFocusProxy(field_);
}

QString NumberEdit::text() const { return field_->text(); }
void NumberEdit::setValue(int value) { field_->setText(QString::number(value)); }
void NumberEdit::setText(const QString& text) { field_->setText(text); }

// Empty text counts as 0. In a range of 5 to 50, Up on an empty field gives 5, and Down on 900
// gives 50.
void NumberEdit::step(int by) { setValue(std::clamp(field_->text().toInt() + by, low_, high_)); }

bool NumberEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      step(key == Qt::Key_Up ? 1 : -1);
      // Consumed, so that the key does nothing further in the field or the dialog.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace platform
