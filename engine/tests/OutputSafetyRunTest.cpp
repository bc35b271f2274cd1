// The files a run writes: made only when written, never over one of the run's own files.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "testing/AsNobody.h"
#include "testing/FileSizeLimit.h"
#include "io/OutputTarget.h"
#include "tests/RunOutputFiles.h"
#include "tests/TypedRun.h"

namespace {

namespace fs = std::filesystem;

// An earlier run's output of each kind: only such a file is replaced.
using runoutputs::kEarlierPrint;
using runoutputs::kEarlierSol;
using runoutputs::kEarlierTable;

TEST(OutputSafetyRun, ARunThatStopsOnBadDataLeavesThePreviousResults) {
  const fs::path folder = typedrun::exampleFolder();
  testfolder::write(folder / "run.out", kEarlierPrint);
  testfolder::write(folder / "run.sol", kEarlierSol);
  testfolder::write(folder / "SPEC_ENV.TAB", kEarlierTable);
  testfolder::write(folder / "bad.dta", "title\n(I5,2F6.2)\n2\n    1  x.xx\n");
  const typedrun::Run r = typedrun::run("0\n\n0\nbad.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n5\n", {}, folder);
  EXPECT_NE(r.outcome.exitStatus, 0) << r.outcome.output;
  EXPECT_NE(r.outcome.output.find(" Error in"), std::string::npos) << r.outcome.output;
  EXPECT_EQ(r.file("run.out"), kEarlierPrint);
  EXPECT_EQ(r.file("run.sol"), kEarlierSol);
  EXPECT_EQ(r.file("SPEC_ENV.TAB"), kEarlierTable);
}

TEST(OutputSafetyRun, AnOutputNamedAsAFileOfTheRunIsRefusedAtItsQuestion) {
  const fs::path folder = typedrun::exampleFolder();
  const std::string species = testfolder::read(folder / "valley_species.dta");
  // The print file first named as the species data, the SOL file as the print file.
  const typedrun::Run r = typedrun::run(
      "0\n\n0\nvalley_species.dta\n\nvalley_env.dta\n./valley_species.dta\nrun.out\n./run.out\nrun.sol\n5\n", {},
      folder);
  ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  EXPECT_NE(r.outcome.output.find(" ./valley_species.dta is the species data file of this run, please give another name"),
            std::string::npos);
  EXPECT_NE(r.outcome.output.find(" ./run.out is the print file of this run, please give another name"),
            std::string::npos);
  EXPECT_EQ(r.file("valley_species.dta"), species);
  EXPECT_NE(r.file("run.sol").find(" Samp: "), std::string::npos);
  // The refused names are not answers: the CON file replays to the same run.
  const std::string con = r.file("GRADIX.CON");
  EXPECT_EQ(con.find("./"), std::string::npos);
  const std::string print = r.file("run.out"), sol = r.file("run.sol");
  const typedrun::Run replayed = typedrun::replay(folder, "");
  ASSERT_EQ(replayed.outcome.exitStatus, 0) << replayed.file("output.log");
  EXPECT_EQ(replayed.file("run.out"), print);
  EXPECT_EQ(replayed.file("run.sol"), sol);
}

TEST(OutputSafetyRun, AnotherUsersLinkInASharedFolderIsRefusedAtItsQuestion) {
  const fs::path folder = typedrun::exampleFolder();
  testfolder::write(folder / "precious", "precious\n");
  fs::create_directory(folder / "shared");  // as /tmp
  fs::permissions(folder / "shared", fs::perms::all | fs::perms::sticky_bit);
  const fs::path planted = folder / "shared" / "run.out";
  fs::create_symlink("../precious", planted);
  if (::lchown(planted.c_str(), ::geteuid() + 1, static_cast<gid_t>(-1)) != 0)
    GTEST_SKIP() << "giving a link to another user is not permitted here";
  const typedrun::Run r =
      typedrun::run("0\n\n0\nvalley_species.dta\n\n\nshared/run.out\nrun.out\nrun.sol\n4\n", {}, folder);
  ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  EXPECT_NE(r.outcome.output.find(" Error, cannot follow the link shared/run.out: it is another user's link in a "
                                  "shared folder\n Error, cannot open file with name\n shared/run.out\n"),
            std::string::npos)
      << r.outcome.output;
  EXPECT_EQ(r.file("precious"), "precious\n");
  EXPECT_NE(r.file("run.out").find(" Program GRADIX Version 1.0\n"), std::string::npos);
}

TEST(OutputSafetyRun, AReplayedConFileIsNeverAnOutput) {
  const fs::path folder = typedrun::exampleFolder();
  ASSERT_EQ(typedrun::run(typedrun::opening(false, false) + "4\n", {}, folder).outcome.exitStatus, 0);
  // The answers again, with the print file named as the CON file being replayed.
  std::string con = testfolder::read(folder / "GRADIX.CON");
  const std::string printLine = typedrun::conName("run.out", "print file");
  con.replace(con.find(printLine), printLine.size(), typedrun::conName("./answers.con", "print file"));
  testfolder::write(folder / "answers.con", con);
  const typedrun::Run r = typedrun::run("", {"answers.con"}, folder);
  EXPECT_EQ(r.outcome.exitStatus, 1);
  EXPECT_EQ(r.file("answers.con"), con);
  EXPECT_NE(r.file("output.log").find(" ./answers.con is the answer file being replayed of this run"),
            std::string::npos);

  // Nor is the file the automated run writes its screen to.
  fs::rename(folder / "answers.con", folder / "output.log");
  const typedrun::Run screen = typedrun::run("", {"./output.log"}, folder);
  EXPECT_EQ(screen.outcome.exitStatus, 1);
  EXPECT_EQ(screen.file("output.log"), con);
}

TEST(OutputSafetyRun, AnAutomatedRunNamesTheFileItCannotOpenOnStandardError) {
  const fs::path folder = typedrun::exampleFolder();
  ASSERT_EQ(typedrun::run(typedrun::opening(false, false) + "4\n", {}, folder).outcome.exitStatus, 0);
  fs::create_directory(folder / "plots");
  const std::string con = testfolder::read(folder / "GRADIX.CON");
  struct Case {
    const char* original;  // the name answered in the recorded run
    const char* comment;   // of its answer line
    const char* name;      // answered in its place
    const char* message;
  };
  // A missing file and a folder given as the species data, a print file in no folder.
  const Case cases[] = {
      {"valley_species.dta", "file with species data", "missing.dta", " Error, no file with this name: missing.dta"},
      {"valley_species.dta", "file with species data", "plots", " Error, cannot read file plots: Is a directory"},
      {"run.out", "print file", "nowhere/run.out",
       " Error, cannot open file with name nowhere/run.out: No such file or directory"},
  };
  for (const Case& c : cases) {
    std::string answers = con;
    const std::string line = typedrun::conName(c.original, c.comment);
    answers.replace(answers.find(line), line.size(), typedrun::conName(c.name, c.comment));
    testfolder::write(folder / "answers.con", answers);
    const typedrun::Run r = typedrun::run("", {"answers.con"}, folder);
    EXPECT_EQ(r.outcome.exitStatus, 1) << c.name;
    EXPECT_NE(r.outcome.output.find(std::string(c.message) + "\n See output.log\n"), std::string::npos)
        << r.outcome.output;
  }
}

// Runs the program with the typed answers, still waiting for more, until its screen shows
// `marker`; then calls `whileWaiting`, ends the input and waits for the program to end.
int runWaitingAt(const fs::path& folder, const std::string& typed, const std::string& marker,
                 const std::function<void()>& whileWaiting) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("GRADIXINI", "", 1);
    execl(GRADIX_PROGRAM, GRADIX_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  if (write(in[1], typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) return -1;
  std::string screen;
  char buffer[4096];
  ssize_t n = 0;
  while (screen.find(marker) == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0)
    screen.append(buffer, static_cast<std::size_t>(n));
  whileWaiting();
  close(in[1]);
  while (read(out[0], buffer, sizeof buffer) > 0) {
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(OutputSafetyRun, ResultsAreOnDiskWhileTheProgramWaitsForAnAnswer) {
  const fs::path folder = typedrun::exampleFolder();
  std::string solWhileWaiting, printWhileWaiting;
  // A CCA with its defaults, up to the question what comes next.
  const int status = runWaitingAt(folder, typedrun::opening(false, true) + "5\n" + std::string(12, '\n'),
                                  " 4 = more ordination axes\n Range of valid answers:", [&] {
                                    solWhileWaiting = testfolder::read(folder / "run.sol");
                                    printWhileWaiting = testfolder::read(folder / "run.out");
                                  });
  ASSERT_EQ(status, 0);
  EXPECT_NE(solWhileWaiting.find(" SamE: "), std::string::npos);
  EXPECT_EQ(solWhileWaiting, testfolder::read(folder / "run.sol"));
  EXPECT_EQ(printWhileWaiting, testfolder::read(folder / "run.out"));
}

// A run that sends its tables to the print file only puts the SOL file without results in the
// place of the earlier one as soon as its results are on disk, beside the print file that has
// them, not only at its end.
TEST(OutputSafetyRun, WhileTheProgramWaitsAnEarlierSolFileIsAlreadyReplaced) {
  const fs::path folder = typedrun::exampleFolder();
  testfolder::write(folder / "run.sol", kEarlierSol);
  std::string solWhileWaiting, printWhileWaiting;
  const int status = runWaitingAt(folder, typedrun::opening(false, true) + "5\n" + std::string(11, '\n') + "1 1 1 1 1 1 1 1\n",
                                  " 4 = more ordination axes\n Range of valid answers:", [&] {
                                    solWhileWaiting = testfolder::read(folder / "run.sol");
                                    printWhileWaiting = testfolder::read(folder / "run.out");
                                  });
  ASSERT_EQ(status, 0);
  const std::string placeholder = std::string(engine::kSolutionPlaceholderLine) + "\n";
  EXPECT_EQ(solWhileWaiting, placeholder);
  EXPECT_NE(printWhileWaiting.find(" BipE: "), std::string::npos);
  EXPECT_EQ(testfolder::read(folder / "run.sol"), placeholder);
  EXPECT_NE(testfolder::read(folder / "run.out").find(" *** No result tables written to the SOL file: the earlier run.sol is "
                                                      "replaced by one without results\n"),
            std::string::npos);
}

// The program of that name in a folder of the search path, empty when there is none.
std::string programOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && ::access((fs::path(folder) / name).c_str(), X_OK) == 0) return (fs::path(folder) / name).string();
  return {};
}

// How often each file was synced, by the name it is saved under, from the lines of
// `strace -y`: "fsync(3</folder/run.sol.gradix-tmp-Ab12Cd>) = 0".
std::map<std::string, int> syncsPerFile(const std::string& trace) {
  std::map<std::string, int> syncs;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t open = line.find('<'), close = line.find('>', open);
    if (line.find("sync(") == std::string::npos || open == std::string::npos || close == std::string::npos) continue;
    const std::string name = fs::path(line.substr(open + 1, close - open - 1)).filename().string();
    ++syncs[name.substr(0, name.find(".gradix-tmp-"))];
  }
  return syncs;
}

// A typed run waits at many answers with its files in place; each is synced to the disk once,
// when it is complete. The syncs are counted by strace, where it is installed and may trace.
TEST(OutputSafetyRun, ATypedRunSyncsEachFileOnce) {
  const std::string strace = programOnPath("strace");
  if (strace.empty()) GTEST_SKIP() << "strace is not installed";
  const fs::path folder = typedrun::exampleFolder();
  // A sanitized program's leak check cannot run under a tracer and would end the run; the traced
  // run goes without it (the other runs keep it).
  const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
  const std::string untracedLeaks =
      "ASAN_OPTIONS=" + std::string(sanitizerOptions ? sanitizerOptions : "") + ":detect_leaks=0";
  const testprocess::Outcome outcome =
      testprocess::run(strace, {"-f", "-y", "-e", "trace=fsync,fdatasync", "-o", "syncs.txt", GRADIX_PROGRAM},
                       typedrun::opening(false, true) + "5\n" + std::string(12, '\n'), folder.string(),
                       {"GRADIXINI=", untracedLeaks});
  const std::string trace = testfolder::read(folder / "syncs.txt");
  if (trace.find("+++ exited with") == std::string::npos) GTEST_SKIP() << "strace cannot trace here: " << outcome.output;
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.output;
  const std::map<std::string, int> syncs = syncsPerFile(trace);
  for (const char* name : {"GRADIX.CON", "run.out", "run.sol"}) EXPECT_TRUE(syncs.contains(name)) << name << "\n" << trace;
  for (const auto& [name, count] : syncs) EXPECT_EQ(count, 1) << name << "\n" << trace;
}

TEST(OutputSafetyRun, ADeviceTypedAsAnOutputIsRefusedNamingItsKindAndAnotherNameIsAsked) {
  // A device that would refuse every write as full, typed at the terminal as the print file: it
  // is refused, once, before it is opened, and the name typed next is written.
  const typedrun::Run r = typedrun::runAtTerminal("0\n\n0\nvalley_species.dta\n\n\n/dev/full\nrun.out\nrun.sol\n4\n");
  if (r.noTerminal) GTEST_SKIP() << "no pseudo-terminal here";
  EXPECT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  const std::string refusal = " /dev/full is a character device, not a regular file: it is not written\n";
  const std::size_t told = r.outcome.output.find(refusal);
  EXPECT_NE(told, std::string::npos) << r.outcome.output;
  EXPECT_EQ(r.outcome.output.find(refusal, told + 1), std::string::npos) << r.outcome.output;
  EXPECT_NE(r.file("run.sol").find(" Samp: "), std::string::npos);
  EXPECT_FALSE(r.file("run.out").empty());
}

// Replays the CON file in the folder in a process whose files may grow to `sizeLimit` bytes
// only: the system kills it (SIGXFSZ) when it writes past that. Its standard error goes to
// errors.txt. Returns the signal that ended it, 0 when it exited.
int replayWithSizeLimit(const fs::path& folder, const std::string& con, rlim_t sizeLimit) {
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit limit{sizeLimit, sizeLimit};
    if (chdir(folder.c_str()) != 0) _exit(127);
    const int quiet = open("/dev/null", O_WRONLY);
    const int errors = open("errors.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || quiet < 0 || errors < 0) _exit(127);
    dup2(quiet, 1);
    dup2(errors, 2);
    setenv("GRADIXINI", "", 1);
    execl(GRADIX_PROGRAM, GRADIX_PROGRAM, con.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// A write stopped by the file-size limit fails the run instead of killing it, and the outputs
// of a run take their places together or not at all: whichever of them fails, the earlier
// results stay whole (the same bytes in the same files), the failure named with the others
// kept. What a run killed while it wrote leaves (a temporary that no writer holds) the next run
// clears.
TEST(OutputSafetyRun, ARunStoppedOrKilledWhileItWritesLeavesTheEarlierResultsWhole) {
  const fs::path folder = typedrun::exampleFolder();
  const std::string con = testfolder::read(fs::path(GRADIX_EXAMPLES_DIR) / "valley.con");
  const std::string codes = "  2  2  2  2  2  2  2  2 = ordination output";
  std::string noTables = con;
  noTables.replace(noTables.find(codes), codes.size(), "  0  0  0  0  0  0  0  0 = ordination output");
  const std::vector<std::string> names{"valley.out", "valley.sol", "SPEC_ENV.TAB"};
  struct Case {
    const char* what;
    const std::string& con;
    rlim_t sizeLimit;
    const char* toldIn;
    const char* told;
  };
  const Case cases[] = {
      // The SOL file (some 25 kB) fails; the screen log (some 12 kB) is written and says so.
      {"the SOL file", con, 16000, "output.log",
       " Error writing file valley.sol: File too large\n valley.out and SPEC_ENV.TAB stay as they were: the output "
       "files of a run take their places together\n"},
      // Without result tables the screen log is the largest file: without it, none is written.
      {"the screen log", noTables, 8000, "errors.txt",
       " Error writing file output.log: File too large\n valley.sol, valley.out and SPEC_ENV.TAB stay as they were: "
       "output.log, which tells of the run, could not be written\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testfolder::write(folder / "valley.out", kEarlierPrint);
    testfolder::write(folder / "valley.sol", kEarlierSol);
    testfolder::write(folder / "SPEC_ENV.TAB", kEarlierTable);
    testfolder::write(folder / "valley.con", c.con);
    const runoutputs::Outputs earlier = runoutputs::outputsIn(folder, names);
    ASSERT_EQ(replayWithSizeLimit(folder, "valley.con", c.sizeLimit), 0);
    EXPECT_EQ(runoutputs::outputsIn(folder, names), earlier);
    EXPECT_NE(testfolder::read(folder / c.toldIn).find(c.told), std::string::npos) << testfolder::read(folder / c.toldIn);
    EXPECT_FALSE(runoutputs::holdsTemporaries(folder));
  }

  testfolder::write(folder / "valley.con", con);
  testfolder::write(folder / "valley.sol.gradix-tmp-AbCdEf", "half a SOL file");
  ASSERT_TRUE(runoutputs::holdsTemporaries(folder));
  const typedrun::Run complete = typedrun::run("", {"valley.con"}, folder);
  ASSERT_EQ(complete.outcome.exitStatus, 0) << complete.file("output.log");
  EXPECT_NE(complete.file("valley.sol").find(" Samp: "), std::string::npos);
  EXPECT_NE(complete.file("valley.out").rfind(" Program GRADIX Version 1.0\n", 0), std::string::npos);
  EXPECT_NE(complete.file("SPEC_ENV.TAB").find("Moisture"), std::string::npos);
  EXPECT_FALSE(runoutputs::holdsTemporaries(folder));
}

// On a full device the SOL file fails at the first analysis: the user is told at the next
// question, once, rather than after typing a whole second analysis for nothing; the print file
// is not put in place either, then or at the end, as the outputs of a run go together.
TEST(OutputSafetyRun, ATypedRunTellsAFailedWriteOnceAtTheQuestionWhereItFails) {
  const fs::path folder = typedrun::exampleFolder();
  // Files may grow to 10,000 bytes only: the SOL file of a CA is larger, the print file and
  // the answer log are not.
  typedrun::Run r;
  {
    const platformtest::FileSizeLimit small(10000);
    // A CA with its defaults, then another.
    r = typedrun::runAtTerminal(typedrun::opening(false, false) + "4\n" + std::string(8, '\n') + "1\n4\n", folder);
  }
  if (r.noTerminal) GTEST_SKIP() << "no pseudo-terminal here";
  EXPECT_EQ(r.outcome.exitStatus, 1);
  const std::string& screen = r.outcome.output;
  for (const std::string told : {" Error writing file run.sol: File too large\n",
                                 " run.out stays as it was: the output files of a run take their places together\n"}) {
    const std::size_t at = screen.find(told);
    ASSERT_NE(at, std::string::npos) << screen;
    EXPECT_EQ(screen.find(told, at + 1), std::string::npos) << screen;
    EXPECT_LT(at, screen.find(" 0 = stop\n")) << screen;
  }
  EXPECT_FALSE(fs::exists(folder / "run.sol"));
  EXPECT_FALSE(fs::exists(folder / "run.out"));
  EXPECT_NE(r.file("GRADIX.CON").find(" = analysis number"), std::string::npos);
}

}  // namespace

namespace {

// An output.log the user made read-only, in a folder the run may write: the file is to blame,
// named with the system's reason, and the folder is not.
TEST(OutputSafetyRun, AReadOnlyScreenLogIsNamedNotItsFolder) {
  const fs::path folder = typedrun::exampleFolder();
  testfolder::write(folder / "answers.con", testfolder::read(fs::path(GRADIX_EXAMPLES_DIR) / "valley.con"));
  ASSERT_EQ(typedrun::run("", {"answers.con"}, folder).outcome.exitStatus, 0);
  const std::string earlier = testfolder::read(folder / "output.log");
  fs::permissions(folder / "output.log", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder, fs::perms::all);
  fs::permissions(folder.parent_path(), fs::perms::others_exec, fs::perm_options::add);
  asnobody::run(folder, [&] {
    const typedrun::Run r = typedrun::run("", {"answers.con"}, folder);
    EXPECT_EQ(r.outcome.exitStatus, 1);
    EXPECT_EQ(r.outcome.errors, " " + (folder / "output.log").string() + " is read-only: it is not written\n");
  });
  EXPECT_EQ(testfolder::read(folder / "output.log"), earlier);
}

}  // namespace
