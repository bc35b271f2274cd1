/*
 * Tests the linear model at two levels. FitIrls is called directly on a hand-built design, where
 * passes, coefficients and variances can be compared with closed forms; CGlmModel is driven
 * through options, Load, Fit and Predict, where refusals and their messages matter as well. A
 * refusal makes Fit return false, leaves the model unfitted and puts the reason into the fixture's
 * messages, which loops clear before each new model. Where linear and additive models share a
 * rule, the test runs both through their common base class.
 */
#include <cmath>

#include "graph/services/ShellServices.h"
#include "models/gam/GamModel.h"
#include "models/glm/GlmSummary.h"
#include "models/numerics/Distributions.h"
#include "models/tests/ModelFixture.h"

namespace models::testing {
namespace {

using Glm = ModelTest;

// Each value is computed from the index and not from the one before, so rounding does not build
// up: Range(8, -3.5, 1) gives -3.5 to 3.5 in steps of 1.
std::vector<float> Range(int n, float from, float step) {
  std::vector<float> v;
  for (int i = 0; i < n; ++i) v.push_back(from + step * i);
  return v;
}

TEST_F(Glm, NormalFamilyIsOrdinaryLeastSquaresInOnePass) {
  const std::vector<double> x{0, 1, 2, 3, 4};
  // The design is laid out column by column: five ones, then the predictor. IrlsInput receives a
  // pointer to it, so the vector must outlive the call.
  const std::vector<double> design{1, 1, 1, 1, 1, 0, 1, 2, 3, 4};
  IrlsInput in;
  in.family = FindGlmFamily(0);
  in.n = 5;
  in.columns = 2;
  in.design = design.data();
  in.y = {1, 3, 2, 5, 4};
  in.a.assign(5, 1.0);
  IrlsResult out;
  graph::ModelDiagnostics notes;
  ASSERT_TRUE(FitIrls(in, out, notes));
  EXPECT_TRUE(notes.Empty());
  EXPECT_EQ(out.passes, 1);
  // By hand: the means are 2 and 3, the sums of products and squares about them 8 and 10, so the
  // slope is 0.8 and the intercept 3 - 1.6. The squared residuals add to 3.6, which over 3 degrees
  // of freedom gives 1.2, and the slope's variance is that over 10.
  EXPECT_NEAR(out.coefficients[0], 1.4, 1e-12);
  EXPECT_NEAR(out.coefficients[1], 0.8, 1e-12);
  EXPECT_NEAR(out.deviance, 3.6, 1e-12);
  EXPECT_NEAR(out.dispersion, 1.2, 1e-12);
  EXPECT_NEAR(out.variances[1], 1.2 / 10, 1e-12);
  EXPECT_EQ(out.residualDf, 3);
}

// The constant column alone: the passes start at the weighted mean, which is the fit, so the
// first pass converges on the deviance of that mean.
TEST_F(Glm, InterceptOnlyPoissonFitIsTheWeightedMeanInOnePass) {
  const std::vector<double> design(6, 1.0);
  IrlsInput in;
  in.family = FindGlmFamily(graph::kFamilyPoisson);
  in.n = 6;
  in.columns = 1;
  in.design = design.data();
  in.y = {0, 3, 1, 7, 2, 5};
  in.a = {1, 2, 1, 1, 0.5, 1};
  in.interceptOnly = true;
  IrlsResult out;
  graph::ModelDiagnostics notes;
  ASSERT_TRUE(FitIrls(in, out, notes));
  // The weights add to 6.5 and the weighted counts to 20, so the mean is about 3.077 and, under
  // the log link, the coefficient is its logarithm.
  double weighted = 0, total = 0;
  for (int i = 0; i < 6; ++i) {
    weighted += in.a[i] * in.y[i];
    total += in.a[i];
  }
  const double mean = weighted / total;
  double deviance = 0;
  // At y = 0 the term y ln(y / mean) is 0 in the limit; computed directly it would be 0 times
  // minus infinity, which is NaN.
  for (int i = 0; i < 6; ++i)
    deviance += 2 * in.a[i] * ((mean - in.y[i]) + (in.y[i] == 0 ? 0 : in.y[i] * std::log(in.y[i] / mean)));
  EXPECT_EQ(out.passes, 1);
  EXPECT_NEAR(out.coefficients[0], std::log(mean), 1e-12);
  EXPECT_NEAR(out.deviance, deviance, 1e-12 * deviance);
}

// The standard errors are those of the coefficients returned: the inverse of the information
// matrix X'WX with the working weights of the means those coefficients give, here in closed form
// for one predictor. Each fit takes several passes, whose last weights lag behind its estimates.
TEST_F(Glm, StandardErrorsAreThoseOfTheFinalEstimates) {
  const struct {
    const char* name;
    int family;
    std::vector<double> y, m;
  } fits[] = {
      {"binomial", graph::kFamilyBinomial, {0, 0, 0, 1, 1, 2, 4, 6, 8, 9, 10, 10}, std::vector<double>(12, 10.0)},
      {"Poisson", graph::kFamilyPoisson, {0, 0, 0, 1, 0, 2, 6, 15, 40, 110, 300, 800}, {}},
  };
  std::vector<double> x, design(12, 1.0);
  for (int i = 0; i < 12; ++i) x.push_back(-1.1 + 0.2 * i);
  design.insert(design.end(), x.begin(), x.end());
  for (const auto& f : fits) {
    IrlsInput in;
    in.family = FindGlmFamily(f.family);
    in.n = 12;
    in.columns = 2;
    in.design = design.data();
    in.y = f.y;
    in.a.assign(12, 1.0);
    in.m = f.m;
    IrlsResult out;
    graph::ModelDiagnostics notes;
    ASSERT_TRUE(FitIrls(in, out, notes)) << f.name;
    EXPECT_GE(out.passes, 3) << f.name;
    ASSERT_FALSE(out.errorsFailed) << f.name;
    double sw = 0, swx = 0, swxx = 0;
    for (int i = 0; i < 12; ++i) {
      const double eta = out.coefficients[0] + out.coefficients[1] * x[i];
      // The binomial weight is m p (1 - p) written in eta: at eta = 0 it is 10 / 4 = 2.5. For
      // Poisson with the log link it is the mean itself.
      const double w = f.family == graph::kFamilyBinomial ? f.m[i] / (2 + std::exp(eta) + std::exp(-eta)) : std::exp(eta);
      sw += w, swx += w * x[i], swxx += w * x[i] * x[i];
    }
    // The inverse of the 2 by 2 matrix (sw, swx; swx, swxx) has swxx / det and sw / det on its
    // diagonal and -swx / det beside it. No dispersion multiplies it for these two families.
    const double det = sw * swxx - swx * swx;
    EXPECT_NEAR(out.variances[0], swxx / det, 1e-6 * swxx / det) << f.name;
    EXPECT_NEAR(out.variances[1], sw / det, 1e-6 * sw / det) << f.name;
    EXPECT_NEAR(out.covariances[1], -swx / det, 1e-6 * std::fabs(swx / det)) << f.name;
  }
}

TEST_F(Glm, DirectFitStatisticsAndPrediction) {
  CGlmModel model(shell);
  model.Options().degree = 2;
  model.Options().family = graph::kFamilyPoisson;
  const std::vector<float> x = Range(12, -2.75f, 0.5f);
  std::vector<float> y;
  // Counts that peak near x = 0, with a repeatable disturbance between 0 and 3. Adding 30 keeps
  // the first argument of fmod positive, at least 9.9 here, as fmod takes that argument's sign and
  // a negative result could give a negative count.
  for (float v : x) y.push_back(std::round(std::exp(2 - v * v / 2) + std::fmod(v * 7.3f + 30, 3.0f)));
  ASSERT_TRUE(Load(model, y, x));
  ASSERT_TRUE(model.Fit()) << messages.Texts() << Log();
  EXPECT_EQ(model.modelDf, 3);
  EXPECT_EQ(model.residualDf, 9);
  EXPECT_EQ(model.termNames, (std::vector<std::string>{"(Intercept)", "x", "(x)^2"}));
  EXPECT_GT(model.nullDeviance, model.deviance);
  // The F ratio shares the drop in deviance over the two terms beyond the intercept; the AIC
  // charges 2 for each of the three parameters, times the dispersion.
  EXPECT_NEAR(model.f, ((model.nullDeviance - model.deviance) / 2) / model.dispersion, 1e-3 * model.f);
  EXPECT_NEAR(model.fProbability, FTestProbability(model.f, 2, 9), 1e-6);
  EXPECT_NEAR(model.aic, model.deviance + 6 * model.dispersion, 1e-9);
  EXPECT_LT(model.coefficients[2], 0);
  EXPECT_NE(model.covariance23, 0);
  std::vector<float> at;
  ASSERT_TRUE(model.Predict(at, {0.0f, 1.0f}, nullptr));
  // Predictions are on the response scale. At x = 0 the intercept alone counts, at x = 1 each
  // design column is 1, so the coefficients simply add up before exp undoes the log link.
  EXPECT_NEAR(at[0], std::exp(model.coefficients[0]), 1e-4 * at[0]);
  EXPECT_NEAR(at[1], std::exp(model.coefficients[0] + model.coefficients[1] + model.coefficients[2]), 1e-4 * at[1]);
  float lo, hi, mean;
  ASSERT_TRUE(model.GetFittedRange(lo, hi, mean));
  EXPECT_LE(lo, mean);
  EXPECT_EQ(model.GetDescription(), "GLM curve for y");
}

TEST_F(Glm, StartRefusalsAndReplacedTotals) {
  const std::vector<float> x{1, 2, 3, 4};
  {
    CGlmModel model(shell);
    model.Options().family = graph::kFamilyPoisson;
    ASSERT_TRUE(Load(model, {1, -2, 3, 4}, x));
    EXPECT_FALSE(model.Fit());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].helpId, 566);
    EXPECT_EQ(messages.shown[0].text, "Estimating GLM:\r\ncase 2 has response value -2.000000");
  }
  // A total of 0 becomes 1 trial. That suits a response of 0, but 2 successes out of 1 trial are
  // impossible and the fit is refused.
  for (float response : {0.0f, 2.0f}) {
    messages.shown.clear();
    graph::StubShell().log.clear();
    CGlmModel model(shell);
    ASSERT_TRUE(Load(model, {response, 1, 2, 3}, x));
    ASSERT_TRUE(model.SetBinomialTotals({0, 4, 4, 4}));
    EXPECT_EQ(model.Options().family, graph::kFamilyBinomial);
    // The replacement waits for Fit: setting the totals switches the family to binomial but does
    // not log this line yet.
    EXPECT_TRUE(Log().find("bIEBinomNew: No trials in case 1, replaced with 1!\r\n") == std::string::npos);
    const bool fitted = model.Fit();
    EXPECT_NE(Log().find("bIEBinomNew: No trials in case 1, replaced with 1!\r\n"), std::string::npos);
    if (response == 0) {
      EXPECT_TRUE(fitted);
    } else {
      EXPECT_FALSE(fitted);
      ASSERT_FALSE(messages.shown.empty());
      EXPECT_EQ(messages.shown[0].helpId, 565);
      EXPECT_EQ(messages.shown[0].text, "Estimating GLM:\r\ncase 1 has 2.000000 successes for 1.000000 trials");
    }
  }
}

TEST_F(Glm, BinomialCountsBecomeProportionsWeightedByTotals) {
  CGlmModel model(shell);
  const std::vector<float> x = Range(11, 0, 1);
  const std::vector<float> y{0, 1, 1, 2, 4, 5, 6, 8, 9, 9, 10};
  ASSERT_TRUE(Load(model, y, x));
  model.SetFixedBinomialTotal(10);
  ASSERT_TRUE(model.Fit());
  EXPECT_NEAR(model.fitted[5], 0.5, 0.1);  // proportions, not counts
  // The null model sees the same proportions and weights: its deviance is the binomial one of
  // the pooled proportion.
  const double pooled = 55.0 / 110;
  double nullDeviance = 0;
  // The counts add to 55 of 110 trials, so the pooled proportion is 0.5. The first case has p = 0
  // and the last p = 1; the term that vanishes there is left out, since its logarithm would be
  // infinite.
  for (float count : y) {
    const double p = count / 10.0;
    nullDeviance += 2 * 10 * ((p > 0 ? p * std::log(p / pooled) : 0) + (p < 1 ? (1 - p) * std::log((1 - p) / (1 - pooled)) : 0));
  }
  EXPECT_NEAR(model.nullDeviance, nullDeviance, 1e-6 * nullDeviance);
}

TEST_F(Glm, SeparatedBinomialStopsAtTheCapAndIsRefused) {
  CGlmModel model(shell);
  model.Options().family = graph::kFamilyBinomial;
  model.Options().binomialTotalMode = graph::kBinarize;
  // Binarised, 5 counts as 1: the four negative x are absences and the four positive ones
  // presences, so a step at 0 fits them perfectly.
  ASSERT_TRUE(Load(model, {0, 0, 0, 0, 5, 5, 5, 5}, Range(8, -3.5f, 1)));
  // Its estimates grow without end: refused, saying that they do not exist and after how many
  // passes they still grew.
  EXPECT_FALSE(model.Fit());
  EXPECT_FALSE(model.IsFitted());
  EXPECT_NE(Log().find("Separated data in GLM estimation: y ~ x: the estimates do not exist!\r\n"), std::string::npos);
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_NE(messages.shown.back().text.find("The estimates do not exist: the data are separated, so fitted "
                                            "probabilities go to 0 or 1 and the coefficients still grew at pass 25!"),
            std::string::npos)
      << messages.shown.back().text;
  // Every pass clamps the linear predictor at the extreme cases: one line says how often.
  for (const char* clamp : {"gInvBinom(p): too small p=", "gInvBinom(p): too big p="}) {
    const std::string log = Log();
    const auto first = log.find(clamp);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(clamp, first + 1), std::string::npos) << log;
    EXPECT_NE(log.find(" times in this fit)\r\n", first), std::string::npos) << log;
  }
}

// Gamma amounts with the log link whose passes close in by about 0.95 each: not settled at the
// cap of 100 passes (R's glm needs 213 iterations at its own tolerance), so refused, saying what
// that means.
TEST_F(Glm, AGammaLogFitStillClosingInAtTheCapIsRefusedSayingSo) {
  CGlmModel model(shell);
  model.Options().family = graph::kFamilyGammaLog;
  model.Options().degree = 1;
  // The smallest amounts are tiny but positive, so the gamma family accepts them and the refusal
  // comes from the pass limit alone.
  const std::vector<float> y{0.0009765625f, 0.1728516f, 0.0009765625f, 0.0009765625f, 0.0009765625f, 0.005859375f,
                             0.01171875f,   1.631836f,  0.0009765625f, 0.06738281f,   0.0009765625f, 120.7334f,
                             0.009765625f,  30.3584f,   0.0009765625f, 0.8652344f,    0.02441406f,   0.4130859f,
                             12.71191f,     0.02832031f, 0.0009765625f};
  ASSERT_TRUE(Load(model, y, Range(21, 1, 1)));
  EXPECT_FALSE(model.Fit());
  EXPECT_FALSE(model.IsFitted());
  EXPECT_NE(Log().find("Convergence not obtained in GLM estimation: y ~ x!\r\n"), std::string::npos) << Log();
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_NE(messages.shown.back().text.find("The fit did not converge in 100 passes: its estimates were still "
                                            "changing at the last pass, closing in too slowly or not at all!"),
            std::string::npos)
      << messages.shown.back().text;
}

TEST_F(Glm, AFitThatSettlesWorseThanItsNullModelIsRefused) {
  // Gamma with log link: the passes overshoot and settle where the deviance stops changing, far
  // above the null model's (R's glm gives up on these data: "step size truncated due to
  // divergence"). No curve is drawn from such a fit, and the message says why.
  CGlmModel model(shell);
  model.Options().family = graph::kFamilyGammaLog;
  model.Options().degree = 1;
  ASSERT_TRUE(Load(model, {2.01f, 27.01f, 12.01f, 40.01f, 13.01f, 56.01f, 9.01f, 20.01f, 0.01f}, {6, 4, 2, 9, 2, 1, 3, 4, 6}));
  EXPECT_FALSE(model.Fit());
  EXPECT_FALSE(model.IsFitted());
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_NE(messages.shown.back().text.find("The model's deviance (595.3) exceeds the null deviance (19.1322)!"),
            std::string::npos)
      << messages.shown.back().text;
}

TEST_F(Glm, OnlyCasesOfZeroPriorWeightLeaveTheResidualDegreesOfFreedom) {
  // R: glm(y ~ x, weights = c(1, 1, 0, 1, 1, 1)) has 3 residual degrees of freedom, 4 null.
  CGlmModel model(shell);
  // Case 3, with the outlying response 20, has weight 0 and is not counted: five cases less two
  // parameters leave 3, less the intercept alone 4.
  const std::vector<float> weights{1, 1, 0, 1, 1, 1};
  ASSERT_TRUE(Load(model, {1, 3, 20, 2, 5, 4}, Range(6, 0, 1), nullptr, &weights));
  ASSERT_TRUE(model.Fit());
  EXPECT_EQ(model.residualDf, 3);
  EXPECT_NEAR(model.fProbability, FTestProbability(model.f, 1, 3), 1e-6);
  const GlmSummaryTexts texts = MakeGlmSummary(model);
  EXPECT_EQ(texts.nullDf, "4");
  EXPECT_EQ(texts.residualDf, "3");
}

TEST_F(Glm, BinomialTotalsThatDoNotMatchTheCasesAreRefused) {
  for (const bool additive : {false, true}) {
    messages.shown.clear();
    std::unique_ptr<CGlmOrGamModel> model;
    if (additive)
      model = std::make_unique<CGamModel>(shell);
    else
      model = std::make_unique<CGlmModel>(shell);
    ASSERT_TRUE(Load(*model, {0, 1, 2, 3, 2, 1}, Range(6, 0, 1)));
    model->SetBinomialTotals({5, 5, 5});
    EXPECT_FALSE(model->Fit());
    ASSERT_EQ(messages.shown.size(), 1u) << additive;
    EXPECT_EQ(messages.shown[0].helpId, 564);
    EXPECT_EQ(messages.shown[0].text, "Cannot fit regression model: 3 binomial totals given for 6 cases!");
    EXPECT_FALSE(model->IsFitted());
  }
}

TEST_F(Glm, CollinearQuadraticLeavesOneParameterInestimable) {
  CGlmModel model(shell);
  model.Options().degree = 2;
  // With x only 1 or 2, x^2 equals 3x - 2 in each case, so the quadratic column adds nothing to
  // the constant and x. One parameter drops out, leaving 2 for the model and 6 - 2 = 4 for the
  // residuals.
  ASSERT_TRUE(Load(model, {1, 2, 1.5f, 3, 2.5f, 3.5f}, {1, 1, 1, 2, 2, 2}));
  ASSERT_TRUE(model.Fit());
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown[0].helpId, 562);
  EXPECT_EQ(messages.shown[0].text, "1 regression parameter(s) cannot be\r\n estimated because of collinearities");
  EXPECT_EQ(model.modelDf, 2);
  EXPECT_EQ(model.residualDf, 4);
  // A parameter that cannot be estimated is held at 0 with variance 0, which differs from the -1
  // that variances get when no residual degrees of freedom are left.
  EXPECT_EQ(model.coefficients[2], 0);
  EXPECT_EQ(model.variances[2], 0);
  EXPECT_NEAR(model.coefficients[0] + model.coefficients[1], 1.5, 1e-6);  // the mean at x = 1
  EXPECT_GT(model.variances[1], 0);
}

TEST_F(Glm, NoResidualDegreesOfFreedomLeaveStatisticsUnavailable) {
  CGlmModel model(shell);
  model.Options().degree = 2;
  // Three cases for three parameters: a warning only, and the model is still fitted.
  ASSERT_TRUE(Load(model, {1, 4, 2}, {1, 2, 3}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].helpId, 563);
  ASSERT_TRUE(model.Fit());
  // Three parameters pass through three points, so nothing is left to estimate the dispersion
  // from. -1 marks dispersion, AIC and variances as unavailable, while F gets the neutral pair of
  // 0 and probability 1.
  EXPECT_EQ(model.residualDf, 0);
  EXPECT_EQ(model.dispersion, -1);
  EXPECT_EQ(model.f, 0);
  EXPECT_EQ(model.fProbability, 1);
  EXPECT_EQ(model.aic, -1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(model.variances[i], -1);
}

TEST_F(Glm, TwoPredictorSurfaceWithInteraction) {
  CGlmModel model(shell);
  model.Options().degree = 2;
  model.Options().interaction = true;
  std::vector<float> x, z, y;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      x.push_back(i - 2.0f);
      z.push_back(j * 0.5f);
      // back() reads the point just pushed, so y belongs to the same x and z. The disturbance
      // takes values from 0 to 0.4 in steps of 0.1, small enough to leave the interaction near its
      // 0.5.
      y.push_back(1 + 2 * x.back() - z.back() + 0.5f * x.back() * z.back() + 0.1f * ((i * 3 + j * 7) % 5));
    }
  ASSERT_TRUE(Load(model, y, x, &z));
  ASSERT_TRUE(model.Fit());
  EXPECT_EQ(model.termNames, (std::vector<std::string>{"(Intercept)", "x", "z", "(x)^2", "(z)^2", "'x':'z'"}));
  EXPECT_NEAR(model.coefficients[5], 0.5, 0.05);
  std::vector<float> at;
  const std::vector<float> zAt{1.0f};
  ASSERT_TRUE(model.Predict(at, {1.0f}, &zAt));
  double sum = 0;
  for (int j = 0; j < 6; ++j) sum += model.coefficients[j];  // every column is 1 at (1, 1)
  EXPECT_NEAR(at[0], sum, 1e-5);
  EXPECT_EQ(model.GetDescription(), "GLM surface for y");
}


// The gamma families' deviance takes ln y: a response that is not positive is refused, naming the
// case, by the linear and the additive model alike, in any units; nothing is left fitted.
TEST_F(Glm, GammaFamiliesRefuseResponsesThatAreNotPositive) {
  const std::vector<float> x = Range(12, 1, 1);
  for (const int family : {graph::kFamilyGammaInverse, graph::kFamilyGammaLog}) {
    for (const bool additive : {false, true}) {
      // Scaled by 1e-12, -3e-13 becomes -3e-25, which single precision still holds, so the value
      // stays negative in each unit and a check against a fixed small threshold would not do.
      for (const float bad : {0.0f, -3e-13f}) {
        for (const double units : {1.0, 1e-12, 1e12}) {
          messages.shown.clear();
          std::vector<float> y;
          for (int i = 0; i < 12; ++i) y.push_back(static_cast<float>((2 + std::sin(i * 1.7)) * units));
          // Index 4 is reported as case 5, since messages count cases from 1.
          y[4] = static_cast<float>(bad * units);
          CGlmModel glm(shell);
          CGamModel gam(shell);
          // The cast gives both arms the base type, so model refers to the glm or gam above and no
          // copy is made; the family is then set through the options common to both.
          CGlmOrGamModel& model = additive ? static_cast<CGlmOrGamModel&>(gam) : glm;
          model.CommonOptions().family = family;
          glm.Options().degree = 2;
          const std::string name = std::to_string(family) + (additive ? " GAM " : " GLM ") + std::to_string(bad) +
                                   " in units " + std::to_string(units);
          ASSERT_TRUE(Load(model, y, x)) << name;
          EXPECT_FALSE(model.Fit()) << name;
          EXPECT_FALSE(model.IsFitted()) << name;
          ASSERT_FALSE(messages.shown.empty()) << name;
          EXPECT_EQ(messages.shown[0].helpId, 567) << name;
          EXPECT_EQ(messages.shown[0].text.find("Estimating GLM:\r\ncase 5 has response value "), 0u) << name;
          EXPECT_NE(messages.shown[0].text.find("the Gamma family takes only positive values"), std::string::npos)
              << name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace models::testing
