// The forward selection read back from print files the engine wrote, and the summary's
// tables and clipboard text.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "run/tests/EngineProjects.h"
#include "project/tests/ValleyProjects.h"
#include "run/SelectionLog.h"
#include "run/SelectionSummary.h"
#include "run/PrintfText.h"
#include "testing/ReferenceLines.h"

namespace {

using namespace gradwin::run;

std::vector<std::string> labels(const SummaryTable& table) {
  std::vector<std::string> result;
  for (const auto& row : table.rows) result.push_back(row[0]);
  return result;
}

TEST(SelectionLog, ReadsAnAutomaticSelectionWithTestsFromTheEnginesPrintFile) {
  const std::string print = runtest::consolePrintFile(runtest::valleySelection(true, true, 2), examples::valleyFolder());
  const auto log = parseSelectionLog(print, true, 6);
  ASSERT_TRUE(log) << print;
  const SummaryTable marginal = marginalTable(*log);
  EXPECT_EQ(labels(marginal), (std::vector<std::string>{"Moisture", "pH", "SoilDpth", "Pasture", "Hayfield", "Fallow"}));
  EXPECT_EQ(marginal.rows[0], (std::vector<std::string>{"Moisture", "1 ", "0.41 "}));
  ASSERT_EQ(log->conditional.size(), 2u);
  EXPECT_EQ(log->conditional[0].number, 1);
  ASSERT_TRUE(log->conditional[0].addedFit);
  EXPECT_NEAR(*log->conditional[0].addedFit, 0.414378, 1e-9);  // vegan: 0.4143781
  EXPECT_EQ(log->conditional[1].number, 3);
  for (const ConditionalEffect& c : log->conditional) {
    ASSERT_TRUE(c.pValue && c.fRatio);
    EXPECT_GT(*c.pValue, 0.0);
    EXPECT_LE(*c.pValue, 1.0);
    EXPECT_GT(*c.fRatio, 1.0);
  }
  EXPECT_EQ(labels(conditionalTable(*log, true)), (std::vector<std::string>{"Moisture", "pH"}));
}

// The summary of the example's selection of every candidate against vegan's conditional effects
// (the inertia each variable adds to those taken before): the same variables in the same
// order, each effect right to the decimals shown.
TEST(SelectionLog, TheConditionalEffectsAreVegansToTheDecimalsShown) {
  std::ifstream kept(MODELS_REFERENCE_DIR "/selection_effects_reference.txt");
  const models::testing::ReferenceTable reference = models::testing::ReadReferenceTable(kept, "step");
  ASSERT_EQ(reference.cases.size(), 6u);
  const std::string print = runtest::consolePrintFile(runtest::valleySelection(true, false, -1), examples::valleyFolder());
  const auto log = parseSelectionLog(print, false, 6);
  ASSERT_TRUE(log) << print;
  const SummaryTable table = conditionalTable(*log, false);
  ASSERT_EQ(table.rows.size(), reference.cases.size()) << print;
  for (std::size_t k = 0; k < table.rows.size(); ++k) {
    const std::vector<double>& step = reference.cases[k];
    const std::string& shown = table.rows[k][2];
    SCOPED_TRACE("step " + std::to_string(k + 1) + ": " + shown);
    EXPECT_EQ(table.rows[k][1], std::to_string(static_cast<int>(step[0])) + " ");
    const std::size_t point = shown.find('.');
    ASSERT_NE(point, std::string::npos);
    const double unit = std::pow(10.0, -static_cast<double>(shown.size() - point - 1));
    double value = 0.0;
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    EXPECT_NEAR(value, step[1], 0.5 * unit + 1e-9);
  }
  models::testing::ExpectRerunMatches("selection_effects_reference");
}

TEST(SelectionLog, ASelectionWithoutTestsHasNoPOrF) {
  const std::string print = runtest::consolePrintFile(runtest::valleySelection(true, false, 3), examples::valleyFolder());
  const auto log = parseSelectionLog(print, false, 6);
  ASSERT_TRUE(log);
  ASSERT_EQ(log->conditional.size(), 3u);
  for (const ConditionalEffect& c : log->conditional) EXPECT_FALSE(c.pValue || c.fRatio);
  const SummaryTable table = conditionalTable(*log, false);
  EXPECT_EQ(table.headers, (std::vector<std::string>{"Variable", "Var.N", "lambdaA"}));
  EXPECT_EQ(table.rows[0].size(), 3u);
}

TEST(SelectionLog, AnFRatioTooWideForItsFieldIsUnknownNeverZero) {
  const auto folder = examples::valleyFolder();
  const std::string print = runtest::consolePrintFile(runtest::steepSelection(folder), folder);
  ASSERT_NE(print.find("F-ratio=******"), std::string::npos) << print;
  const auto log = parseSelectionLog(print, true, 2);
  ASSERT_TRUE(log) << print;
  ASSERT_FALSE(log->conditional.empty());
  EXPECT_EQ(log->conditional[0].number, 1);
  EXPECT_FALSE(log->conditional[0].fRatio);
  EXPECT_TRUE(log->conditional[0].pValue);
  EXPECT_EQ(conditionalTable(*log, true).rows[0][4], "?");
}

// Print-file lines as the engine writes them, for the shapes a run rarely gives.
const char* kRanking =
    " **** Start of forward selection of variables ****\n\n"
    "    N     Name Extra fit\n\n"
    "    2 SoilDpth      0.34\n"
    "    1 Moisture      0.41\n";

TEST(SelectionLog, HandDrivenStepsRecordTheVariableAddedWithItsOwnTest) {
  const std::string text = std::string(kRanking) +
                           " Environmental variable     2 tested\r\n"
                           " P-value 0.0300 (variable   2; F-ratio=  3.10; number of permutations=    99)\r\n"
                           " Environmental variable     1 tested\r\n"
                           " P-value 0.0100 (variable   1; F-ratio=  6.05; number of permutations=    99)\r\n"
                           " Environmental variable     1 added to model\r\n"
                           " Variance explained by the variables selected:    0.41\r\n"
                           "    N     Name Extra fit\r\n\r\n"
                           "    2 SoilDpth      0.39\r\n"
                           " Environmental variable     2 added to model\r\n"
                           " Variance explained by the variables selected:    0.80\r\n"
                           " Environmental variable     2 tested\r\n"
                           " P-value 0.5000 (variable   2; F-ratio=  0.50; number of permutations=    99)\r\n";
  const auto log = parseSelectionLog(text, true, 2);
  ASSERT_TRUE(log);
  ASSERT_EQ(log->conditional.size(), 2u);
  EXPECT_EQ(log->conditional[0].number, 1);
  EXPECT_DOUBLE_EQ(*log->conditional[0].fRatio, 6.05);
  EXPECT_DOUBLE_EQ(*log->conditional[0].pValue, 0.01);
  EXPECT_EQ(log->conditional[1].number, 2);
  ASSERT_TRUE(log->conditional[1].addedFit);
  EXPECT_NEAR(*log->conditional[1].addedFit, 0.39, 1e-9);
  EXPECT_FALSE(log->conditional[1].pValue);  // added without a test in its step
}

TEST(SelectionLog, ATestThatCouldNotBeDoneShowsNoNumberEvenWhenALaterTestHasOne) {
  const std::string text = std::string(kRanking) +
                           " Environmental variable     2 tested\n"
                           "\n Test of variable   2 cannot be done: no residual degrees of freedom\n"
                           " (    4 samples -    2 variables in the model - 2 =    0)\n"
                           " Environmental variable     2 added to model\n"
                           " Variance explained by the variables selected:    0.34\n"
                           " Environmental variable     1 tested\n"
                           " P-value 0.0100 (variable   1; F-ratio=  6.05; number of permutations=    99)\n"
                           " Environmental variable     1 added to model\n"
                           " Variance explained by the variables selected:    0.75\n";
  const auto log = parseSelectionLog(text, true, 2);
  ASSERT_TRUE(log);
  ASSERT_EQ(log->conditional.size(), 2u);
  EXPECT_TRUE(log->conditional[0].untestable);
  EXPECT_FALSE(log->conditional[0].pValue || log->conditional[0].fRatio);
  EXPECT_FALSE(log->conditional[1].untestable);
  EXPECT_DOUBLE_EQ(*log->conditional[1].pValue, 0.01);
  const SummaryTable table = conditionalTable(*log, true);
  EXPECT_EQ(table.rows[0], (std::vector<std::string>{"SoilDpth", "2 ", "0.34", "untestable", "untestable"}));
  EXPECT_NE(summaryClipboardText(*log, true).find("SoilDpth\t2\t0.34\tuntestable\tuntestable\n"), std::string::npos);
}

// Fits that share two decimals are printed with more; the summary shows them with as many.
TEST(SelectionLog, TheSummaryShowsTheDecimalsThatToldTheCandidatesApart) {
  const std::string text =
      " **** Start of forward selection of variables ****\n\n"
      "    N     Name Extra fit\n\n"
      "    3 flo        0.0121\n"
      "    7 pho        0.0123\n"
      " Environmental variable     7 added to model\n"
      " Variance explained by the variables selected:    0.01\n";
  const auto log = parseSelectionLog(text, false, 2);
  ASSERT_TRUE(log);
  EXPECT_EQ(log->marginalDecimals, 4);
  const SummaryTable marginal = marginalTable(*log);
  EXPECT_EQ(marginal.rows[0], (std::vector<std::string>{"pho", "7 ", "0.0123 "}));
  EXPECT_EQ(marginal.rows[1], (std::vector<std::string>{"flo", "3 ", "0.0121 "}));
  EXPECT_NE(summaryClipboardText(*log, false).find("\npho\t7\t0.0123\nflo\t3\t0.0121\n"), std::string::npos);
}

// A step as the print file holds it: its ranking (number, label, fit as printed, weakest
// first), the variable added, the fit it added with six decimals (none in a text written
// without that line) and the cumulative fit in F7.2.
struct PrintedStep {
  std::vector<std::tuple<int, const char*, const char*>> ranking;
  int added;
  const char* cumulative;
  const char* addedFit = nullptr;
};

std::string printedSelection(const std::vector<PrintedStep>& steps) {
  std::string text = " **** Start of forward selection of variables ****\n\n";
  for (const PrintedStep& step : steps) {
    text += "    N     Name Extra fit\n\n";
    for (const auto& [number, label, fit] : step.ranking)
      text += printfText("%5d %-8s%10s\n", number, label, fit);
    text += printfText(" Environmental variable%6d added to model\n", step.added);
    if (step.addedFit) text += printfText(" Extra fit of the variable added: %12s\n", step.addedFit);
    text += std::string(" Variance explained by the variables selected: ") + step.cumulative + "\n";
    text += "    \"         \"      \"      all variables    :    0.90\n\n";
  }
  return text;
}

std::vector<std::string> fitColumn(const SummaryTable& table) {
  std::vector<std::string> column;
  for (const auto& row : table.rows) column.push_back(row[2]);
  return column;
}

// Each step's conditional effect is the extra fit the engine printed when it added the
// variable (in a text without that line, the one its ranking printed), not the difference of
// two cumulative fits rounded to two decimals, and it is shown with the decimals that tell the
// steps apart, none reading as zero, no more than its line printed.
TEST(SelectionLog, EachStepShowsTheFitItWasAddedWith) {
  struct Case {
    const char* name;
    std::vector<PrintedStep> steps;
    std::vector<std::string> fits;
  };
  const Case cases[] = {
      // Late rankings of two candidates and of one, which two decimals tell apart: the fits
      // added read in their own order.
      {"late steps of few candidates",
       {{{{3, "x2", "0.016"}, {2, "x", "0.017"}, {1, "xy", "0.019"}}, 1, "   0.02", "0.019312"},
        {{{3, "x2", "0.01"}, {2, "x", "0.02"}}, 2, "   0.03", "0.015046"},
        {{{3, "x2", "0.01"}}, 3, "   0.04", "0.007483"}},
       {"0.019", "0.015", "0.007"}},
      // A last step far below the others, which its ranking printed as 0.00.
      {"a small last step",
       {{{{2, "Sphagn4", "0.11"}, {1, "F", "0.52"}}, 1, "   0.52", "0.520138"},
        {{{2, "Sphagn4", "0.00"}}, 2, "   0.52", "0.004213"}},
       {"0.520", "0.004"}},
      // Effects alike at six decimals read alike; the others apart.
      {"effects alike at six decimals",
       {{{{2, "Silt", "0.0146"}, {1, "Clay", "0.0147"}}, 1, "   0.01", "0.014712"},
        {{{2, "Silt", "0.01"}}, 2, "   0.03", "0.014712"}},
       {"0.01", "0.01"}},
      // 0.3279, then 0.0170 and 0.0117: the cumulative lines 0.33, 0.34 and 0.36 would give
      // 0.01 before 0.02.
      {"small effects in the order added",
       {{{{4, "Temp", "0.20"}, {1, "Depth", "0.33"}}, 1, "   0.33"},
        {{{3, "pH", "0.016"}, {2, "Oxyg", "0.017"}}, 2, "   0.34"},
        {{{3, "pH", "0.01"}}, 3, "   0.36"}},
       {"0.33", "0.02", "0.01"}},
      // Alike at two and three decimals: four tell them apart.
      {"effects apart at four decimals",
       {{{{2, "Silt", "0.0166"}, {1, "Elev", "0.0170"}}, 1, "   0.02"},
        {{{2, "Silt", "0.0168"}}, 2, "   0.03"}},
       {"0.0170", "0.0168"}},
      // A step printed with fewer decimals than tell the others apart keeps its own.
      {"no more decimals than printed",
       {{{{3, "Sand", "0.0073"}, {1, "Elev", "0.0076"}}, 1, "   0.01"},
        {{{3, "Sand", "0.0074"}, {2, "Silt", "0.0078"}}, 2, "   0.02"},
        {{{3, "Sand", "0.01"}}, 3, "   0.02"}},
       {"0.0076", "0.0078", "0.01"}},
      // A variable added by number that its ranking did not list has no known fit.
      {"an unlisted variable", {{{{1, "Elev", "0.05"}}, 2, "   0.00"}}, {"?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = printedSelection(c.steps);
    const auto log = parseSelectionLog(text, false, 3);
    ASSERT_TRUE(log) << text;
    EXPECT_EQ(fitColumn(conditionalTable(*log, false)), c.fits) << text;
  }
}

TEST(SelectionLog, TextsWithoutASelectionDoNotParse) {
  EXPECT_FALSE(parseSelectionLog("", true, 6));
  EXPECT_FALSE(parseSelectionLog(" **** Start of forward selection of variables ****\n", true, 6));
  EXPECT_FALSE(parseSelectionLog(kRanking, true, 6));  // the text ends inside the ranking
  const auto stopped = parseSelectionLog(std::string(kRanking) + " Environmental variable      1 omitted\n", true, 6);
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->marginal.size(), 2u);
  EXPECT_TRUE(stopped->conditional.empty());
  EXPECT_FALSE(parseSelectionLog(std::string(kRanking) + " Environmental variable\n", true, 6));
}

TEST(SelectionSummary, ClipboardTextHoldsBothTablesBestFirstAndInSelectionOrder) {
  SelectionLog log;
  log.marginal = {{"SoilDpth", 2, 0.34}, {"Moisture", 1, 0.41}};
  log.conditional = {{1, 0.41, 0.01, 6.05}, {7, 0.2, 0.2, std::nullopt}};
  EXPECT_EQ(summaryClipboardText(log, true),
            "\tMarginal Effects\nVariable\tVar.N\tLambda1\nMoisture\t1\t0.41\nSoilDpth\t2\t0.34\n"
            "\n\tConditional Effects\nVariable\tVar.N\tLambdaA\tP\tF\nMoisture\t1\t0.41\t0.0100\t6.05\n"
            "Var. 7\t7\t0.20\t0.2000\t?\n");
  EXPECT_EQ(summaryClipboardText(log, false),
            "\tMarginal Effects\nVariable\tVar.N\tLambda1\nMoisture\t1\t0.41\nSoilDpth\t2\t0.34\n"
            "\n\tConditional Effects\nVariable\tVar.N\tLambdaA\nMoisture\t1\t0.41\nVar. 7\t7\t0.20\n");
}

}  // namespace
