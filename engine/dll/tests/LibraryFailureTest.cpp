// Broken CON files and data files: each run returns its status with the failing step's message,
// blank-padded over the caller's 512 characters, and leaves the host process as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dll/tests/LibraryFixture.h"
#include "dll/tests/ReplayFolder.h"
#include "tests/ProcessRun.h"

namespace librarytest {
namespace {

// The example CON file up to (not including) the first line that holds `marker`, then `tail`.
std::string conBefore(const std::string& marker, const std::string& tail = "") {
  const std::string con = valleyCon();
  return con.substr(0, con.rfind('\n', con.find(marker)) + 1) + tail;
}

std::string withLine(const std::string& marker, const std::string& replacement) {
  std::string con = valleyCon();
  const std::size_t start = con.rfind('\n', con.find(marker)) + 1;
  return con.replace(start, con.find('\n', start) - start, replacement);
}

std::string padded(const std::string& message) { return message + std::string(512 - message.size(), ' '); }

// The failure of a run whose CON file `con` (in `folder`) ends where an answer is asked: the
// message names the line one past the last.
std::string atAnswersEnd(const std::string& message, const std::string& con, const fs::path& folder) {
  return message + ": end of the answer file before this question (line " +
         std::to_string(std::count(con.begin(), con.end(), '\n') + 1) + " of " + (folder / "run.con").string() + ")";
}

TEST(LibraryFailure, BrokenInputsReturnTheirStatusAndMessage) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  const std::string name(255 - 9, 'n');
  const std::string species = testfolder::read(fs::path(GRADIX_EXAMPLES_DIR) / "valley_species.dta");
  const std::size_t formatLine = species.find('\n') + 1, firstRecord = species.find('\n', species.find('\n', formatLine) + 1) + 1;
  struct Case {
    const char* what;
    std::string con;
    int status;
    std::string message;
    std::string speciesData = {};  // in place of the example's, when given
    bool answersEnd = false;       // the message names where the answers ran out
  };
  // The field of a name runs to column 256: these lines' comments are within it.
  const Case cases[] = {
      {"only the first line", conBefore("long dialogue"), 34, "Error reading option for long dialog", {}, true},
      {"sizes that leave no room", conBefore("changing maximum sizes", "  1 = changing\n 25000 25000 = samples\n 5000\n 2000 1000\n"),
       40, "No room for species data"},
      {"a species file that is not there", withLine("file with species data", " nothing.dta = species"), 41,
       "Error reading primary data file name: nothing.dta: No such file or directory"},
      {"an environmental file that is not there", withLine("file with environmental data", " nothing.dta = env"), 44,
       "Error reading env. variables file name: nothing.dta: No such file or directory"},
      {"a print file in no folder", withLine("valley.out", " nowhere/run.out"), 45,
       "Error reading print file name: nowhere/run.out: No such file or directory"},
      {"a SOL file in no folder", withLine("valley.sol", " nowhere/run.sol"), 47,
       "Error reading SOL file name: nowhere/run.sol: No such file or directory"},
      {"a SOL file named as the species data", withLine("valley.sol", " valley_species.dta"), 47,
       "Error reading SOL file name: valley_species.dta is the species data file of this run"},
      {"no analysis number", conBefore("analysis number"), 76, "Error reading analysis number option", {}, true},
      {"no line of output codes", conBefore("ordination output"), 999, "Error reading output options", {}, true},
      {"an illegal output code", withLine("ordination output", " 2 2 7 2 2 2 2 2 = ordination output"), 90,
       "Illegal value detected, please retry"},
      {"a print file that is a device", withLine("valley.out", " /dev/full"), 999,
       "Error writing file /dev/full: it is a character device, not a regular file"},
      {"a format line without its closing parenthesis", valleyCon(), 4,
       "ABORT: Parentheses do not match in the FORTRAN format of the file with species data: valley_species.dta",
       species.substr(0, formatLine) + "(I5,10F4.1/(5X,10F4.1)\n" + species.substr(species.find('\n', formatLine) + 1)},
      {"a data record that does not read", valleyCon(), 13,
       " ***ABORT*** Error in species data when or just after reading sample number     0",
       species.substr(0, firstRecord) + "    1 0.0 x.0\n" + species.substr(firstRecord)},
  };
  for (const Case& c : cases) {
    const LibraryRun run = c.speciesData.empty() ? runCon(library, c.con)
                                                 : runCon(library, c.con, "valley_species.dta", c.speciesData);
    EXPECT_EQ(run.result.status, c.status) << c.what << ": " << run.result.text();
    const std::string message = c.answersEnd ? atAnswersEnd(c.message, c.con, run.folder) : c.message;
    EXPECT_EQ(std::string(run.result.message.data(), 512), padded(message)) << c.what;
  }
}

// A refused answer stops the run at its line: the line after it is no answer to it.
TEST(LibraryFailure, ARefusedAnswerStopsTheRunNamingItsLine) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  for (const char* answer : {"  x", " 9", " 1x"}) {
    SCOPED_TRACE(answer);
    const std::string con = conBefore("stop, more analyses", std::string(answer) + "\n  0 = stop\n");
    const LibraryRun run = runCon(library, con);
    EXPECT_EQ(run.result.status, 999);
    const std::string line = std::to_string(std::count(con.begin(), con.end(), '\n') - 1);
    EXPECT_NE(run.result.text().find(" (line " + line + " of " + (run.folder / "run.con").string() + ")"),
              std::string::npos)
        << run.result.text();
  }
}

TEST(LibraryFailure, AConFileThatCannotBeOpened) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  const fs::path folder = dataFolder();
  const std::string missing = (folder / "missing.con").string();
  const LibraryRun run = runIn(library, folder, missing);
  EXPECT_EQ(run.result.status, 33);
  EXPECT_EQ(std::string(run.result.message.data(), 512), padded("Cannot open specified .CON file:" + missing));
  EXPECT_FALSE(run.has("valley.out"));
  EXPECT_TRUE(run.calls.progress.empty());

  // A name longer than the engine's name field is refused, never cut to another file's name.
  const std::string tooLong = (folder / (std::string(300, 'x') + ".con")).string();
  EXPECT_EQ(runIn(library, folder, tooLong).result.text(), "CON file name longer than 255 characters");
  EXPECT_EQ(runIn(library, folder, "").result.status, 33);
}

TEST(LibraryFailure, AFailureCarriesNoEarlierRunsTextAndTheHostGoesOn) {
  gradhost::EngineLibrary library(GRADIX_LIBRARY);
  const LibraryRun longer = runIn(library, dataFolder(), std::string(200, 'm') + ".con");
  ASSERT_EQ(longer.result.status, 33);
  const LibraryRun shorter = runCon(library, conBefore("ordination output"));
  EXPECT_EQ(shorter.result.status, 999);
  EXPECT_EQ(std::string(shorter.result.message.data(), 512),
            padded(atAnswersEnd("Error reading output options", conBefore("ordination output"), shorter.folder)));
  // A run without results writes no print file: what it says is on its screen.
  EXPECT_FALSE(shorter.has("valley.out"));
  EXPECT_NE(shorter.file("screen.txt").find(" Program GRADIX Version 1.0"), std::string::npos);

  const LibraryRun complete = runCon(library, valleyCon());
  EXPECT_EQ(complete.result.status, 0) << complete.result.text();
  EXPECT_NE(fcntl(STDOUT_FILENO, F_GETFD), -1);
  EXPECT_TRUE(std::cout.good());
}

// Another run holds a project whose folder's name and holder's name hold line ends: gradhost's
// last line says so in one line, the names escaped.
TEST(LibraryFailure, ALockRefusalIsOneLineWhateverItsNamesHold) {
  const fs::path folder = testfolder::fresh() / "two\nlines";
  fs::create_directories(folder);
  for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta", "valley.con"})
    fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / name, folder / name);
  const int lock = ::open((folder / ".gradix-run.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  const std::string holder = "gradix run of a\nb.con (process 1)\n";
  ASSERT_EQ(::write(lock, holder.data(), holder.size()), static_cast<ssize_t>(holder.size()));
  const testprocess::Outcome host = testprocess::run(GRADHOST_PROGRAM, {"valley.con"}, "", folder.string(), {"GRADIXINI="});
  ::close(lock);
  EXPECT_NE(host.exitStatus, 0);
  std::string shown = folder.string();
  shown.replace(shown.find('\n'), 1, "\\x0a");
  const std::string last = host.output.substr(host.output.rfind('\n', host.output.size() - 2) + 1);
  EXPECT_NE(last.find("Another run writes the outputs of " + shown + ": gradix run of a\\x0ab.con (process 1): the run is "
                      "not started\n"),
            std::string::npos)
      << host.output;
}


// A run that stops before its results, at any stage, leaves the print file, the SOL file and
// the table of the last run as they were, in the console program and the library alike; what
// it has to say is on its screen (output.log in the console program).
TEST(LibraryFailure, ARunThatStopsBeforeItsResultsLeavesEveryEarlierOutput) {
  const std::string species = testfolder::read(fs::path(GRADIX_EXAMPLES_DIR) / "valley_species.dta");
  const std::size_t firstRecord = species.find('\n', species.find('\n', species.find('\n') + 1) + 1) + 1;
  const std::string env = testfolder::read(fs::path(GRADIX_EXAMPLES_DIR) / "valley_env.dta");
  const std::size_t envRecord = env.find('\n', env.find('\n', env.find('\n') + 1) + 1) + 1;
  struct Case {
    const char* what;
    std::string con;
    std::string said;
  };
  const Case cases[] = {
      {"a refused analysis number", withLine("analysis number", " 55  = analysis number"), "ERROR, parameter out of range"},
      {"species data whose read fails", withLine("file with species data", " bad_species.dta = species"),
       "Error in species data"},
      {"environmental data whose read fails", withLine("file with environmental data", " bad_env.dta = env"),
       "Error in file bad_env.dta"},
      {"a refused transformation", withLine("transformation of species data", "  9 = transformation"),
       "ERROR, parameter out of range"},
      {"a refused sample weight", withLine("weight for  samples", "  x = weight"), "Error in input"},
      {"an illegal output code", withLine("ordination output", " 2 2 7 2 2 2 2 2 = ordination output"), "Illegal"},
      {"a file that ends before the output codes", conBefore("ordination output"), "output"},
  };
  const fs::path folder = folderWithResults();
  testfolder::write(folder / "bad_species.dta", species.substr(0, firstRecord) + "    1 0.0 x.0\n" + species.substr(firstRecord));
  testfolder::write(folder / "bad_env.dta", env.substr(0, envRecord) + "    1 x.x\n" + env.substr(envRecord));
  const Outputs earlier = outputsIn(folder);
  for (const Case& c : cases) {
    for (const ReplayProgram& program : kPrograms) {
      SCOPED_TRACE(std::string(c.what) + " in " + program.path);
      const StopRun r = replayIn(folder, program, c.con);
      EXPECT_NE(r.outcome.exitStatus, 0);
      EXPECT_EQ(r.outputs, earlier);
      const std::string screen = program.console ? testfolder::read(folder / "output.log") : r.outcome.output;
      EXPECT_NE(screen.find(c.said), std::string::npos) << screen;
    }
  }
}

// Over every answer line of the example made a bad answer, in the console program and the
// library alike: the run's outputs take their places together or not at all (a stopped run's
// print file then ending with its reason), never some of them.
TEST(LibraryFailure, AStoppedRunsOutputsAreAllItsOwnOrAllEarlier) {
  const std::vector<std::string> badAnswers = {"  55555 = bad", " -7 x = bad"};
  const std::string con = valleyCon();
  std::vector<std::string> lines;
  std::istringstream in(con);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const fs::path folder = folderWithResults();
  const Outputs earlier = outputsIn(folder);
  int keptAll = 0, replacedAll = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (runoutputs::namesAnOutput(lines[i])) continue;
    for (const std::string& bad : badAnswers) {
      std::string edited;
      for (std::size_t k = 0; k < lines.size(); ++k) edited += (k == i ? bad : lines[k]) + "\n";
      for (const ReplayProgram& program : kPrograms) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + " as \"" + bad + "\" in " + program.path);
        // Each edit meets the example's outputs.
        for (const auto& [name, file] : earlier) testfolder::write(folder / name, file.text);
        const Outputs before = outputsIn(folder);
        const StopRun r = replayIn(folder, program, edited);
        runoutputs::expectOutputsOfOneRun(folder, before, {r.outcome.exitStatus, saidBy(folder, program, r), r.outputs},
                                          "valley.out");
        if (r.outcome.exitStatus == 0) continue;
        if (r.outputs == before) ++keptAll;
        else ++replacedAll;
      }
    }
  }
  // Both kinds of stop are met: before the results began, and after.
  EXPECT_GT(keptAll, 20);
  EXPECT_GT(replacedAll, 0);
}

}  // namespace
}  // namespace librarytest
