// Forward selection run by the console program: typed at the terminal, then replayed from
// the CON file it wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "ValleyRuns.h"

namespace {

namespace fs = std::filesystem;



const std::string kOpening = "0\n\n0\nvalley_species.dta\nvalley_cov.dta\nvalley_env.dta\nrun.out\nrun.sol\n5\n";

TEST(SelectionRun, ATypedSelectionReplaysFromItsConFile) {
  // The questions between the forward-selection answer and the selection itself, at their
  // defaults: those of an analysis without selection, less the opening and the last one.
  const fs::path probe = valley::folderWithData();
  valley::runEngine(probe, {}, kOpening);
  std::istringstream con(testfolder::read(probe / "GRADIX.CON"));
  int lines = 0;
  for (std::string line; std::getline(con, line);) ++lines;
  const std::string defaults(static_cast<std::size_t>(lines - 11), '\n');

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

}  // namespace
