/*
 * Runs nextDlg on typed or replayed answers and checks its status and message, the screen, print
 * file and log, and what it did to the options, data and record. Each test builds a NextRun, which
 * holds the state left by an earlier analysis, adjusts it and then calls ask. The order of the
 * typed answers is the order of the questions, so a question added or dropped shifts all that
 * follow. Several refusals are tested twice: at the console the question comes again, while the
 * library build or an unattended replay ends with a nonzero status.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/AnalysisDialogueRun.h"
#include "analysis/NextAnalysisDialogue.h"
#include "dialogue/RangeText.h"

namespace engine {
namespace {

using Label = datafile::Label;
// The one passive sample follows these, at index 6 of the arrays that cover all samples.
constexpr int kActive = 6;

// Leading value j (0-based) of active sample i.
double leading(int i, int j) { return 10.0 * (j + 1) + i; }

// After a CA of six active samples (numbers 5, 10, 15, 17, 20, 25) and one passive one:
// three environmental variables, numbered 2, 5 and 7, behind the eight leading values.
struct NextRun : AnalysisDialogueRun {
  explicit NextRun(const std::string& typed, EngineBuild build = EngineBuild::Console)
      : AnalysisDialogueRun(typed, build) {
    engine.settings.longDialogue = 0;
    engine.settings.environmentalFile = "env.dta";
    options.analysisNumber = 4;
    options.ity = 1;
    // No canonical axes by default; tests set 4 for a canonical analysis and 2 for a hybrid one,
    // which changes the questions asked.
    options.neigz = 0;
    SpeciesStore& s = data.species;
    // Counts the active samples only, though the numbers and labels below have seven entries; nall
    // is the count that includes the passive one.
    s.nsamp = kActive;
    s.isampno = {5, 10, 15, 17, 20, 25, 30};
    for (int number : s.isampno) s.sampleLabels.push_back(Label::fromText("S" + std::to_string(number)));
    data.nall = kActive + 1;
    // The active weights sum to 1 and the passive one is 0, so weighted sums ignore the passive
    // sample.
    weights.assign(kActive, 1.0 / kActive);
    weights.push_back(0.0);
    VariableTable& env = data.environmental;
    env.nvar = 3;
    env.numbers = {2, 5, 7};
    env.labels = {Label::fromText("pH"), Label::fromText("Depth"), Label::fromText("Sand")};
    // One row of eleven values per active sample and none for the passive one. Sample index 2
    // gives 12, 22, ... 82 and then 2, 4, 0.
    for (int i = 0; i < kActive; ++i) {
      for (int j = 0; j < 8; ++j) env.values.push_back(leading(i, j));
      env.values.insert(env.values.end(), {double(i), double(i * i), double(i % 2)});
    }
  }
  // nextDlg works on the members themselves, so after this call they show its effects.
  int ask() { return run([&] { nextDlg(engine, options, data, weights, record); }); }
  // The values of environmental variable k (0-based column) once the leading values are gone.
  std::vector<double> column(int k) const {
    std::vector<double> v;
    const VariableTable& env = data.environmental;
    // The stride is the number of variables left, which is right only once nextDlg has cut the
    // eight leading values from each row. It shrinks with every variable removed.
    for (std::size_t i = 0; i < env.values.size(); i += static_cast<std::size_t>(env.nvar))
      v.push_back(env.values[i + static_cast<std::size_t>(k)]);
    return v;
  }
  double weighted(std::size_t a, std::size_t b) const {
    // Covariables are stored by column over all seven samples, unlike the environmental rows:
    // covariable 1 starts at index 7.
    const auto n = static_cast<std::size_t>(data.nall);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += weights[i] * data.covariables.values[a * n + i] * data.covariables.values[b * n + i];
    return sum;
  }

  AnalysisData data;
  std::vector<double> weights;
  NextAnalysisRun record;
};

// Active samples only, as in the groups it is compared with; column 7 is 80 to 85.
std::vector<double> leadingColumn(int j) {
  std::vector<double> v;
  for (int i = 0; i < kActive; ++i) v.push_back(leading(i, j));
  return v;
}

TEST(NextDlg, MoreAxesAreOfferedToMethodsThatCanExtractThem) {
  struct Case {
    int ity, neigz;
    bool offered;
  };
  // Both ity and neigz decide: ity 1 gets the fourth choice with neigz 0 but not with neigz -4.
  // The range shown must end at 4 or 3 to match.
  for (const Case& c : {Case{0, 0, false}, Case{-100, 0, false}, Case{1, -4, false}, Case{1, 0, true},
                        Case{-1, 4, true}, Case{2, 4, true}}) {
    NextRun r("0\n");
    r.options.ity = c.ity;
    r.options.neigz = c.neigz;
    ASSERT_EQ(r.ask(), 0) << r.message;
    EXPECT_EQ(r.shown(" 3 = as 2, but with regressions\n 4 = more ordination axes\n"), c.offered) << c.ity;
    EXPECT_TRUE(r.shown(rangeLine(0, 0, c.offered ? 4 : 3))) << c.ity;
  }
  // Where the choice is not offered, 4 is refused as out of range and the 0 after it is needed to
  // end the dialogue.
  NextRun dca("4\n0\n");
  dca.options.ity = 0;
  dca.ask();
  EXPECT_TRUE(dca.shown(" ERROR, number out of range, try again"));
}

TEST(NextDlg, StopIsLoggedAndLeavesTheRecordsAsTheyWere) {
  // An empty line is taken as 0, and the log records that 0 rather than the blank.
  NextRun r("\n");
  r.record.testType = 3;
  CompressedSamples& c = r.record.compressed;
  // Entry 0 belongs at sample 1 and entry 1 at sample 3, counted from 1. Putting them back moves
  // weight 0.7 from index 1 to index 2, over the stale 0.9.
  c.fullNumbers = {1, 3};
  c.weights = {0.5, 0.7, 0.9};
  c.sampleNumbers = {4, 8, 0};
  c.order = {1, 2, 0};
  c.table = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const std::vector<double> before = r.data.environmental.values;
  ASSERT_EQ(r.ask(), 0) << r.message;
  EXPECT_EQ(r.record.answer, 0);
  EXPECT_EQ(r.record.testType, 0);
  EXPECT_EQ(r.logged(), "  0 = stop, more analyses, other env. data?\n");
  EXPECT_EQ(r.printed(), "");
  EXPECT_EQ(r.data.environmental.values, before);
  // The compressed entries are back at their sample numbers; the vacated one is marked deleted.
  EXPECT_EQ(c.weights, (std::vector<double>{0.5, kDeletedWeight, 0.7}));
  // Only the weight marks the vacated place; its sample number and order keep their old values.
  EXPECT_EQ(c.sampleNumbers, (std::vector<int>{4, 8, 8}));
  EXPECT_EQ(c.order, (std::vector<int>{1, 2, 2}));
  // The table is read in rows of four, so column 1 of 1 to 12 is 2, 6, 10.
  EXPECT_EQ(c.columns[1], (std::vector<double>{2, 6, 10}));

  // Replayed unattended, a CON file that ends at this question ends the run as a stop.
  NextRun automated("");
  automated.replayAutomated("");
  EXPECT_EQ(automated.ask(), 0) << automated.message;
  EXPECT_EQ(automated.record.answer, 0);
}

TEST(NextDlg, MoreAxesBecomeCovariables) {
  struct Case {
    int number, neigz, axes;
    std::vector<std::string> labels;
    int neigzAfter;
  };
  // Axes up to neigz are labelled ENVI and later ones SPEC: with neigz 2, three axes give two ENVI
  // and one SPEC. A fully canonical analysis keeps its neigz of 4.
  const Case cases[] = {
      {4, 0, 2, {"SPEC AX1", "SPEC AX2"}, 0},
      {5, 4, 2, {"ENVI AX1", "ENVI AX2"}, 4},
      {6, 2, 3, {"ENVI AX1", "ENVI AX2", "SPEC AX3"}, 0},  // hybrid: the next analysis is unconstrained
  };
  for (const Case& c : cases) {
    NextRun r("4\n" + std::to_string(c.axes) + "\n");
    r.options.analysisNumber = c.number;
    r.options.neigz = c.neigz;
    ASSERT_EQ(r.ask(), 0) << r.message;
    EXPECT_EQ(r.record.answer, 1);
    EXPECT_EQ(r.record.extraAxes, c.axes);
    EXPECT_EQ(r.options.neigz, c.neigzAfter);
    const VariableTable& cov = r.data.covariables;
    ASSERT_EQ(cov.nvar, c.axes);
    for (int k = 0; k < c.axes; ++k) {
      EXPECT_EQ(cov.labels[static_cast<std::size_t>(k)].trimmed(), c.labels[static_cast<std::size_t>(k)]);
      // Each new covariable has weighted sum of squares 1, whatever the scale of the leading
      // values it came from.
      EXPECT_NEAR(r.weighted(static_cast<std::size_t>(k), static_cast<std::size_t>(k)), 1.0, 1e-12);
    }
    EXPECT_EQ(cov.values[static_cast<std::size_t>(kActive)], 0.0);  // the passive sample
    // The leading values are split off, the last four into the first group.
    EXPECT_EQ(r.record.secondGroup[0], leadingColumn(0));
    EXPECT_EQ(r.record.firstGroup[3], leadingColumn(7));
    // The environmental variables themselves are untouched; only the leading values in front of
    // them are gone.
    EXPECT_EQ(r.column(1), (std::vector<double>{0, 1, 4, 9, 16, 25}));
    EXPECT_EQ(r.logged(), "  4 = stop, more analyses, other env. data?\n   " + std::to_string(c.axes) +
                              " = how many axes more?\n");
    EXPECT_NE(r.printed().find("1\n    " + std::to_string(c.axes) + " axes more asked for\n"), std::string::npos);
  }
}

// More axes, or variables made covariables, than the basis has room for stop the run in either
// build, naming the size they need.
TEST(NextDlg, CovariablesBeyondTheBasisLimitStopTheRun) {
  const struct {
    const char* what;
    const char* typed;
    int status;
    const char* needed;
  } cases[] = {
      {"two more axes", "4\n2\n", 51, "at least 2 covariables"},
      {"variables made covariables", "1\n2\n5\n", 55, "at least 2 covariables"},
  };
  for (const auto& c : cases) {
    for (const EngineBuild build : {EngineBuild::Console, EngineBuild::Library}) {
      SCOPED_TRACE(std::string(c.what) + (build == EngineBuild::Library ? " in the library" : ""));
      NextRun r(c.typed, build);
      // Room for a single covariable, while two axes, or variables 2 and 5, need two.
      r.engine.dims.namax = 1;
      // The console returns the status here as the library does, instead of asking again.
      EXPECT_EQ(r.ask(), c.status);
      const std::string reason =
          std::string("Number of covariables exceeds maximum number of covariables: the maximum data sizes must give ") +
          c.needed;
      EXPECT_NE(r.message.find(reason), std::string::npos) << r.message;
      EXPECT_TRUE(r.shown(" *** ERROR ***\n " + reason));
      EXPECT_NE(r.printed().find(reason), std::string::npos);
    }
  }
}

TEST(NextDlg, NoMoreAxesToExtract) {
  auto withoutThirdAxis = [](NextRun& r) {
    // Eleven values per row, so offset 2 is the third leading value. Zero in all active samples,
    // that axis has no length and cannot be normalised, while the first two still can.
    for (int i = 0; i < kActive; ++i) r.data.environmental.values[static_cast<std::size_t>(i * 11 + 2)] = 0.0;
  };
  NextRun r("4\n3\n0\n");
  withoutThirdAxis(r);
  ASSERT_EQ(r.ask(), 0) << r.message;
  const std::string lines = " ***** There are no more ordination axes to extract *****\n ***** Please make another choice\n\n";
  // The question is repeated with 3 as its highest choice, so more axes cannot be asked for a
  // second time.
  EXPECT_TRUE(r.shown(lines + rangeLine(0, 0, 3)));
  EXPECT_EQ(r.data.covariables.nvar, 0);  // the axes added before are taken back too
  EXPECT_TRUE(r.data.covariables.values.empty());
  EXPECT_EQ(r.record.answer, 0);
  // Refused, the answers are shown but recorded neither in the print file nor in the CON log,
  // which records only the answer given in their place.
  EXPECT_EQ(r.printed(), "");
  EXPECT_EQ(r.logged(), "  0 = stop, more analyses, other env. data?\n");

  // A hybrid analysis keeps its canonical axes for whatever comes instead: here a variable
  // turned into a covariable, so that the next analysis keeps its options unasked.
  NextRun hybrid("4\n3\n1\n0\n2\n0\n0\n");
  // After the refused 4 and 3, the answers are 1 for more analyses, 0 for no Monte Carlo test, 2
  // as the variable to move, 0 to end that list and 0 to delete nothing.
  withoutThirdAxis(hybrid);
  hybrid.options.analysisNumber = 6;
  hybrid.options.neigz = 2;
  ASSERT_EQ(hybrid.ask(), 0) << hybrid.message;
  EXPECT_EQ(hybrid.options.neigz, 2);
  EXPECT_EQ(hybrid.record.answer, 1);
  EXPECT_FALSE(hybrid.shown("*** Type of analysis ***"));
  // The log must open with the accepted 1; a recorded 4 would send a replay into the same refusal.
  EXPECT_EQ(hybrid.logged().rfind("  1 = stop, more analyses, other env. data?\n", 0), 0u);

  NextRun automated("");
  withoutThirdAxis(automated);
  automated.replayAutomated("  4 = more\n   3 = axes\n");
  // Nobody is there to choose again, so an unattended run fails where the typed one above went on.
  EXPECT_NE(automated.ask(), 0);
  EXPECT_EQ(automated.message, "No more ordination axes available");

  NextRun library("4\n3\n", EngineBuild::Library);
  withoutThirdAxis(library);
  EXPECT_EQ(library.ask(), 52);
  EXPECT_EQ(library.message, "No more ordination axes available");
}

TEST(NextDlg, MonteCarloTestOfACanonicalAnalysis) {
  NextRun r("1\n2\n");
  r.options.analysisNumber = 5;
  // Canonical axes are what bring up the permutation question; with neigz 0, the answer after 1 is
  // already a variable number.
  r.options.neigz = 4;
  ASSERT_EQ(r.ask(), 0) << r.message;
  EXPECT_EQ(r.record.answer, 1);
  EXPECT_EQ(r.record.testType, 2);
  // Asking for a test skips the questions on covariables and deletions, so two answers are enough.
  EXPECT_FALSE(r.shown("to be turned into covariables"));
  // Here the first four leading values go to the first group, whereas a request for more axes puts
  // them in the second.
  EXPECT_EQ(r.record.firstGroup[0], leadingColumn(0));
  EXPECT_EQ(r.logged(), "  1 = stop, more analyses, other env. data?\n   2 = Monte Carlo permutation test?\n");

  // With covariables the test needs room for them per variable.
  NextRun tight("1\n2\n0\n0\n5\n");
  tight.options.analysisNumber = 5;
  tight.options.neigz = 4;
  // One covariable with seven values, the passive sample's included, since covariables cover all
  // samples.
  tight.data.covariables = {1, {Label::fromText("c")}, {1}, std::vector<double>(kActive + 1, 1.0), {}, {}, {}};
  tight.engine.dims.nwork = 10;
  // Once the test is skipped, the dialogue goes on to the questions a test would have passed over:
  // 0 and 0 change nothing, and 5 chooses the analysis.
  ASSERT_EQ(tight.ask(), 0) << tight.message;
  const std::string warning =
      " **** WARNING **** internal data size too small\n GRADIX continues with Monte Carlo test skipped.\n"
      " If required, rerun GRADIX and change maximum data size in a long dialogue\n";
  EXPECT_TRUE(tight.shown(warning));
  EXPECT_NE(tight.printed().find(warning), std::string::npos);
  // The typed 2 must not survive, or the next analysis would run the test that was just skipped.
  EXPECT_EQ(tight.record.testType, 0);
  EXPECT_EQ(tight.options.analysisNumber, 5);  // the options were asked again
}

TEST(NextDlg, AVariableTurnedIntoACovariable) {
  NextRun r("1\n5\n0\n0\n");
  // The first 0 ends the list of covariables and the second the list of deletions.
  ASSERT_EQ(r.ask(), 0) << r.message;
  EXPECT_EQ(r.record.answer, 1);
  EXPECT_FALSE(r.shown("*** Type of analysis ***"));  // the next analysis keeps its options
  EXPECT_TRUE(r.shown(" Variable     5 to covariables\n"));
  EXPECT_TRUE(r.shown(" Environmental variable      5 omitted\n"));
  EXPECT_EQ(r.data.covariables.numbers, (std::vector<int>{5}));
  // Variables are named by their numbers, not their positions: 5 is the second column, and 2 and 7
  // keep their numbers once it has gone.
  EXPECT_EQ(r.data.environmental.numbers, (std::vector<int>{2, 7}));
  EXPECT_EQ(r.data.environmental.labels[1].trimmed(), "Sand");
  EXPECT_EQ(r.column(0), (std::vector<double>{0, 1, 2, 3, 4, 5}));
  // Sand moves from the third column to the second as the rows close up to two values.
  EXPECT_EQ(r.column(1), (std::vector<double>{0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(r.logged(),
            "  1 = stop, more analyses, other env. data?\n"
            "   5 = number of env. var. to covariable\n"
            "   0 = number of env. var. to covariable\n"
            "    0 = number of env. variable to be deleted\n");
}

TEST(NextDlg, CovariablesFromVariablesStayOrthonormal) {
  // Variable 2 named twice: the second time nothing of it is left beside the first.
  NextRun r("1\n2\n5\n2\n0\n0\n");
  ASSERT_EQ(r.ask(), 0) << r.message;
  ASSERT_EQ(r.data.covariables.nvar, 2);
  // The raw columns, 0 to 5 and their squares, are strongly correlated, so a zero product between
  // them shows that the second was made orthogonal to the first.
  EXPECT_NEAR(r.weighted(0, 0), 1.0, 1e-12);
  EXPECT_NEAR(r.weighted(1, 1), 1.0, 1e-12);
  EXPECT_NEAR(r.weighted(0, 1), 0.0, 1e-12);
  EXPECT_TRUE(r.shown(" Environmental variable   2 collinear whence ignored as covariable"));
  EXPECT_EQ(r.data.environmental.numbers, (std::vector<int>{7}));
  // The repeated 2 is reported as collinear, not as absent: a variable just turned into a
  // covariable can still be named until the list ends.
  EXPECT_FALSE(r.shown("is not in the data"));

  NextRun missing("1\n3\n0\n0\n4\n");  // 3 lies below the highest number, 7
  ASSERT_EQ(missing.ask(), 0) << missing.message;
  EXPECT_TRUE(missing.shown(" Variable   3 is not in the data. Please try again."));
  EXPECT_EQ(missing.data.covariables.nvar, 0);
  EXPECT_TRUE(missing.shown("*** Type of analysis ***"));  // nothing changed: new options
}

TEST(NextDlg, DeletionsStopAtTheLastVariable) {
  NextRun r("1\n0\n3\n5\n2\n0\n");
  // Once 5 and 2 are deleted a single variable is left and the question is not put again, so the
  // last 0 stays unread and is missing from the log.
  ASSERT_EQ(r.ask(), 0) << r.message;
  EXPECT_TRUE(r.shown(" Variable   3 is not in the data. Please try again.\n"));
  EXPECT_EQ(r.data.environmental.numbers, (std::vector<int>{7}));
  EXPECT_EQ(r.column(0), (std::vector<double>{0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(r.record.answer, 1);
  EXPECT_FALSE(r.shown("*** Type of analysis ***"));
  // The unknown number 3 is logged too. A replay meets the same message and then reads the 5, so
  // it stays in step.
  EXPECT_EQ(r.logged(),
            "  1 = stop, more analyses, other env. data?\n"
            "   0 = number of env. var. to covariable\n"
            "    3 = number of env. variable to be deleted\n"
            "    5 = number of env. variable to be deleted\n"
            "    2 = number of env. variable to be deleted\n");
}

TEST(NextDlg, ASwitchOfMethodIsRefused) {
  NextRun r("1\n0\n0\n4\n\n");
  r.options.analysisNumber = 1;
  r.options.ity = -1;
  // Answer 4 asks for the other family of methods and is refused; the empty line after it keeps
  // analysis 1.
  ASSERT_EQ(r.ask(), 0) << r.message;
  EXPECT_TRUE(r.shown(" *** ERROR ***\n GRADIX cannot switch between PCA/RDA-methods and CA/DCA/CCA-methods\n"
                      " nor between noncentered PCA and centered PCA\n Please try again\n"));
  EXPECT_EQ(r.options.ity, -1);
  EXPECT_EQ(r.options.analysisNumber, 1);
  // The refused answer is not recorded: a replay of the log runs the same analyses.
  EXPECT_EQ(r.logged().find("  4  = analysis number\n"), std::string::npos);
  EXPECT_NE(r.logged().find("  1  = analysis number\n"), std::string::npos);
  // Searching from the refusal onwards makes sure that the range belongs to the repeated question
  // and not to the first one.
  const std::string screen = r.screen.str();
  EXPECT_NE(screen.find(rangeLine(1, 1, 10), screen.find("Please try again")), std::string::npos);

  NextRun automated("");
  automated.options.ity = -1;
  automated.replayAutomated("  1\n   0\n    0\n  4\n");
  // The replay holds just the refused analysis number, and an unattended run cannot be asked for
  // another.
  EXPECT_NE(automated.ask(), 0);
  EXPECT_EQ(automated.message, "Failure of required action - quitting");
}

TEST(NextDlg, WhichNewAnalysesAreRefused) {
  const std::string switching =
      "GRADIX cannot switch neither between PCA/RDA-methods and CA/DCA/CCA-methods nor between noncentered PCA and "
      "centered PCA.";
  struct Case {
    int keptIty;
    std::string analysis;  // the answers of the options dialogue
    int variables;
    int status;
  };
  // What counts is whether ity changes family: from 1 to analysis 7 or from 0 to analysis 4 is
  // allowed, but from -1 to 4 is not. Noncentred analysis, -100, can only be followed by -100,
  // given here through analysis 10.
  const Case cases[] = {
      {-1, "4\n", 3, 57},   {1, "1\n", 3, 57},   {0, "1\n", 3, 57},  {3, "1\n", 3, 57},
      {-100, "1\n", 3, 57}, {-1, "10\n-100 0 0 0\n2\n3\n", 3, 57},   {-100, "10\n-100 0 0 0\n2\n3\n", 3, 0},
      {1, "7\n", 3, 0},     {0, "4\n", 3, 0},    {-1, "2\n", 3, 0},  {-1, "2\n", 0, 58},
      {-1, "5\n", 0, 57},  // both refusals: the switch of method is the one reported
  };
  for (const Case& c : cases) {
    // With variables present, 0 and 0 decline covariables and deletions. Without any, those
    // questions are not asked and the analysis number follows the 1 directly.
    NextRun r(std::string("1\n") + (c.variables > 0 ? "0\n0\n" : "") + c.analysis, EngineBuild::Library);
    r.options.ity = c.keptIty;
    if (c.variables == 0) {
      VariableTable& env = r.data.environmental;
      // Keeps 48 values, the size of six rows of eight leading values with no variable behind
      // them. Which values they are does not matter, as only the status and message are checked.
      env = {0, {}, {}, std::vector<double>(env.values.begin(), env.values.begin() + 8 * kActive), {}, {}, {}};
    }
    EXPECT_EQ(r.ask(), c.status) << c.keptIty << " " << c.analysis;
    if (c.status == 57) {
      EXPECT_EQ(r.message, switching);
    } else if (c.status == 58) {
      EXPECT_EQ(r.message, "No environmental variables available.");
    }
  }
}

// A supplementary file: samples 5..25 by fives and 17, two variables (the sample number
// and its tenfold), without the samples named in `lacking`.
std::string supplementaryFile(AnalysisDialogueRun& r, const std::string& name, int lacking = 0) {
  // The third line gives the number of variables. Each record must fit the format on the second
  // line, three columns and then two of six, as in "  5     5    50".
  std::string text = "Supplementary\n(I3,2F6.0)\n2\n";
  char line[32];
  for (int s : {5, 10, 15, 17, 20, 25}) {
    std::snprintf(line, sizeof line, "%3d%6d%6d\n", s, s, 10 * s);
    // The default of 0 leaves nothing out, as no sample has that number.
    if (s != lacking) text += line;
  }
  // Sample number 0 ends the records, and the labels follow in fields of eight characters.
  testfolder::write(r.folder / name, text + "  0\nSoil    Moist   \n");
  return (r.folder / name).string();
}

TEST(NextDlg, PassiveAnalysisOfSupplementaryVariables) {
  for (int answer : {2, 3}) {
    NextRun r("");
    const std::string file = supplementaryFile(r, "supp.dta");
    // The answers can be set only now, because the path depends on the folder that the run has
    // created.
    r.keyboard.str(std::to_string(answer) + "\n" + file + "\n\n");
    r.options.analysisNumber = 5;
    r.options.neigz = 4;
    ASSERT_EQ(r.ask(), 0) << r.message << r.screen.str();
    EXPECT_EQ(r.record.answer, answer);
    // The sign turns negative for a passive analysis, and with -4 the choice of more axes is no
    // longer offered.
    EXPECT_EQ(r.options.neigz, -4);
    const VariableTable& env = r.data.environmental;
    EXPECT_EQ(env.numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(env.labels[1].trimmed(), "Moist");
    // Ten times the sample number, in the order of the species data. Passive sample 30 is not in
    // the file, and its absence is no error.
    EXPECT_EQ(r.column(1), (std::vector<double>{50, 100, 150, 170, 200, 250}));
    // Without regressions the first four leading values go to the second group.
    EXPECT_EQ((answer == 2 ? r.record.secondGroup : r.record.firstGroup)[0], leadingColumn(0));
    EXPECT_NE(r.printed().find("\n File with supplementary variables: " + file + "\n\n"), std::string::npos);
  }
}

TEST(NextDlg, ASampleMissingFromTheSupplementaryFile) {
  NextRun r("");
  const std::string lacking = supplementaryFile(r, "lacking.dta", 17), complete = supplementaryFile(r, "supp.dta");
  // After the first file is refused, 1 asks for another try and the complete file is named.
  r.keyboard.str("2\n" + lacking + "\n\n1\n" + complete + "\n\n");
  ASSERT_EQ(r.ask(), 0) << r.message;
  const std::string lines =
      " *** ERROR ***\n Sample number     17 is missing\n"
      " Type 1 if you want to try another file with supplementary variables\n";
  EXPECT_TRUE(r.shown(lines));
  EXPECT_NE(r.printed().find(lines), std::string::npos);
  EXPECT_EQ(r.record.answer, 2);
  EXPECT_NE(r.logged().find("  1 = try another file with supplementary variables?\n"), std::string::npos);

  NextRun ending("");
  ending.keyboard.str("2\n" + supplementaryFile(ending, "lacking.dta", 17) + "\n\n0\n");
  ASSERT_EQ(ending.ask(), 0) << ending.message;
  // Declining another file turns the 2 already given into a stop, and the status is still 0.
  EXPECT_EQ(ending.record.answer, 0);

  NextRun library("", EngineBuild::Library);
  library.keyboard.str("2\n" + supplementaryFile(library, "lacking.dta", 17) + "\n\n");
  // The library does not offer a second file; it ends with a status and a message that names the
  // sample.
  EXPECT_EQ(library.ask(), 61);
  EXPECT_EQ(library.message,
            "Sample number     17 is in species data, but does not occur in the suppl. environment file");
}

TEST(NextDlg, LibraryFailuresAtTheEndOfTheAnswers) {
  struct Case {
    std::string answers;
    int neigz;
    int status;
    std::string message;
  };
  // Each set of answers runs out just before the question named in its message, except the last,
  // whose file does not exist. Only the permutation question needs neigz 4, since it is not asked
  // otherwise. No answers at all is an error here, while an unattended console run takes it as a
  // stop.
  const Case cases[] = {
      {"", 0, 49, "Error reading MORE ANALYSES option"},
      {"4\n", 0, 50, "Error reading number of extra axes"},
      {"1\n", 4, 53, "Error reading MCPT option"},
      {"1\n", 0, 54, "Error reading env.variable number(->C)"},
      {"1\n0\n", 0, 56, "Error reading env.variable to delete"},
      {"2\n", 0, 59, "Error reading supplem.vars.file name"},
      // The file that did not open is named, with the system's reason.
      {"2\nnowhere/supp.dta\n", 0, 60,
       "Error opening file with supplem.variables: nowhere/supp.dta: No such file or directory"},
  };
  for (const Case& c : cases) {
    NextRun r(c.answers, EngineBuild::Library);
    r.options.neigz = c.neigz;
    EXPECT_EQ(r.ask(), c.status) << c.answers;
    EXPECT_EQ(r.message, c.message) << c.answers;
  }
}

}  // namespace
}  // namespace engine
