/*
 * Builds the box and brings its ways of cancelling together in reject(), which the Cancel button's
 * signal calls and which QDialog itself calls for Escape and a close. The first call sets a flag
 * that later calls and stage updates check.
 */
#include "dialogs/WorkProgressBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

WorkProgressBox::WorkProgressBox(QWidget* window, const QString& caption, std::function<void()> onCancel)
    : QDialog(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      stage_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      onCancel_(std::move(onCancel)) {
  setWindowTitle(caption);
  setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
  stage_->setTextFormat(Qt::PlainText);
  bar_->setRange(0, 100);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  cancel_ = buttons->button(QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::rejected, this, &WorkProgressBox::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(stage_);
  layout->addWidget(bar_);
  layout->addWidget(buttons);
  setMinimumWidth(320);
}

void WorkProgressBox::showStage(const QString& stage, int percent) {
  // A report queued before the cancel can still arrive and would overwrite the stopping text.
  if (stopping_) return;
  stage_->setText(stage);
  bar_->setValue(percent);
}

QString WorkProgressBox::stage() const { return stage_->text(); }

// QDialog::reject() is deliberately not called: it would hide the box while the work still runs.
void WorkProgressBox::reject() {
  if (stopping_) return;
  stopping_ = true;
  stage_->setText(tr("Stopping..."));
  cancel_->setEnabled(false);
  if (onCancel_) onCancel_();
}

}  // namespace platform
