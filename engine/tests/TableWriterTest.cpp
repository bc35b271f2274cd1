/*
 * Pins down, character by character, the text that wrTable produces for the screen, the print file
 * and the SOL file in its compact and tabbed layouts. Most tests build a ScoreTable and a
 * TableContext, pass them through write and compare the three captured strings. Others call the
 * helpers beneath it directly: the choice of multiplier, the conversion to integers, the editing
 * of significant digits and the tabbed header. Expected integers follow from the multiplier, which
 * depends on the largest absolute score, so changing one score in a fixture can change every
 * number in its table.
 */
#include "output/TableWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "format/NumericEdit.h"
#include "output/IntegerScores.h"
#include "testing/PropertyCases.h"
#include "tests/ScoreTableFixtures.h"
#include "output/SectionHeaders.h"
#include "output/SignificantValue.h"

namespace engine {
namespace {

using fixtures::padded;
using fixtures::row;

// The text that reached each destination; a destination that the output code leaves out stays an
// empty string.
struct Written {
  std::string screen, print, sol;
};

// Offers all three streams on each call, so whatever is missing from the result was held back by
// the table's output code and not by a null destination.
Written write(const ScoreTable& table, const TableContext& context) {
  std::ostringstream screen, print, sol;
  wrTable(table, context, {&screen, &print, &sol});
  return {screen.str(), print.str(), sol.str()};
}

const std::string kSampleRows =
    "     1  Moss Hi   -321    1  150  270 !     1     12\n"
    "     2  Bog 2      270   -1 -125  270 !     1      3\n"
    "     5  Fen  5      13  200 -250  -33 !     2      8\n";

// Output code 6 fills all three destinations from one table. The print file adds the ranked
// columns, each sorted by itself from high to low; on axis 4 Moss Hi and Bog 2 tie at 270 and keep
// their row order. The tabbed SOL file holds the scores unmultiplied, and turns to exponent form
// where four decimals would leave fewer than four digits, as with 0.005.
TEST(TableWriter, SampleTableOnScreenInPrintFileAndTabbedSolFile) {
  const Written w = write(fixtures::sampleTable(6), fixtures::ccaContext(1));
  EXPECT_EQ(w.screen, " \n" + padded(" Samp: Sample scores", 80) +
                          "\n"
                          "     N      NAME   AX1  AX2  AX3  AX4  WEIGHT     N2\n"
                          "             EIG  0.41 0.23 0.10 0.05\n" +
                          kSampleRows + "      Multiplier   100\n");
  EXPECT_EQ(w.print,
            "1\n" + padded(" Valley survey, sites by species", 81) +
                "\n"
                " GRADIX -- Analysis  5 Canonical axes 4 Covariables  0 Scaling -2 Cent./stand. by samples: 0/0"
                " by species: 0/0 Multiplier    100\n"
                "           Detrending 0 Downweighting 0 Rescaling 0 Segments 26 Threshold 0.00"
                " Ranking by samples/species: 0/0\n"
                " Transformation          0.00    0.00          2.00    0.00\n"
                "\n" +
                padded(" Samp: Sample scores", 80) +
                "\n"
                " \n"
                "     N     NAME    AX1  AX2  AX3  AX4 !       RANKED 1      !       RANKED 2      !"
                "       RANKED 3      !       RANKED 4      !\n"
                "                                      !           EIG=0.412 !           EIG=0.231 !"
                "           EIG=0.100 !           EIG=0.050 !\n"
                "     1  Moss Hi   -321    1  150  270 !    2  Bog 2     270 !    5  Fen  5    200 !"
                "    1  Moss Hi   150 !    1  Moss Hi   270 !\n"
                "     2  Bog 2      270   -1 -125  270 !    5  Fen  5     13 !    1  Moss Hi     1 !"
                "    2  Bog 2    -125 !    2  Bog 2     270 !\n"
                "     5  Fen  5      13  200 -250  -33 !    1  Moss Hi  -321 !    2  Bog 2      -1 !"
                "    5  Fen  5   -250 !    5  Fen  5    -33 !\n");
  EXPECT_EQ(w.sol, padded(" Valley survey, sites by species", 81) +
                       "\n"
                       "  CCA\t Canonical axes:\t 4\t Covariables:\t  0\t Scaling:\t-2\t          \t          \n"
                       "          \t          \n"
                       " Squareroot-transformation\n" +
                       padded(" Samp: Sample scores", 81) +
                       "\n"
                       "\n"
                       "    N\t      NAME\t    AX1    \t  AX2    \t  AX3    \t  AX4   \t   WEIGHT\t    N2\n"
                       "\n"
                       "    \t          EIG \t 0.4120\t   0.2310\t   0.1000\t0.5000E-01\n"
                       "\n"
                       "    1\t  Moss Hi  \t  -3.2140\t0.5000E-02\t   1.5000\t   2.7000\t    1.000\t    12.00\n"
                       "    2\t  Bog 2    \t   2.7000\t-0.5000E-02\t  -1.2500\t   2.7000\t   0.5000\t    3.400\n"
                       "    5\t  Fen  5   \t   0.1250\t   2.0000\t  -2.5000\t  -0.3330\t    2.000\t    7.600\n"
                       "  \n"
                       "\n\n\n \n");
}

// The compact file puts the EIG line before the table's title, while the screen has it under the
// column heading. The first options line ends with the multiplier, 100, which a reader needs to
// turn the integer scores back into values.
TEST(TableWriter, SampleTableInCompactSolFile) {
  const Written w = write(fixtures::sampleTable(2), fixtures::ccaContext(0));
  EXPECT_EQ(w.sol, padded(" Valley survey, sites by species", 80) +
                       "\n"
                       " GRADIX options --    5   4   0  -2   0   0   0   0   100\n"
                       "                      0   0   0  26  0.00   0   0\n"
                       " Transformation  0.00  0.00  2.00  0.00\n"
                       "             EIG  0.41 0.23 0.10 0.05\n"
                       "\n" +
                       padded(" Samp: Sample scores", 80) +
                       "\n"
                       "     N      NAME   AX1  AX2  AX3  AX4  WEIGHT     N2\n" +
                       kSampleRows + "\n\n\n \n");
  EXPECT_EQ(w.screen, "");
  EXPECT_EQ(w.print, "");
}

// A linear analysis without centring by species, constrained: species rows carry their
// centroid, labels are written as halves, and the tabbed characters are the site's own.
TEST(TableWriter, SpeciesTableWithCentroidAndOwnSeparators) {
  // Output code 3 leaves the screen empty. The context is built from scratch here, not from the
  // shared fixture, so fields that are not set show their defaults, such as 0 segments.
  ScoreTable t;
  t.style = TableStyle::Species;
  t.title = "Spec: Species scores";
  t.summaryLabel = "         EIG";
  t.summary = {0.5, 0.25, 0.125, 0.0625};
  t.extraHeading = " WEIGHT      1";
  t.runTitle = "Heath plots";
  t.rows = {row(3, "Rubusida", {0.51, -0.2, 0.0, 0.9995}, {0.456, 1.0}),
            row(12, "Urtidioi", {-0.75, 0.3, 0.1, -0.1}, {1.0, 1.0})};
  t.centroid = {0.0124, -0.5, 0.25, 0.0};
  t.outputCode = 3;
  TableContext c;
  c.analysisNumber = 1;
  c.ity = -100;
  c.canonicalAxes = 2;
  c.covariables = 1;
  c.scalingCode = 2;
  c.sampleCentring = {1, 0};
  c.speciesCentring = {0, 1};
  c.constrained = true;
  // Six pairs are one more than the print file puts on a line, so the last one wraps. Its 1e10 is
  // too wide for the print field and turns to asterisks, while the tabbed file writes it whole.
  c.transformation = {{0.0, 0.0}, {1.0, 1.0}, {5.0, 3.0}, {10.0, 4.0}, {50.0, 6.0}, {1e10, 6.0}};
  // The separator replaces the tabs and the quote encloses row labels and the summary label, but
  // not the word Centroid. The end mark closes the table after the centroid row.
  c.fieldSeparator = ';';
  c.labelQuote = '"';
  c.tableEnd = '#';
  const Written w = write(t, c);
  EXPECT_EQ(w.screen, "");
  EXPECT_EQ(w.sol, padded(" Heath plots", 81) +
                       "\n"
                       "  PCA; Canonical axes:; 2; Covariables:;  1; Scaling:; 2;          ;          \n"
                       " Cent./stand.;by samples:; 1; 0;by species:; 0; 1\n"
                       " Transformation;BEFORE:;   0.000;   1.000;   5.000;  10.000;  50.000;10000000000.000\n"
                       "               ;AFTER :;   0.000;   1.000;   3.000;   4.000;   6.000;   6.000\n" +
                       padded(" Spec: Species scores", 81) +
                       "\n"
                       "\n"
                       "    N;      NAME;    AX1    ;  AX2    ;  AX3    ;  AX4   ;   WEIGHT;     1\n"
                       "\n"
                       "    ;\"         EIG\"; 0.5000;   0.2500;   0.1250;0.6250E-01\n"
                       "\n"
                       "    3;\"Rubu sida\";   0.5100;  -0.2000;   0.0000;   0.9995;   0.4560;    1.000\n"
                       "   12;\"Urti dioi\";  -0.7500;   0.3000;   0.1000;  -0.1000;    1.000;    1.000\n"
                       "\n"
                       "        ;Centroid ;0.1240E-01;  -0.5000;   0.2500;   0.0000\n"
                       " #\n"
                       "\n\n\n \n");
  // Linear: weights in hundredths. Largest score below 1: multiplier 1000, so 0.9995
  // becomes 1000 (half away from zero), as the summary's 0.0625 becomes 0.063.
  EXPECT_EQ(w.print,
            "1\n" + padded(" Heath plots", 81) +
                "\n"
                " GRADIX -- Analysis  1 Canonical axes 2 Covariables  1 Scaling  2 Cent./stand. by samples: 1/0"
                " by species: 0/1 Multiplier   1000\n"
                "           Detrending 0 Downweighting 0 Rescaling 0 Segments  0 Threshold 0.00"
                " Ranking by samples/species: 0/0\n"
                " Transformation          0.00    0.00          1.00    1.00          5.00    3.00"
                "         10.00    4.00         50.00    6.00\n"
                " Transformation      ********    6.00\n"
                "\n" +
                padded(" Spec: Species scores", 80) +
                "\n"
                " \n"
                "     N     NAME    AX1  AX2  AX3  AX4 !       RANKED 1      !       RANKED 2      !"
                "       RANKED 3      !       RANKED 4      !\n"
                "                                      !           EIG=0.500 !           EIG=0.250 !"
                "           EIG=0.125 !           EIG=0.063 !\n"
                "     3 Rubu sida   510 -200    0 1000 !    3 Rubu sida  510 !   12 Urti dioi  300 !"
                "   12 Urti dioi  100 !    3 Rubu sida 1000 !\n"
                "    12 Urti dioi  -750  300  100 -100 !   12 Urti dioi -750 !    3 Rubu sida -200 !"
                "    3 Rubu sida    0 !   12 Urti dioi -100 !\n"
                "        Centroid    12 -500  250    0\n");
}

// Runs one row through the four styles in both SOL layouts. The largest score, 99.94, gives
// multiplier 10, so 12.34 becomes 123 and 99.94 becomes 999; the centroid's 1.25 becomes 12.5 and
// rounds away from zero to 13, and -1.25 to -13.
TEST(TableWriter, LayoutsOfEveryStyleWithCentroid) {
  TableContext c = fixtures::ccaContext(0);
  c.rescalingCycles = 4;
  c.transformation = {};
  ScoreTable t = fixtures::sampleTable(2);
  t.rows = {row(7, "Pinus sy", {12.34, 0.0, -5.0, 99.94}, {3.0, 4.0})};
  t.centroid = {1.25, -1.25, 0.0, 0.04};
  struct Case {
    const char* title;
    const char* compactRow;
    const char* tabbedHeading;
    const char* tabbedRow;
  };
  const char* const tabbedColumns = "    N\t      NAME\t    AX1    \t  AX2    \t  AX3    \t  AX4   \t";
  // Must outlive the cases, which keep only the pointer from c_str().
  const std::string withExtras = std::string(tabbedColumns) + "   WEIGHT\t    N2\n";
  // The index is cast to TableStyle below, so the order here has to follow the values of that
  // enum. The first two styles print the extra values and the last two leave them out. The third
  // splits the label into halves in the compact layout but keeps it whole in the tabbed one.
  const Case cases[] = {
      {"Spec: Species scores", "     7 Pinu s sy   123    0  -50  999 !     3      4\n", withExtras.c_str(),
       "    7\t Pinu s sy \t  12.3400\t   0.0000\t  -5.0000\t  99.9400\t    3.000\t    4.000\n"},
      {"Samp: Sample scores", "     7  Pinus sy   123    0  -50  999 !     3      4\n", withExtras.c_str(),
       "    7\t  Pinus sy \t  12.3400\t   0.0000\t  -5.0000\t  99.9400\t    3.000\t    4.000\n"},
      {"Spec: Species scores", "     7 Pinu s sy   123    0  -50  999\n", tabbedColumns,
       "    7\t  Pinus sy \t  12.3400\t   0.0000\t  -5.0000\t  99.9400\n"},
      {"CenE: Centroids of environmental variables", "     7  Pinus sy   123    0  -50  999\n", tabbedColumns,
       "    7\t  Pinus sy \t  12.3400\t   0.0000\t  -5.0000\t  99.9400\n"},
  };
  for (int style = 0; style < 4; ++style) {
    const Case& k = cases[style];
    t.style = static_cast<TableStyle>(style);
    t.title = k.title;
    const std::string heading = style < 2 ? "     N      NAME   AX1  AX2  AX3  AX4  WEIGHT     N2\n"
                                          : "     N      NAME   AX1  AX2  AX3  AX4\n";
    c.solLayout = 0;
    EXPECT_EQ(write(t, c).sol, padded(" Valley survey, sites by species", 80) +
                                   "\n"
                                   " GRADIX options --    5   4   0  -2   0   0   0   0    10\n"
                                   "                      0   0   4  26  0.00   0   0\n"
                                   " Transformation\n"
                                   "             EIG  0.41 0.23 0.10 0.05\n"
                                   "\n" +
                                   padded(std::string(" ") + k.title, 80) + "\n" + heading + k.compactRow +
                                   "        Centroid    13  -13    0    0\n"
                                   "\n\n\n \n")
        << "style " << style;
    c.solLayout = 1;
    const std::string tabbed = write(t, c).sol;
    EXPECT_NE(tabbed.find(std::string("\n") + k.tabbedHeading + "\n"), std::string::npos) << "style " << style;
    // Row and centroid are searched for as one string, which also proves that nothing is written
    // between them. The newline in front ties the match to the start of a line.
    EXPECT_NE(tabbed.find(std::string("\n") + k.tabbedRow +
                          "\n        \tCentroid \t   1.2500\t  -1.2500\t"
                          "   0.0000\t0.4000E-01\n  \n"),
              std::string::npos)
        << "style " << style << "\n"
        << tabbed;
  }
}

TEST(TableWriter, OutputCodeChoosesTheDestinations) {
  struct Case {
    int code;
    bool screen, print, sol;
  };
  // Codes 1 to 3 choose the print file, the SOL file or both; codes 4 to 6 are the same three
  // choices with the screen added.
  const Case cases[] = {{0, false, false, false}, {1, false, true, false}, {2, false, false, true},
                        {3, false, true, true},   {4, true, true, false},  {5, true, false, true},
                        {6, true, true, true}};
  for (int layout : {0, 1}) {
    // Code 6 serves as the reference, so the test also shows that the code decides only where the
    // text goes and never what it says.
    const Written all = write(fixtures::sampleTable(6), fixtures::ccaContext(layout));
    for (const Case& c : cases) {
      const Written w = write(fixtures::sampleTable(c.code), fixtures::ccaContext(layout));
      EXPECT_EQ(w.screen, c.screen ? all.screen : "") << "code " << c.code;
      EXPECT_EQ(w.print, c.print ? all.print : "") << "code " << c.code;
      EXPECT_EQ(w.sol, c.sol ? all.sol : "") << "code " << c.code;
    }
  }
  // Null destinations are passed over.
  EXPECT_NO_THROW(wrTable(fixtures::sampleTable(6), fixtures::ccaContext(1), {}));
}

// With no scores to measure, the multiplier takes its highest ordinary value, 1000. The summary
// line is still written, and the print file ends right after it, with no ranked rows.
TEST(TableWriter, AnEmptyTableWritesItsHeadingsOnly) {
  ScoreTable t = fixtures::sampleTable(6);
  t.rows.clear();
  const Written w = write(t, fixtures::ccaContext(0));
  EXPECT_EQ(w.screen, " \n" + padded(" Samp: Sample scores", 80) +
                          "\n"
                          "     N      NAME   AX1  AX2  AX3  AX4  WEIGHT     N2\n"
                          "             EIG  0.41 0.23 0.10 0.05\n"
                          "      Multiplier  1000\n");
  EXPECT_TRUE(
      w.print.ends_with("RANKED 4      !\n"
                        "                                      !           EIG=0.412 !           EIG=0.231 !"
                        "           EIG=0.100 !           EIG=0.050 !\n"));
  EXPECT_TRUE(w.sol.ends_with("     N      NAME   AX1  AX2  AX3  AX4  WEIGHT     N2\n\n\n\n \n"));
}

// Summary values the analysis did not compute (shares of the relation beyond the biplot's
// axes) are left blank in every layout, the fields keeping their places.
TEST(TableWriter, SummaryValuesNotComputedAreLeftBlank) {
  // Here summaryCount, not the values themselves, decides what is blank: the fixture still holds
  // all four numbers. In the print file the text EIG= disappears together with its value, and with
  // a count of 0 only the label remains.
  ScoreTable t = fixtures::sampleTable(6);
  t.summaryCount = 2;
  const Written tabbed = write(t, fixtures::ccaContext(1));
  EXPECT_NE(tabbed.sol.find("\n    \t          EIG \t 0.4120\t   0.2310\t         \t         \n"), std::string::npos)
      << tabbed.sol;
  EXPECT_NE(tabbed.screen.find("\n             EIG  0.41 0.23          \n"), std::string::npos) << tabbed.screen;
  EXPECT_NE(tabbed.print.find("\n                                      !           EIG=0.412 !           EIG=0.231 !"
                              "                     !                     !\n"),
            std::string::npos)
      << tabbed.print;
  t.summaryCount = 0;
  const Written compact = write(t, fixtures::ccaContext(0));
  EXPECT_NE(compact.sol.find("\n             EIG                     \n"), std::string::npos) << compact.sol;
}

TEST(IntegerScores, MultiplierByTheLargestAbsoluteScore) {
  struct Case {
    double largest;
    int multiplier;
  };
  // The limits are strict: below 1 gives 1000, below 10 gives 100, below 100 gives 10, and
  // anything from 100 up gives 1. So 9.9999 still takes 100 while 10.0 drops to 10. The sign plays
  // no part.
  const Case cases[] = {{0.0, 1000}, {0.9999, 1000}, {-1.0, 100}, {9.9999, 100},
                        {10.0, 10},  {-99.99, 10},   {100.0, 1},  {-1e6, 1}};
  for (const Case& c : cases) {
    // The value under test sits in the second row on the third axis, so looking only at the first
    // row or the first axis would miss it. In the 0.0 case the 0.5 of the first row is the
    // largest.
    const std::vector<TableRow> rows{row(1, "A", {0.5, 0.0, 0.0, 0.0}), row(2, "B", {0.0, 0.0, c.largest, 0.0})};
    EXPECT_EQ(multiplierFor(rows), c.multiplier) << c.largest;
  }
  EXPECT_EQ(multiplierFor({}), 1000);
}

TEST(IntegerScores, RoundingHalvesAwayFromZero) {
  struct Case {
    double score;
    long long expected;  // with multiplier 100
  };
  const Case cases[] = {{-3.214, -321}, {0.005, 1}, {-0.005, -1}, {0.125, 13}, {-0.125, -13}, {2.0, 200}};
  for (const Case& c : cases) {
    ScoreTable t;
    // The 5.0 keeps the largest score between 1 and 10, which fixes the multiplier at 100 for each
    // case. Then 0.125 becomes 12.5 and goes to 13, and -0.125 goes to -13.
    t.rows = {row(1, "A", {c.score, 5.0, 0.0, 0.0})};
    const IntegerTable i = integerTable(t, false);
    ASSERT_EQ(i.multiplier, 100);
    EXPECT_EQ(i.scores[0][0], c.expected) << c.score;
  }
}

TEST(IntegerScores, ExtraValuesAreCutAfterAddingAHalf) {
  struct Case {
    bool linear;
    const char* heading;
    double first, second;
    long long firstInteger, secondInteger;
  };
  // Hundredths apply only to the first value, and only when the analysis is linear and the heading
  // starts with WEIGHT: 0.456 becomes 45.6, plus a half 46.1, cut to 46. Otherwise 0.456 plus a
  // half is 0.956, cut to 0. For -0.7 the sum is -0.2, which is cut to 0 where rounding would give
  // -1.
  const Case cases[] = {
      {true, " WEIGHT      1", 0.456, 7.5, 46, 8},  // linear weights in hundredths
      {false, " WEIGHT      1", 0.456, 7.49, 0, 7},
      {true, " RMSTOL     N2", 0.456, -0.7, 0, 0},  // cut towards zero, not rounded
      {true, " WEIGHT", 1.0, 0.0, 100, 0},
  };
  for (const Case& c : cases) {
    ScoreTable t;
    t.extraHeading = c.heading;
    t.rows = {row(1, "A", {}, {c.first, c.second})};
    const IntegerTable i = integerTable(t, c.linear);
    EXPECT_EQ(i.extras[0][0], c.firstInteger) << c.heading << " " << c.first;
    EXPECT_EQ(i.extras[0][1], c.secondInteger) << c.heading << " " << c.second;
  }
}

// Scores are read by column and stay asterisks; the extra values that close the line are
// written whole, but not a value that is no number.
TEST(IntegerScores, ValuesTooWideForTheirFieldsAreAsterisks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  ScoreTable t = fixtures::sampleTable(2);
  // A largest score of 99999.5 makes the multiplier 1. It rounds to 100000, six digits for a field
  // of five, whereas -9999 fills its field exactly and so touches its neighbours. Infinity is no
  // number to write whole and becomes asterisks even among the extra values.
  t.rows = {row(1, "Wide", {99999.5, -9999.4, nan, 12.0}, {1e7, -inf})};
  std::ostringstream sol;
  wrTable(t, fixtures::ccaContext(0), {nullptr, nullptr, &sol});
  EXPECT_NE(sol.str().find("     1  Wide     *****-9999*****   12 !10000000 ******\n"), std::string::npos) << sol.str();
}

// The print file and the screen are read by people: over tables of every size of unit, each
// score and centroid value stands apart from the one before it and, times the multiplier that
// the table states, is the value to the digits shown. GRADIX_PROPERTY_CASES sets a longer run.
TEST(TableWriter, PrintedScoresAreSeparatedAndScaledToFitOverUnits) {
  std::mt19937 random(114);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  for (std::size_t c = 0; c < propertytest::propertyCases(300); ++c) {
    // The exponent runs from -170 to 155, far beyond what the ordinary multipliers from 1 to 1000
    // can bring into a field of five characters.
    const double unit = std::pow(10.0, static_cast<double>(static_cast<int>(random() % 326) - 170));
    ScoreTable t = fixtures::sampleTable(4);  // the screen and the print file
    t.rows.clear();
    double largest = 0.0;
    for (int i = 1; i <= 4; ++i) {
      std::array<double, 4> scores{};
      for (double& v : scores) largest = std::max(largest, std::fabs(v = mantissa(random) * unit));
      t.rows.push_back(row(i, "Samp", scores, {1.0, 1.0}));
    }
    t.centroid = {mantissa(random) * unit, 0.0, 0.0, 0.0};
    // The centroid shares the multiplier of the scores, so it counts towards the largest value
    // when the digits are judged below.
    largest = std::max(largest, std::fabs(t.centroid[0]));
    const Written w = write(t, fixtures::ccaContext(0));
    SCOPED_TRACE(w.print);
    for (const std::string* text : {&w.print, &w.screen}) {
      const std::size_t at = text->find("Multiplier");
      ASSERT_NE(at, std::string::npos);
      // Reads the number after the ten letters of the word. Reading it as a real also takes the
      // exponent form, such as 1E+6, that very small units lead to.
      const double multiplier = std::strtod(text->c_str() + at + 10, nullptr);
      ASSERT_GT(multiplier, 0.0);
      std::istringstream lines(*text);
      int rows = 0;
      for (std::string line; std::getline(lines, line);) {
        const bool centroid = line.find("Centroid") != std::string::npos;
        const std::size_t label = line.find("Samp");
        // The title begins with "Samp:" and would pass for a row, so the colon tells it apart from
        // the row label "Samp".
        if ((label == std::string::npos || line.find("Samp:") != std::string::npos) && !centroid) continue;
        // The four scores after the label (before the ranked columns or the extra values).
        std::istringstream fields(line.substr(centroid ? line.find("Centroid") + 8 : label + 4));
        // The counter moves on only when a score row is read, because the conditional evaluates
        // just one of its branches; a centroid line leaves it alone.
        const std::array<double, 4>& want = centroid ? t.centroid : t.rows[static_cast<std::size_t>(rows++)].scores;
        for (std::size_t k = 0; k < 4; ++k) {
          std::string field;
          ASSERT_TRUE(fields >> field) << line;
          ASSERT_EQ(field.find('*'), std::string::npos) << line;
          char* end = nullptr;
          const double shown = std::strtod(field.c_str(), &end);
          // Splitting at blanks alone would accept two numbers that touch: in "123-456" the
          // conversion stops at the minus sign, and this check catches it.
          ASSERT_EQ(*end, '\0') << "values run together: " << line;
          // Rounding to an integer may move the shown value by half a unit, which is 0.5 /
          // multiplier in the table's own units; the second term allows for floating-point error.
          EXPECT_NEAR(shown / multiplier, want[k], 0.5 / multiplier + 1e-12 * largest) << line;
          // Three significant digits of the largest value at least, in any units.
          EXPECT_GE(std::round(largest * multiplier), 100.0) << line;
        }
      }
      // Guards against a pass in which no line was recognised as a row, and so nothing was
      // compared.
      EXPECT_GE(rows, 1);
    }
  }
}

// The tabbed SOL layout separates its fields, so a value wider than its field is written whole
// with its decimals (an untransformed count's squared length, a large count as a transformation
// value), where the compact layout above can only show asterisks.
TEST(TableWriter, TabbedLayoutWritesValuesTooWideForTheirFieldsWhole) {
  TableContext c = fixtures::ccaContext(1);
  c.rescalingCycles = 4;
  c.transformation = {{0.0, 0.0}, {123456.5, 2.0}, {1e9, 3.0}};
  ScoreTable t = fixtures::sampleTable(2);
  t.summary = {123456.0, 0.5, 0.25, 0.125};
  // Each value tries another way of outgrowing its field: -99999.99996 gains a digit when it is
  // rounded to -100000.0000, and 99999.9999 needs ten characters where the field has nine. The
  // extra values have two decimals, so 474744.249 ends as 474744.25.
  t.rows = {row(67, "Moss Hi", {474744.2, -99999.99996, 99999.9999, 1e12}, {474744.249, 100.0})};
  t.centroid = {-250000.5, 0.0, 0.0, 0.0};
  const std::string sol = write(t, c).sol;
  for (const char* line : {
           " Transformation\tBEFORE:\t   0.000\t123456.500\t1000000000.000\n",
           "               \tAFTER :\t   0.000\t   2.000\t   3.000\n",
           "    \t          EIG \t123456.0000\t   0.5000\t   0.2500\t   0.1250\n",
           "   67\t  Moss Hi  \t474744.2000\t-100000.0000\t99999.9999\t1000000000000.0000\t474744.25\t   100.00\n",
           "        \tCentroid \t-250000.5000\t   0.0000\t   0.0000\t   0.0000\n"})
    EXPECT_NE(sol.find(line), std::string::npos) << line << "\n" << sol;
  EXPECT_EQ(sol.find('*'), std::string::npos) << sol;
}

// Every non-zero value of the tabbed layout keeps four significant digits: with its field's
// decimals where they give them (today's text), with up to four decimals, else in exponent form
// with a letter every reader of a real takes; each reads back as the value to that precision.
TEST(TableWriter, TabbedValuesKeepFourSignificantDigits) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  };
  // The choice depends on the digits after rounding. 0.0124 would show only three with four
  // decimals, so it goes to exponent form, while 0.099996 rounds up to 0.1000 and stays fixed. 3.4
  // with two decimals has three digits and gets a third decimal. The empty text marks a case that
  // is only read back, not compared.
  const Case cases[] = {
      {0.5, 9, 4, "   0.5000"},          {-3.214, 9, 4, "  -3.2140"},       {0.099996, 9, 4, "   0.1000"},
      {0.0, 9, 4, "   0.0000"},          {474744.2, 9, 4, "474744.2000"},   {0.0124, 9, 4, "0.1240E-01"},
      {-2.79937e-5, 9, 4, "-0.2799E-04"}, {1.2e-120, 9, 4, "0.1200E-119"},  {-4.5e300, 9, 4, ""},
      {12.0, 9, 2, "    12.00"},         {3.4, 9, 2, "    3.400"},         {0.456, 9, 2, "   0.4560"},
      {1e-7, 9, 2, "0.1000E-06"},        {0.5, 8, 3, "  0.5000"},         {5.0, 8, 3, "   5.000"},
      {0.0625, 7, 4, "0.6250E-01"},      {0.412, 7, 4, " 0.4120"},
  };
  for (const Case& c : cases) {
    const std::string text = editSignificantWhole(c.value, c.width, c.decimals);
    if (*c.text) {
      EXPECT_EQ(text, c.text) << c.value;
    }
    EXPECT_EQ(text.find('*'), std::string::npos) << c.value;
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << text;
    // Four digits after a leading zero can be off by 0.00005 on a mantissa as small as 0.1, which
    // is a relative error of 5e-4. For zero the bound is zero, so it must read back exactly.
    EXPECT_LE(std::fabs(read - c.value), 5e-4 * std::fabs(c.value)) << text;
  }
  for (double notANumber : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()})
    EXPECT_EQ(editSignificantWhole(notANumber, 9, 4), fmtio::editFixedWhole(notANumber, 9, 4));
}

// Tables in small units: the print file multiplies past 1000, so that the largest keeps three
// digits and the ranked columns their order, and states the multiplier as its divisions are.
TEST(TableWriter, PrintMultiplierRisesPastAThousandForSmallUnits) {
  struct Case {
    double unit;
    const char* multiplier;
  };
  // Each multiplier is 100 divided by the unit, so 3.214 units show as 321 whatever the unit is.
  // The number takes six characters, and from a million up it is written as a power of ten.
  const Case cases[] = {{1e-3, "100000"}, {1e-4, "  1E+6"}, {1e-6, "  1E+8"}, {1e-200, "1E+202"}};
  for (const Case& c : cases) {
    ScoreTable t = fixtures::sampleTable(1);
    // In every unit 0.006 comes to 0.6 and shows as 1. That is well away from a half, so
    // floating-point error in the products cannot change the expected digit.
    t.rows = {row(1, "Low", {-3.214 * c.unit, 0.006 * c.unit, 0.0, 0.0}, {}),
              row(2, "High", {2.7 * c.unit, -1.25 * c.unit, 0.0, 0.0}, {})};
    const Written w = write(t, fixtures::ccaContext(1));
    EXPECT_NE(w.print.find(std::string(" Multiplier ") + c.multiplier + "\n"), std::string::npos) << w.print;
    EXPECT_NE(w.print.find("     1  Low       -321    1    0    0 !    2  High      270 !    1  Low         1 !"),
              std::string::npos)
        << w.print;
  }
}

// The ranked columns of the print file for more items than a packed sort key can hold:
// decreasing score, ties in row order.
TEST(TableWriter, RankedColumnsOfManyItems) {
  constexpr int kItems = 2500;
  ScoreTable t = fixtures::sampleTable(1);
  t.rows.clear();
  // The remainders run from 0 to 100, and divided by 1000 they have a largest value of 0.1, so the
  // multiplier is 1000 and each printed score is the remainder itself. As 2500 items share 101
  // remainders, every score occurs 24 or 25 times, which gives the rule for ties plenty to do.
  for (int i = 1; i <= kItems; ++i) t.rows.push_back(row(i, "X", {((i * 37) % 101) / 1000.0, 0.0, 0.0, 0.0}));
  std::ostringstream print;
  wrTable(t, fixtures::ccaContext(1), {nullptr, &print, nullptr});

  std::vector<std::string> lines;
  std::istringstream in(print.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), static_cast<std::size_t>(kItems));
  // No centroid is set, so the ranked rows are the last lines of the file, one for each item.
  const std::vector<std::string> rows(lines.end() - kItems, lines.end());
  // Starting above any possible score lets the first row pass the order check without a special
  // case.
  int previousScore = 1 << 30, previousItem = 0;
  std::vector<bool> seen(kItems + 1, false);
  for (const std::string& line : rows) {
    // These positions belong to the first ranked column, which starts after the row's own scores
    // and the first exclamation mark: item number at 39, score at 54.
    const int item = std::stoi(line.substr(39, 5));
    const int score = std::stoi(line.substr(54, 5));
    ASSERT_EQ(score, ((item * 37) % 101)) << line;
    ASSERT_TRUE(score < previousScore || (score == previousScore && item > previousItem)) << line;
    ASSERT_FALSE(seen[static_cast<std::size_t>(item)]) << line;
    // As there are as many lines as items, refusing a repeated item also proves that none is left
    // out.
    seen[static_cast<std::size_t>(item)] = true;
    previousScore = score;
    previousItem = item;
  }
}

TEST(SectionHeaders, TabbedOptionsLineByAnalysis) {
  struct Case {
    int analysis, detrending, downweighting;
    const char* line3;
  };
  // Rescaling cycles and threshold are set for each case, yet they appear only with detrending by
  // segments or in the plain list of options. Analysis 8 names just its polynomial of order 3,
  // analysis 4 leaves both fields blank, and analysis 10 gets the list, whose first line ends with
  // the multiplier passed in.
  const Case cases[] = {
      {7, 1, 1, "DETR-SEGME\tDownweight\tRescaling:\t 4\tSegments:\t 26\tThreshold:\t 0.25\n"},
      {8, 3, 0, "DETR-POLY3\t          \n"},
      {4, 0, 0, "          \t          \n"},
      {10, 0, 0,
       " GRADIX options -- \t  10\t   0\t   0\t  -2\t   0\t   0\t   0\t   0\t    10\n"
       "                   \t   0\t   0\t   4\t  26\t  0.25\t   0\t   1\n"},
  };
  for (const Case& c : cases) {
    TableContext context = fixtures::ccaContext(1);
    context.analysisNumber = c.analysis;
    context.canonicalAxes = 0;
    context.detrending = c.detrending;
    context.downweighting = c.downweighting;
    context.rescalingCycles = 4;
    context.threshold = 0.25;
    context.speciesRanking = 1;
    const std::string header = tabbedHeader(context, "T", 10);
    // Skips the title and the analysis line. The part compared then runs up to the transformation
    // line, so it may span two lines, as it does for analysis 10.
    const std::size_t line3 = header.find('\n', header.find('\n') + 1) + 1;
    EXPECT_EQ(header.substr(line3, header.find(" Squareroot") - line3), c.line3) << c.analysis;
    // The twelve characters before it are the tail of the analysis line, where the species ranking
    // is named as its last field.
    EXPECT_EQ(header.substr(line3 - 12, 12), "\tSpec-ranki\n");
  }
}

}  // namespace
}  // namespace engine
