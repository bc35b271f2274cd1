// Broken CON files and data files: each run returns its status with the failing step's message,
// blank-padded over the caller's 512 characters, and leaves the host process as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dll/tests/LibraryFixture.h"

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
  };
  // The field of a name runs to column 256: these lines' comments are within it.
  const Case cases[] = {
      {"only the first line", conBefore("long dialogue"), 34, "Error reading option for long dialog"},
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
      {"no analysis number", conBefore("analysis number"), 76, "Error reading analysis number option"},
      {"no line of output codes", conBefore("ordination output"), 999, "Error reading output options"},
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
    EXPECT_EQ(std::string(run.result.message.data(), 512), padded(c.message)) << c.what;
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
  EXPECT_EQ(std::string(shorter.result.message.data(), 512), padded("Error reading output options"));
  // The print file holds the lines up to the failure.
  EXPECT_NE(shorter.file("valley.out").find(" Program GRADIX Version 1.0"), std::string::npos);

  const LibraryRun complete = runCon(library, valleyCon());
  EXPECT_EQ(complete.result.status, 0) << complete.result.text();
  EXPECT_NE(fcntl(STDOUT_FILENO, F_GETFD), -1);
  EXPECT_TRUE(std::cout.good());
}

}  // namespace
}  // namespace librarytest
