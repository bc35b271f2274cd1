#include <cmath>
#include <vector>

#include "models/glm/GlmSummary.h"
#include "models/SummaryText.h"
#include "models/tests/ModelFixture.h"
#include "project/numeric/FormatText.h"

namespace models::testing {
namespace {

using Summary = ModelTest;

TEST_F(Summary, StatisticFormats) {
  CGlmModel model(shell);
  ASSERT_TRUE(Load(model, {1, 3, 2, 5}, {1, 2, 3, 4}));
  ASSERT_TRUE(model.Fit());
  struct Case {
    float f, p;
    double aic, deviance;
    const char *fText, *pText, *aicText, *devianceText;
  };
  const Case cases[] = {
      {1500, 1e-7f, 12.5, 0.25, "1.5e+03", "< 1.0e-6", "12.500", "0.25000"},
      {0.5f, 0.5f, 20000, 12.345, "0.500", "0.500000", "2e+04", "12.35"},
      {0, 1, -1, -1, "Failed", "Failed", "Failed", "Failed"},
      // A response in small units has a small deviance: its digits show.
      {0.5f, 0.5f, 12.5, 2.345e-7, "0.500", "0.500000", "12.500", "0.000000234"},
  };
  for (const Case& c : cases) {
    model.f = c.f;
    model.fProbability = c.p;
    model.aic = c.aic;
    model.deviance = c.deviance;
    const GlmSummaryTexts t = MakeGlmSummary(model);
    EXPECT_EQ(t.f, c.fText);
    EXPECT_EQ(t.p, c.pText);
    EXPECT_EQ(t.aic, c.aicText);
    EXPECT_EQ(t.deviance, c.devianceText);
    EXPECT_EQ(t.residualDf, c.deviance < 0 ? "??" : "2");
  }
  EXPECT_EQ(MakeGlmSummary(model).optimum, "N.A.");
  EXPECT_EQ(MakeGlmSummary(model).distribution, "Normal");
}

TEST_F(Summary, UnimodalPoissonCurve) {
  CGlmModel model(shell);
  model.Options().family = graph::kFamilyPoisson;
  model.Options().degree = 2;
  ASSERT_TRUE(Load(model, {0, 1, 3, 6, 9, 7, 4, 2, 1, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_TRUE(model.Fit());
  const GlmSummaryTexts t = MakeGlmSummary(model);
  const double b1 = model.coefficients[1], b2 = model.coefficients[2];
  EXPECT_EQ(t.optimum, grapher::Format("%.2f", -b1 / (2 * b2)));
  EXPECT_EQ(t.tolerance, grapher::Format("%.2f", 1 / std::sqrt(-2 * b2)));
  EXPECT_EQ(t.distribution + "/" + t.link, "Poisson/Log");
  EXPECT_EQ(t.optimumInterval.rfind(" (", 0), 0u);
  EXPECT_FALSE(t.maximum.empty());
  EXPECT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[2].term, "(x)^2");

  // A curve opening upwards has no optimum.
  model.coefficients[2] = 0.5;
  EXPECT_EQ(MakeGlmSummary(model).optimum, "Can't estim.");
  EXPECT_EQ(MakeGlmSummary(model).optimumSe, "");
  // A coefficient without variance has no T value.
  model.variances[1] = 0;
  EXPECT_EQ(MakeGlmSummary(model).rows[1].se, "    0");
  EXPECT_EQ(MakeGlmSummary(model).rows[1].t, "??");
}

// A species along a predictor of 134 to 827 metres whose counts follow the curve R's glm fits to
// such a species (optimum 183.9, tolerance 269.9, peak 12.86): counts equal to the curve make it
// the exact fit. In metres the quadratic coefficient is about -7e-6 and its variance about 4e-12;
// the curve has one optimum whichever the unit, here metres and kilometres.
TEST_F(Summary, TheOptimumDoesNotDependOnThePredictorsUnit) {
  const double optimum = 183.9, tolerance = 269.9, peak = 12.86;
  const double b2 = -1 / (2 * tolerance * tolerance), b1 = -2 * b2 * optimum;
  const double b0 = std::log(peak) + b2 * optimum * optimum;
  std::vector<float> metres, counts;
  for (int i = 0; i < 30; ++i) {
    const double x = 134 + i * (827.0 - 134) / 29;
    metres.push_back(static_cast<float>(x));
    counts.push_back(static_cast<float>(std::exp(b0 + b1 * x + b2 * x * x)));
  }
  struct Unit {
    const char* name;
    double metres;  // one unit in metres
    const char *optimum, *tolerance;
  };
  // In units of 1000 km the optimum is 0.0001839: three decimals would show it as 0.000.
  for (const Unit& unit : {Unit{"m", 1, "183.90", "269.90"}, Unit{"km", 1000, "0.184", "0.270"},
                           Unit{"1000 km", 1e6, "0.000184", "0.000270"}}) {
    SCOPED_TRACE(unit.name);
    std::vector<float> x;
    for (const float m : metres) x.push_back(static_cast<float>(m / unit.metres));
    CGlmModel model(shell);
    model.Options().family = graph::kFamilyPoisson;
    model.Options().degree = 2;
    ASSERT_TRUE(Load(model, counts, x));
    ASSERT_TRUE(model.Fit());
    const GlmSummaryTexts t = MakeGlmSummary(model);
    EXPECT_EQ(t.optimum, unit.optimum);
    EXPECT_EQ(t.tolerance, unit.tolerance);
    EXPECT_EQ(t.maximum, "12.86");
    EXPECT_NE(t.optimumSe, "");
    EXPECT_EQ(t.optimumInterval.rfind(" (", 0), 0u) << t.optimumInterval;
    EXPECT_EQ(t.optimumInterval.find(" (0.000,"), std::string::npos) << t.optimumInterval;
    EXPECT_NE(t.optimumSe, "??");
  }
}

TEST_F(Summary, ClipboardText) {
  CGlmModel model(shell);
  std::vector<float> z{2, 1, 4, 3, 6, 5};
  model.Options().interaction = true;
  ASSERT_TRUE(Load(model, {1, 3, 2, 5, 4, 6}, {1, 2, 3, 4, 5, 6}, &z));
  ASSERT_TRUE(model.Fit());
  const std::string text = GlmSummaryClipboardText(MakeGlmSummary(model));
  EXPECT_EQ(text.rfind("Generalized Linear Model\t \nResponse\ty\nPredictor(s)\tx*z\nDistribution\tNormal\n", 0), 0u);
  EXPECT_NE(text.find("\nOptimum\tN.A.\nSE(Optimum)\t\n"), std::string::npos);
  EXPECT_NE(text.find("\nModel term\tCoefficient value\tSE\tT value\n(Intercept)\t"), std::string::npos);
  // Not the log-likelihood AIC: its line names the formula of the value it holds.
  EXPECT_NE(text.find("\nAIC (deviance + 2 x DF x dispersion)\t" +
                      AicText(model.deviance + 2 * model.modelDf * model.dispersion) + "\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace models::testing
