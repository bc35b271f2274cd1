/*
 * Checks the text of the ordination summary at two levels. The layout tests pass hand-filled
 * SummaryBlock values to the formatting functions and compare the returned strings character by
 * character, blanks and separators included. The later tests take a finished ordination through
 * runSummary and look for lines in the captured screen text and in the print file read back. Each
 * runSummary call builds its own engine and print file, so one ordination result serves several
 * settings. The last two tests set capacities too small for the data and check whether the run
 * stops or goes on with a warning.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EngineStop.h"
#include "tests/ExampleTables.h"
#include "tests/SummaryFixture.h"
#include "ordination/SummaryLayout.h"

namespace engine {
namespace {

// The figures agree with one another: the second cumulative species percentage is 100 * (0.412 +
// 0.2034) / 1.0 = 61.54. Four decimals in 0.2034 and two in 61.54 let the tests see the rounding
// to 0.203 and 61.5. relationAxes keeps its default, with which all four shares of the relation
// are printed.
SummaryBlock exampleBlock() {
  SummaryBlock b;
  b.linear = true;
  b.eigenvalues = {0.412, 0.2034, 0.1, 0.05};
  b.total = 1.0;
  b.correlations = {0.951, 0.9, 0.8, 0.7};
  b.cumulativeSpecies = {41.2, 61.54, 71.54, 76.54};
  b.cumulativeRelation = {50.0, 80.0, 90.0, 100.0};
  b.sumEigenvalues = 1.0;
  b.sumCanonical = 0.8;
  b.environmental = true;
  b.afterCovariables = true;
  return b;
}

// " Axes" and 31 blanks make 36 columns, the width of a row label with its colon, so the axis
// numbers end in the same columns as the 7-wide values below them.
const std::string kAxesHead = " Axes" + std::string(31, ' ') + "      1      2      3      4";

TEST(SummaryLayout, ScreenBlock) {
  const SummaryBlock b = exampleBlock();
  EXPECT_EQ(screenHead(b, true),
            "\n\n **** Summary ****\n\n" + kAxesHead +
                " Total variance\n\n"
                " Eigenvalues                       :  0.412  0.203  0.100  0.050         1.000\n");
  // Without the eigenvalues the Total heading goes as well, and only the axis numbers remain.
  EXPECT_EQ(screenHead(b, false), "\n\n **** Summary ****\n\n" + kAxesHead + "\n\n");
  EXPECT_EQ(screenCorrelations(b), " Species-environment correlations  :  0.951  0.900  0.800  0.700\n");
  EXPECT_EQ(screenTotals(b),
            " Cumulative percentage variance\n"
            "    of species data                :   41.2   61.5   71.5   76.5\n"
            "    of species-environment relation:   50.0   80.0   90.0  100.0\n"
            "\n"
            " Sum of all               eigenvalues (after fitting covariables)        1.000\n"
            " Sum of all canonical     eigenvalues (after fitting covariables)        0.800\n"
            "\n");
  // The totals end in column 78.
  for (const std::string& text : {screenHead(b, true), screenTotals(b)})
    for (std::size_t end = text.find("1.000\n"); end != std::string::npos; end = text.find("1.000\n", end + 1))
      EXPECT_EQ(end + 5 - (text.rfind('\n', end) + 1), 78u);

  // Switches every flag of the example the other way: the total becomes an inertia, the gradient
  // line appears, and the lines on the environmental variables go.
  SummaryBlock unimodal = b;
  unimodal.linear = false;
  unimodal.gradients = true;
  unimodal.gradientLengths = {3.1, 2.05, 1.0, 0.5};
  unimodal.environmental = false;
  unimodal.afterCovariables = false;
  EXPECT_EQ(screenHead(unimodal, true),
            "\n\n **** Summary ****\n\n" + kAxesHead +
                "  Total inertia\n\n"
                " Eigenvalues                       :  0.412  0.203  0.100  0.050         1.000\n"
                " Lengths of gradient               :  3.100  2.050  1.000  0.500\n");
  // The 28 blanks are as wide as " (after fitting covariables)", so the sum still ends in column
  // 78 when there are no covariables.
  EXPECT_EQ(screenTotals(unimodal),
            " Cumulative percentage variance\n"
            "    of species data                :   41.2   61.5   71.5   76.5\n"
            "\n"
            " Sum of all               eigenvalues" +
                std::string(28, ' ') + "        1.000\n");
}

// In the print file a separator stands before each value. The sum lines carry four blank fields,
// which puts the sum in the sixth field, the one that holds the total in the eigenvalue line. They
// do not mention covariables although the block has the flag set; covariableNote gives that text
// separately.
TEST(SummaryLayout, PrintFileBlockSeparatesTheValueColumns) {
  SummaryBlock b = exampleBlock();
  b.gradients = true;
  b.gradientLengths = {3.1, 2.05, 1.0, 0.5};
  EXPECT_EQ(printBlock(b, '\t', true),
            "\n\n **** Summary ****\n\n"
            " Axes" +
                std::string(31, ' ') +
                "\t     1\t     2\t     3\t     4\tTotal variance\n\n"
                " Eigenvalues                       :\t 0.412\t 0.203\t 0.100\t 0.050\t        1.000\n"
                " Lengths of gradient               :\t 3.100\t 2.050\t 1.000\t 0.500\n"
                " Species-environment correlations  :\t 0.951\t 0.900\t 0.800\t 0.700\n"
                " Cumulative percentage variance\n"
                "    of species data                :\t  41.2\t  61.5\t  71.5\t  76.5\n"
                "    of species-environment relation:\t  50.0\t  80.0\t  90.0\t 100.0\n"
                "\n"
                " Sum of all               eigenvalues      \t     \t      \t      \t      \t  1.000\n"
                " Sum of all canonical     eigenvalues      \t     \t      \t      \t      \t  0.800\n"
                "\n");
  // gradients is still true here, so the expected text also shows that leaving out the eigenvalues
  // leaves out the gradient lengths.
  b.environmental = false;
  // Without the eigenvalue line no value stands under the Total column, so it has no label.
  EXPECT_EQ(printBlock(b, ';', false),
            "\n\n **** Summary ****\n\n"
            " Axes" +
                std::string(31, ' ') +
                ";     1;     2;     3;     4\n\n"
                " Cumulative percentage variance\n"
                "    of species data                :;  41.2;  61.5;  71.5;  76.5\n"
                "\n"
                " Sum of all               eigenvalues      ;     ;      ;      ;      ;  1.000\n");
}

// Only the shares of the relation that were computed (those of the biplot's axes) are
// printed; with none the line is left out.
TEST(SummaryLayout, TheRelationLineEndsWithTheLastAxisWhoseShareWasComputed) {
  // The repeated 34.1 is a valid share, that of an axis which adds nothing. The values therefore
  // cannot tell where the line ends; relationAxes has to.
  SummaryBlock b = exampleBlock();
  b.cumulativeRelation = {23.4, 34.1, 34.1, 34.1};
  const struct {
    int axes;
    const char* screen;
    const char* print;
  } cases[] = {
      {4, "   23.4   34.1   34.1   34.1\n", "\t  23.4\t  34.1\t  34.1\t  34.1\n"},
      {2, "   23.4   34.1\n", "\t  23.4\t  34.1\n"},
      {1, "   23.4\n", "\t  23.4\n"},
      {0, nullptr, nullptr},
  };
  const std::string text = "    of species-environment relation:";
  for (const auto& c : cases) {
    b.relationAxes = c.axes;
    const std::string screen = screenTotals(b), print = printBlock(b, '\t', true);
    // A null pointer marks the case without a line. The continue is needed because the searches
    // below append the pointer to a string, which must not be done with null.
    if (!c.screen) {
      EXPECT_EQ(screen.find(text), std::string::npos) << screen;
      EXPECT_EQ(print.find(text), std::string::npos) << print;
      continue;
    }
    // The line break before the label and the one that ends the expected values fix both ends of
    // the line, so a share too many would fail the search.
    EXPECT_NE(screen.find("\n" + text + c.screen), std::string::npos) << c.axes << "\n" << screen;
    EXPECT_NE(print.find("\n" + text + c.print), std::string::npos) << c.axes << "\n" << print;
  }
}

TEST(SummaryLayout, VariableTableAndNotes) {
  EXPECT_EQ(variableTableHead('\t'), "\n    N\tname\t   (weighted) mean\t   stand. dev.\tinflation factor\n\n");
  const std::array<double, 3> values{7.25, 1.5, 2.125};
  EXPECT_EQ(variableRow(12, datafile::Label::fromText("Moisture"), values, '\t'),
            "   12\tMoisture\t        7.2500\t        1.5000\t        2.1250\n");
  // With two values instead of three the row ends after the deviation, with no separator for the
  // missing inflation factor.
  EXPECT_EQ(variableRow(1, datafile::Label::fromText("SPEC AX1"), std::span(values).first(2), '\t'),
            "    1\tSPEC AX1\t        7.2500\t        1.5000\n");
  EXPECT_EQ(covariableNote(),
            "\n The sum of all eigenvalues is after fitting covariables\n"
            " Percentages are taken with respect to residual variances\n"
            "                 i.e. variances after fitting covariables\n\n");
}

// Whether each line appears in the text.
void expectLines(const std::string& text, std::initializer_list<std::pair<const char*, bool>> lines,
                 const std::string& what) {
  // Compares presence with the flag, so a line that should be absent is tested as strictly as one
  // that should be there.
  for (const auto& [line, present] : lines)
    EXPECT_EQ(text.find(line) != std::string::npos, present) << what << ": " << line << "\n" << text;
}

// The data are a partial CCA, so that the lines on inertia, canonical axes and covariables can all
// occur. Only the settings differ between the cases.
TEST(SummaryLayout, TheNextAnalysisAnswerChoosesWhatIsPrinted) {
  const TableRows valley = exampleRows("valley_species.dta");
  const HarnessResult h = runOrdination(valley, 1, 4, exampleRows("valley_env.dta"), exampleRows("valley_cov.dta"));
  struct Case {
    int answer;
    int testType;
    bool head, eigenvalues, printEigenvalues, axisRows, block;
  };
  // Answer 4 keeps the eigenvalues on the screen but not in the print file, and answer 3 drops
  // them from both. Answer 2 and test type 10001 both silence the summary, but only the test type
  // also removes the variable table.
  const Case cases[] = {
      {0, 0, true, true, true, true, true},      {1, 0, true, true, true, true, true},
      {4, 0, true, true, false, true, true},     {3, 0, true, false, false, true, true},
      {2, 0, false, false, false, false, false}, {0, 10001, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SummarySettings s;
    s.ity = 1;
    s.scaling = 2;
    s.nextAnswer = c.answer;
    s.testType = c.testType;
    s.correlationOutput = 1;
    const SummaryRun run = runSummary(h, s);
    const std::string what = "answer " + std::to_string(c.answer) + " test " + std::to_string(c.testType);
    expectLines(run.screen,
                {{" **** Summary ****", c.head},
                 {"  Total inertia\n", c.head && c.eigenvalues},
                 {" Eigenvalues                       :", c.eigenvalues},
                 {" Species-environment correlations  :", c.block},
                 // A passive pass's axes were not fitted to its variables: no share of the relation.
                 {"    of species-environment relation:", c.block && c.answer != 3},
                 {" Sum of all canonical     eigenvalues (after fitting covariables)", c.block},
                 {" The sum of all eigenvalues is after fitting covariables", c.block}},
                what);
    // The tables depend on the test type alone: with answer 2 the variables are still listed,
    // without the rows of the axes. Those rows run from 1 to 8, species axes before environmental
    // axes, and the variables are numbered from 1 again. ENV1 shows 0, 1 and 1 because the fixture
    // passes placeholders.
    const bool tables = c.testType != 10001;
    expectLines(run.print,
                {{"1\n **** Weighted correlation matrix (weight = sample total) ****", tables},
                 {"    N\tname\t   (weighted) mean\t   stand. dev.\tinflation factor", tables},
                 {"    1\tSPEC AX1\t", c.axisRows},
                 {"    8\tENVI AX4\t", c.axisRows},
                 {"    1\tENV1    \t        0.0000\t        1.0000\t        1.0000\n", tables},
                 {"\t Total inertia\n", c.printEigenvalues},
                 {" Eigenvalues                       :\t", c.printEigenvalues},
                 {"    of species-environment relation:\t", c.block && c.answer != 3},
                 {" Sum of all               eigenvalues      \t", c.block},
                 {" Percentages are taken with respect to residual variances", c.block}},
                what);
  }
}

// The correlations, t-values and biplot scores take the variables analysed and the 8 scores of
// the axes of every active sample: without room for them the run cannot give what it is asked,
// and stops in either build, saying the size it needs.
TEST(SummaryLayout, ShortageOfSpaceForCorrelationsStopsTheRun) {
  const HarnessResult h = runOrdination(randomRows(3, 12, 6, true), -1, 4, randomRows(4, 12, 2, false));
  SummarySettings s;
  s.ity = -1;
  s.scaling = 2;
  // 12 samples times 2 variables and 8 scores need 120 places; 119 is one too few.
  s.environmentalCapacity = 12 * 10 - 1;
  for (const EngineBuild build : {EngineBuild::Console, EngineBuild::Library}) {
    try {
      runSummary(h, s, build);
      ADD_FAILURE() << "no stop";
    } catch (const EngineStop& stop) {
      EXPECT_EQ(stop.status(), 30);
      EXPECT_NE(std::string(stop.what()).find("To obtain correlations, t-values and biplot scores of 2 environmental "
                                              "variables, the maximum data sizes must give at least"),
                std::string::npos)
          << stop.what();
    }
  }
  // Exactly 120 must be enough, which fixes the limit from the other side.
  s.environmentalCapacity = 12 * 10;
  const SummaryRun roomy = runSummary(h, s);
  EXPECT_NE(roomy.print.find("stand. dev."), std::string::npos);
}

TEST(SummaryLayout, ShortageOfSpaceForPassiveSamples) {
  TableRows table = randomRows(8, 10, 5, true);
  // The eleventh row repeats the first and is passive, as only 10 samples are active.
  table.push_back(table[0]);
  const HarnessResult h = runOrdination(denseData(table, 10), 1, 0);
  const std::string warning =
      "\n *** WARNING *** Ordination diagnostics for passive samples\n"
      " are given arbitrary values, because of lack of data space\n"
      " You can change the maximum data sizes in long dialogue\n";
  for (int diagnostics : {0, 3}) {
    SummarySettings s;
    // A passive sample takes four scores, one per axis, so a capacity of 3 is one short for the
    // single passive sample.
    s.passiveCapacity = 3;
    s.diagnostics = diagnostics;
    const SummaryRun run = runSummary(h, s);
    // The scores are left out whether or not diagnostics are asked for; the warning comes only
    // when they are.
    EXPECT_TRUE(run.result.passiveScores.empty());
    EXPECT_EQ(run.screen.find(warning) != std::string::npos, diagnostics != 0);
    EXPECT_EQ(run.print.find(warning) != std::string::npos, diagnostics != 0);
  }
  // The console build warns and goes on, while the library build stops with status 31 and the same
  // message as running text, without the line breaks and the warning mark.
  SummarySettings s;
  s.passiveCapacity = 3;
  s.diagnostics = 1;
  try {
    runSummary(h, s, EngineBuild::Library);
    ADD_FAILURE() << "no stop";
  } catch (const EngineStop& stop) {
    EXPECT_EQ(stop.status(), 31);
    EXPECT_STREQ(stop.what(),
                 "Ordination diagnostics for passive samples are given arbitrary values, because of lack of data "
                 "space. You can change the maximum data sizes in long dialogue");
  }
}

}  // namespace
}  // namespace engine
