// Renders the engine run's windows to PNG files: gradwin_run_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QLocale>

#include "run/ProgressFeed.h"
#include "runui/ProgressWindow.h"
#include "testing/Screenshots.h"
#include "runui/SelectionStepDialog.h"
#include "runui/SelectionSummaryDialog.h"
#include "runui/TestReportDialog.h"

namespace {

using namespace gradwin;

// Answers each message box with OK at once, so that none can hold up the rendering.
class NoBoxes : public MessageBoxes {
 public:
  int show(const std::string&, unsigned, int) override { return kButtonOk; }
};

// A step partway through a selection: variables 1 and 3 carry a P-value, the rest are marked
// untested. Names come in two halves of four characters, padded with blanks, as for pH.
run::SelectionStep exampleStep() {
  run::SelectionStep s;
  s.tests = true;
  s.candidates = {{1, 0.0, "Mois", "ture", 0.002},    {2, 0.352, "Soil", "Dpth", run::kUntested},
                  {3, 0.391, "pH  ", "    ", 0.004},  {4, 0.138, "Hayf", "ield", run::kUntested},
                  {5, 0.226, "Past", "ure ", run::kUntested}, {6, 0.0, "Fall", "ow  ", run::kUntested}};
  // After Moisture the order follows the falling fits: 3 (0.391), 2 (0.352), 5 (0.226), 4 (0.138),
  // 6 (0.0).
  s.ranking = {1, 3, 2, 5, 4, 6};
  s.displayThreshold = 0.00001;
  s.selectedFit = 0.412;
  s.totalFit = 1.104;
  return s;
}

// The conditional rows name their variables by number alone: 1 is Moisture, 3 is pH and 5 is
// Pasture in the marginal rows. Pasture has no F value, so the picture also covers a missing
// number.
run::SelectionLog exampleLog() {
  run::SelectionLog log;
  log.marginal = {{"Fallow", 6, 0.07}, {"Hayfield", 4, 0.12}, {"Pasture", 5, 0.23},
                  {"SoilDpth", 2, 0.34}, {"pH", 3, 0.38},      {"Moisture", 1, 0.41}};
  log.conditional = {{1, 0.41, 0.005, 6.05}, {3, 0.39, 0.01, 4.12}, {5, 0.12, 0.28, std::nullopt}};
  return log;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Keeps the user's regional settings out of the pictures.
  QLocale::setDefault(QLocale::c());
  // Without an argument the files go to the current folder.
  const QDir folder(argc > 1 ? argv[1] : ".");
  NoBoxes boxes;

  runui::ProgressWindow progress(nullptr, QString::fromLatin1(run::kRunHeading), QString::fromLatin1(run::kWorkingText));
  progress.setText(QStringLiteral("Monte Carlo permutation test: permutation 1000"));
  platformtest::saveWindow(progress, folder, QStringLiteral("gradwin_run_progress"));
  // Reading a data file of a long name.
  runui::ProgressWindow parsing(nullptr, QStringLiteral("PARSING DATA FILE"),
                                QStringLiteral("/home/survey/2024/valley/transects/north-slope/valley_species.dta"));
  platformtest::saveWindow(parsing, folder, QStringLiteral("gradwin_run_progress_parsing"));

  int remembered = run::kNoRememberedItem;
  run::SelectionStepModel model(exampleStep(), remembered);
  runui::SelectionStepDialog step(nullptr, model, boxes, {});
  platformtest::saveWindow(step, folder, QStringLiteral("gradwin_run_selection_step"));

  // The window rounds for display: 6.0512 shows as 6.051 and 0.005 as 0.0050.
  runui::TestReportDialog report(nullptr, run::testReportText({0.005, "Mois", "ture", 6.0512, 499}), {});
  platformtest::saveWindow(report, folder, QStringLiteral("gradwin_run_test_report"));
  // A refused test: F and P show as none, and the reason takes a line of its own below the frame.
  runui::TestReportDialog refused(nullptr, run::testReportText({-1.0, "Mois", "ture", -1.0, 0, 1}), {});
  platformtest::saveWindow(refused, folder, QStringLiteral("gradwin_run_test_report_refused"));

  runui::SelectionSummaryDialog summary(nullptr, exampleLog(), true, boxes, {});
  platformtest::saveWindow(summary, folder, QStringLiteral("gradwin_run_selection_summary"));
  return 0;
}
