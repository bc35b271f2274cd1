// The Analyze sequence with the real engine library, loaded from the test program's folder
// as the front-end loads it from its own, on the bundled example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "run/EngineLoader.h"
#include "run/tests/EngineProjects.h"
#include "run/EngineRun.h"
#include "project/tests/ValleyProjects.h"
#include "run/tests/FakeHost.h"
#include "project/tests/FakeServices.h"
#include "run/tests/LibraryFolder.h"
#include "run/SelectionLog.h"
#include "run/SolutionFile.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace gradwin::run;

struct LibraryRunProject {
  explicit LibraryRunProject(gradwin::ProjectSettings settings, fs::path folder = examples::valleyFolder())
      : folder(std::move(folder)), doc(gradwin::DocumentServices{&boxes, nullptr, nullptr}), host(doc) {
    doc.settings() = std::move(settings);
    doc.setPath(this->folder / "project.con");
  }
  gradwin::RunEnd run() {
    LibraryLoader loader(runtest::libraryFolder());
    return runEngine(doc, host, loader);
  }
  bool analyze() { return run() == gradwin::RunEnd::Succeeded; }
  fs::path folder;
  fakes::RecordingBoxes boxes;
  gradwin::ProjectDocument doc;
  runtest::FakeHost host;
};


TEST(LibraryRun, AnalysesTheExampleAndLogsTheReportWithProgressInOrder) {
  LibraryRunProject p(runtest::partialCca());
  ASSERT_TRUE(p.analyze()) << (p.boxes.shown.empty() ? "" : p.boxes.shown[0].text);
  ASSERT_EQ(p.host.logged.size(), 1u);
  EXPECT_NE(p.host.logged[0].find(" Eigenvalues"), std::string::npos);
  EXPECT_TRUE(solutionHasResults(p.folder / "valley.sol"));
  EXPECT_EQ(p.host.events.order,
            (std::vector<std::string>{"progress Reading species data...", "progress Reading covariables data...",
                                      "progress Reading env. variables data...", "progress Processing data...",
                                      "progress Calculating ordination scores...", "progress Storing analysis results ..."}));
  const std::string first = testfolder::read(p.folder / "valley.sol");
  // A second run in the same process, after the overwrite questions of the SOL file and the
  // table, writes the same scores.
  p.boxes.answers = {gradwin::kButtonYes, gradwin::kButtonYes};
  ASSERT_TRUE(p.analyze());
  EXPECT_EQ(testfolder::read(p.folder / "valley.sol"), first);
}

// A print file and a SOL file of any names, as a project file holds them (here each named as the
// other is by default): the run writes each where the project says, and the print file goes into
// the log.
TEST(LibraryRun, ThePrintFileIsTheOneTheProjectNames) {
  gradwin::ProjectSettings s = runtest::partialCca();
  s.printFile = "valley.sol";
  s.solFile = gradwin::kPrintFileName;
  LibraryRunProject p(s);
  ASSERT_TRUE(p.analyze()) << (p.boxes.shown.empty() ? "" : p.boxes.shown[0].text);
  ASSERT_EQ(p.host.logged.size(), 1u);
  EXPECT_NE(p.host.logged[0].find(" Eigenvalues"), std::string::npos);
  EXPECT_FALSE(fs::exists(p.folder / "valley.sol"));
  EXPECT_TRUE(solutionHasResults(p.folder / gradwin::kPrintFileName));
}

// A complete run that writes no result table to the SOL file, none at all or the print file's
// only, says so, and is no plain success.
TEST(LibraryRun, ARunThatWritesNoResultTableIsNoPlainSuccess) {
  for (const int code : {0, 1}) {
    SCOPED_TRACE(code);
    gradwin::ProjectSettings s = runtest::partialCca();
    s.resultCodes.assign(s.resultCodes.size(), code);
    LibraryRunProject p(s);
    EXPECT_EQ(p.run(), gradwin::RunEnd::SucceededWithoutTables) << (p.boxes.shown.empty() ? "" : p.boxes.shown[0].text);
    ASSERT_EQ(p.host.logged.size(), 1u);
    EXPECT_NE(p.host.logged[0].find(" Eigenvalues"), std::string::npos);
  }
  EXPECT_EQ(LibraryRunProject(runtest::partialCca()).run(), gradwin::RunEnd::Succeeded);
}

TEST(LibraryRun, ABrokenDataFileShowsTheEnginesStatusAndTheNextRunStillWorks) {
  LibraryRunProject p(runtest::partialCca());
  testfolder::write(p.folder / "valley_species.dta", "valley\n(I5,10F4.1\n32\n    1 0.0\n");
  EXPECT_FALSE(p.analyze());
  ASSERT_EQ(p.boxes.shown.size(), 1u);
  EXPECT_EQ(p.boxes.shown[0].text.rfind("[1454]\r\nError [GRX", 0), 0u) << p.boxes.shown[0].text;
  // A run that stops before its results writes no report: the box gives the reason.
  EXPECT_TRUE(p.host.logged.empty());

  LibraryRunProject good(runtest::partialCca());
  EXPECT_TRUE(good.analyze());
}

// No to the overwrite question, then the project's own species file named in Rename Solution
// File (and Yes to the table's): the engine's words reach the box, not only the question they
// answer.
TEST(LibraryRun, ASolutionFileRenamedAsTheSpeciesDataShowsTheEnginesReason) {
  LibraryRunProject p(runtest::partialCca());
  ASSERT_TRUE(p.analyze());
  p.boxes.answers = {gradwin::kButtonNo, gradwin::kButtonYes};
  p.host.renamedTo = (p.folder / "valley_species.dta").string();
  p.boxes.shown.clear();
  EXPECT_FALSE(p.analyze());
  ASSERT_FALSE(p.boxes.shown.empty());
  EXPECT_NE(p.boxes.shown.back().text.find("Error reading SOL file name: valley_species.dta is the species data file of "
                                           "this run"),
            std::string::npos)
      << p.boxes.shown.back().text;
}

TEST(LibraryRun, ACallOnABadConLineReturnsTheEnginesMessage) {
  const fs::path folder = examples::valleyFolder();
  std::string con = testfolder::read(folder / "valley.con");
  con.replace(con.find("  5  = analysis number"), 22, "  x  = analysis number");
  testfolder::write(folder / "bad.con", con);
  LibraryLoader loader(runtest::libraryFolder());
  EngineLoad load = loader.load();
  ASSERT_EQ(load.state, EngineLoad::State::Loaded) << load.error;
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  const EngineOutcome outcome = callEngine(*load.engine, (folder / "bad.con").string(), -499);
  fs::current_path(previous);
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.message.find_first_not_of(' '), std::string::npos);
}

// The engine library asks each step of a hand-driven selection through the bridge.
TEST(LibraryRun, AHandDrivenSelectionIsAnsweredStepByStepAndSummarised) {
  LibraryRunProject p(runtest::valleySelection(false, true, 0));
  // Test the best, include it; test the best again, include it; stop.
  p.host.events.answers = {-1, 1, -3, 3, 0};
  ASSERT_TRUE(p.analyze()) << (p.boxes.shown.empty() ? "" : p.boxes.shown[0].text);
  EXPECT_GE(p.host.events.steps.size(), 5u);
  ASSERT_EQ(p.host.events.reports.size(), 2u);
  EXPECT_EQ(p.host.events.reports[0].firstHalf + p.host.events.reports[0].secondHalf, "Moisture");
  const auto log = parseSelectionLog(p.host.logged.at(0), true, 6);
  ASSERT_TRUE(log);
  ASSERT_EQ(log->conditional.size(), 2u);
  EXPECT_EQ(log->conditional[0].number, 1);
  EXPECT_EQ(log->conditional[1].number, 3);
  EXPECT_DOUBLE_EQ(*log->conditional[0].pValue, p.host.events.reports[0].pValue);
  // Each step's effect is the extra fit the engine offered the variable with at the step that
  // added it (the second and fourth asked), to the decimals its ranking line printed.
  for (const auto& [effect, step] : {std::pair{log->conditional[0], 1u}, std::pair{log->conditional[1], 3u}}) {
    ASSERT_TRUE(effect.addedFit);
    const auto& offered = p.host.events.steps.at(step).candidates;
    const auto candidate = std::find_if(offered.begin(), offered.end(), [&](const auto& c) { return c.number == effect.number; });
    ASSERT_NE(candidate, offered.end());
    EXPECT_NEAR(*effect.addedFit, candidate->extraFit, 0.5 * std::pow(10.0, -effect.fitDecimals) + 1e-12);
  }
}

// The wizard's default selection, the best K of all, on data with a constant variable that the
// engine drops: the file's steps for every variable still run as written, and the summary
// reads the steps taken.
TEST(LibraryRun, TheBestOfAllRunsWhenTheEngineDropsAVariable) {
  const fs::path folder = examples::valleyFolder();
  examples::writeEnvWithConstant(folder);
  gradwin::ProjectSettings s = runtest::valleySelection(true, false, 7);
  s.envFile = examples::kConstantEnvFile;
  s.nEnv = 8;
  LibraryRunProject p(s, folder);
  ASSERT_TRUE(p.analyze()) << (p.boxes.shown.empty() ? "" : p.boxes.shown[0].text);
  EXPECT_TRUE(solutionHasResults(p.folder / "valley.sol"));
  ASSERT_EQ(p.host.logged.size(), 1u);
  EXPECT_NE(p.host.logged[0].find(" ***** Variable     8 has negligible variance"), std::string::npos);
  const auto log = parseSelectionLog(p.host.logged[0], false, gradwin::availableEnv(s));
  ASSERT_TRUE(log);
  EXPECT_EQ(log->conditional.size(), 6u);
}

// A selection that takes no variable leaves a constrained analysis without explanatory
// variables: the run stops with the engine's reason and is no success.
TEST(LibraryRun, ASelectionThatTakesNoVariableStopsWithTheEnginesReason) {
  LibraryRunProject p(runtest::valleySelection(false, false, 0));
  p.host.events.answers = {0};
  EXPECT_EQ(p.run(), gradwin::RunEnd::Failed);
  ASSERT_FALSE(p.boxes.shown.empty());
  EXPECT_NE(p.boxes.shown.back().text.find("the selection took none of the environmental variables"), std::string::npos)
      << p.boxes.shown.back().text;
  EXPECT_FALSE(solutionHasResults(p.folder / "valley.sol"));
}

}  // namespace
