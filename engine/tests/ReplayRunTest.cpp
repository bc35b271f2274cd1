// Runs with answers that were refused and asked again: the CON file records only the
// answers that were taken, and replays to the same print and SOL files.
#include <gtest/gtest.h>

#include <string>

#include "tests/TypedRun.h"

namespace {

// Five samples: a PCA has four axes, and none is left once they are covariables.
const char* const kFewAxes =
    "few axes: five samples, six species\n"
    "(I5,6F4.1)\n"
    "6\n"
    "    1 5.0 3.0 0.0 1.0 0.0 0.0\n"
    "    2 2.0 4.0 1.0 0.0 3.0 0.0\n"
    "    3 0.0 2.0 5.0 0.0 1.0 2.0\n"
    "    4 0.0 0.0 3.0 4.0 0.0 5.0\n"
    "    5 1.0 0.0 0.0 2.0 6.0 3.0\n"
    "    0 0.0 0.0 0.0 0.0 0.0 0.0\n"
    "Sp.a    Sp.b    Sp.c    Sp.d    Sp.e    Sp.f\n"
    "S1      S2      S3      S4      S5\n";

TEST(ReplayRun, RefusedAnswersLeaveNoTraceInTheConFile) {
  const std::string none = typedrun::opening(false, false);
  struct Case {
    const char* what;
    std::string typed;
    const char* refused;  // a text of the screen that shows the refusal
  };
  const Case cases[] = {
      {"names skipped where they are required",
       "0\n\n0\nS\nvalley_species.dta\n\nvalley_env.dta\nS\nrun.out\nrun.sol\n5\n", "File name required"},
      {"a constrained analysis without environmental data", none + "5\n4\n", "a direct analysis is not possible"},
      {"a switch from a linear to a unimodal method", none + "1\n" + std::string(9, '\n') + "1\n4\n1\n",
       "cannot switch between"},
      {"an inadmissible end of a range of species", none + "4\n\n\n\n\n2\n8\n-4\n0\n1\n", "Inadmissible number"},
      {"more axes when none are left",
       "0\n\n0\nfew_axes.dta\n\n\nrun.out\nrun.sol\n1\n" + std::string(9, '\n') + "4\n4\n\n4\n4\n0\n",
       "no more ordination axes to extract"},
  };
  for (const Case& c : cases) {
    const auto folder = typedrun::exampleFolder();
    testfolder::write(folder / "few_axes.dta", kFewAxes);
    const typedrun::Run typed = typedrun::run(c.typed, {}, folder);
    ASSERT_EQ(typed.outcome.exitStatus, 0) << c.what << "\n" << typed.outcome.output;
    EXPECT_NE(typed.outcome.output.find(c.refused), std::string::npos) << c.what;
    const std::string print = typed.file("run.out"), sol = typed.file("run.sol");
    const typedrun::Run replayed = typedrun::replay(typed.folder, "");
    ASSERT_EQ(replayed.outcome.exitStatus, 0) << c.what << "\n" << replayed.file("output.log");
    EXPECT_EQ(replayed.file("run.out"), print) << c.what;
    EXPECT_EQ(replayed.file("run.sol"), sol) << c.what;
  }
}

}  // namespace
