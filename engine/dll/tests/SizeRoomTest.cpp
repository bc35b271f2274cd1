// Changed maximum sizes that leave no room for what the run computes: the console program and
// the library stop alike, at the same point, with the same words naming the size's line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dll/tests/ReplayFolder.h"

namespace librarytest {
namespace {

// The line of changed sizes of the variables, the sixth of a file that changes the sizes.
std::string sizesLine(int covariables, int environmental) {
  return " " + std::to_string(covariables) + " " + std::to_string(environmental) + " = no of covars. and envi. vars";
}

// The example (a CCA of the 7 environmental variables after 2 covariables) with changed sizes.
std::string sizedValley(int covariables, int environmental) {
  std::string con = valleyCon();
  const std::string unchanged = "  0 = changing maximum sizes?\n";
  con.replace(con.find(unchanged), unchanged.size(),
              "  1 = changing maximum sizes?\n 30 0 = no of active and passive samples\n 32 = no of species\n" +
                  sizesLine(covariables, environmental) + "\n" + unchanged);
  return con;
}

// A CCA whose forward selection, answered by hand and recorded, adds two variables to no
// covariables, then ends; its sizes are changed on its sixth line.
std::string recordedSelection(const fs::path& folder, int covariables, int environmental) {
  static std::string recorded;
  if (recorded.empty()) {
    const testprocess::Outcome typed = testprocess::run(
        GRADIX_PROGRAM, {},
        "0\n\n1\n30 0\n32\n4 15\n0\nvalley_species.dta\n\nvalley_env.dta\nvalley.out\nvalley.sol\n5\n1\n" +
            std::string(10, '\n') + "0\n\n\n0\n\n\n\n",
        folder.string(), {"GRADIXINI="});
    EXPECT_EQ(typed.exitStatus, 0) << typed.output;
    recorded = testfolder::read(folder / "GRADIX.CON");
  }
  std::string con = recorded;
  const std::size_t start = con.rfind('\n', con.find(" = no of covars")) + 1;
  return con.replace(start, con.find('\n', start) - start, sizesLine(covariables, environmental));
}

TEST(SizeRoom, SizesThatLeaveNoRoomStopBothBuildsNamingTheirLine) {
  const fs::path folder = dataFolder();
  struct Case {
    const char* what;
    std::string con;
    int status;          // of the library; 0: both runs end well
    const char* reason;  // the words of the stop, before the line
  };
  const Case cases[] = {
      {"7 environmental variables analysed in a size of 7", sizedValley(2, 7), 30,
       "To obtain correlations, t-values and biplot scores of 7 environmental variables, the maximum data sizes must "
       "give at least 15 environmental variables"},
      {"7 analysed in a size of 15", sizedValley(2, 15), 0, ""},
      {"a selection with no room for covariables", recordedSelection(folder, 0, 15), 3,
       "Insufficient covariable space: the maximum data sizes must give at least 1 covariable"},
      {"a selection of two variables in room for one", recordedSelection(folder, 1, 15), 91,
       "Number of selected variables exceeds maximum number of covariables: the maximum data sizes must give at least 2 "
       "covariables"},
      {"a selection of two variables in room for two", recordedSelection(folder, 2, 15), 0, ""},
      {"two variables selected in an environmental size of 9", recordedSelection(folder, 4, 9), 30,
       "To obtain correlations, t-values and biplot scores of 2 environmental variables, the maximum data sizes must "
       "give at least 10 environmental variables"},
      {"two selected in a size of 10", recordedSelection(folder, 4, 10), 0, ""},
  };
  for (const Case& c : cases) {
    const std::string named = std::string(c.reason) + " (line 6 of stop.con)";
    for (const ReplayProgram& program : kPrograms) {
      SCOPED_TRACE(std::string(c.what) + " in " + program.path);
      const StopRun r = replayIn(folder, program, c.con);
      const std::string said = saidBy(folder, program, r);
      if (c.status == 0) {
        EXPECT_EQ(r.outcome.exitStatus, 0) << said;
        continue;
      }
      EXPECT_EQ(r.outcome.exitStatus, 1);
      const std::string told = program.console ? " *** ERROR ***\n " + named + "\n"
                                                       : "[gradix] status " + std::to_string(c.status) + ": " + named;
      EXPECT_NE(said.find(told), std::string::npos) << said;
    }
  }
}

}  // namespace
}  // namespace librarytest
