/*
 * Shows a calculation's stage and percentage while blocking its window, and passes the user's wish
 * to stop to the given callback.
 */
#include "distord/app/ProgressBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace distord {

ProgressBox::ProgressBox(QWidget* window, std::function<void()> onCancel)
    : QDialog(window), stage_(new QLabel(this)), bar_(new QProgressBar(this)) {
  setWindowTitle("Distord");
  setWindowModality(Qt::WindowModal);
  stage_->setTextFormat(Qt::PlainText);
  bar_->setRange(0, 100);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Cancel, Escape and closing the box all end in rejected, so one connection covers them.
  connect(this, &QDialog::rejected, this, [onCancel = std::move(onCancel)] { onCancel(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(stage_);
  layout->addWidget(bar_);
  layout->addWidget(buttons);
  setMinimumWidth(300);
}

// The percentage is a whole number from 0 to 100, the bar's range.
void ProgressBox::showStage(const QString& stage, int percent) {
  stage_->setText(stage);
  bar_->setValue(percent);
}

}  // namespace distord
