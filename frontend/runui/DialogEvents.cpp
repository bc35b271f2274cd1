/*
 * Answers the engine's callbacks with windows and tells it by 1 or 0 whether anything was shown.
 * Notes, selection steps and reports run as modal dialogs and need the parent window; progress
 * texts need only the progress box.
 */
#include "runui/DialogEvents.h"

#include <QMessageBox>

#include "dialogs/DisplayText.h"
#include "runui/SelectionStepDialog.h"
#include "runui/TestReportDialog.h"

namespace gradwin::runui {

int DialogEvents::message(const std::string& text, const std::string& caption) {
  if (!parent_) return 0;
  QMessageBox box(QMessageBox::Information, platform::displayText(caption), platform::displayText(text), QMessageBox::Ok,
                  parent_);
  box.setTextFormat(Qt::PlainText);  // the engine's text may quote names from the data files
  runModal(box);
  return 1;
}

int DialogEvents::selectionStep(const run::SelectionStep& step, int& answer) {
  if (!parent_) return 0;
  // The model is new for each step, while remembered_ lives as long as this object.
  run::SelectionStepModel model(step, remembered_);
  SelectionStepDialog dialog(parent_, model, boxes_, help_);
  runModal(dialog);
  answer = dialog.answer();
  return 1;
}

int DialogEvents::testReport(const run::TestReport& report) {
  if (!parent_) return 0;
  TestReportDialog dialog(parent_, run::testReportText(report), help_);
  runModal(dialog);
  return 1;
}

int DialogEvents::progress(const std::string& text) {
  if (!progress_ || text.empty()) return 0;
  const run::ProgressUpdate update = feed_.next(text);
  progress_->setText(platform::displayText(update.text));
  if (update.toFront) progress_->bringToFront();
  return 1;
}

void DialogEvents::runModal(QDialog& dialog) {
  // The progress box stays on top of other windows and would cover the dialog. The repaint
  // afterwards draws it without waiting for the event loop.
  if (progress_) progress_->hide();
  dialog.exec();
  if (progress_) {
    progress_->show();
    progress_->repaint();
  }
}

}  // namespace gradwin::runui
