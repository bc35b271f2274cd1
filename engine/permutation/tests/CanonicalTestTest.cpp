// The Monte Carlo test of the canonical axes on analyses prepared by the engine's own
// routines, with the dialogue's answers typed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/AnalysisDialogueRun.h"
#include "permutation/CanonicalTest.h"
#include "tests/OrdinationReference.h"
#include "permutation/PermutationDraw.h"
#include "permutation/RandomNumbers.h"
#include "permutation/tests/PermutationTables.h"
#include "testing/ReferenceLines.h"

namespace engine {
namespace {

// An ordination together with what canonicalTest needs beside it. The sign of ity picks the model,
// negative for linear and otherwise unimodal, in the engine and in the reference alike. The total
// comes from the separate reference calculation, the trace from the engine's own fit.
struct Analysis {
  HarnessResult h;
  std::vector<int> numbers;
  std::vector<int> covariableNumbers;
  std::vector<datafile::Label> covariableLabels;
  double trace = 0.0, total = 0.0;

  Analysis(const Rows& species, int ity, const Rows& env, const Rows& cov = {})
      : h(runOrdination(species, ity, 4, env, cov)) {
    for (int i = 0; i < h.data.species.nsamp; ++i) numbers.push_back(i + 1);
    for (int k = 0; k < h.ncov[0]; ++k) {
      covariableNumbers.push_back(k + 1);
      covariableLabels.push_back(datafile::Label::fromText("C" + std::to_string(k + 1)));
    }
    // input() is called while trace and total are still 0, which does not matter because only its
    // data is taken. Fitting with the identity for both orders leaves the samples in place, so
    // this is the trace of the unpermuted data.
    PermutationFits fits(input(kBothTests).data);
    fits.useModel(false, false);
    std::vector<int> identity(numbers.size());
    std::iota(identity.begin(), identity.end(), 0);
    trace = fits.fit(identity, identity).trace;
    const ordref::Reference ref = ordref::reference(species, ity < 0 ? ordref::Model::Linear : ordref::Model::Unimodal, env, cov, 4);
    total = ref.total;
  }
  CanonicalTestInput input(int type, int threads = 1) const {
    CanonicalTestInput in;
    in.data = fitsData(h);
    in.type = type;
    in.firstEigenvalue = h.axes[0].eigenvalue;
    in.trace = trace;
    in.total = total;
    in.samples = {h.data.species.nsamp, numbers};
    in.covariables = {covariableNumbers, covariableLabels, h.basis, h.data.nall};
    in.threads = threads;
    return in;
  }
};

// Runs canonicalTest on typed or replayed answers and keeps its result. The status is 0 for a run
// that ended normally, and that includes a test the engine declined to do: such a case is told by
// result.untestable, not by the status.
struct TestRun : AnalysisDialogueRun {
  explicit TestRun(const std::string& typed, EngineBuild build = EngineBuild::Console) : AnalysisDialogueRun(typed, build) {}
  int test(const Analysis& a, int type = kBothTests, int threads = 1) {
    return run([&] { result = canonicalTest(engine, a.input(type, threads)); });
  }
  CanonicalTestResult result;
};

// The typed lines are the permutation type, the seeds (empty for the defaults) and the number of
// permutations, whose sign chooses the model: minus for the reduced one, plus for the full one.
// The observed F-ratios do not depend on that choice, so both runs are held against the same
// reference.
TEST(CanonicalTest, ObservedFRatiosFollowTheEigenvalues) {
  const Tables t = randomTables(21, 25, 7);
  for (int ity : {1, -1}) {
    for (const char* answers : {"1\n\n-19\n", "1\n\n19\n"}) {
      SCOPED_TRACE(std::to_string(ity) + answers);
      const Analysis a(t.species, ity, t.env, t.cov);
      TestRun r(answers);
      ASSERT_EQ(r.test(a), 0);
      // 25 samples less 1 covariable, 3 explanatory variables and 1 for the mean leave 20.
      const double df = 25 - 1 - 3 - 1;
      const ordref::Reference ref =
          ordref::reference(t.species, ity < 0 ? ordref::Model::Linear : ordref::Model::Unimodal, t.env, t.cov, 4);
      // The trace is shared out over the 3 explanatory variables, whereas the first eigenvalue
      // belongs to a single axis and is not divided. In both ratios the residual is what the
      // tested part leaves of the total, over the same 20 degrees of freedom.
      EXPECT_NEAR(r.result.traceF, ref.canonicalTotal / 3.0 / ((ref.total - ref.canonicalTotal) / df), 1e-6);
      EXPECT_NEAR(r.result.firstF, ref.eigenvalues[0] / ((ref.total - ref.eigenvalues[0]) / df), 1e-5);
      // Character 3 opens the third line: a 1, two line ends, then either the minus sign or a
      // digit.
      EXPECT_EQ(r.result.fullModel, answers[3] != '-');
      EXPECT_EQ(r.result.permutations, 19);
    }
  }
}

TEST(CanonicalTest, StrongStructureGivesTheSmallestPValue) {
  const Tables t = structuredTables(30, 8);
  const Analysis a(t.species, 1, t.env);
  TestRun r("1\n\n-99\n");
  ASSERT_EQ(r.test(a), 0);
  // No permutation reaches the observed F, so P is (0 + 1) / (99 + 1) = 0.01, the least that 99
  // permutations can give.
  EXPECT_DOUBLE_EQ(r.result.firstP, 0.01);
  EXPECT_DOUBLE_EQ(r.result.traceP, 0.01);
  const std::string printed = r.printed();
  EXPECT_NE(printed.find(" **** Summary of Monte Carlo test ****"), std::string::npos);
  EXPECT_NE(printed.find("                                               P-value    =    0.0100\n"), std::string::npos);
  EXPECT_NE(printed.find(" (   99 permutations under reduced model)"), std::string::npos);
}

// Without a relation P is about uniform between 0 and 1. Over 120 runs its mean has a standard
// error near 0.29 / sqrt(120) = 0.026, so the tolerance is about three of them. Some 12 values at
// or below 0.1 are expected, and 3 to 25 are let through. Tables and seeds follow from k, so the
// outcome is the same each time.
TEST(CanonicalTest, PValuesOfUnrelatedTablesAreCloseToUniform) {
  double sum = 0.0;
  int small = 0;
  const int runs = 120;
  for (int k = 0; k < runs; ++k) {
    const Tables t = randomTables(1000 + static_cast<std::uint64_t>(k), 20, 8);
    const Analysis a(t.species, k % 2 == 0 ? 1 : -1, t.env);
    // Each run has its own seeds, from 2 5 for k = 0 to 121 362 for k = 119. They never hit 1 1,
    // the pair that turns on the leverage correction.
    TestRun r("1\n" + std::to_string(k + 2) + " " + std::to_string(3 * k + 5) + "\n-99\n");
    ASSERT_EQ(r.test(a, kAllAxes), 0);
    sum += r.result.traceP;
    if (r.result.traceP <= 0.1) ++small;
  }
  EXPECT_NEAR(sum / runs, 0.5, 0.08);
  EXPECT_GE(small, 3);
  EXPECT_LE(small, 25);
}

TEST(CanonicalTest, RestrictedDesignUsesOnlyItsPermutations) {
  // Two blocks by a 0/1 covariable; the test's permutations, drawn again from the same
  // seeds under the same design and read back from a permutation file, give the same P.
  Tables t = randomTables(7, 20, 6);
  // Samples 0, 3, ... 18 get 1, seven in number; the other 13 get 0.
  for (int i = 0; i < 20; ++i) t.cov[static_cast<std::size_t>(i)][0] = i % 3 == 0 ? 1.0 : 0.0;
  const Analysis a(t.species, 1, t.env, t.cov);
  TestRun blocks("3\n1\n0\n\n-49\n");
  ASSERT_EQ(blocks.test(a), 0);

  // Rebuilds by hand the design that the dialogue makes of those answers. The block of ones comes
  // first, because the random numbers have to fall to the same blocks as in the engine's run. Each
  // block is a single whole plot held in place, with its samples as split plots in random order.
  PermutationDesign design;
  design.nblock = 2;
  for (int b : {1, 0})
    for (int i = 0; i < 20; ++i)
      if ((i % 3 == 0 ? 1 : 0) == b) design.baseOrder.push_back(i);
  design.blockEnd = {0, 7, 20};
  design.splitN = {7, 13};
  design.wholeKind = {kHeldInPlace, kHeldInPlace};
  design.wholeShift = {0, 0};
  design.splitKind = {kRandomOrder, kRandomOrder};
  design.splitShift = {0, 0};
  // Built without arguments, the generator starts where the empty seeds line starts it. It is
  // declared outside the loop so that each draw goes on from the one before.
  RandomNumbers random;
  int mirroring = 0;
  DrawWork work;
  std::string records;
  std::vector<int> pi(20);
  for (int k = 0; k < 49; ++k) {
    drawPermutation(design, {random, mirroring}, pi, work);
    std::vector<int> record(20);
    for (std::size_t p = 0; p < 20; ++p) {
      // pi counts by positions in baseOrder, whereas a file record lists the samples in data order
      // and numbers them from 1. The value of position p therefore goes to the place of sample
      // baseOrder[p]. The assertion checks that a position is filled from its own block.
      ASSERT_EQ(pi[p] % 3 == 0, design.baseOrder[p] % 3 == 0);
      record[static_cast<std::size_t>(design.baseOrder[p])] = pi[p] + 1;
    }
    for (int v : record) records += std::to_string(v) + " ";
    records += "\n";
  }
  TestRun fromFile("0\nperms.per\n-49\n");
  testfolder::write(fromFile.folder / "perms.per", records);
  const auto previous = std::filesystem::current_path();
  // The file name is relative, so the test has to run inside its folder. The old folder is
  // restored before the status is asserted, since a failing ASSERT leaves the function at once and
  // later tests would start in the wrong place.
  std::filesystem::current_path(fromFile.folder);
  const int status = fromFile.test(a);
  std::filesystem::current_path(previous);
  ASSERT_EQ(status, 0);
  // Compared exactly: the same 49 permutations are counted, whether drawn or read.
  EXPECT_EQ(fromFile.result.traceP, blocks.result.traceP);
  EXPECT_EQ(fromFile.result.firstP, blocks.result.firstP);
  EXPECT_FALSE(fromFile.engine.permutation.file.isOpen());
}

TEST(CanonicalTest, CountsAndModels) {
  const Tables t = randomTables(4, 12, 5);
  const Analysis a(t.species, 1, t.env);
  TestRun none("1\n\n0\n");
  ASSERT_EQ(none.test(a), 0);
  // Asking for 0 still counts one permutation, so P is (0 + 1) / 2 or (1 + 1) / 2. Zero is not
  // positive and takes the reduced model, which the screen names but the print does not.
  EXPECT_EQ(none.result.permutations, 1);
  EXPECT_TRUE(none.result.firstP == 0.5 || none.result.firstP == 1.0);
  EXPECT_TRUE(none.shown("\n *** Permutation under reduced model ***\n"));
  EXPECT_EQ(none.printed().find("reduced model ***"), std::string::npos);

  // Too few samples for the full model.
  const Tables few = randomTables(4, 6, 5);
  const Analysis small(few.species, 1, few.env);
  // The plain 9 asks for the full model. The test goes over to the reduced one, says so and still
  // ends with status 0.
  TestRun impossible("1\n\n9\n");
  ASSERT_EQ(impossible.test(small), 0);
  EXPECT_FALSE(impossible.result.fullModel);
  EXPECT_NE(impossible.printed().find(" *** Permutation under full model impossible\n *** Permutation under reduced model done instead\n"),
            std::string::npos);

  // The first test of a run offers -499, minus its absolute value for the first axis alone;
  // once random numbers have been drawn the last answer.
  TestRun defaults("1\n\n\n");
  ASSERT_EQ(defaults.test(a, kFirstAxis), 0);
  EXPECT_EQ(defaults.result.permutations, 499);
  EXPECT_TRUE(defaults.shown("[-499]"));
  EXPECT_NE(defaults.printed().find(" Test of significance of first canonical axis:"), std::string::npos);
  EXPECT_EQ(defaults.printed().find(" Test of significance of all canonical axes"), std::string::npos);

  TestRun library("", EngineBuild::Library);
  // The replayed lines give the type and the seeds but end before the number of permutations. In
  // the library that is a failure with status 97 and not a reason to take the default.
  library.replayAutomated("1\n 23239   945\n");
  EXPECT_EQ(library.test(a), 97);
}

// A statistic that is not tested has no column: not "0.000" beside the trace, nor a P-value
// of 1.
TEST(CanonicalTest, TheScreenTableShowsOnlyTheTestedStatistics) {
  const Tables t = randomTables(6, 14, 5);
  Rows oneVariable;
  // One explanatory variable gives a single canonical axis, so the first axis and the trace are
  // the same statistic. The case below expects the trace column alone, although both tests are
  // asked.
  for (const auto& row : t.env) oneVariable.push_back({row[1]});
  const Analysis three(t.species, 1, t.env), one(t.species, 1, oneVariable);
  struct Case {
    const char* name;
    const Analysis* analysis;
    int type;
    const char* head;
    std::regex data, row, pValues;
  };
  const Case cases[] = {
      {"trace", &three, kAllAxes, "\n   No   F-ratio\n\n", std::regex("\n Data   +[0-9.]+\n"),
       std::regex("\n    1    +[0-9.]+\n"), std::regex("\n P-value +[0-9.]+  \\(number of permutations=     9\\)\n")},
      {"one variable", &one, kBothTests, "\n   No   F-ratio\n\n", std::regex("\n Data   +[0-9.]+\n"),
       std::regex("\n    1    +[0-9.]+\n"), std::regex("\n P-value +[0-9.]+  \\(number of permutations=     9\\)\n")},
      {"first axis", &three, kFirstAxis, "\n   No             F-ratio of axis 1\n\n",
       std::regex("\n Data {17}[ 0-9.]{7}\n"), std::regex("\n    1 {18}[ 0-9.]{6}\n"),
       std::regex("\n P-value {15}[ 0-9.]{7}  \\(number of permutations=     9\\)\n")},
      {"both", &three, kBothTests, "\n   No   F-ratio   F-ratio of axis 1\n\n",
       std::regex("\n Data   +[0-9.]+ +[0-9.]+\n"), std::regex("\n    1    +[0-9.]+ +[0-9.]+\n"),
       std::regex("\n P-value +[0-9.]+ +[0-9.]+  \\(number of permutations=     9\\)\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first axis alone is run under the reduced model, the other cases under the full one.
    TestRun r(c.type == kFirstAxis ? "1\n\n-9\n" : "1\n\n9\n");
    ASSERT_EQ(r.test(*c.analysis, c.type), 0);
    const std::string screen = r.screen.str();
    EXPECT_TRUE(r.shown(c.head)) << screen;
    EXPECT_TRUE(std::regex_search(screen, c.data)) << screen;
    EXPECT_TRUE(std::regex_search(screen, c.row)) << screen;
    EXPECT_TRUE(std::regex_search(screen, c.pValues)) << screen;
  }
}

TEST(CanonicalTest, WithoutResidualDegreesOfFreedomTheTestIsRefusedWithoutFOrP) {
  // A covariable and three explanatory variables span the four dimensions of five samples.
  const Tables t = randomTables(4, 5, 6);
  const Analysis a(t.species, 1, t.env, t.cov);
  // The refusal follows from the counts, 5 - 1 - 3 - 1 = 0, and so must come out alike for both
  // models.
  for (const char* answers : {"1\n\n-19\n", "1\n\n19\n"}) {
    SCOPED_TRACE(answers);
    TestRun r(answers);
    ASSERT_EQ(r.test(a), 0);
    EXPECT_EQ(r.result.untestable, Untestable::NoResidualDegrees);
    const std::string refusal =
        "\n **** Summary of Monte Carlo test ****\n\n Test cannot be done: no residual degrees of freedom\n"
        " (    5 samples -    1 covariables -    3 explanatory variables - 1 =    0)\n";
    EXPECT_NE(r.printed().find(refusal), std::string::npos) << r.printed();
    EXPECT_TRUE(r.shown(refusal));
    for (const char* number : {"F-ratio", "P-value", "permutations under"}) {
      EXPECT_EQ(r.printed().find(number), std::string::npos) << number;
      EXPECT_FALSE(r.shown(number)) << number;
    }
    // The design was never filled in: the refusal comes before its dialogue.
    EXPECT_EQ(r.engine.permutation.design.nblock, 0);
  }
}

TEST(CanonicalTest, ADesignThatPermutesNothingIsRefusedInBothBuilds) {
  // Three whole plots of four split plots, neither level permuted.
  const Tables t = randomTables(4, 12, 5);
  const Analysis a(t.species, 1, t.env);
  // The lines are restricted permutation, split plots, 4 per whole plot, take 1 skip 0, type 0 for
  // the whole plots, type 0 for the split plots, seeds and 19 permutations. The library's file
  // below spells out the default seeds that this run takes from an empty line.
  TestRun console("2\n3\n4\n1 0\n0\n0\n\n19\n");
  TestRun library("", EngineBuild::Library);
  library.replayAutomated("2\n3\n4\n1 0\n0\n0\n 23239   945\n19\n");
  for (TestRun* r : {&console, &library}) {
    ASSERT_EQ(r->test(a), 0);
    EXPECT_EQ(r->result.untestable, Untestable::NothingPermuted);
    const std::string refusal =
        "\n **** Summary of Monte Carlo test ****\n\n Test cannot be done: the permutation design leaves every sample "
        "in place\n";
    EXPECT_NE(r->printed().find(refusal), std::string::npos) << r->printed();
    EXPECT_TRUE(r->shown(refusal));
    for (const char* number : {"F-ratio", "P-value", "permutations under"}) {
      EXPECT_EQ(r->printed().find(number), std::string::npos) << number;
      EXPECT_FALSE(r->shown(number)) << number;
    }
  }
}

TEST(CanonicalTest, ARefusedDesignAdvancesTheGeneratorAsItsDrawsWould) {
  // Every sample a block of its own: each permutation draws one number per block and moves nothing.
  Tables t = randomTables(5, 12, 5);
  for (int i = 0; i < 12; ++i) t.cov[static_cast<std::size_t>(i)][0] = i;
  const Analysis a(t.species, 1, t.env, t.cov);
  TestRun r("3\n1\n0\n\n19\n");
  ASSERT_EQ(r.test(a), 0);
  EXPECT_EQ(r.result.untestable, Untestable::NothingPermuted);
  // Twelve blocks times 19 permutations make 228 numbers. Ending on the same seeds means that
  // whatever is drawn later in the run comes out as if the refused permutations had been made.
  RandomNumbers expected;
  for (int k = 0; k < 12 * 19; ++k) expected.next();
  EXPECT_EQ(r.engine.permutation.random.seeds(), expected.seeds());
}

TEST(CanonicalTest, ADesignOfFewerPermutationsThanAskedSaysHowMany) {
  struct Case {
    const char* name;
    int samples;
    const char* answers;
    const char* notice;  // empty: none
  };
  // A series of 40 has 40 cyclic shifts. A 4 x 5 grid has 4 * 5 = 20 toroidal shifts, doubled to
  // 40 by the mirror images that a positive 2 allows. Asking for exactly 40 brings no notice, so
  // the limit itself still counts as enough. Twenty samples in free order have far more than 999
  // arrangements.
  const Case cases[] = {
      {"time series of 40 without mirror images", 40, "2\n-1\n\n999\n",
       "\n *** The design allows only 40 distinct permutations for the 999 asked: the P-value rests on repeats of them ***\n"},
      {"4 x 5 grid", 20, "2\n2\n4\n\n999\n",
       "\n *** The design allows only 40 distinct permutations for the 999 asked: the P-value rests on repeats of them ***\n"},
      {"4 x 5 grid, as many as it allows", 20, "2\n2\n4\n\n40\n", ""},
      {"unrestricted", 20, "1\n\n999\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Tables t = randomTables(6, c.samples, 5);
    const Analysis a(t.species, 1, t.env);
    TestRun r(c.answers);
    ASSERT_EQ(r.test(a), 0);
    EXPECT_EQ(r.result.untestable, Untestable::No);
    if (*c.notice != '\0') {
      EXPECT_NE(r.printed().find(c.notice), std::string::npos) << r.printed();
      EXPECT_TRUE(r.shown(c.notice));
    } else {
      EXPECT_EQ(r.printed().find("distinct permutations"), std::string::npos);
    }
  }
}

// At leverage 1 the usual correction factor, 1 / sqrt(1 - leverage), has no finite value. With the
// factor limited, F has to stay finite and P within its range. The seeds 1 1 are what switches the
// correction on.
TEST(CanonicalTest, LeverageOfOneIsFloored) {
  // A covariable that singles out one sample gives it leverage 1.
  Tables t = randomTables(8, 12, 5);
  for (int i = 0; i < 12; ++i) t.cov[static_cast<std::size_t>(i)][0] = i == 0 ? 1.0 : 0.0;
  const Analysis a(t.species, 1, t.env, t.cov);
  TestRun r("1\n1 1\n-19\n");
  ASSERT_EQ(r.test(a), 0);
  const std::string printed = r.printed();
  EXPECT_NE(printed.find(" *** Leverage-correction of residuals during permutation ***"), std::string::npos);
  const std::string floored = " *** Leverage of a sample reaches 1: its correction factor is limited";
  ASSERT_NE(printed.find(floored), std::string::npos);
  // The first and the last match coincide only if the notice was printed once, not again for each
  // permutation.
  EXPECT_EQ(printed.find(floored), printed.rfind(floored));
  EXPECT_TRUE(std::isfinite(r.result.traceF));
  // 19 permutations can give no P below 1 / 20 = 0.05.
  EXPECT_GE(r.result.traceP, 0.05);
  EXPECT_LE(r.result.traceP, 1.0);
}

// The leverage-corrected test under the full model against its definition computed in R
// (reference/leverage_test_reference.R, numbers kept in reference/leverage_test_reference.txt):
// the same permutations, read from a permutation file, give R's F-ratio of every permutation
// and R's P-values.
TEST(CanonicalTest, LeverageCorrectedFullModelGivesTheStatisticsOfItsDefinition) {
  std::ifstream file(MODELS_REFERENCE_DIR "/leverage_test_reference.txt");
  // Reference lines are grouped by their first word, so repeated kinds such as row, perm and
  // permuted become tables in file order.
  std::map<std::string, std::vector<std::vector<double>>> ref;
  for (const models::testing::Line& line : models::testing::ReadLines(file))
    ref[line[0]].push_back(models::testing::Numbers(line, 1));
  Tables t;
  // A row is one sample: six species, two explanatory variables and one covariable.
  for (const auto& row : ref["row"]) {
    t.species.emplace_back(row.begin(), row.begin() + 6);
    t.env.emplace_back(row.begin() + 6, row.begin() + 8);
    t.cov.push_back({row[8]});
  }
  // Ends the test here when the file is absent or short, before the lookups below rely on what it
  // holds.
  ASSERT_EQ(t.species.size(), 20u);
  std::string records;
  for (const auto& perm : ref["perm"]) {
    // The loop starts at 1 because the first number of a perm line is not part of the permutation;
    // the others form one record.
    for (std::size_t s = 1; s < perm.size(); ++s) records += std::to_string(static_cast<int>(perm[s])) + " ";
    records += "\n";
  }
  const Analysis a(t.species, -1, t.env, t.cov);
  TestRun r("0\nperms.per\n99\n");
  testfolder::write(r.folder / "perms.per", records);
  // A permutation file asks no seeds, the answer that sets the correction: it is set here.
  r.engine.permutation.canonicalOptions = -1;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(r.folder);
  const int status = r.test(a);
  std::filesystem::current_path(previous);
  ASSERT_EQ(status, 0) << r.message;
  ASSERT_TRUE(r.result.fullModel);
  const std::vector<double>& observed = ref["observed"].front();
  EXPECT_NEAR(r.result.traceF, observed[0], 1e-6 * observed[0]);
  EXPECT_NEAR(r.result.firstF, observed[1], 1e-6 * observed[1]);

  // The screen's row of each permutation: its number, F* and F1*, with three decimals.
  const std::string screen = r.screen.str();
  // Reading starts at the table's heading, so figures shown earlier are not taken for rows. If the
  // heading is missing, substr throws and the test fails.
  std::istringstream rows(screen.substr(screen.find("   No   F-ratio   F-ratio of axis 1")));
  const std::regex row(R"(^\s*(\d+)\s+(-?\d+\.\d+)\s+(-?\d+\.\d+)\s*$)");
  std::vector<std::vector<double>> shown;
  // Only a line made up of a whole number and two decimal numbers counts as a permutation. Lines
  // that begin with a word, such as Data or P-value, drop out.
  for (std::string line; std::getline(rows, line);) {
    std::smatch m;
    if (std::regex_match(line, m, row)) shown.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3])});
  }
  const auto& permuted = ref["permuted"];
  ASSERT_EQ(shown.size(), permuted.size());
  for (std::size_t k = 0; k < permuted.size(); ++k) {
    EXPECT_EQ(shown[k][0], permuted[k][0]);
    // Rounding to three decimals can shift a value by 0.0005; the 1e-9 leaves room for the
    // arithmetic on top.
    EXPECT_NEAR(shown[k][1], permuted[k][1], 0.0005 + 1e-9) << "trace, permutation " << k + 1;
    EXPECT_NEAR(shown[k][2], permuted[k][2], 0.0005 + 1e-9) << "first axis, permutation " << k + 1;
  }
  const std::vector<double>& p = ref["p"].front();
  EXPECT_DOUBLE_EQ(r.result.traceP, p[0]);
  EXPECT_DOUBLE_EQ(r.result.firstP, p[1]);
}

TEST(CanonicalTest, TheLeverageScriptGivesTheKeptNumbers) {
  // The shell lookup returns a non-zero status where Rscript is missing, and the test is then
  // skipped, not failed.
  if (std::system("command -v Rscript > /dev/null 2>&1") != 0) GTEST_SKIP() << "Rscript is not installed";
  models::testing::ExpectRerunMatches("leverage_test_reference");
}

}  // namespace
}  // namespace engine
