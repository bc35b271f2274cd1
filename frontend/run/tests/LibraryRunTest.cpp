// The Analyze sequence with the real engine library, loaded from the test program's folder
// as the front-end loads it from its own, on the bundled example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "files/WriteTarget.h"
#include "io/OutputTarget.h"
#include "io/ProjectFiles.h"
#include "project/ConWriter.h"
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
#include "tests/IniNamingTable.h"
#include "tests/ProcessRun.h"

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
    const auto candidate = std::find_if(offered.begin(), offered.end(), [number = effect.number](const auto& c) { return c.number == number; });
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

// A project whose output names a file the run must not write: the engine stops on it in both
// builds, and Analyze refuses it before any question, naming what the file is; the file stays
// as it was and no output is written. A file of a project open in another window is refused
// the same way.
TEST(LibraryRun, AnOutputTheEngineStopsOnIsRefusedNamingWhatTheFileIs) {
  const struct {
    const char* what;
    std::string project;  // the example project
    std::function<void(gradwin::ProjectSettings&)> name;
    std::string held;     // the file the output names
    std::string refusal;  // the box's line, "DIR/" the folder's full name
    bool bOpen = false;   // B.con, the CA beside, is open in another window
  } cases[] = {
      {"the SOL file as the test's permutation file", "mc_from_file",
       [](gradwin::ProjectSettings& s) { s.solFile = "valley.per"; }, "valley.per",
       "SOL file: DIR/valley.per is the permutation file of this run: it is not written"},
      {"the print file as the test's permutation file", "mc_from_file",
       [](gradwin::ProjectSettings& s) { s.printFile = "valley.per"; }, "valley.per",
       "print file: DIR/valley.per is the permutation file of this run: it is not written"},
      {"the print file as the initialization file", "cca_partial_covariable_products",
       [](gradwin::ProjectSettings& s) { s.printFile = "GRADIX.INI"; }, "GRADIX.INI",
       "print file: DIR/GRADIX.INI is the initialization file of this run: it is not written"},
      {"the initialization file's table as another project's CON file", "rda_partial_products",
       [](gradwin::ProjectSettings&) {}, "B.con",
       "environment-by-species table (named by value line 31 of DIR/GRADIX.INI): DIR/B.con exists and is not a GRADIX "
       "environment-by-species table: it is not replaced"},
      {"the same, that project open", "rda_partial_products", [](gradwin::ProjectSettings&) {}, "B.con",
       "environment-by-species table (named by value line 31 of DIR/GRADIX.INI): DIR/B.con is the CON file of the "
       "project B.con, open in this program: it is not written",
       true},
      {"the table of a CA as another project's SOL file", "ca_weights_deletions", [](gradwin::ProjectSettings&) {},
       "A.sol",
       "environment-by-species table (named by value line 31 of DIR/GRADIX.INI): DIR/A.sol exists and is not a GRADIX "
       "environment-by-species table: it is not replaced"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = examples::valleyFolder();
    const std::string dir = fs::path(engine::fullName(".", folder)).parent_path().string();
    gradwin::ProjectSettings b = runtest::named("ca_weights_deletions");
    testfolder::write(folder / "B.con", gradwin::conFileText(b));
    testfolder::write(folder / "A.sol", "A's results\n");
    if (c.held != "valley.per")
      testfolder::write(folder / "GRADIX.INI", initext::iniNamingTable(c.held == "GRADIX.INI" ? "SPEC_ENV.TAB" : c.held));
    const std::string held = testfolder::read(folder / c.held);
    gradwin::ProjectSettings s = runtest::named(c.project);
    c.name(s);
    LibraryRunProject p(s, folder);
    if (c.bOpen) p.host.others = {{dir + "/B.con", engine::ProjectFileRole::ConFile, "B.con"}};
    EXPECT_EQ(p.run(), gradwin::RunEnd::Failed);
    ASSERT_EQ(p.boxes.shown.size(), 1u);
    std::string refusal = c.refusal;
    for (std::size_t at = refusal.find("DIR/"); at != std::string::npos; at = refusal.find("DIR/"))
      refusal.replace(at, 3, dir);
    EXPECT_EQ(p.boxes.shown[0].text, "The analysis cannot write its output files:\r\n" + refusal);
    EXPECT_EQ(testfolder::read(folder / c.held), held);
    EXPECT_FALSE(fs::exists(folder / "valley.sol"));
    EXPECT_TRUE(p.host.logged.empty());
  }
}

// The print file of an earlier run (here the console program's) is another run's report: Analyze
// asks before its run writes over it and then moves it into the log; No leaves it.
TEST(LibraryRun, AnEarlierRunsPrintFileIsReplacedOnlyAfterAQuestion) {
  const fs::path folder = examples::valleyFolder();
  gradwin::ProjectSettings s = runtest::partialCca();
  s.printFile = "check.out";
  s.solFile = "check.sol";
  testfolder::write(folder / "run.con", gradwin::conFileText(s));
  ASSERT_EQ(testprocess::run(GRADIX_PROGRAM, {"run.con"}, "", folder.string(), {"GRADIXINI="}).exitStatus, 0);
  const std::string report = testfolder::read(folder / "check.out");
  LibraryRunProject p(s, folder);
  p.doc.setPath(folder / "run.con");
  // Yes to the SOL file's question, No to the print file's.
  p.boxes.answers = {gradwin::kButtonYes, gradwin::kButtonNo};
  EXPECT_EQ(p.run(), gradwin::RunEnd::Declined);
  ASSERT_EQ(p.boxes.shown.size(), 2u);
  EXPECT_EQ(p.boxes.shown[1].text, printFileQuestion(platform::writeTargetOf((folder / "check.out").string(), folder)));
  EXPECT_NE(p.boxes.shown[1].text.find("/check.out\r\n already exists, the report of an earlier run."),
            std::string::npos)
      << p.boxes.shown[1].text;
  EXPECT_EQ(testfolder::read(folder / "check.out"), report);
  EXPECT_TRUE(p.host.logged.empty());

  // Yes to each: the SOL file's, the print file's and the table's (which the console run wrote).
  p.boxes.answers = {gradwin::kButtonYes, gradwin::kButtonYes, gradwin::kButtonYes};
  EXPECT_TRUE(p.analyze()) << p.boxes.shown.back().text;
  ASSERT_EQ(p.host.logged.size(), 1u);
  EXPECT_FALSE(fs::exists(folder / "check.out"));
}

}  // namespace
