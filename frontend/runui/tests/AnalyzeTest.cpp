// The Analyze command with the engine library, offscreen, on the bundled example.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "runui/Analyze.h"
#include "run/tests/EngineProjects.h"
#include "project/tests/ValleyProjects.h"
#include "project/tests/FakeServices.h"
#include "runui/tests/ModalDriver.h"
#include "testing/QtTestApp.h"
#include "runui/SelectionStepDialog.h"
#include "runui/SelectionSummaryDialog.h"
#include "run/SolutionFile.h"
#include "tests/EarlierOutputs.h"
#include "testing/TempFolder.h"
#include "runui/TestReportDialog.h"

namespace {

namespace fs = std::filesystem;
using namespace gradwin;

// Wires a project document to the services that analyzeProject asks for. Saving goes to the
// document's commit, and the engine's output lands in report, which stays empty until a run
// delivers some.
struct AnalyzeProject {
  explicit AnalyzeProject(ProjectSettings settings) : folder(examples::valleyFolder()), doc(DocumentServices{&boxes, nullptr, nullptr}) {
    doc.settings() = std::move(settings);
    doc.setPath(folder / "project.con");
    services.mainWindow = &mainWindow;
    // The callbacks capture this, which holds because the QWidget member keeps the struct from
    // being copied or moved.
    services.saveProject = [this] { return doc.commit(); };
    services.appendEngineOutput = [this](std::string text) {
      report = std::move(text);
      return true;
    };
  }
  // Members are built in the order of declaration, and Qt aborts when a QWidget is built without a
  // QApplication, so this one must stay above mainWindow.
  bool appReady = (platformtest::qtApp(), true);  // before the main window
  fs::path folder;
  // Stays above doc, which is given its address and is destroyed before it.
  fakes::RecordingBoxes boxes;
  ProjectDocument doc;
  QWidget mainWindow;
  runui::AnalyzeServices services;
  std::optional<std::string> report;
};


// The second run finds the files of the first in place and has to ask before it replaces them.
// Equal contents then show that the first run left nothing in the library that changes the scores.
TEST(Analyze, RunsTheEngineLibraryTwiceWithTheSameScores) {
  AnalyzeProject p(runtest::partialCca());
  // A failure prints the text of the first box, which tells why the run stopped.
  ASSERT_EQ(runui::analyzeProject(p.doc, p.services), RunEnd::Succeeded) << (p.boxes.shown.empty() ? "" : p.boxes.shown[0].text);
  ASSERT_TRUE(p.report);
  EXPECT_NE(p.report->find(" Eigenvalues"), std::string::npos);
  EXPECT_TRUE(run::solutionHasResults(p.folder / "valley.sol"));
  const std::string first = testfolder::read(p.folder / "valley.sol");
  p.boxes.answers = {kButtonYes, kButtonYes};  // the SOL file's question, then the table's
  ASSERT_EQ(runui::analyzeProject(p.doc, p.services), RunEnd::Succeeded);
  EXPECT_EQ(testfolder::read(p.folder / "valley.sol"), first);
}

// The good project runs in the same process after the failed one, so the error must neither end
// the program nor spoil the next run.
TEST(Analyze, ABrokenProjectShowsTheEnginesStatusAndTheProgramGoesOn) {
  AnalyzeProject p(runtest::partialCca());
  // The field x.xx is no number, so the run fails on the environmental data.
  testfolder::write(p.folder / "valley_env.dta", "valley env\n(I5,7F6.2)\n7\n    1  x.xx\n");
  EXPECT_EQ(runui::analyzeProject(p.doc, p.services), RunEnd::Failed);
  ASSERT_FALSE(p.boxes.shown.empty());
  // Searching backwards from position 0 can match only at the start, so this tests a prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(p.boxes.shown.back().text.rfind("[1454]\r\nError [GRX", 0), 0u) << p.boxes.shown.back().text;
  AnalyzeProject good(runtest::partialCca());
  EXPECT_EQ(runui::analyzeProject(good.doc, good.services), RunEnd::Succeeded);
}

// The engine library asks each step of a hand-driven selection through the bridge.
TEST(Analyze, AHandDrivenSelectionThroughTheDialogsIsSummarised) {
  AnalyzeProject p(runtest::valleySelection(false, true, 0));
  std::vector<std::string> reports;
  int steps = 0;
  QString clipboard;
  runuitest::ModalDriver driver([&](QWidget* modal) {
    if (auto* step = qobject_cast<runui::SelectionStepDialog*>(modal)) {
      // Test the best, include it, twice; then stop.
      ++steps;
      // Steps 1 and 3 click Test, 2 and 4 click Include and 5 clicks Stop. Five step windows
      // therefore give two reports and two included variables.
      if (steps == 5) step->stopButton()->click();
      else (steps % 2 == 1 ? step->testButton() : step->includeButton())->click();
    } else if (auto* report = qobject_cast<runui::TestReportDialog*>(modal)) {
      reports.push_back(report->values().join(' ').toStdString());
      report->accept();
    } else if (auto* summary = qobject_cast<runui::SelectionSummaryDialog*>(modal)) {
      summary->copyButton()->click();
      clipboard = QGuiApplication::clipboard()->text();
      summary->accept();
    }
  });
  ASSERT_EQ(runui::analyzeProject(p.doc, p.services), RunEnd::Succeeded) << (p.boxes.shown.empty() ? "" : p.boxes.shown[0].text);
  EXPECT_EQ(steps, 5);
  ASSERT_EQ(reports.size(), 2u);
  // Only the name and the number of permutations are fixed here; the F and P values after them are
  // left open.
  EXPECT_EQ(reports[0].rfind("Moisture 199 ", 0), 0u) << reports[0];
  // The summary is made from the report text that the run delivered. The driver is still in scope,
  // so it answers this window too and fills clipboard.
  runui::showSelectionSummary(p.doc, p.report, p.services);
  const QStringList lines = clipboard.split('\n');
  // Too short a text ends the test here, before lines[2] is read.
  ASSERT_GT(lines.size(), 12);
  EXPECT_EQ(lines[0], "\tMarginal Effects");
  EXPECT_TRUE(lines[2].startsWith("Moisture\t1\t0.41"));
  const int conditional = static_cast<int>(lines.indexOf("\tConditional Effects"));
  ASSERT_GT(conditional, 0);
  EXPECT_EQ(lines[conditional + 1], "Variable\tVar.N\tLambdaA\tP\tF");
  // A line of column heads follows the title, so the first variable stands two lines below it.
  EXPECT_TRUE(lines[conditional + 2].startsWith("Moisture\t1\t0.41\t"));
  EXPECT_TRUE(lines[conditional + 3].startsWith("pH\t3\t"));
}

// Another project's folder, the last one a file dialog showed, must not be where the SOL file
// of this one is renamed to.
TEST(Analyze, TheRenameDialogOpensInTheFolderOfTheSolutionFile) {
  AnalyzeProject p(runtest::partialCca());
  // An earlier SOL file makes the run ask what to do with it, and the answer No leads to the file
  // dialog.
  testfolder::write(p.folder / "valley.sol", runoutputs::kEarlierSol);
  const fs::path other = testfolder::fresh();
  QFileDialog(&p.mainWindow).setDirectory(QString::fromStdString(other.string()));  // the last folder shown
  p.boxes.answers = {kButtonNo};
  QString folder, name;
  runuitest::ModalDriver driver([&](QWidget* modal) {
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      folder = dialog->directory().absolutePath();
      // This is the object name of the line edit in Qt's own file dialog, so the lookup relies on
      // that dialog and not on a native one.
      name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
      dialog->reject();
    }
  });
  // Leaving the file dialog without a name counts as declined, not as failed.
  EXPECT_EQ(runui::analyzeProject(p.doc, p.services), RunEnd::Declined);
  // canonical resolves symbolic links in the folder's path, so the comparison is with the real
  // location.
  EXPECT_EQ(folder.toStdString(), fs::canonical(p.folder).string());
  EXPECT_EQ(name.toStdString(), "valley.sol");
}

// No report at all and a report without a selection log give different messages. No driver is set
// up, since both calls end in a recorded box instead of a window.
TEST(Analyze, TheSummaryNeedsAReportThatHoldsASelection) {
  AnalyzeProject p(runtest::valleySelection(true, true, 2));
  runui::showSelectionSummary(p.doc, std::nullopt, p.services);
  runui::showSelectionSummary(p.doc, std::string(" no selection here\n"), p.services);
  ASSERT_EQ(p.boxes.shown.size(), 2u);
  EXPECT_EQ(p.boxes.shown[0].text, "[1301]\r\nUnable to create report");
  EXPECT_EQ(p.boxes.shown[1].text, "[1302]\r\nError parsing automated forward selection log");
}

}  // namespace
