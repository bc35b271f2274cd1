// Whole runs through the library: the callbacks, the files against the console program's, and
// the independence of calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/IniNamingTable.h"
#include "dll/tests/LibraryFixture.h"
#include "tests/ProcessRun.h"
#include "files/WritePlace.h"

namespace librarytest {
namespace {

// The screen of a run, without the name of its folder (which differs from run to run).
std::string screenOf(const LibraryRun& run) {
  std::string screen = run.file("screen.txt");
  const std::string folder = run.folder.string();
  for (std::size_t at; (at = screen.find(folder)) != std::string::npos;) screen.erase(at, folder.size());
  return screen;
}

TEST(LibraryRun, ProgressTextsArriveInOrderAndASuccessLeavesTheMessageAlone) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  const fs::path folder = dataFolder();
  testfolder::write(folder / "run.con", valleyCon());
  recorded::reset();
  *library.callbackWord() = &recorded::table();
  std::string message(512, '#');
  const std::string path = (folder / "run.con").string();
  const int permutations = 99;
  int status = -1;
  inFolder(folder, [&] {
    status = library.entry()(message.data(), path.c_str(), &permutations, 512, static_cast<int>(path.size()));
  });
  EXPECT_EQ(status, 0) << testfolder::read(folder / "screen.txt");
  EXPECT_EQ(message, std::string(512, '#'));
  EXPECT_EQ(recorded::calls().progress,
            (std::vector<std::string>{"Reading species data...", "Reading covariables data...",
                                      "Reading env. variables data...", "Processing data...",
                                      "Calculating ordination scores...", "Storing analysis results ..."}));
  EXPECT_TRUE(recorded::calls().messages.empty());
  EXPECT_TRUE(recorded::calls().steps.empty());
  EXPECT_TRUE(recorded::calls().reports.empty());
  // The host's standard output is still open and usable.
  EXPECT_NE(fcntl(STDOUT_FILENO, F_GETFD), -1);
  EXPECT_TRUE(std::cout.good());
}

// Every analysis type, typed in the long dialogue and in the short one: the short dialogue
// leaves the options it does not ask (weights, centring, downweighting, scaling, detrending,
// biplot axes, diagnostics, forward selection, products, correlations) to the defaults, which
// the library must take as the console program does.
TEST(LibraryRun, AConFileGivesTheConsoleProgramsFiles) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  const struct {
    const char* name;
    const char* opening;  // answer source, long dialogue and sizes
  } dialogues[] = {{"long dialogue", "0\n\n0\n"}, {"short dialogue", "0\n0\n"}};
  struct Case {
    const char* analysis;
    const char* covariables;
    const char* environment;
    const char* extra;  // further typed answers
  };
  const Case cases[] = {
      {"1", "", "", ""},                               // PCA
      {"2", "", "valley_env.dta", ""},                 // RDA
      {"3", "", "valley_env.dta", "1\n"},              // hybrid RDA
      {"4", "valley_cov.dta", "", ""},                 // partial CA
      {"5", "valley_cov.dta", "valley_env.dta", ""},   // partial CCA
      {"6", "", "valley_env.dta", "2\n"},              // hybrid CCA
      {"7", "", "", ""},                               // DCA
      {"8", "", "valley_env.dta", ""},                 // DCCA
      {"9", "", "valley_env.dta", "1\n"},              // hybrid DCCA
  };
  for (const auto& dialogue : dialogues)
    for (const Case& c : cases) {
      const std::string what = std::string(dialogue.name) + ", analysis " + c.analysis;
      // The console program, typed at; the rest of the dialogue takes its defaults.
      const fs::path console = dataFolder();
      const std::string typed = std::string(dialogue.opening) + "valley_species.dta\n" + c.covariables + "\n" +
                                c.environment + "\nrun.out\nrun.sol\n" + c.analysis + "\n" + c.extra;
      const testprocess::Outcome typedRun =
          testprocess::run(GRADIX_PROGRAM, {}, typed, console.string(), {"GRADIXINI="});
      ASSERT_EQ(typedRun.exitStatus, 0) << what << "\n" << typedRun.output;

      // The console's log as it is, the stop it took by default at the end of the input included.
      const std::string con = testfolder::read(console / "GRADIX.CON");
      EXPECT_TRUE(con.ends_with("  0 = stop, more analyses, other env. data?\n")) << con;
      const LibraryRun run = runCon(library, con);
      ASSERT_EQ(run.result.status, 0) << what << ": " << run.result.text();
      ASSERT_NE(run.file("run.sol").find(" Spec: "), std::string::npos) << what;
      for (const std::string& name : kOutputFiles)
        EXPECT_EQ(run.file(name), testfolder::read(console / name)) << what << ", " << name;
    }
}

// The caller hands over where the SOL file's link led when its user agreed to the run: the run
// writes through it while it leads there, and writes nothing when it was re-pointed since,
// naming where it leads now.
TEST(LibraryRun, AnOutputIsWrittenOnlyWhereItLedWhenTheRunWasAgreedTo) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  for (const bool repointed : {false, true}) {
    const fs::path folder = dataFolder(), other = fs::canonical(testfolder::fresh());
    testfolder::write(folder / "run.con", valleyCon());
    testfolder::write(other / "valley.sol", "an earlier run's\n");
    testfolder::write(other / "thesis.txt", "my thesis\n");
    const fs::path sol = folder / "valley.sol";
    fs::create_symlink(other / "valley.sol", sol);
    const platform::WritePlace agreed = platform::writePlaceOf(sol.string());
    library.agreeOutput(sol.string(), agreed.target, agreed.folderDevice, agreed.folderInode);
    if (repointed) {
      fs::remove(sol);
      fs::create_symlink(other / "thesis.txt", sol);
    }
    const LibraryRun run = runIn(library, folder, (folder / "run.con").string());
    EXPECT_EQ(testfolder::read(other / "thesis.txt"), "my thesis\n") << repointed;
    if (repointed) {
      EXPECT_NE(run.result.status, 0);
      EXPECT_NE(run.result.text().find("now leads to " + (other / "thesis.txt").string()), std::string::npos)
          << run.result.text();
      EXPECT_EQ(testfolder::read(other / "valley.sol"), "an earlier run's\n");
    } else {
      EXPECT_EQ(run.result.status, 0) << run.result.text();
      EXPECT_NE(testfolder::read(other / "valley.sol").find(" Spec: "), std::string::npos);
    }
  }
}

TEST(LibraryRun, CallsInOneProcessAreIndependent) {
  LibraryRun first, second, reloaded;
  {
    gradhost::EngineLibrary library(GRADIX_LIBRARY);
    first = runCon(library, valleyCon());
    second = runCon(library, valleyCon());
  }
  {
    gradhost::EngineLibrary library(GRADIX_LIBRARY);
    reloaded = runCon(library, valleyCon());
  }
  ASSERT_EQ(first.result.status, 0) << first.result.text();
  for (const LibraryRun* again : {&second, &reloaded}) {
    EXPECT_EQ(again->result.status, 0);
    EXPECT_EQ(again->calls, first.calls);
    for (const char* name : {"valley.out", "valley.sol", "SPEC_ENV.TAB"})
      EXPECT_EQ(again->file(name), first.file(name)) << name;
    EXPECT_EQ(screenOf(*again), screenOf(first));
  }
}


TEST(HostProgram, ShowsEachCallbackAndTheStatus) {
  const fs::path folder = dataFolder();
  testfolder::write(folder / "run.con", valleyCon());
  const testprocess::Outcome run = testprocess::run(GRADHOST_PROGRAM, {"run.con"}, "", folder.string(), {"GRADIXINI="});
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_NE(run.output.find("[progress] Reading species data...\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("[progress] Storing analysis results ...\n"), std::string::npos);
  EXPECT_TRUE(run.output.ends_with("[gradix] status 0\n"));
  EXPECT_FALSE(testfolder::read(folder / "valley.sol").empty());

  const testprocess::Outcome missing = testprocess::run(GRADHOST_PROGRAM, {"missing.con"}, "", folder.string());
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_TRUE(missing.output.ends_with("[gradix] status 33: Cannot open specified .CON file:missing.con\n"))
      << missing.output;
}

// The engine's screen is the host's standard output, a terminal: a title's commands to the
// terminal (set its title, colour) are shown escaped, as the console program shows them.
TEST(HostProgram, ShowsTheControlCharactersOfADataFileEscaped) {
  const fs::path folder = dataFolder();
  testfolder::write(folder / "run.con", valleyCon());
  std::string species = testfolder::read(folder / "valley_species.dta");
  species.replace(0, species.find('\n'), "\x1b]0;PWNED\x07\x1b[31mRED");
  testfolder::write(folder / "valley_species.dta", species);
  const testprocess::Outcome run = testprocess::run(GRADHOST_PROGRAM, {"run.con"}, "", folder.string(), {"GRADIXINI="});
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_NE(run.output.find(" Title  : \\x1b]0;PWNED\\x07\\x1b[31mRED "), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find_first_of("\x1b\x07"), std::string::npos);
}

// A typed CCA's answer log, long dialogue or short, replays to the same files through the
// console program and through the library: the log as written now, ending with its stop, and
// as typed runs wrote it before, ending at the question of what comes next.
TEST(HostProgram, ReplaysATypedRunsAnswerLogAsTheConsoleProgramDoes) {
  for (const char* opening : {"0\n\n0\n", "0\n0\n"}) {
    const fs::path typed = dataFolder();
    const testprocess::Outcome typing = testprocess::run(
        GRADIX_PROGRAM, {}, std::string(opening) + "valley_species.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n5\n",
        typed.string(), {"GRADIXINI="});
    ASSERT_EQ(typing.exitStatus, 0) << typing.output;
    const std::string log = testfolder::read(typed / "GRADIX.CON"), sol = testfolder::read(typed / "run.sol");
    const std::string stop = "  0 = stop, more analyses, other env. data?\n";
    ASSERT_TRUE(log.ends_with(stop)) << log;
    for (const std::string& con : {log, log.substr(0, log.size() - stop.size())}) {
      for (const char* program : {GRADIX_PROGRAM, GRADHOST_PROGRAM}) {
        const fs::path folder = dataFolder();
        testfolder::write(folder / "run.con", con);
        const testprocess::Outcome run = testprocess::run(program, {"run.con"}, "", folder.string(), {"GRADIXINI="});
        const std::string what = std::string(program) + (con == log ? "" : ", without the stop") + "\n" + log;
        EXPECT_EQ(run.exitStatus, 0) << what << "\n" << run.output;
        EXPECT_EQ(testfolder::read(folder / "run.sol"), sol) << what;
      }
    }
  }
}

// The library writes what it is told: gradhost checks a received project's output files first.
TEST(HostProgram, RefusesOutputsThatAReceivedProjectMustNotWriteAndRerunsItsOwn) {
  const fs::path folder = dataFolder() / "project";
  fs::create_directory(folder);
  for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    fs::copy_file(folder.parent_path() / name, folder / name);
  const std::string own = valleyCon();
  // The CON file with the name field (columns 2-256) of one file answer changed.
  const auto renamed = [&](const std::string& from, const std::string& to) {
    std::string con = own, field = to;
    field.resize(255, ' ');
    con.replace(con.find("\n " + from + " ") + 2, field.size(), field);
    return con;
  };
  const std::string outside = (folder.parent_path() / "valley.sol").string();
  const struct {
    std::string con, ini, concern;
  } cases[] = {
      {renamed("valley.sol", "../valley.sol"), "", outside + " lies outside the project folder " + folder.string()},
      {own, initext::iniNamingTable(".table"), (folder / ".table").string() + " is a hidden file"},
      // A received name is shown escaped: its control characters would command the terminal.
      {renamed("valley.sol", "../\x1b]0;owned\x07\x1b[2J.sol"), "",
       folder.parent_path().string() + "/\\x1b]0;owned\\x07\\x1b[2J.sol lies outside the project folder " +
           folder.string()},
  };
  for (const auto& c : cases) {
    testfolder::write(folder / "run.con", c.con);
    fs::remove(folder / "GRADIX.INI");
    if (!c.ini.empty()) testfolder::write(folder / "GRADIX.INI", c.ini);
    const testprocess::Outcome run = testprocess::run(GRADHOST_PROGRAM, {"run.con"}, "", folder.string(), {"GRADIXINI="});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output, "gradhost: " + c.concern + "\ngradhost: the run is not started\n");
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(folder / ".table"));
  }
  // The project's own files, written by a run before, are replaced without a word.
  fs::remove(folder / "GRADIX.INI");
  testfolder::write(folder / "run.con", own);
  for (int pass = 0; pass < 2; ++pass) {
    const testprocess::Outcome run = testprocess::run(GRADHOST_PROGRAM, {"run.con"}, "", folder.string(), {"GRADIXINI="});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find(" The SOL file is " + (folder / "valley.sol").string() + "\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace librarytest
