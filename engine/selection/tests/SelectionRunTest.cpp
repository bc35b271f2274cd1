// Forward selection run by the console program: typed at the terminal, then replayed from
// the CON file it wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/ValleyRuns.h"

namespace {

namespace fs = std::filesystem;



const std::string kOpening = "0\n\n0\nvalley_species.dta\nvalley_cov.dta\nvalley_env.dta\nrun.out\nrun.sol\n5\n";

// The questions between the forward-selection answer and the selection itself, at their
// defaults: those of an analysis without selection, less the opening, the last one and the
// stop the log ends with.
std::string defaultsBeforeSelection() {
  const fs::path probe = valley::folderWithData();
  valley::runEngine(probe, {}, kOpening);
  std::istringstream con(testfolder::read(probe / "GRADIX.CON"));
  int lines = 0;
  for (std::string line; std::getline(con, line);) ++lines;
  return std::string(static_cast<std::size_t>(lines - 12), '\n');
}

TEST(SelectionRun, TypedSelectionsPrintTheirSteps) {
  struct Case {
    const char* name;
    const char* steps;  // from the question whether to test on
    const char* printed;
    const char* logged;  // a line of the CON file
    const char* absent;  // from the print file
  };
  const Case cases[] = {
      // The valley's land-use classes sum to one: once three of them are in the model the
      // fourth adds nothing, and its test says why it cannot be done, with no F or P.
      {"a candidate collinear with the selected ones", "1\n1\n\n4\n5\n6\n-7\n19\n0\n",
       " Environmental variable     7 tested\n Number of permutations=   19\n\n"
       " Test of variable   7 cannot be done: collinear with the variables selected\n", nullptr, " P-value"},
      // Two split-plots a whole plot leave one row for a grid of split-plots: RETURN takes it.
      {"the grid rows of two split-plots at their default", "1\n2\n3\n2\n\n\n2\n\n\n-999\n19\n\n0\n",
       "; number of permutations=    19)", "  1 = no. of rows of rectangle", nullptr},
  };
  const std::string defaults = defaultsBeforeSelection();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = valley::folderWithData();
    const testprocess::Outcome typed = valley::runEngine(folder, {}, kOpening + "1\n" + defaults + c.steps + "\n\n\n");
    ASSERT_EQ(typed.exitStatus, 0) << typed.output;
    EXPECT_NE(testfolder::read(folder / "run.out").find(c.printed), std::string::npos);
    if (c.logged) {
      EXPECT_NE(testfolder::read(folder / "GRADIX.CON").find(c.logged), std::string::npos);
    }
    if (c.absent) {
      EXPECT_EQ(testfolder::read(folder / "run.out").find(c.absent), std::string::npos);
    }
  }
}

TEST(SelectionRun, ATypedSelectionReplaysFromItsConFile) {
  const std::string defaults = defaultsBeforeSelection();
  const fs::path folder = valley::folderWithData();
  // Tests on under the default design; the best tested with 29 permutations and added;
  // variable 3 tested and added; the end; the second pass at its defaults.
  const testprocess::Outcome typed =
      valley::runEngine(folder, {}, kOpening + "1\n" + defaults + "1\n1\n\n-999\n29\n\n-3\n\n\n0\n\n\n");
  ASSERT_EQ(typed.exitStatus, 0) << typed.output;
  const std::string print = testfolder::read(folder / "run.out");
  EXPECT_NE(print.find(" Environmental variable     1 added to model"), std::string::npos);
  EXPECT_NE(print.find(" Environmental variable     3 added to model"), std::string::npos);
  EXPECT_NE(print.find("; number of permutations=    29)"), std::string::npos);
  EXPECT_NE(print.find(" Environmental variable      7 omitted"), std::string::npos);

  const testprocess::Outcome replay = valley::replayConFile(folder);
  ASSERT_EQ(replay.exitStatus, 0) << replay.output;
  EXPECT_EQ(testfolder::read(folder / "run.out"), print);
}

// Mode 3 leaves the steps to whoever runs the file: they are asked at the terminal, also in
// a replay, and the CON file holds none of them.
TEST(SelectionRun, StepsLeftToTheUserAreAskedAtTheTerminalInAReplay) {
  const std::string steps = "\n-3\n\n0\n";  // the best; variable 3 tested, then added; the end
  const fs::path folder = valley::folderWithData();
  const testprocess::Outcome typed =
      valley::runEngine(folder, {}, kOpening + "3\n" + defaultsBeforeSelection() + "1\n1\n\n" + steps + "\n\n\n");
  ASSERT_EQ(typed.exitStatus, 0) << typed.output;
  EXPECT_EQ(testfolder::read(folder / "GRADIX.CON").find("added or tested"), std::string::npos);
  const std::string print = testfolder::read(folder / "run.out"), sol = testfolder::read(folder / "run.sol");
  EXPECT_NE(print.find(" Environmental variable     3 added to model"), std::string::npos);
  EXPECT_NE(print.find("; number of permutations=   499)"), std::string::npos);

  fs::copy_file(folder / "GRADIX.CON", folder / "replay.con");
  fs::remove(folder / "run.sol");
  const testprocess::Outcome replay = valley::runEngine(folder, {"replay.con"}, steps);
  ASSERT_EQ(replay.exitStatus, 0) << replay.output;
  EXPECT_EQ(testfolder::read(folder / "run.sol"), sol);
}

}  // namespace
