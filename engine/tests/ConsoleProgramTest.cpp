// The console program driven as a user drives it: typed answers, or a CON file replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "io/ConFile.h"
#include "tests/ProcessRun.h"
#include "testing/LowerCaseFormat.h"
#include "testing/MadeLocale.h"
#include "testing/ShellQuoted.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  testprocess::Outcome outcome;
  fs::path folder;
  std::string file(const std::string& name) const { return testfolder::read(folder / name); }
  bool has(const std::string& name) const { return fs::exists(folder / name); }
  bool printed(const std::string& text) const { return outcome.output.find(text) != std::string::npos; }
};

ProgramRun runGradix(const std::vector<std::string>& arguments, const std::string& typed, const fs::path& folder,
              const std::string& ini = "") {
  return ProgramRun{testprocess::run(GRADIX_PROGRAM, arguments, typed, folder.string(), {"GRADIXINI=" + ini}), folder};
}

fs::path folderWithSpecies() {
  const fs::path folder = testfolder::make();
  fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / "valley_species.dta", folder / "valley.dta");
  return folder;
}

std::string nameLine(const std::string& name, const std::string& comment) {
  std::string field = name, note = comment;
  field.resize(255, ' ');
  note.resize(40, ' ');
  return " " + field + " = " + note + "\n";
}

// Answers: the screen as source, the long dialogue without new sizes, the species file, no
// covariables or environmental data, then the print and SOL files.
const char* kTyped = "0\n\n0\nvalley.dta\n\n\nrun.out\nrun.sol\n";

std::string expectedCon() {
  return std::string(engine::kConLogFirstLine) + "\n" + "     1 =  long dialogue? \n" +
         "  0 = changing maximum sizes?\n" + nameLine("valley.dta", "file with species data") +
         nameLine("S", "file with covariables") + nameLine("S", "file with environmental data") +
         nameLine("run.out", "print file") + nameLine("run.sol", "solution file for GradPlot or other prog");
}

// Started by a user of a Turkish locale, gradix reads a format line in lower case.
TEST(ConsoleProgram, ALowerCaseFormatReadsUnderATurkishLocale) {
  const auto& turkish = testfolder::madeLocale("tr_TR");
  if (turkish.missing) GTEST_SKIP() << *turkish.missing;
  const fs::path folder = testfolder::make();
  fs::rename(readertest::lowerCaseFormatFile(folder), folder / "valley.dta");
  const testprocess::Outcome outcome = testprocess::run(
      GRADIX_PROGRAM, {}, kTyped, folder.string(),
      {"GRADIXINI=", "LOCPATH=" + turkish.folder.string(), "LC_ALL=" + turkish.name, "LANG=" + turkish.name});
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.output;
  EXPECT_NE(outcome.output.find(" Format :  (i5,7f6.2)"), std::string::npos) << outcome.output;
  EXPECT_TRUE(fs::exists(folder / "run.sol"));
}

TEST(ConsoleProgram, ATypedDialogueIsLoggedToItsConFile) {
  ProgramRun r = runGradix({}, kTyped, folderWithSpecies());
  EXPECT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  // The opening answers come first; the analysis dialogue follows with its defaults.
  EXPECT_EQ(r.file("GRADIX.CON").rfind(expectedCon(), 0), 0u);
  EXPECT_TRUE(r.printed(" Program GRADIX Version 1.0\n"));
  EXPECT_TRUE(r.printed(" IDMAX  =  750000 - presences in the species data\n"));
  EXPECT_TRUE(r.printed(" Range of valid answers:      [0]      2         \n The answer log is " +
                        (r.folder / "GRADIX.CON").string() + "\n Answers are written to file GRADIX.CON\n"));
  EXPECT_TRUE(r.has("run.out"));
  EXPECT_TRUE(r.has("run.sol"));
  EXPECT_FALSE(r.has("SPEC_ENV.TAB"));  // nothing to tabulate without environmental data
  EXPECT_EQ(r.file("run.out").rfind(" Program GRADIX Version 1.0\n", 0), 0u);
}

TEST(ConsoleProgram, AnswersThatEndEarlyLeaveTheRestToTheDefaultsAndSaySo) {
  // The answers up to the SOL file: every later question takes its default, and the run
  // is complete.
  const fs::path folder = folderWithSpecies();
  const ProgramRun early = runGradix({}, kTyped, folder);
  EXPECT_EQ(early.outcome.exitStatus, 0) << early.outcome.output;
  EXPECT_TRUE(early.has("run.sol"));
  const std::string& note = early.outcome.errors;
  EXPECT_TRUE(note.starts_with(" Input ended early: the remaining ") && note.ends_with(" questions took their defaults\n"))
      << note;

  // All of them answered (the log's lines less its first, the seven of the opening and the
  // stop), the run has nothing to say there.
  const std::string log = early.file("GRADIX.CON");
  const auto lines = std::count(log.begin(), log.end(), '\n');
  const ProgramRun complete =
      runGradix({}, kTyped + std::string(static_cast<std::size_t>(lines - 9), '\n') + "0\n", folder);
  EXPECT_EQ(complete.outcome.exitStatus, 0) << complete.outcome.output;
  EXPECT_EQ(complete.outcome.errors, "");
  EXPECT_EQ(complete.file("GRADIX.CON"), log);
}

TEST(ConsoleProgram, AConFileReplaysToTheSameAnswers) {
  // A CON file written by a typed run, replayed in automated mode in the same folder.
  const fs::path folder = folderWithSpecies();
  ASSERT_EQ(runGradix({}, kTyped, folder).outcome.exitStatus, 0);
  fs::rename(folder / "GRADIX.CON", folder / "answers.con");
  fs::remove(folder / "run.out");
  ProgramRun r = runGradix({"answers.con"}, "", folder);
  EXPECT_EQ(r.outcome.exitStatus, 0) << r.file("output.log");
  EXPECT_TRUE(r.outcome.output.empty());  // automated: the screen goes to output.log
  const std::string log = r.file("output.log");
  EXPECT_NE(log.find(" First line of file answers.con skipped\n"), std::string::npos);
  // Every answer line of the file is echoed as it is replayed, in order.
  std::string con = r.file("answers.con");
  std::size_t at = 0;
  for (std::size_t line = con.find('\n') + 1; line < con.size();) {
    const std::size_t end = con.find('\n', line);
    at = log.find(con.substr(line, end - line + 1), at);
    ASSERT_NE(at, std::string::npos) << con.substr(line, end - line);
    line = end + 1;
  }
  EXPECT_FALSE(r.has("GRADIX.CON"));
  EXPECT_TRUE(r.has("run.out"));
}

TEST(ConsoleProgram, StopsExitNonZeroWithTheirMessage) {
  struct Case {
    const char* name;
    std::string con;  // replayed in automated mode
    const char* message;
  };
  const std::string head = std::string(engine::kConLogFirstLine) + "\n     1 =  long dialogue? \n";
  const Case cases[] = {
      {"short file", head, "EOF of automated input, quitting..."},
      {"no file names", head + "  0 = changing maximum sizes?\n", " End of the answer file before the question above"},
      {"skipped species", head + "  0 = x\n" + nameLine("S", "x"), "Missing species file name"},
      {"garbage", head + "  yes\n", "Error in input"},
      {"out of range", head + "  7\n", " ERROR, parameter out of range"},
      {"missing species file", head + "  0\n" + nameLine("nothing.dta", "x"), " Error, no file with this name"},
  };
  for (const Case& c : cases) {
    const fs::path folder = folderWithSpecies();
    testfolder::write(folder / "answers.con", c.con);
    ProgramRun r = runGradix({"answers.con"}, "", folder);
    EXPECT_EQ(r.outcome.exitStatus, 1) << c.name;
    EXPECT_NE(r.file("output.log").find(c.message), std::string::npos) << c.name << "\n" << r.file("output.log");
  }
  ProgramRun missing = runGradix({"nowhere.con"}, "", testfolder::make());
  EXPECT_EQ(missing.outcome.exitStatus, 1);
  EXPECT_NE(missing.file("output.log").find(" Error, no file with this name"), std::string::npos);
}

TEST(ConsoleProgram, TwoArgumentsRunInteractively) {
  ProgramRun r = runGradix({"a.con", "b.con"}, kTyped, folderWithSpecies());
  EXPECT_EQ(r.outcome.exitStatus, 0);
  EXPECT_TRUE(r.printed(" Type 0 for input from the screen\n"));
  EXPECT_FALSE(r.has("output.log"));
}

TEST(ConsoleProgram, NewSizesAreDerivedOrRefused) {
  // 100 active and 0 passive samples, 50 species, 0 covariables and 10 environmental variables.
  ProgramRun small = runGradix({}, "0\n\n1\n100 0\n50\n0 10\n0\nvalley.dta\n\n\nrun.out\nrun.sol\n", folderWithSpecies());
  EXPECT_EQ(small.outcome.exitStatus, 0) << small.outcome.output;
  EXPECT_TRUE(small.printed(" IDMAX  = 2074247 - presences in the species data\n"));
  EXPECT_NE(small.file("GRADIX.CON").find("   100     0 = no of active and passive samples \n    50 = no of species \n"
                                          "     0    10 = no of covars. and envi. vars\n"),
            std::string::npos);

  // Sizes without room: a warning, and after declining to change them again the work array
  // does not fit.
  ProgramRun large =
      runGradix({}, "0\n\n1\n25000 25000\n\n2000 1000\n0\nvalley.dta\n\n\nrun.out\nrun.sol\n", folderWithSpecies());
  EXPECT_EQ(large.outcome.exitStatus, 1);
  EXPECT_TRUE(large.printed(" **** WARNING ****\n **** No room for species data\n"
                            " **** Please try again with smaller dimensions\n"));
  EXPECT_TRUE(large.printed(" IDMAX  =       1 - presences in the species data\n"));
  EXPECT_TRUE(large.printed(" ***ABORT*** Change maximum dimensions\n"
                            " For the current data sizes NDAT must be at least "));
  EXPECT_TRUE(large.printed(" Use the program SIZECHK to check dimensions\n"));
}

TEST(ConsoleProgram, AnInitializationFileErrorIsAWarning) {
  struct Case {
    std::string ini;
    const char* where;
    const char* why;
  };
  const Case cases[] = {
      {"*GRADIX\n1\n \t\n  \n  \n0\n25\n2\n2\n2\n8\n", "on line  10", ""},  // out of range
      // A point for the field separator would split every score at its decimal point.
      {"*GRADIX\n1\n .\n", "on line   2",
       " *** The field separator '.' is refused: a number may hold it (digits, '.', '+', '-', 'E', 'D')\n"},
  };
  for (const Case& c : cases) {
    const fs::path folder = folderWithSpecies();
    testfolder::write(folder / "site.ini", c.ini);
    ProgramRun r = runGradix({}, kTyped, folder, (folder / "site.ini").string());
    EXPECT_EQ(r.outcome.exitStatus, 0);
    const std::string warning = " *** WARNING ***\n *** Error detected when reading defaults from file\n *** " +
                                (folder / "site.ini").string() + "\n *** " + c.where +
                                " of the *GRADIX paragraph\n" + c.why +
                                " *** GRADIX proceeds; Defaults read before this line have changed\n";
    EXPECT_TRUE(r.printed(warning)) << r.outcome.output;
    EXPECT_NE(r.file("run.out").find(warning), std::string::npos);
  }
}

// A GRADIX.INI that cannot be read is said in one line with its reason; the run goes on.
TEST(ConsoleProgram, AnUnreadableInitializationFileIsSaidAndTheRunGoesOn) {
  const fs::path folder = folderWithSpecies();
  fs::create_directory(folder / "GRADIX.INI");
  ProgramRun r = runGradix({}, kTyped, folder);
  EXPECT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  EXPECT_TRUE(r.printed("\n Cannot read initialization file " + (folder / "GRADIX.INI").string() +
                        ": Is a directory\n"))
      << r.outcome.output;
  EXPECT_TRUE(r.has("run.sol"));
}

// Under a file-size limit a write that passes it fails with its reason: the run says which file
// and why, ends with a status of its own rather than the signal's, and leaves no temporary file.
TEST(ConsoleProgram, AFileSizeLimitIsAFailedWriteNotASignal) {
  const fs::path folder = folderWithSpecies();
  const testprocess::Outcome run =
      testprocess::run("/bin/sh", {"-c", "ulimit -f 4; exec " + testfolder::shellQuoted(GRADIX_PROGRAM)}, kTyped,
                       folder.string(), {"GRADIXINI="});
  EXPECT_NE(run.exitStatus, -1) << run.output;  // -1: ended by a signal
  EXPECT_NE(run.output.find(": File too large"), std::string::npos) << run.output;
  const std::vector<std::string> known{"valley.dta", "GRADIX.CON", "output.log", "run.out", "run.sol", "SPEC_ENV.TAB"};
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    EXPECT_NE(std::find(known.begin(), known.end(), entry.path().filename().string()), known.end())
        << entry.path().filename() << " left behind";
}

TEST(ConsoleProgram, AReplayThatEndsEarlyGoesOnAtTheTerminal) {
  const fs::path folder = folderWithSpecies();
  const std::string head = std::string(engine::kConLogFirstLine) + "\n     1 =  long dialogue? \n";
  testfolder::write(folder / "GRADIX.CON", head);
  // Source 1 and the file's name; the file ends before the size question, which is then
  // answered at the terminal along with the rest.
  ProgramRun r = runGradix({}, "1\nGRADIX.CON\n0\nvalley.dta\n\n\nrun.out\nrun.sol\n", folder);
  EXPECT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  EXPECT_TRUE(r.printed(" End of input file \n Enter your choice now from the terminal\n"));
  EXPECT_TRUE(r.printed(" Answers are written to file:  GRADIX.CON.1\n"));
  EXPECT_EQ(r.file("GRADIX.CON"), head);
  const std::string rest = r.file("GRADIX.CON.1");
  EXPECT_EQ(rest.rfind(std::string(engine::kConLogFirstLine) + "\n  0 = changing maximum sizes?\n", 0), 0u);
}

// A data file's title, labels and lines may hold terminal commands (window title, colour,
// clear the screen): the screen shows them escaped, the files of the run keep them as read.
TEST(ConsoleProgram, ControlCharactersOfADataFileAreShownEscapedOnTheScreen) {
  const fs::path folder = testfolder::make();
  const std::string title = "\x1b]0;TITLE\x07\x1b[31mRED\x1b[0m valley";
  testfolder::write(folder / "esc.dta", title + "\n(I5,2F5.0)\n2\n    1    1    2\n    2    3    1\n    3    2    2\n"
                                                "    0\n\x1b[2JClrSp2\n");
  testfolder::write(folder / "bad.dta", "title\n(I5,2F5.0)\n2\n    1\x1b[8mxx    2\n    0\n");
  // A CA with the species scores on the screen as well.
  const ProgramRun shown = runGradix({}, "0\n\n0\nesc.dta\n\n\nrun.out\nrun.sol\n4\n\n\n\n\n\n\n\n5 5\n", folder);
  EXPECT_EQ(shown.outcome.exitStatus, 0) << shown.outcome.output;
  EXPECT_TRUE(shown.printed(" Title  : \\x1b]0;TITLE\\x07\\x1b[31mRED\\x1b[0m valley")) << shown.outcome.output;
  EXPECT_TRUE(shown.printed(" \\x1b[2J ClrS ")) << shown.outcome.output;
  EXPECT_NE(shown.file("run.out").find(title), std::string::npos);
  EXPECT_NE(shown.file("run.sol").find("\x1b[2J"), std::string::npos);
  // The screen log of an unattended run is a file too.
  const ProgramRun replayed = runGradix({"GRADIX.CON"}, "", folder);
  EXPECT_EQ(replayed.outcome.exitStatus, 0) << replayed.outcome.output;
  EXPECT_NE(replayed.file("output.log").find(title), std::string::npos);

  // A message that quotes a line of the file.
  const ProgramRun failed = runGradix({}, "0\n\n0\nbad.dta\n\n\nrun.out\nrun.sol\n4\n", folder);
  EXPECT_TRUE(failed.printed(" Line 4 of the file:     1\\x1b[8mxx    2\n")) << failed.outcome.output;
  for (const ProgramRun* run : {&shown, &failed})
    EXPECT_EQ(run->outcome.output.find_first_of("\x1b\x07"), std::string::npos) << run->outcome.output;
}

// A device such as /dev/zero is no answer file, typed or given on the command line.
TEST(ConsoleProgram, ADeviceIsRefusedAsTheAnswerFile) {
  const ProgramRun typed =
      runGradix({}, "1\n/dev/zero\ns\n\n0\nvalley.dta\n\n\nrun.out\nrun.sol\n4\n", folderWithSpecies());
  EXPECT_EQ(typed.outcome.exitStatus, 0) << typed.outcome.output;
  EXPECT_TRUE(typed.printed(" Error, cannot read file /dev/zero: Not a regular file, please try again\n"
                            " Type filename (S to skip)\n"))
      << typed.outcome.output;
  EXPECT_FALSE(typed.printed("First line of file /dev/zero skipped"));
  EXPECT_NE(typed.file("run.sol").find(" Samp: "), std::string::npos);

  const ProgramRun automated = runGradix({"/dev/zero"}, "", folderWithSpecies());
  EXPECT_EQ(automated.outcome.exitStatus, 1);
  EXPECT_TRUE(automated.printed(" Error, cannot read file /dev/zero: Not a regular file\n"))
      << automated.outcome.output;
}

}  // namespace
