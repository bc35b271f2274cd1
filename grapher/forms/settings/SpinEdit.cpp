/*
 * Builds the edit and its two arrows and turns their signals into three optional callbacks. It
 * does no arithmetic: the owner answers a step by computing the new text and handing it to
 * SetText.
 */
#include "forms/settings/SpinEdit.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace gradplot {

SpinEdit::SpinEdit(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("0.00000")));
  row->addWidget(edit_, 1);
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  for (auto [arrow, step] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Each arrow takes half the edit's height, so the stacked pair matches it.
    button->setFixedSize(16, edit_->sizeHint().height() / 2);
    // C++17 lambdas cannot capture a structured binding by name, so step is copied into a capture
    // of its own.
    connect(button, &QToolButton::clicked, this, [this, step = step] {
      if (stepped) stepped(step);
    });
    arrows->addWidget(button);
  }
  row->addLayout(arrows);
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!guard_ && typed) typed(text.toStdString());
  });
  connect(edit_, &QLineEdit::editingFinished, this, [this] {
    if (finished) finished();
  });
}

void SpinEdit::SetEditWidth(int chars) {
  edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance(QString(chars, '0')) + 12);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SpinEdit::SetText(const std::string& text) {
  // An equal text is left alone because setText would move the cursor to the end and drop the undo
  // history.
  if (edit_->text().toStdString() == text) return;
  guard_ = true;
  edit_->setText(QString::fromStdString(text));
  guard_ = false;
}

}  // namespace gradplot
