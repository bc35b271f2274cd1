/*
 * Fits additive models of one or two predictors to small deterministic data and checks the
 * numbers, messages and stored bytes that result. Load hands over response and predictors and may
 * refuse them, Fit estimates or refuses, and Predict works by refitting with the new points added.
 * The models of one test share the fixture's shell and message list, so the list is cleared before
 * a later model's messages are counted. No random numbers enter, so a clone or a reloaded copy can
 * be held to exact equality.
 */
#include <cmath>
#include <cstring>

#include "graph/objects/GraphClasses.h"
#include "models/gam/GamModel.h"
#include "models/tests/ModelFixture.h"
#include "project/archive/Archive.h"

namespace models::testing {
namespace {

using Gam = ModelTest;

// 40 cases of a hump along x with a little deterministic scatter.
struct Hump {
  // x runs 0, 0.25, ... 9.75 and the hump peaks at 5, which is case 20. As 7 and 40 share no
  // factor, z holds the same 40 values as x in another order, so it has distinct values enough for
  // a smooth of its own.
  Hump() {
    for (int i = 0; i < 40; ++i) {
      const float v = static_cast<float>(i) / 4;
      x.push_back(v);
      z.push_back(static_cast<float>((i * 7) % 40) / 4);
      y.push_back(static_cast<float>(3 * std::exp(-(v - 5) * (v - 5) / 6) + 0.2 * std::sin(i * 2.1)));
    }
  }
  std::vector<float> x, z, y;
};

// The list climbs in whole steps from 1 and ends with the requested value when that lies well
// above the last whole one: 3.5 gives 1, 2, 3, 3.5, while 2.05 stops at 2, sparing a fit that
// hardly differs.
TEST(GamCandidates, DegreesOfFreedomTried) {
  const struct {
    double df;
    std::vector<double> list;
  } cases[] = {{3.5, {1, 2, 3, 3.5}}, {2, {1, 2}}, {2.05, {1, 2}}, {6, {1, 2, 3, 4, 5, 6}}, {1, {1}}, {1.5, {1, 1.5}}};
  for (const auto& c : cases) EXPECT_EQ(CandidateDf(c.df), c.list) << c.df;
  // Option values arrive as single precision.
  EXPECT_EQ(CandidateDf(2.05f), (std::vector<double>{1, 2}));
}

// Load itself refuses the data, before any Fit, and it counts distinct values, not cases: six
// cases over the values 1, 2, 3 fail, six over 1 to 4 pass though two values repeat.
TEST_F(Gam, PredictorsNeedFourDistinctValues) {
  CGamModel three(shell);
  EXPECT_FALSE(Load(three, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 1, 2, 3}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Predictor does not have sufficient number\r\n of distinct values!");
  EXPECT_EQ(messages.shown[0].helpId, 546);
  CGamModel four(shell);
  EXPECT_TRUE(Load(four, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 1, 2}));

  // Both predictors are checked.
  messages.shown.clear();
  CGamModel surface(shell);
  const std::vector<float> z{1, 1, 2, 2, 1, 1};
  EXPECT_FALSE(Load(surface, {1, 2, 3, 4, 5, 6}, {1, 1, 1, 2, 2, 2}, &z));
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].text, "First predictor does not have sufficient number\r\n of distinct values!");
  EXPECT_EQ(messages.shown[1].helpId, 547);
}

// The warning starts where cases equal parameters: six cases for six parameters warn, seven do
// not. Load returns true either way, so its result does not tell whether a message was shown.
TEST_F(Gam, FewerCasesThanParametersWarnButAreFitted) {
  // Set before the model is built, as the model starts from the shell's default options.
  shell.defaultGamOptions.df1 = 5;
  CGamModel model(shell);  // six parameters: intercept and a smooth of five degrees of freedom
  ASSERT_TRUE(Load(model, {1, 3, 2, 5, 4, 6}, {1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Insufficient number of observations for model estimation!");
  EXPECT_EQ(messages.shown[0].helpId, 563);
  messages.shown.clear();
  CGamModel enough(shell);
  ASSERT_TRUE(Load(enough, {1, 3, 2, 5, 4, 6, 5}, {1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Gam, OneDegreeOfFreedomIsTheLeastSquaresLine) {
  Hump d;
  CGamModel model(shell);
  model.Options().df1 = 1;
  ASSERT_TRUE(Load(model, d.y, d.x));
  ASSERT_TRUE(model.Fit());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int i = 0; i < 40; ++i) {
    sx += d.x[i];
    sy += d.y[i];
    sxx += d.x[i] * d.x[i];
    sxy += d.x[i] * d.y[i];
  }
  // The normal equations for n = 40 give the line the smooth must reduce to. The tolerances below
  // allow for a smoother whose penalty is searched for, not a line solved directly.
  const double slope = (40 * sxy - sx * sy) / (40 * sxx - sx * sx), intercept = (sy - slope * sx) / 40;
  double rss = 0;
  for (int i = 0; i < 40; ++i) {
    const double line = intercept + slope * d.x[i];
    EXPECT_NEAR(model.fitted[i], line, 2e-3) << i;
    rss += (d.y[i] - line) * (d.y[i] - line);
  }
  EXPECT_NEAR(model.deviance, rss, 1e-3 * rss);
  EXPECT_NEAR(model.modelDf, 2, 0.02);
  EXPECT_EQ(model.termNames, (std::vector<std::string>{"(Intercept)", "s(x, 1.0)"}));
  EXPECT_EQ(model.GetParameterCount(), 2);
}

TEST_F(Gam, SmoothFitFollowsTheHumpAndPredictsByRefitting) {
  Hump d;
  CGamModel model(shell);
  model.Options().df1 = 4;
  ASSERT_TRUE(Load(model, d.y, d.x));
  ASSERT_TRUE(model.Fit());
  EXPECT_NEAR(model.modelDf, 5, 0.1);
  EXPECT_NEAR(model.residualDf, 35, 0.1);
  EXPECT_LT(model.deviance, 0.5 * model.nullDeviance);
  EXPECT_GT(model.f, 10);
  EXPECT_LT(model.fProbability, 1e-6);
  EXPECT_NEAR(model.aic, model.deviance + 2 * model.modelDf * model.dispersion, 1e-9);
  EXPECT_GT(model.nonlinear[0], 0);
  EXPECT_EQ(model.nonlinear[1], 0);
  // The hump's top is near 5.
  EXPECT_GT(model.fitted[20], model.fitted[0] + 2);
  EXPECT_GT(model.fitted[20], model.fitted[39] + 2);

  // New points at existing values do not change the unique values: the refit repeats the fit.
  std::vector<float> out;
  ASSERT_TRUE(model.Predict(out, {d.x[3], d.x[20], d.x[33]}, nullptr));
  ASSERT_EQ(out.size(), 3u);
  EXPECT_NEAR(out[0], model.fitted[3], 1e-4);
  EXPECT_NEAR(out[1], model.fitted[20], 1e-4);
  EXPECT_NEAR(out[2], model.fitted[33], 1e-4);
  // Between two cases the curve passes between their fitted values.
  ASSERT_TRUE(model.Predict(out, {5.1f}, nullptr));
  // 5.1 lies 0.4 of the way from case 20 at 5 to case 21 at 5.25, hence the weights 0.6 and 0.4;
  // the tolerance covers the curve's bend and the extra knot.
  EXPECT_NEAR(out[0], 0.6 * model.fitted[20] + 0.4 * model.fitted[21], 0.02);
  // Predictions leave the stored fit alone; nothing asked, nothing given.
  EXPECT_NEAR(model.residualDf, 35, 0.1);
  // out still holds the value from the call before, so an empty result shows that Predict replaces
  // the contents.
  ASSERT_TRUE(model.Predict(out, {}, nullptr));
  EXPECT_TRUE(out.empty());
}

TEST_F(Gam, PoissonAndBinarisedBinomialFits) {
  Hump d;
  std::vector<float> counts, presence, binary;
  for (int i = 0; i < 40; ++i) {
    counts.push_back(std::round(2 * d.y[i] + 1));
    // Some cases inside the hump are absences and some outside it presences, so no cut along x
    // separates the two and the fit can settle. The 0.0000005 is below the 1e-6 up to which a
    // value counts as 0, while 2 and 3 both count as 1.
    presence.push_back(d.y[i] > 1.5f ? (i % 3 == 0 ? 0.0000005f : 2.0f) : (i % 5 == 0 ? 3.0f : 0.0f));
    binary.push_back(std::fabs(presence.back()) <= 1e-6 ? 0.0f : 1.0f);
  }
  CGamModel poisson(shell);
  poisson.Options().family = graph::kFamilyPoisson;
  poisson.Options().df1 = 3;
  ASSERT_TRUE(Load(poisson, counts, d.x));
  ASSERT_TRUE(poisson.Fit());
  EXPECT_LT(poisson.deviance, poisson.nullDeviance);
  EXPECT_NEAR(poisson.modelDf, 4, 0.1);
  for (float v : poisson.fitted) EXPECT_GT(v, 0);

  // Presence coded any way other than 0 counts as 1.
  CGamModel coded(shell), plain(shell);
  for (CGamModel* m : {&coded, &plain}) {
    m->Options().family = graph::kFamilyBinomial;
    m->Options().binomialTotalMode = graph::kBinarize;
    m->Options().df1 = 3;
  }
  ASSERT_TRUE(Load(coded, presence, d.x));
  ASSERT_TRUE(coded.Fit());
  ASSERT_TRUE(Load(plain, binary, d.x));
  ASSERT_TRUE(plain.Fit());
  EXPECT_EQ(coded.fitted, plain.fitted);
  EXPECT_DOUBLE_EQ(coded.deviance, plain.deviance);
  for (float v : coded.fitted) EXPECT_TRUE(v > 0 && v < 1);
  // Appended points carry the mean response and total at weight zero; the new value 0.3 is a
  // knot of its own, which moves the refit a little.
  std::vector<float> out;
  ASSERT_TRUE(coded.Predict(out, {d.x[20], 0.3f}, nullptr));
  EXPECT_NEAR(out[0], coded.fitted[20], 1e-3);
  EXPECT_TRUE(out[1] > 0 && out[1] < 1);
}

// Presences all above absences: the smooth steepens with every scoring pass and never settles,
// so the fit is refused at the cap, saying so.
TEST_F(Gam, SeparatedPresencesAreRefusedAtTheCap) {
  CGamModel model(shell);
  model.Options().family = graph::kFamilyBinomial;
  model.Options().binomialTotalMode = graph::kBinarize;
  model.Options().df1 = 2;
  ASSERT_TRUE(Load(model, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_FALSE(model.Fit());
  EXPECT_FALSE(model.IsFitted());
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_NE(messages.shown.back().text.find("y~s(x,2.0) did not converge in 25 passes!"), std::string::npos)
      << messages.shown.back().text;
}

TEST_F(Gam, AicSelectionOrderReportAndRefit) {
  Hump d;
  CGamModel model(shell);
  model.Options().df1 = 2;
  model.Options().df2 = 2;
  model.Options().selection = true;
  shell.showModelSummary = true;
  ASSERT_TRUE(Load(model, d.y, d.x, &d.z));
  ASSERT_TRUE(model.Fit());
  ASSERT_EQ(shell.reports.size(), 1u);
  const std::string& report = shell.reports[0];
  // Two candidates per predictor make four models, listed with the second predictor's degrees of
  // freedom changing fastest. npos is the largest size_t, so once p22 is known to be found the
  // rising chain below also proves that the other three were.
  const std::size_t p11 = report.find("s(X1,1)+s(X2,1)"), p12 = report.find("s(X1,1)+s(X2,2)"),
                    p21 = report.find("s(X1,2)+s(X2,1)"), p22 = report.find("s(X1,2)+s(X2,2)");
  ASSERT_NE(p22, std::string::npos) << report;
  EXPECT_LT(p11, p12);
  EXPECT_LT(p12, p21);
  EXPECT_LT(p21, p22);
  EXPECT_EQ(report.rfind("AIC-BASED MODEL SELECTION\r\nResponse: y\r\nPredictors: x + z\r\n"
                         "Selected model is marked by asterisk\r\nAIC = deviance + 2 x DF x dispersion\r\n",
                         0),
            0u);
  // The hump needs the curved first term; z is noise.
  EXPECT_NE(report.find("* s(X1,2)+s(X2,1)"), std::string::npos) << report;
  // The choice is written back into the options and selection is switched off, so the options now
  // describe the chosen model. Its degrees of freedom are 1 + 2 + 1 = 4.
  EXPECT_FALSE(model.Options().selection);
  EXPECT_EQ(model.Options().df1, 2);
  EXPECT_EQ(model.Options().df2, 1);
  EXPECT_NEAR(model.modelDf, 4, 0.1);
  EXPECT_EQ(model.termNames[2], "s(z, 1.0)");
}

TEST_F(Gam, SelectionRefusesModelsNoBetterThanTheMean) {
  // A response unrelated to x.
  std::vector<float> x, y;
  for (int i = 0; i < 30; ++i) {
    x.push_back(static_cast<float>(i));
    y.push_back(static_cast<float>((i * 13) % 7) + 0.5f * static_cast<float>((i * 5) % 3));
  }
  CGamModel model(shell);
  model.Options().df1 = 3;
  model.Options().selection = true;
  ASSERT_TRUE(Load(model, y, x));
  EXPECT_FALSE(model.Fit());
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().text,
            "Response: y\r\n No candidate Additive Model had AIC value\r\n lower than the null model!");
  EXPECT_EQ(messages.shown.back().helpId, 551);
  EXPECT_NE(Log().find("lower than the null model!\r\n"), std::string::npos);
  // A failed search leaves selection on and the model unfitted, unlike a successful one, which
  // switches it off.
  EXPECT_FALSE(model.IsFitted());
  EXPECT_TRUE(model.Options().selection);
}

TEST_F(Gam, StoredSurfaceReloadsWithEqualPredictionsAndDamageIsRefused) {
  Hump d;
  CGamModel model(shell);
  model.Options().df1 = 3;
  model.Options().df2 = 1.5f;
  ASSERT_TRUE(Load(model, d.y, d.x, &d.z));
  ASSERT_TRUE(model.Fit());
  EXPECT_EQ(model.GetDescription(), "GAM surface for y");
  EXPECT_EQ(model.GetParameterCount(), 6);  // 5.5 rounds away from zero
  const std::vector<std::uint8_t> bytes = Store(model);
  std::unique_ptr<graph::CModel> loaded = Reload(bytes);
  auto* gam = dynamic_cast<CGamModel*>(loaded.get());
  ASSERT_NE(gam, nullptr);
  EXPECT_EQ(Store(*gam), bytes);
  EXPECT_EQ(gam->nonlinear[1], model.nonlinear[1]);
  // Predictions refit, so equal results need the stored record to carry the data and options
  // exactly, not just the fitted values. 4.2 and 7.7 are off the data's grid of 0.25 and make new
  // knots.
  const std::vector<float> px{1.5f, 4.2f, 8.8f}, pz{2.0f, 7.7f, 0.3f};
  std::vector<float> a, b, c;
  ASSERT_TRUE(model.Predict(a, px, &pz));
  ASSERT_TRUE(gam->Predict(b, px, &pz));
  ASSERT_TRUE(gam->Clone()->Predict(c, px, &pz));
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
  EXPECT_FALSE(model.Predict(a, px, nullptr)) << "a surface needs both coordinates";

  // The options' five words and the two statistics end the record: df1 out of range.
  std::vector<std::uint8_t> bad = bytes;
  const float huge = 60;
  // Seven words of four bytes end the record, so the family starts 28 bytes from the end and df1,
  // the fourth word, 16. memcpy writes the float whatever the alignment of that offset.
  std::memcpy(&bad[bad.size() - 16], &huge, 4);
  EXPECT_THROW(Reload(bad), grapher::ArchiveError);
  bad = bytes;
  bad[bad.size() - 28] = 9;  // family
  EXPECT_THROW(Reload(bad), grapher::ArchiveError);
}

}  // namespace
}  // namespace models::testing
