// A file whose reads fail (a failing disk, a dropped network share) in every role the engine
// reads: the console program and the library both stop naming the file and the system's reason,
// as the role stops on a broken file, and leave no temporary file; an initialization file that
// fails is passed over, as one that cannot be opened is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dll/tests/LibraryFixture.h"
#include "tests/ProcessRun.h"

namespace librarytest {
namespace {

// A regular file whose every read fails with EIO: the reading process's own memory at address 0.
void makeUnreadable(const fs::path& path) {
  fs::remove(path);
  fs::create_symlink("/proc/self/mem", path);
}

bool holdsTemporaryFiles(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".gradix-tmp-") != std::string::npos) return true;
  return false;
}

TEST(UnreadableInput, EveryRoleStopsWithItsStatusNamingTheFileAndTheReason) {
  const std::string eio = ": Input/output error";
  struct Case {
    const char* role;
    const char* unreadable;  // made unreadable in the run's folder
    std::string con;
    int status;  // the library's; the console program exits 1
    std::string message;
  };
  const Case cases[] = {
      {"species data", "valley_species.dta", valleyCon(), 12,
       "ABORT: End of file mark or error detected within  first three lines of the file with species data "
       "valley_species.dta" + eio},
      {"covariables", "valley_cov.dta", valleyCon(), 74,
       "End of file mark or error detected in first three lines of file with             covariables: valley_cov.dta" +
           eio},
      {"environmental data", "valley_env.dta", valleyCon(), 74,
       "End of file mark or error detected in first three lines of file with environmental variables: valley_env.dta" +
           eio},
      {"supplementary variables", "valley_supp.dta",
       valleyConEndingWith("  2 = passive analysis of other environmental variables\n valley_supp.dta\n  0 = stop\n"),
       74,
       "End of file mark or error detected in first three lines of file with environmental variables: valley_supp.dta" +
           eio},
      {"permutations", "valley.per",
       valleyConEndingWith("  1 = more analyses\n  3 = Monte Carlo permutation test\n  0 = permutation type\n"
                           " valley.per\n -99 = number of permutations\n  0 = no more analyses\n"),
       110, "Error reading permutation file valley.per" + eio},
      {"CON file", "run.con", valleyCon(), 33, "Cannot open specified .CON file:run.con" + eio},
  };
  for (const Case& c : cases) {
    for (const char* program : {GRADIX_PROGRAM, GRADHOST_PROGRAM}) {
      SCOPED_TRACE(std::string(c.role) + " read by " + program);
      const fs::path folder = dataFolder();
      testfolder::write(folder / "run.con", c.con);
      makeUnreadable(folder / c.unreadable);
      const testprocess::Outcome run = testprocess::run(program, {"run.con"}, "", folder.string(), {"GRADIXINI="});
      EXPECT_EQ(run.exitStatus, 1) << run.output;
      if (std::string(program) == GRADHOST_PROGRAM)
        EXPECT_TRUE(run.output.ends_with("[gradix] status " + std::to_string(c.status) + ": " + c.message + "\n"))
            << run.output;
      else
        EXPECT_NE(run.output.find(std::string(c.unreadable) + eio), std::string::npos) << run.output;
      EXPECT_FALSE(holdsTemporaryFiles(folder));
    }
  }
}

TEST(UnreadableInput, AnInitializationFileThatFailsGivesNoValueAndTheRunGoesOn) {
  for (const bool named : {false, true}) {
    for (const char* program : {GRADIX_PROGRAM, GRADHOST_PROGRAM}) {
      SCOPED_TRACE(std::string(named ? "named by GRADIXINI" : "in the folder") + ", read by " + program);
      const fs::path folder = dataFolder();
      testfolder::write(folder / "run.con", valleyCon());
      const fs::path ini = folder / (named ? "named.ini" : "GRADIX.INI");
      makeUnreadable(ini);
      const testprocess::Outcome run = testprocess::run(program, {"run.con"}, "", folder.string(),
                                                        {named ? "GRADIXINI=named.ini" : "GRADIXINI="});
      EXPECT_EQ(run.exitStatus, 0) << run.output;
      const std::string told = " Cannot read initialization file " + ini.string() + ": Input/output error\n";
      const std::string screen = std::string(program) == GRADHOST_PROGRAM ? run.output : testfolder::read(folder / "output.log");
      EXPECT_NE(screen.find(told), std::string::npos) << screen;
      // The run went on to its end.
      EXPECT_FALSE(testfolder::read(folder / "valley.sol").empty());
    }
  }
}

}  // namespace
}  // namespace librarytest
