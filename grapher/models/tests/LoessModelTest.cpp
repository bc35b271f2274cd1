/*
 * Exercises the LOESS model from loading through fitting, prediction, editing and storage. Options
 * reach a model through the shell's defaults followed by EditSettings, and refusals are read from
 * the recorded message boxes. A newly loaded or edited model does not predict until Fit is called,
 * whereas one read back from storage refits itself on the first prediction. The data are
 * deterministic, so results can be compared between runs.
 */
#include <cmath>
#include <cstring>

#include "graph/objects/GraphClasses.h"
#include "models/loess/LoessModel.h"
#include "models/tests/ModelFixture.h"
#include "project/archive/Archive.h"
#include "project/numeric/VectorStats.h"

namespace models::testing {
namespace {

using Loess = ModelTest;

// 40 cases of a wave along x, a slope along z, deterministic scatter.
struct Wave {
  Wave() {
    for (int i = 0; i < 40; ++i) {
      // x runs from 0 to 9.75 in quarters. As 7 and 40 share no factor, z takes the same 40 values
      // once each in a scattered order.
      const float v = static_cast<float>(i) / 4;
      x.push_back(v);
      z.push_back(static_cast<float>((i * 7) % 40) / 4);
      y.push_back(static_cast<float>(std::sin(v) + 0.2 * z.back() + 0.3 * std::sin(i * 2.1)));
    }
  }
  std::vector<float> x, z, y;
};

// Cycles through 0 .. distinct - 1, so n must be at least distinct to get that many values:
// Steps(5, 3) is 0, 1, 2, 0, 1.
std::vector<float> Steps(int n, int distinct) {
  std::vector<float> v;
  for (int i = 0; i < n; ++i) v.push_back(static_cast<float>(i % distinct));
  return v;
}

// The cases a model needs exceed k = RoundNearest(1.2 p / span + 0.5); the larger distinct
// count of the predictors must reach p + 1.
TEST_F(Loess, NeedsEnoughCasesAndDistinctValues) {
  // The rows straddle both limits. For degree 1 on one predictor p = 2, and 2.4 / 0.67 + 0.5 =
  // 4.08 gives k = 4: four cases fail, five pass, and three distinct values are needed. For degree
  // 2 on two predictors p = 6, and 7.2 / 0.5 + 0.5 = 14.9 gives k = 15: sixteen cases pass with
  // seven distinct values but not with six.
  const struct {
    int degree;
    float span;
    bool two;
    int cases, distinct;
    bool accepted;
    int help;
  } table[] = {
      {1, 0.67f, false, 4, 4, false, 630}, {1, 0.67f, false, 5, 3, true, 0},  {1, 0.67f, false, 5, 2, false, 631},
      {2, 0.5f, true, 15, 15, false, 630}, {2, 0.5f, true, 16, 7, true, 0},   {2, 0.5f, true, 16, 6, false, 631},
  };
  for (const auto& c : table) {
    messages.shown.clear();
    CLoessModel model(shell);
    graph::LoessOptions options = model.Options();
    options.degree = c.degree;
    options.span = c.span;
    shell.defaultLoessOptions = options;
    // Called with false, EditSettings takes over the shell's defaults, so they must be set first.
    model.EditSettings(nullptr, false, "");
    // z has only two distinct values, so in the rows with two predictors the count of x is the
    // larger one and decides.
    const std::vector<float> x = Steps(c.cases, c.distinct), y = Steps(c.cases, 5), z = Steps(c.cases, 2);
    const bool loaded = Load(model, y, x, c.two ? &z : nullptr);
    EXPECT_EQ(loaded, c.accepted) << c.degree << " " << c.cases << " " << c.distinct;
    EXPECT_EQ(model.IsSetUp(), c.accepted);
    if (c.accepted) continue;
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].helpId, c.help);
  }
  // The defaults still hold the table's last row here: degree 2 and span 0.5.
  EXPECT_EQ(LoessCaseThreshold(shell.defaultLoessOptions, true), 15);
  shell.defaultLoessOptions = graph::LoessOptions();
  EXPECT_EQ(LoessCaseThreshold(shell.defaultLoessOptions, false), 4);
  CLoessModel curve(shell);
  EXPECT_FALSE(Load(curve, Steps(5, 5), Steps(5, 2)));
  EXPECT_EQ(messages.shown.back().text,
            "Number of distinct predictor values (2) not sufficient\r\nfor fitting the specified LOESS model");
}

TEST_F(Loess, FittedCurveGivesResidualsRangeAndPredictionsOfTheFit) {
  Wave d;
  CLoessModel model(shell);
  ASSERT_TRUE(Load(model, d.y, d.x));
  std::vector<float> out;
  EXPECT_FALSE(model.Predict(out, d.x, nullptr)) << "not fitted yet";
  std::vector<float> fitted, residuals;
  const grapher::CAvailability* cases = nullptr;
  EXPECT_FALSE(model.GetResiduals(fitted, residuals, cases));
  ASSERT_TRUE(model.Fit());
  // More than the two parameters of a straight line, so the fit follows the wave.
  EXPECT_GT(model.Structure().out.enp, 2);
  ASSERT_TRUE(model.GetResiduals(fitted, residuals, cases));
  // The pointer itself is compared: the model hands out its own availability, not a copy.
  EXPECT_EQ(cases, model.Cases());
  for (std::size_t i = 0; i < d.y.size(); ++i) EXPECT_FLOAT_EQ(residuals[i], d.y[i] - fitted[i]) << "observed minus fitted";
  ASSERT_TRUE(model.Predict(out, d.x, nullptr));
  for (std::size_t i = 0; i < d.y.size(); ++i) EXPECT_NEAR(out[i], fitted[i], 1e-5);
  float lo = 0, hi = 0, mean = 0;
  ASSERT_TRUE(model.GetFittedRange(lo, hi, mean));
  EXPECT_LT(lo, mean);
  EXPECT_LT(mean, hi);
  // RSquared is the squared correlation of fitted and observed values.
  const float r = grapher::GetCorrelation(fitted, d.y);
  EXPECT_NEAR(model.RSquared(), r * r, 1e-5);
  EXPECT_EQ(model.GetDescription(), "LOESS curve for y");
  // Beyond the data the local line goes on.
  ASSERT_TRUE(model.Predict(out, {-2.0f, 12.0f}, nullptr));
  EXPECT_TRUE(std::isfinite(out[0]) && std::isfinite(out[1]));
}

TEST_F(Loess, FlagsOfAnAbsentPredictorOrSquareAreLeftOutButAllParametricFails) {
  Wave d;
  CLoessModel model(shell);
  graph::LoessOptions options;
  options.degree = 1;
  // A local line has no square to drop, and index 1 stands for a second predictor this model
  // lacks, so these flags must not disturb the fit.
  options.dropSquare[0] = options.dropSquare[1] = true;
  options.parametric[1] = true;
  shell.defaultLoessOptions = options;
  model.EditSettings(nullptr, false, "");
  ASSERT_TRUE(Load(model, d.y, d.x));
  EXPECT_TRUE(model.Fit()) << messages.Texts();

  options.parametric[0] = true;  // the only predictor
  shell.defaultLoessOptions = options;
  // The data stay loaded; only the options change before the next Fit.
  model.EditSettings(nullptr, false, "");
  EXPECT_FALSE(model.Fit());
  ASSERT_FALSE(messages.shown.empty());
  // rfind with start 0 matches only at the beginning, so this tests the prefix.
  EXPECT_EQ(messages.shown.back().text.rfind("Error in LOESS library:\r\n", 0), 0u);
  EXPECT_NE(messages.shown.back().text.find("every predictor is parametric"), std::string::npos);
  EXPECT_EQ(messages.shown.back().helpId, 632);
  std::vector<float> out;
  // The failed fit also ends the earlier successful one: no old curve is left to predict from.
  EXPECT_FALSE(model.Predict(out, d.x, nullptr));
  EXPECT_FALSE(model.IsFitted());
}

TEST_F(Loess, EditedOptionsNeedANewFit) {
  Wave d;
  CLoessModel model(shell);
  ASSERT_TRUE(Load(model, d.y, d.x));
  ASSERT_TRUE(model.Fit());
  // The stub sheet is accepted and returns its preset values, here a span of 0.9.
  shell.sheetAnswer = true;
  shell.loessSheetValues.span = 0.9f;
  ASSERT_TRUE(model.EditSettings(nullptr, true, "Curve 1"));
  EXPECT_EQ(shell.sheetCaptions.back(), "Curve 1 Settings");
  std::vector<float> out;
  // Accepting the sheet discards the fit, and Predict does not renew it by itself.
  EXPECT_FALSE(model.Predict(out, d.x, nullptr));
  ASSERT_TRUE(model.Fit());
  EXPECT_EQ(model.Structure().model.span, 0.9f);
}

TEST_F(Loess, StoredSurfaceRefitsOnDemandWithEqualPredictions) {
  Wave d;
  CLoessModel model(shell);
  ASSERT_TRUE(Load(model, d.y, d.x, &d.z));
  ASSERT_TRUE(model.Fit());
  EXPECT_EQ(model.GetDescription(), "LOESS surface for y");
  const std::vector<std::uint8_t> bytes = Store(model);
  std::unique_ptr<graph::CModel> loaded = Reload(bytes);
  auto* loess = dynamic_cast<CLoessModel*>(loaded.get());
  ASSERT_NE(loess, nullptr);
  EXPECT_TRUE(loess->IsSetUp());
  EXPECT_EQ(loess->Structure().out.enp, -1) << "set up, not fitted";
  // Compared before any prediction makes the reloaded model fit, so this covers a record written
  // from an unfitted model.
  EXPECT_EQ(Store(*loess), bytes);
  const std::vector<float> px{1.5f, 4.2f, 8.8f}, pz{2.0f, 7.7f, 0.3f};
  std::vector<float> a, b, c;
  ASSERT_TRUE(model.Predict(a, px, &pz));
  ASSERT_TRUE(loess->Predict(b, px, &pz));
  ASSERT_TRUE(loess->Clone()->Predict(c, px, &pz));
  // Exact equality is meant: the refit works on the same data and options as the original fit.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
  EXPECT_FALSE(model.Predict(a, px, nullptr)) << "a surface needs both coordinates";

  // Degree, span, six flags and the set-up flag end the record (4 bytes each): span 0.
  std::vector<std::uint8_t> bad = bytes;
  const float zero = 0;
  // Nine words of 4 bytes make 36 bytes, so the degree starts 36 from the end and the span 32.
  std::memcpy(&bad[bad.size() - 32], &zero, 4);
  EXPECT_THROW(Reload(bad), grapher::ArchiveError);
  bad = bytes;
  bad[bad.size() - 36] = 3;  // degree
  EXPECT_THROW(Reload(bad), grapher::ArchiveError);
}

}  // namespace
}  // namespace models::testing
