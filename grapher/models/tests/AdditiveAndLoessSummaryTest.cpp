/*
 * Builds GAM and loess models on a shell supplied by the fixture, loads a response with one or two
 * predictors, fits, and compares the summary texts with literals, with the fitted statistics or
 * with numbers kept from R. Load and Fit are asserted first, since the summaries show fields that
 * the fit fills in. Data supplies synthetic cases; the reference tests read text files instead,
 * and the last test reruns the R scripts behind those files.
 */
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "models/gam/GamModel.h"
#include "models/gam/GamSummary.h"
#include "models/loess/LoessModel.h"
#include "models/loess/LoessSummary.h"
#include "models/SummaryText.h"
#include "models/tests/ModelFixture.h"
#include "project/numeric/FormatText.h"

#include "testing/ReferenceLines.h"

namespace models::testing {
namespace {

using AdditiveAndLoessSummary = ModelTest;

// Thirty cases computed by formula, so every run fits the same numbers: y is a bump of height 2
// centred at x = 5 with a sine ripple of amplitude 0.25, curved enough to give a nonlinear term
// something to explain.
struct Data {
  Data() {
    for (int i = 0; i < 30; ++i) {
      const float v = static_cast<float>(i) / 3;
      x.push_back(v);
      // 7 and 30 share no factor, so z takes the same 30 values as x in another order: 0, 7/3,
      // 14/3, 7, 28/3, then 35 % 30 = 5 gives 5/3. The predictors of a surface are therefore not
      // collinear.
      z.push_back(static_cast<float>((i * 7) % 30) / 3);
      y.push_back(static_cast<float>(2 * std::exp(-(v - 5) * (v - 5) / 4) + 0.25 * std::sin(i * 2.1)));
    }
  }
  std::vector<float> x, z, y;
};

// No summary of several models exists: an empty list is refused, any other says so.
TEST_F(AdditiveAndLoessSummary, SeveralModelsHaveNoSummaryYet) {
  CGamModel gam(shell);
  CLoessModel loess(shell);
  const struct {
    graph::CModel* model;
    const char* text;
  } cases[] = {{&gam, "Here we will create CMultGamSummaryDlg object"},
               {&loess, "Here we will create CMultLoessSummaryDlg object"}};
  for (const auto& c : cases) {
    // Cleared for each model, so the single message counted below belongs to this round.
    messages.shown.clear();
    EXPECT_FALSE(c.model->ShowMultipleSummary({}));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(c.model->ShowMultipleSummary({c.model, c.model}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.text);
  }
}

TEST_F(AdditiveAndLoessSummary, CurveOfOneDfHasTooLowDfAndAnAbsentSecondTest) {
  Data d;
  CGamModel model(shell);
  // One degree of freedom allows just a straight line, which leaves none for a test of
  // non-linearity.
  model.Options().df1 = 1;
  ASSERT_TRUE(Load(model, d.y, d.x));
  ASSERT_TRUE(model.Fit());
  const GamSummaryTexts t = MakeGamSummary(model);
  EXPECT_EQ(t.predictors, "s(x,1.0)");
  EXPECT_EQ(t.distribution, "Normal");
  EXPECT_EQ(t.link, "Identity");
  EXPECT_EQ(t.nullDf, "29");
  EXPECT_EQ(t.nonlinearF[0], "too low DF");
  EXPECT_EQ(t.nonlinearP[0], "--");
  EXPECT_EQ(t.predictorName[1], "");
  EXPECT_EQ(t.nonlinearF[1], "(absent)");
  EXPECT_EQ(t.nonlinearP[1], "");
  const std::string text = GamSummaryClipboardText(t);
  // rfind from position 0 can match just at the start, so 0 means the text begins with these
  // lines.
  EXPECT_EQ(text.rfind("Generalized Additive Model\t \nResponse\ty\nPredictor(s)\ts(x,1.0)\n", 0), 0u);
  EXPECT_NE(text.find("F(non-linearity)\ttoo low DF\np(non-linearity)\t--\n"), std::string::npos);
  EXPECT_EQ(text.find("(absent)"), std::string::npos) << "one pair of nonlinearity lines";
  // Not the log-likelihood AIC: its line names the formula of the value it holds.
  EXPECT_NE(text.find("\nAIC (deviance + 2 x DF x dispersion)\t" +
                      AicText(model.deviance + 2 * model.modelDf * model.dispersion) + "\n"),
            std::string::npos)
      << text;
}

TEST_F(AdditiveAndLoessSummary, SurfaceTestsBothTermsAgainstTheDispersion) {
  Data d;
  CGamModel model(shell);
  model.Options().df1 = 3;
  model.Options().df2 = 2;
  ASSERT_TRUE(Load(model, d.y, d.x, &d.z));
  ASSERT_TRUE(model.Fit());
  const GamSummaryTexts t = MakeGamSummary(model);
  EXPECT_EQ(t.predictors, "s(x,3.0)+s(z,2.0)");
  EXPECT_EQ(t.residualDf, grapher::Format("%.1f", model.residualDf));
  // The term's 3 degrees of freedom less 1 for its linear part give the divisor 2.
  const double f1 = (model.nonlinear[0] / model.dispersion) / 2;
  EXPECT_EQ(t.nonlinearF[0], grapher::Format("%.2f", f1));
  EXPECT_EQ(t.predictorName[1], "z");
  EXPECT_NE(t.nonlinearP[1], "");
  const std::string text = GamSummaryClipboardText(t);
  std::size_t pairs = 0;
  // The search restarts one character past the last match, so each label is counted once.
  for (std::size_t at = text.find("F(non-linearity)"); at != std::string::npos; at = text.find("F(non-linearity)", at + 1))
    ++pairs;
  EXPECT_EQ(pairs, 2u);
}

TEST_F(AdditiveAndLoessSummary, ValueTextsAtTheirBoundaries) {
  Data d;
  CGamModel model(shell);
  ASSERT_TRUE(Load(model, d.y, d.x));
  ASSERT_TRUE(model.Fit());
  // Each row overwrites fields of one fitted model, so no data is needed that would yield such
  // values. Negative deviances, an F of 0, a p of 1 and an AIC of -1 read as failures. Deviances
  // below 1 get five decimals (0.25 gives 0.25000), the larger ones here two (12.3456 gives
  // 12.35), and a p of 5e-7 is shown as a bound. The leading spaces in the null deviance's failure
  // texts are part of the comparison.
  const struct {
    double nullDeviance, deviance, f, p, aic;
    const char *nullText, *nullDf, *devianceText, *fText, *pText, *aicText;
  } cases[] = {
      {0.5, 12.3456, 0.5, 1, 20000, "0.50000", "29", "12.35", "0.500", "Failed", "2e+04"},
      {-1, -1, 1500, 5e-7, 123.4567, " Failed", " ??", "Failed", "1.5e+03", "< 1.0e-6", "123.457"},
      {12.3456, 0.25, 0, 0.0123, -1, "12.35", "29", "0.25000", "Failed", "0.012300", "Failed"},
  };
  for (const auto& c : cases) {
    model.nullDeviance = c.nullDeviance;
    model.deviance = c.deviance;
    model.f = static_cast<float>(c.f);
    model.fProbability = static_cast<float>(c.p);
    model.aic = c.aic;
    const GamSummaryTexts t = MakeGamSummary(model);
    EXPECT_EQ(t.nullDeviance, c.nullText);
    EXPECT_EQ(t.nullDf, c.nullDf);
    EXPECT_EQ(t.deviance, c.devianceText);
    EXPECT_EQ(t.f, c.fText);
    EXPECT_EQ(t.p, c.pText);
    EXPECT_EQ(t.aic, c.aicText);
  }
  // Comes last because it stays on the model. The F divides by the dispersion, so with 0 its text
  // is left empty.
  model.dispersion = 0;
  EXPECT_EQ(MakeGamSummary(model).nonlinearF[0], "") << "no test without a dispersion";
}

TEST_F(AdditiveAndLoessSummary, LoessTextsAndClipboard) {
  Data d;
  CLoessModel model(shell);
  ASSERT_TRUE(Load(model, d.y, d.x, &d.z));
  ASSERT_TRUE(model.Fit());
  const LoessSummaryTexts t = MakeLoessSummary(model);
  EXPECT_EQ(t.predictors, "x*z");
  EXPECT_EQ(t.distribution, "symmetric");
  EXPECT_EQ(t.span, "0.67");
  EXPECT_EQ(t.degree, "1");
  EXPECT_EQ(t.cases, "30");
  EXPECT_EQ(t.enp, grapher::Format("%.1f", model.Structure().out.enp));
  EXPECT_EQ(t.rse, grapher::Format("%.4f", model.Structure().out.s));
  EXPECT_EQ(LoessSummaryClipboardText(t),
            "Loess Model\t \nResponse\ty\nPredictor(s)\tx*z\nDistribution\tsymmetric\nSpan\t0.67\nDegree\t1\nN\t30\n"
            "ENP\t" + t.enp + "\nRSE\t" + t.rse + "\nR-squared (squared correlation of fit and data)\t" + t.r2 + "\n");
}

// The residual standard error is in the response's units: in small units it keeps its digits.
TEST_F(AdditiveAndLoessSummary, LoessResidualStandardErrorInSmallUnits) {
  Data d;
  std::vector<float> small;
  for (const float y : d.y) small.push_back(y * 1e-6f);
  CLoessModel model(shell);
  ASSERT_TRUE(Load(model, small, d.x));
  ASSERT_TRUE(model.Fit());
  const double s = model.Structure().out.s;
  ASSERT_GT(s, 0);
  // Under 5e-5 four fixed decimals would print 0.0000. The tolerance of 0.5 % below asks for about
  // three significant digits.
  ASSERT_LT(s, 5e-5);
  const std::string rse = MakeLoessSummary(model).rse;
  EXPECT_NEAR(std::stod(rse), s, 0.005 * s) << rse;
}

// A robust fit's residual standard error is R's, whose pseudovalues give the spread of the
// errors that the fit's own residuals understate (reference/loess_summary_reference.R).
TEST_F(AdditiveAndLoessSummary, RobustLoessShowsRsResidualStandardError) {
  std::ifstream file(MODELS_REFERENCE_DIR "/loess_summary_reference.txt");
  ASSERT_TRUE(file);
  std::map<std::string, std::vector<double>> kept;
  // The first word of a line names its numbers. A name the file lacks yields an empty vector
  // through operator[], which the size check catches for loess.
  for (const Line& line : ReadLines(file)) kept[line[0]] = Numbers(line, 1);
  // The equivalent number of parameters, then the residual standard error.
  ASSERT_EQ(kept["loess"].size(), 2u);
  CLoessModel model(shell);
  ASSERT_TRUE(Load(model, Floats(kept["y"]), Floats(kept["x"])));
  ASSERT_TRUE(model.Fit()) << messages.Texts();
  ExpectClose(model.Structure().out.s, kept["loess"][1], 1e-8, "residual standard error");
  const LoessSummaryTexts t = MakeLoessSummary(model);
  EXPECT_EQ(t.distribution, "symmetric");
  EXPECT_EQ(t.enp, grapher::Format("%.1f", kept["loess"][0]));
  EXPECT_EQ(t.rse, grapher::Format("%.4f", kept["loess"][1]));
}

// Spans whose share of the cases is a whole number q take q neighbours, as R's loess does
// (reference/loess_span_reference.R): one fewer changes every statistic in its third digit. The
// summary shows each span as it was given.
TEST_F(AdditiveAndLoessSummary, WholeNeighbourCountsOfTheSpanAreRs) {
  std::ifstream file(MODELS_REFERENCE_DIR "/loess_span_reference.txt");
  ASSERT_TRUE(file);
  ReferenceTable kept = ReadReferenceTable(file, "fit");
  ASSERT_EQ(kept.cases.size(), 6u);
  for (const std::vector<double>& f : kept.cases) {
    // n, span, degree, number of predictors, then the expected ENP, residual standard error and
    // R2.
    ASSERT_EQ(f.size(), 7u);
    const auto n = static_cast<std::ptrdiff_t>(f[0]);
    // The fits share the columns and each takes the first n values, so n must not exceed a
    // column's length.
    const auto first = [&](const char* name) {
      return Floats({kept.data[name].begin(), kept.data[name].begin() + n});
    };
    const std::vector<float> x = first("x"), z = first("z"), y = first("y");
    graph::LoessOptions options;
    options.span = f[1];
    options.degree = static_cast<int>(f[2]);
    options.robust = false;
    // Put in the shell before the model is built from it, as the model itself is given no options.
    shell.defaultLoessOptions = options;
    CLoessModel model(shell);
    const std::string what = grapher::Format("n %d span %g degree %g predictors %g", static_cast<int>(n), f[1], f[2], f[3]);
    ASSERT_TRUE(Load(model, y, x, f[3] == 2 ? &z : nullptr)) << what << messages.Texts();
    ASSERT_TRUE(model.Fit()) << what << messages.Texts();
    ExpectClose(model.Structure().out.enp, f[4], 1e-8, what + " ENP");
    ExpectClose(model.Structure().out.s, f[5], 1e-8, what + " residual standard error");
    // R2 is kept in single precision; held as the share left unexplained, so that an R2 near 0
    // is held to the digits it has rather than to a share of itself.
    ExpectClose(1.0 - model.RSquared(), 1.0 - f[6], 1e-6, what + " R2");
    EXPECT_EQ(MakeLoessSummary(model).span, grapher::Format("%g", f[1])) << what;
  }
}

TEST(LoessSummaryReferenceScript, RerunGivesTheKeptNumbers) {
  // A non-zero status means Rscript could not be run; the test is then skipped rather than failed.
  if (std::system("Rscript --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "R is not installed";
  ExpectRerunMatches("loess_summary_reference");
  ExpectRerunMatches("loess_span_reference");
}

}  // namespace
}  // namespace models::testing
