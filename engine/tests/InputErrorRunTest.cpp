// Data files that cannot be read: the run stops and says where.
#include <gtest/gtest.h>

#include <string>

#include "TypedRun.h"

namespace {

TEST(InputErrorRun, AReadErrorNamesTheLineOfTheFileAndItsText) {
  const std::string bad = "bad data\n(I5,2F6.2)\n    2\n    1  1.00  2.00\n    2  x.xx  1.00\n    0\n";
  struct Case {
    const char* what;
    std::string typed;
    const char* message;
  };
  const Case cases[] = {
      {"species data", "0\n\n0\nbad.dta\n\n\nrun.out\nrun.sol\n4\n",
       " ***ABORT*** Error in species data\n when or just after reading sample number     1\n"},
      {"environmental data", "0\n\n0\nvalley_species.dta\n\nbad.dta\nrun.out\nrun.sol\n5\n",
       " ***ABORT*** Error in file bad.dta detected\n when or just after reading sample number     1\n"},
  };
  for (const Case& c : cases) {
    const typedrun::fs::path folder = typedrun::exampleFolder();
    testfolder::write(folder / "bad.dta", bad);
    const typedrun::Run r = typedrun::run(c.typed, {}, folder);
    EXPECT_EQ(r.outcome.exitStatus, 1) << c.what;
    EXPECT_NE(r.outcome.output.find(std::string(c.message) + " Line 5 of the file:     2  x.xx  1.00\n"),
              std::string::npos)
        << c.what << "\n" << r.outcome.output;
  }
}

}  // namespace
