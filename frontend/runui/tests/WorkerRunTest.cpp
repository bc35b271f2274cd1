// The engine call on a worker thread: its callbacks answered by the dialogs on the
// user-interface thread, in the engine's order, with the progress box showing its texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <thread>

#include "run/CallbackDispatch.h"
#include "runui/DialogRunHost.h"
#include "project/tests/FakeServices.h"
#include "runui/tests/ModalDriver.h"
#include "runui/ProgressWindow.h"
#include "testing/QtTestApp.h"
#include "runui/SelectionStepDialog.h"
#include "runui/TestReportDialog.h"

namespace {

using namespace gradwin;

// The engine's side of a short hand-driven selection, called from the worker thread.
struct EngineSide {
  std::vector<std::string> seen;
  // selectionStep writes the user's choices here through the pointer it is given.
  int answers[2] = {0, 0};
  std::thread::id thread;
  run::EngineOutcome operator()() {
    thread = std::this_thread::get_id();
    const EngineCallbacks& table = run::engineCallbacks();
    table.progress("Reading species data...");
    const int ranking[] = {1, 2};
    const int numbers[] = {1, 3};
    const double fits[] = {0.41, 0.38};
    // Each name is split into two halves of four characters, padded with blanks: pH fills half of
    // the first, and its second half is blank.
    const EngineLabelHalf first[] = {"Mois", "pH  "};
    const EngineLabelHalf second[] = {"ture", "    "};
    const double p[] = {-1.0, -1.0};
    // Preset to 1, so that the -1 of a test can only come from the dialog.
    answers[0] = 1;
    table.selectionStep(2, &answers[0], 1, ranking, numbers, fits, first, second, 0.00001, 0.0, 1.1, p);
    table.testReport(0.004, "Mois", "ture", 6.05, 99);
    answers[1] = 1;
    table.selectionStep(2, &answers[1], 1, ranking, numbers, fits, first, second, 0.00001, 0.0, 1.1, p);
    table.messageBox("No more variables to improve fit", "End of selection");
    return {};
  }
};

// Each engine call waits until its window is answered, so the four windows come up strictly in the
// order of the calls: step, report, step, note.
TEST(WorkerRun, CallbacksAreAnsweredOnTheUserInterfaceThreadInOrder) {
  platformtest::qtApp();
  QWidget mainWindow;
  fakes::RecordingBoxes boxes;
  runui::AnalyzeServices services;
  services.mainWindow = &mainWindow;
  runui::DialogRunHost host(services, boxes);

  std::vector<std::string> shown;
  QString progressText;
  runuitest::ModalDriver driver([&](QWidget* modal) {
    EXPECT_EQ(QThread::currentThread(), qApp->thread());
    if (auto* step = qobject_cast<runui::SelectionStepDialog*>(modal)) {
      // The progress box is not the active modal window at this point, so it is looked up among
      // the top-level widgets. It must be hidden but still hold its last text.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<runui::ProgressWindow*>(w)) {
          EXPECT_FALSE(box->isVisible());  // out of the dialog's way
          progressText = box->text();
        }
      // The entry is added before the button is chosen. Size 1 therefore means the first step,
      // which clicks Test; the second step finds size 3 and clicks Include.
      shown.push_back("step, selected " + step->candidateList()->currentItem()->text(0).toStdString());
      (shown.size() == 1 ? step->testButton() : step->includeButton())->click();
    } else if (auto* report = qobject_cast<runui::TestReportDialog*>(modal)) {
      shown.push_back("report " + report->values().join(' ').toStdString());
      report->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      shown.push_back("note " + box->windowTitle().toStdString());
      box->accept();
    }
  });
  EngineSide engine;
  // The lambda calls engine by reference, so the answers and thread id it stores can be checked
  // after the run.
  const run::EngineOutcome outcome = host.runEngine([&] { return engine(); });
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(engine.thread, std::this_thread::get_id());
  EXPECT_EQ(shown, (std::vector<std::string>{"step, selected [  1] Moisture", "report Moisture 99 6.050 0.0040",
                                             "step, selected [  1] Moisture", "note End of selection"}));
  // Testing variable 1 answers -1, and including it answers 1.
  EXPECT_EQ(engine.answers[0], -1);
  EXPECT_EQ(engine.answers[1], 1);
  EXPECT_EQ(progressText, "Reading species data...");
}

TEST(WorkerRun, WithoutTheProgressBoxProgressIsNotShownButTheDialogsAre) {
  platformtest::qtApp();
  QWidget mainWindow;
  fakes::RecordingBoxes boxes;
  runui::AnalyzeServices services;
  services.mainWindow = &mainWindow;
  services.showProgressBox = false;
  runui::DialogRunHost host(services, boxes);
  int dialogs = 0;
  runuitest::ModalDriver driver([&](QWidget* modal) {
    ++dialogs;
    // Rejecting works for all the windows that come up here: a step then stops, and a report or
    // note just closes.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  // Starts at a value other than the expected 0, which shows that the callback ran and returned
  // normally without a box.
  int progress = -1;
  host.runEngine([&] {
    progress = run::engineCallbacks().progress("Processing data...");
    EngineSide()();
    return run::EngineOutcome{};
  });
  EXPECT_EQ(progress, 0);
  // Two steps, one report and one closing note; the progress texts add no window.
  EXPECT_EQ(dialogs, 4);
}

}  // namespace
