// Forward selection and Monte Carlo tests through the library: the console program's files
// from its CON file, and the caller's own steps, reports and progress texts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dll/tests/LibraryFixture.h"
#include "tests/ProcessRun.h"
#include "tests/ValleyRuns.h"

namespace librarytest {
namespace {

const std::string kOpening = "0\n\n0\nvalley_species.dta\nvalley_cov.dta\nvalley_env.dta\nrun.out\nrun.sol\n5\n";

// RETURN for every question of a partial CCA between the analysis number and its last one
// (the probe's log holds the opening's nine answers and the stop besides).
std::string defaultAnswers() {
  const fs::path probe = valley::folderWithData();
  valley::runEngine(probe, {}, kOpening);
  std::istringstream con(testfolder::read(probe / "GRADIX.CON"));
  int lines = 0;
  for (std::string line; std::getline(con, line);) ++lines;
  return std::string(static_cast<std::size_t>(lines - 10), '\n');
}

// Typed at the console: forward selection with tests of 29 permutations under the default
// design; the best candidate tested and added, variable 3 tested and added, the end.
std::string typedSelection() {
  std::string rest = defaultAnswers();
  rest.pop_back();  // the forward-selection question takes the first of them
  rest.pop_back();
  return kOpening + "1\n" + rest + "1\n1\n\n-999\n29\n\n-3\n\n\n0\n\n\n0\n";
}

// Typed at the console: the analysis, then a test of both kinds with 19 permutations under
// the full model.
std::string typedMonteCarlo() { return kOpening + defaultAnswers() + "1\n3\n1\n\n19\n0\n"; }

struct ConsoleRun {
  fs::path folder;
  std::string con;
};

ConsoleRun typedRun(const std::string& typed) {
  ConsoleRun run{valley::folderWithData(), {}};
  const testprocess::Outcome outcome = valley::runEngine(run.folder, {}, typed);
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.output;
  run.con = testfolder::read(run.folder / "GRADIX.CON");
  return run;
}

std::vector<std::string> permutationTexts(const std::vector<std::string>& progress) {
  std::vector<std::string> texts;
  for (const std::string& text : progress)
    if (text.starts_with("Monte Carlo permutation test: permutation ")) texts.push_back(text);
  return texts;
}

// The CON file of a typed forward selection in another mode of the library; in mode 3 the
// caller answers the steps, so their answers and those of their tests are left out.
std::string inMode(const std::string& con, char mode) {
  std::istringstream in(con);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    const bool stepAnswer = line.find("env. var. added or tested") != std::string::npos ||
                            line.find("= number of permutations") != std::string::npos;
    if (mode == '3' && stepAnswer) continue;
    if (line.find("= forward selection?") != std::string::npos) line[line.find('1')] = mode;
    out += line + "\n";
  }
  return out;
}

std::string interactive(const std::string& con) { return inMode(con, '3'); }

std::string withoutOptionLine(std::string print) {
  const std::size_t at = print.find(" Forward selection of envi. variables");
  if (at != std::string::npos) print.erase(at, print.find('\n', at) - at);
  return print;
}

TEST(LibraryPermutations, AConFileGivesTheConsoleProgramsFilesTwiceInOneProcess) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  struct Case {
    const char* what;
    std::string typed;
    std::vector<std::string> permutations;  // the progress texts of the tests
  };
  const auto text = [](int k) { return "Monte Carlo permutation test: permutation " + std::to_string(k); };
  const Case cases[] = {
      {"forward selection", typedSelection(), {text(10), text(20), text(10), text(20)}},
      {"Monte Carlo test", typedMonteCarlo(), {text(10)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ConsoleRun console = typedRun(c.typed);
    const LibraryRun first = runCon(library, console.con), second = runCon(library, console.con);
    ASSERT_EQ(first.result.status, 0) << first.result.text();
    for (const std::string& name : kOutputFiles) EXPECT_EQ(first.file(name), testfolder::read(console.folder / name)) << name;
    EXPECT_EQ(permutationTexts(first.calls.progress), c.permutations);
    EXPECT_TRUE(first.calls.steps.empty());
    EXPECT_TRUE(first.calls.reports.empty());
    EXPECT_EQ(second.result.status, 0);
    EXPECT_EQ(second.calls, first.calls);
    for (const std::string& name : kOutputFiles) EXPECT_EQ(second.file(name), first.file(name)) << name;

    // The host program, on the same CON file.
    const fs::path folder = dataFolder();
    testfolder::write(folder / "run.con", console.con);
    const testprocess::Outcome host = testprocess::run(GRADHOST_PROGRAM, {"run.con"}, "", folder.string(), {"GRADIXINI="});
    ASSERT_EQ(host.exitStatus, 0) << host.output;
    for (const std::string& name : kOutputFiles) EXPECT_EQ(testfolder::read(folder / name), first.file(name)) << name;
    EXPECT_NE(host.output.find("[progress] " + text(10) + "\n"), std::string::npos);
  }
}

TEST(LibraryPermutations, ASelectionInModeTwoRunsAsInModeOne) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  const ConsoleRun console = typedRun(typedSelection());
  const LibraryRun run = runCon(library, inMode(console.con, '2'));
  ASSERT_EQ(run.result.status, 0) << run.result.text();
  EXPECT_EQ(withoutOptionLine(run.file("run.out")), withoutOptionLine(testfolder::read(console.folder / "run.out")));
  EXPECT_EQ(run.file("run.sol"), testfolder::read(console.folder / "run.sol"));
}

TEST(LibraryPermutations, TheCallerAnswersTheStepsAndHearsTheTests) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  const ConsoleRun console = typedRun(typedSelection());
  const fs::path folder = dataFolder();
  testfolder::write(folder / "run.con", interactive(console.con));
  // The same choices as typed: the best tested, then added (the default offered after a
  // test), variable 3 tested and added, the end; the tests take the caller's count.
  using recorded::kOffered;
  const LibraryRun run = runIn(library, folder, (folder / "run.con").string(), 29, {-999, kOffered, -3, kOffered, 0});
  ASSERT_EQ(run.result.status, 0) << run.result.text();
  EXPECT_EQ(withoutOptionLine(run.file("run.out")), withoutOptionLine(testfolder::read(console.folder / "run.out")));
  EXPECT_EQ(run.file("run.sol"), testfolder::read(console.folder / "run.sol"));

  const recorded::Calls& calls = run.calls;
  ASSERT_EQ(calls.steps.size(), 5u);
  ASSERT_EQ(calls.reports.size(), 2u);
  const recorded::SelectionCall& start = calls.steps[0];
  EXPECT_EQ(start.testFlag, 1);
  EXPECT_EQ(start.pValues, std::vector<double>(static_cast<std::size_t>(start.nCandidates), -1.0));
  EXPECT_DOUBLE_EQ(start.displayThreshold, 0.00001);
  EXPECT_EQ(start.cumulativeFit, 0.0);
  const auto best = static_cast<std::size_t>(start.ranking[0] - 1);
  EXPECT_EQ(start.offered, start.numbers[best]);
  // After the test the step offers the tested candidate and shows its P-value.
  const recorded::ReportCall& report = calls.reports[0];
  EXPECT_EQ(report.permutations, 29);
  EXPECT_EQ(report.firstHalf + report.secondHalf, start.firstHalves[best].substr(0, 4) + start.secondHalves[best].substr(0, 4));
  EXPECT_EQ(calls.steps[1].offered, start.numbers[best]);
  EXPECT_EQ(calls.steps[1].pValues[best], report.pValue);
  EXPECT_EQ(calls.steps[1].extraFits, start.extraFits);
  EXPECT_GT(calls.steps[2].cumulativeFit, 0.0);
  EXPECT_EQ(calls.steps[3].offered, 3);
  EXPECT_EQ(calls.reports[1].permutations, 29);
  char line[96];
  std::snprintf(line, sizeof line, " P-value%7.4f (variable %3d; F-ratio=%6.2f;", report.pValue, start.numbers[best],
                report.fRatio);
  EXPECT_NE(run.file("run.out").find(line), std::string::npos) << line;
  EXPECT_TRUE(calls.messages.empty());

  // The progress texts are the typed selection's.
  const LibraryRun typed = runCon(library, console.con);
  EXPECT_EQ(calls.progress, typed.calls.progress);
}

TEST(LibraryPermutations, ACandidateThatCannotBeTestedIsReportedWithItsReasonAndStaysUntested) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  const ConsoleRun console = typedRun(typedSelection());
  const fs::path folder = dataFolder();
  testfolder::write(folder / "run.con", interactive(console.con));
  // The land-use classes sum to one: with three of them in the model the fourth, Reserve,
  // has nothing of its own.
  const LibraryRun run = runIn(library, folder, (folder / "run.con").string(), 29, {4, 5, 6, -7, 0});
  ASSERT_EQ(run.result.status, 0) << run.result.text();
  ASSERT_EQ(run.calls.reports.size(), 1u);
  EXPECT_EQ(run.calls.reports[0], (recorded::ReportCall{-1.0, -1.0, "Rese", "rve ", -ENGINE_UNTESTABLE_COLLINEAR}));
  ASSERT_EQ(run.calls.steps.size(), 5u);
  const recorded::SelectionCall& after = run.calls.steps[4];
  for (std::size_t j = 0; j < after.numbers.size(); ++j) {
    if (after.numbers[j] == 7) {
      EXPECT_EQ(after.pValues[j], -1.0);
    }
  }
  const std::string print = run.file("run.out");
  EXPECT_NE(print.find(" Test of variable   7 cannot be done: collinear with the variables selected\n"), std::string::npos);
  EXPECT_EQ(print.find(" P-value"), std::string::npos);
}

TEST(LibraryPermutations, ACandidateUnderADesignThatPermutesNothingIsReportedWithItsReason) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  // The forward selection's design: six whole plots of five split plots, neither level permuted.
  std::string typed = typedSelection();
  const std::string unrestricted = "1\n1\n\n-999\n";
  typed.replace(typed.find(unrestricted), unrestricted.size(), "1\n2\n3\n5\n1 0\n0\n0\n\n-999\n");
  const ConsoleRun console = typedRun(typed);
  const std::string refusal = " cannot be done: the permutation design leaves every sample in place\n";
  EXPECT_NE(testfolder::read(console.folder / "run.out").find(refusal), std::string::npos);
  const fs::path folder = dataFolder();
  testfolder::write(folder / "run.con", interactive(console.con));
  const LibraryRun run = runIn(library, folder, (folder / "run.con").string(), 29, {-4, 4, 0});
  ASSERT_EQ(run.result.status, 0) << run.result.text();
  ASSERT_EQ(run.calls.reports.size(), 1u);
  EXPECT_EQ(run.calls.reports[0].permutations, -ENGINE_UNTESTABLE_NOTHING_PERMUTED);
  EXPECT_EQ(run.calls.reports[0].pValue, -1.0);
  const std::string print = run.file("run.out");
  EXPECT_NE(print.find(" Test of variable   4" + refusal), std::string::npos) << print;
  EXPECT_EQ(print.find(" P-value"), std::string::npos);
}

TEST(LibraryPermutations, TheEndOfAnInteractiveSelectionIsAMessage) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  const ConsoleRun console = typedRun(typedSelection());
  const fs::path folder = dataFolder();
  testfolder::write(folder / "run.con", interactive(console.con));
  // Every step adds the best candidate, until none improves the fit.
  const LibraryRun run = runIn(library, folder, (folder / "run.con").string(), 29, std::vector<int>(20, recorded::kOffered));
  ASSERT_EQ(run.result.status, 0) << run.result.text();
  EXPECT_EQ(run.calls.messages, std::vector<std::string>{"End of selection: No more variables to improve fit"});
  EXPECT_TRUE(run.calls.reports.empty());
  EXPECT_NE(run.file("run.out").find(" No more variables to improve fit"), std::string::npos);

  // Stopped before any variable was chosen: the constrained analysis has no explanatory
  // variable left, and the run stops saying so.
  const LibraryRun none = runIn(library, folder, (folder / "run.con").string(), 29, {0});
  EXPECT_EQ(none.result.status, 128);
  EXPECT_EQ(none.result.text(), "No explanatory variables remained: the selection took none of the environmental variables");
  EXPECT_EQ(none.calls.steps.size(), 1u);

  // An answer no typed one could be is refused.
  for (const int answer : {99, -1000}) {
    const LibraryRun refused = runIn(library, folder, (folder / "run.con").string(), 29, {answer});
    EXPECT_EQ(refused.result.status, 92) << answer;
    EXPECT_EQ(refused.result.text(), "Error reading var.number in forward selection");
  }
}

TEST(LibraryPermutations, TheHostProgramAsksTheStepsOnItsInput) {
  const ConsoleRun console = typedRun(typedSelection());
  const fs::path folder = dataFolder();
  testfolder::write(folder / "run.con", interactive(console.con));
  const testprocess::Outcome host =
      testprocess::run(GRADHOST_PROGRAM, {"-p", "19", "run.con"}, "-999\n\n0\n", folder.string(), {"GRADIXINI="});
  ASSERT_EQ(host.exitStatus, 0) << host.output;
  EXPECT_NE(host.output.find(" candidates, tests on, fit so far 0 of "), std::string::npos) << host.output;
  EXPECT_NE(host.output.find("(19 permutations)"), std::string::npos);
  EXPECT_NE(host.output.find("[progress] Monte Carlo permutation test: permutation 10\n"), std::string::npos);

  // A typed step is read as the dialogue reads it: what is no whole number in the step's range
  // stops the run, never adds a variable.
  struct Typed {
    const char* answer;
    const char* said;
  };
  for (const Typed& t : {Typed{"x", "Error in input"}, Typed{"5x", "Error in input"}, Typed{"1.5", "Error in input"},
                         Typed{"1e3", "Error in input"}, Typed{"-1000", "ERROR, parameter out of range"}}) {
    const testprocess::Outcome refused = testprocess::run(GRADHOST_PROGRAM, {"-p", "19", "run.con"},
                                                          std::string(t.answer) + "\n0\n", folder.string(), {"GRADIXINI="});
    EXPECT_NE(refused.exitStatus, 0) << t.answer << refused.output;
    EXPECT_NE(refused.output.find(std::string("  ") + t.said + "\n"), std::string::npos) << refused.output;
    EXPECT_EQ(refused.output.find("  -> "), std::string::npos) << t.answer;
  }
}

// Typed steps are read as the console program reads its keyboard: lines ended by CR LF give the
// run that lines ended by LF give.
TEST(LibraryPermutations, TheHostProgramReadsStepsEndedByCarriageReturns) {
  const ConsoleRun console = typedRun(typedSelection());
  std::vector<std::string> sols;
  for (const char* typed : {"-999\n\n0\n", "-999\r\n\r\n0\r\n"}) {
    const fs::path folder = dataFolder();
    testfolder::write(folder / "run.con", interactive(console.con));
    const testprocess::Outcome host =
        testprocess::run(GRADHOST_PROGRAM, {"-p", "19", "run.con"}, typed, folder.string(), {"GRADIXINI="});
    EXPECT_EQ(host.exitStatus, 0) << host.output;
    sols.push_back(testfolder::read(folder / "run.sol"));
  }
  EXPECT_FALSE(sols[0].empty());
  EXPECT_EQ(sols[1], sols[0]);
}

// -p is read as the dialogue reads the number of permutations: one whole number within its
// range; anything else is a usage error, and the run does not start.
TEST(LibraryPermutations, TheHostProgramsNumberOfPermutationsIsReadByTheDialoguesRule) {
  const ConsoleRun console = typedRun(typedSelection());
  const fs::path folder = dataFolder();
  testfolder::write(folder / "run.con", interactive(console.con));
  for (const char* given : {"1e3", "5x", "1.5", "x", "", "10000", "99999", "-10000", "2147483648"}) {
    const testprocess::Outcome host =
        testprocess::run(GRADHOST_PROGRAM, {"-p", given, "run.con"}, "-999\n\n0\n", folder.string(), {"GRADIXINI="});
    EXPECT_EQ(host.exitStatus, 2) << given << "\n" << host.output;
    EXPECT_EQ(host.output.rfind("usage: gradhost [-p PERMUTATIONS] CONFILE\n", 0), 0u) << host.output;
    EXPECT_EQ(host.output.find("[progress]"), std::string::npos) << given;
  }
  // The ends of the range run; a selection that adds the best and ends tests nothing.
  for (const char* given : {"9999", "-9999", "0"}) {
    const testprocess::Outcome host =
        testprocess::run(GRADHOST_PROGRAM, {"-p", given, "run.con"}, "\n0\n", folder.string(), {"GRADIXINI="});
    EXPECT_EQ(host.exitStatus, 0) << given << "\n" << host.output;
  }
  const testprocess::Outcome host =
      testprocess::run(GRADHOST_PROGRAM, {"-p", "-29", "run.con"}, "-999\n\n0\n", folder.string(), {"GRADIXINI="});
  ASSERT_EQ(host.exitStatus, 0) << host.output;
  EXPECT_NE(host.output.find("(29 permutations)"), std::string::npos) << host.output;
}


// Tests whose permutations come from a file, in both builds.

// A permutation of the 30 samples as a record: sample i (0-based) takes the species data of
// sample (7i + shift) mod 30; shifts 1..29 give distinct ones, shift 0 none but the identity.
std::string shiftedRecord(int shift) {
  std::string line;
  for (int i = 0; i < 30; ++i) line += " " + std::to_string((7 * i + shift) % 30 + 1);
  return line + "\n";
}

std::string records(int count, int distinct) {
  std::string text;
  for (int k = 0; k < count; ++k) text += shiftedRecord(1 + k % distinct);
  return text;
}

// The record with its first value replaced.
std::string withFirstValue(const std::string& record, const std::string& value) {
  return " " + value + record.substr(record.find(' ', 1));
}

std::string identityRecords(int count) {
  std::string record;
  for (int i = 1; i <= 30; ++i) record += " " + std::to_string(i);
  std::string text;
  for (int k = 0; k < count; ++k) text += record + "\n";
  return text;
}

struct FileCase {
  const char* what;
  std::string records;  // of perms.per
  int status;           // the library's; the console program exits 1 after a stop, else 0
  std::string said;     // by both, on the screen and in the print file
};

// The CON file run by the console program and by the host program, each in a data folder of
// its own with the case's file of permutations: both end alike and say the same.
void expectBothBuildsAlike(const std::string& con, const FileCase& c) {
  SCOPED_TRACE(c.what);
  std::vector<std::string> prints;
  for (const char* program : {GRADIX_PROGRAM, GRADHOST_PROGRAM}) {
    SCOPED_TRACE(program);
    const fs::path folder = dataFolder();
    testfolder::write(folder / "run.con", con);
    testfolder::write(folder / "perms.per", c.records);
    const testprocess::Outcome run = testprocess::run(program, {"run.con"}, "", folder.string(), {"GRADIXINI="});
    const bool host = std::string(program) == GRADHOST_PROGRAM;
    EXPECT_EQ(run.exitStatus, c.status == 0 ? 0 : 1) << run.output;
    const std::string screen = host ? run.output : testfolder::read(folder / "output.log");
    EXPECT_NE(screen.find(c.said), std::string::npos) << screen;
    if (c.status != 0 && host) {
      EXPECT_TRUE(run.output.ends_with("[gradix] status " + std::to_string(c.status) + ": " + c.said + "\n"))
          << run.output;
    }
    if (c.status != 0 && !host) {
      EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
    }
    // The lines after a stop's " *** The run stopped:" are each build's way of giving it.
    const std::string print = fs::exists(folder / "run.out") ? testfolder::read(folder / "run.out") : "";
    prints.push_back(print.substr(0, print.find(" *** The run stopped:")));
    // A stop before the results leaves no print file.
    if (c.status == 0 || !print.empty()) {
      EXPECT_NE(prints.back().find(c.said), std::string::npos) << prints.back();
    }
  }
  EXPECT_EQ(prints[0], prints[1]);
}

// The CON file of a typed run whose tests read perms.per, made with a file that serves them.
std::string conReadingPermutations(const std::string& typed) {
  const fs::path folder = valley::folderWithData();
  testfolder::write(folder / "perms.per", records(99, 29));
  const testprocess::Outcome run = valley::runEngine(folder, {}, typed);
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_NE(testfolder::read(folder / "run.out").find(" P-value"), std::string::npos);
  return testfolder::read(folder / "GRADIX.CON");
}

TEST(LibraryPermutations, BothBuildsStopOnAPermutationFileThatCannotServeTheTestAndTellWhatItsRecordsAllow) {
  // The analysis, then a test of both kinds with 99 permutations, or 19, from perms.per.
  const auto con = [](int count) {
    return conReadingPermutations(kOpening + defaultAnswers() + "1\n3\n0\nperms.per\n" + std::to_string(count) + "\n0\n");
  };
  const std::string con99 = con(99), con19 = con(19);
  const std::string note = " *** The design allows only 3 distinct permutations for the 19 asked: the P-value rests on repeats of them ***";
  const FileCase cases99[] = {
      {"a record that is no number after 20 good ones", records(20, 20) + " x\n" + records(79, 20), 110,
       "Error reading permutation file perms.per, line 21: \"x\" is not a whole number"},
      {"a record that is no permutation", records(5, 5) + withFirstValue(shiftedRecord(1), "1"), 109,
       "Invalid line in permutation file perms.per, line 6: sample 1 stands twice in the record"},
      {"no record readable (a species data file)", testfolder::read(fs::path(GRADIX_EXAMPLES_DIR) / "valley_species.dta"),
       110, "Error reading permutation file perms.per, line 1: \"valley:\" is not a whole number"},
      {"too few records", records(20, 20), 109,
       "Too few records in permutation file perms.per: the file ends after 20 of the 99 permutations the test asks "
       "for"},
  };
  for (const FileCase& c : cases99) expectBothBuildsAlike(con99, c);
  const FileCase cases19[] = {
      {"every record the identity", identityRecords(19), 0,
       " Test cannot be done: the permutation design leaves every sample in place\n"},
      {"3 distinct records in 19", records(19, 3), 0, note},
  };
  for (const FileCase& c : cases19) expectBothBuildsAlike(con19, c);
}

TEST(LibraryPermutations, ForwardSelectionTestsFromAFileStopWhenItCannotServeThemInBothBuilds) {
  // Tests of 29 permutations: the best candidate's, then variable 3's, which starts where the
  // first ended.
  std::string typed = typedSelection();
  const std::string unrestricted = "1\n1\n\n-999\n";
  typed.replace(typed.find(unrestricted), unrestricted.size(), "1\n0\nperms.per\n-999\n");
  const std::string con = conReadingPermutations(typed);

  const FileCase cases[] = {
      {"the second test's records run out", records(40, 29), 109,
       "Too few records in permutation file perms.per: the file ends after 11 of the 29 permutations the test asks "
       "for"},
      {"a bad record in the second test", records(35, 29) + withFirstValue(shiftedRecord(1), "31") + records(30, 29), 109,
       "Invalid line in permutation file perms.per, line 36: 31 is not a sample number from 1 to 30"},
      {"every record the identity", identityRecords(58), 0,
       " cannot be done: the permutation design leaves every sample in place\n"},
  };
  for (const FileCase& c : cases) expectBothBuildsAlike(con, c);
}

}  // namespace
}  // namespace librarytest
