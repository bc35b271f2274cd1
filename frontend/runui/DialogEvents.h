#pragma once
// The engine's callbacks answered with the front-end's windows: the engine's notes as
// message boxes, each selection step and test report as its modal dialog (the progress box
// hidden meanwhile), the progress texts in the progress box when there is one.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "runui/ControlHelp.h"
#include "run/EngineEvents.h"
#include "services/MessageBoxes.h"
#include "runui/ProgressWindow.h"
#include "run/ProgressFeed.h"
#include "run/SelectionStepModel.h"

namespace gradwin::runui {

class DialogEvents : public run::EngineEvents {
 public:
  // A null parent means there is no main window: the dialogs are not shown.
  DialogEvents(QWidget* parent, MessageBoxes& boxes, ProgressWindow* progress, DialogHelp help)
      : parent_(parent), boxes_(boxes), progress_(progress), help_(std::move(help)) {}

  int message(const std::string& text, const std::string& caption) override;
  int selectionStep(const run::SelectionStep& step, int& answer) override;
  int testReport(const run::TestReport& report) override;
  int progress(const std::string& text) override;

 private:
  // Runs a modal dialog with the progress box out of its way.
  void runModal(QDialog& dialog);

  QPointer<QWidget> parent_;
  MessageBoxes& boxes_;
  ProgressWindow* progress_;
  DialogHelp help_;
  run::ProgressFeed feed_;
  int remembered_ = run::kNoRememberedItem;
};

}  // namespace gradwin::runui
