// Data files that cannot be read: the run stops and says where.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/TypedRun.h"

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

// Environmental data that holds none of the species data's samples leaves a partial analysis
// no active sample: the run stops saying so before it standardises the species data (whose
// inertia it would show as NaN).
TEST(InputErrorRun, EnvironmentalDataWithoutTheSpeciesSamplesStopsAPartialRun) {
  const typedrun::fs::path folder = typedrun::exampleFolder();
  testfolder::write(folder / "elsewhere.dta", "other plots\n(I5,F6.2)\n    1\n   31  1.00\n   32  2.00\n    0\nMoisture\n");
  const typedrun::Run r =
      typedrun::run("0\n\n0\nvalley_species.dta\nvalley_cov.dta\nelsewhere.dta\nrun.out\nrun.sol\n5\n", {}, folder);
  EXPECT_EQ(r.outcome.exitStatus, 1);
  EXPECT_NE(r.outcome.output.find(" ***ABORT***  No active samples or more covariables than ( no. active samples - 2)\n"),
            std::string::npos)
      << r.outcome.output;
  EXPECT_EQ(r.outcome.output.find("Sum of all eigenvalues"), std::string::npos) << r.outcome.output;
}

// Abundances whose squares no double holds (exponent 154), or the same in ordinary units.
std::string abundancesTimesTenTo(int exponent) {
  std::string text = "abundances near the largest double\n(I5,6F8.0)\n    6\n";
  char record[80];
  for (int i = 1; i <= 12; ++i) {
    std::snprintf(record, sizeof record, "%5d", i);
    text += record;
    for (int j = 0; j < 6; ++j) {
      const int a = std::max(0, 9 - std::abs(i - 2 * j - 1));
      std::snprintf(record, sizeof record, a > 0 ? "%4dE%03d" : "%8d", a, exponent);
      text += record;
    }
    text += "\n";
  }
  return text + "    0\nS1      S2      S3      S4      S5      S6\n";
}

// The rescaling of a DCA works in shares of the sample totals: abundances whose squares no
// double holds give the axes of the same table in ordinary units.
TEST(InputErrorRun, ADetrendedAnalysisOfAbundancesADoubleCannotSquareIsThatOfOrdinaryUnits) {
  std::string eigenvalues[2];
  for (int k = 0; k < 2; ++k) {
    const typedrun::fs::path folder = typedrun::exampleFolder();
    testfolder::write(folder / "table.dta", abundancesTimesTenTo(k == 0 ? 0 : 154));
    const typedrun::Run r = typedrun::run("0\n\n0\ntable.dta\n\n\nrun.out\nrun.sol\n7\n", {}, folder);
    ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
    const std::string print = r.file("run.out");
    const std::size_t at = print.find("\n Eigenvalues");
    ASSERT_NE(at, std::string::npos) << print;
    eigenvalues[k] = print.substr(at, print.find('\n', at + 1) - at);
  }
  EXPECT_EQ(eigenvalues[1], eigenvalues[0]);
}

TEST(InputErrorRun, AnUnattendedStopOnSpeciesDataSaysWhyOnStandardError) {
  const typedrun::fs::path folder = typedrun::exampleFolder();
  const std::string con = testfolder::read(typedrun::fs::path(GRADIX_EXAMPLES_DIR) / "valley.con");
  const std::string speciesLine = typedrun::conName("valley_species.dta", "file with species data");
  ASSERT_EQ(mkfifo((folder / "empty.fifo").c_str(), 0600), 0);
  testfolder::write(folder / "huge.dta", "claims two billion species\n(I5,2F6.2)\n2000000000\n");
  struct Case {
    const char* species;  // named in place of the example's species data
    std::string reason;
  };
  const std::string unread = " ***ABORT*** End of file mark or error detected within\n"
                             " first three lines of the file with species data\n";
  const Case cases[] = {
      {"/dev/zero", unread + " /dev/zero\n"},
      {"empty.fifo", unread + " empty.fifo\n"},
      {"huge.dta", " ***ABORT*** Largest species number is 2000000000 but should not exceed 5000\n"},
  };
  for (const Case& c : cases) {
    std::string answers = con;
    const std::string named = typedrun::conName(c.species, "file with species data");
    answers.replace(answers.find(speciesLine), speciesLine.size(), named);
    testfolder::write(folder / "answers.con", answers);
    const typedrun::Run r = typedrun::run("", {"answers.con"}, folder);
    EXPECT_EQ(r.outcome.exitStatus, 1) << c.species;
    EXPECT_EQ(r.outcome.output, c.reason + " See output.log\n") << c.species;
    EXPECT_NE(r.file("output.log").find(c.reason), std::string::npos) << c.species;
  }
}

}  // namespace
