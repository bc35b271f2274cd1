/*
 * Checks response curves predicted along a grid, first with stub models whose answers are known
 * beforehand, then with fitted models against reference numbers from R. The stubs show how
 * constant, clipped and infinite predictions affect the curve and its ranges. The reference tests
 * read a text file into named columns, load the data through a diagram as a model expects, fit,
 * predict, and compare point by point. They depend on the reference files being found in the
 * directories set at build time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "graph/document/Diagram.h"
#include "models/glm/GlmModel.h"
#include "models/loess/LoessModel.h"
#include "plots/xy/curves/CurvePrediction.h"
#include "project/variables/VarFloat.h"

#include "testing/ReferenceLines.h"

namespace graph::plots {

namespace {

using models::testing::Line;
using models::testing::Numbers;

// A model that predicts the same value everywhere.
class ConstantModel : public CModel {
 public:
  // The binomial flag does not alter the prediction; it shows through GetBinomialTotals alone.
  ConstantModel(float value, bool binomial) : value_(value), binomial_(binomial) {}
  bool Predict(std::vector<float>& out, const std::vector<float>& first, const std::vector<float>*) const override {
    out.assign(first.size(), value_);
    return true;
  }
  bool GetBinomialTotals(std::vector<float>& totals) const override {
    // The totals are filled in either case, and it is the return value that says whether the model
    // is binomial. Three ones match the three points of the first test.
    totals.assign(3, 1);
    return binomial_;
  }

 private:
  float value_;
  bool binomial_;
};

TEST(CurvePredictionTest, AConstantPredictionSpansTheDataOrTheScaleOfProportions) {
  for (bool binomial : {false, true}) {
    RespCurve curve;
    CurveRanges ranges;
    // A constant has no spread of its own, so the vertical range must come from elsewhere: the
    // data's 0.2 to 0.8, or nearly 0 to 1 for proportions.
    ASSERT_TRUE(PredictResponseCurve(ConstantModel(0.5f, binomial), {0, 5, 10}, {0.2f, 0.5f, 0.8f}, CurveSettings(),
                                     curve, ranges));
    EXPECT_EQ(ranges.y[0], binomial ? 0.0001f : 0.2f);
    EXPECT_EQ(ranges.y[1], binomial ? 0.9999f : 0.8f);
    EXPECT_EQ(curve.Y()[1], 0.5f);  // the curve itself stays as predicted
  }
}

TEST(CurvePredictionTest, ALimitedRangeClipsTheCurveAndHoldsTheRangesWithinTheData) {
  RespCurve curve;
  CurveRanges ranges;
  CurveSettings settings;
  settings.limitFittedRange = true;
  // The data end at 5 and the prediction lies at 20, far enough outside for the limit to take
  // hold.
  ASSERT_TRUE(PredictResponseCurve(ConstantModel(20, false), {0.5f, 9.5f}, {1, 5}, settings, curve, ranges));
  EXPECT_TRUE(curve.Clipped());
  EXPECT_EQ(ranges.y.front(), 1);  // the constant 20 held at the band's top (9), then spread
  EXPECT_EQ(ranges.y.back(), 9);
  EXPECT_EQ(ranges.x.front(), 0.5f);
  EXPECT_EQ(ranges.x.back(), 9.5f);
  std::vector<float> x, y;
  ASSERT_TRUE(curve.GetPoints(x, y));
  EXPECT_EQ(y.front(), 9);
  EXPECT_EQ(curve.X().front(), 0);  // the curve keeps its grid
  EXPECT_EQ(x.front(), 0.5f);       // and is drawn from the data on
}

TEST(CurvePredictionTest, PredictionsThatAreNotFiniteAreLeftOut) {
  // Returns x itself up to 5 and infinity above, so the upper part of a grid over 0 to 10 has no
  // usable value.
  class Exploding : public ConstantModel {
   public:
    Exploding() : ConstantModel(0, false) {}
    bool Predict(std::vector<float>& out, const std::vector<float>& first, const std::vector<float>*) const override {
      out.clear();
      for (float x : first) out.push_back(x > 5 ? INFINITY : x);
      return true;
    }
  };
  RespCurve curve;
  CurveRanges ranges;
  ASSERT_TRUE(PredictResponseCurve(Exploding(), {0, 10}, {0, 1}, CurveSettings(), curve, ranges));
  // The full grid has 40 points, so fewer must remain once the infinite ones are gone.
  EXPECT_LT(curve.X().size(), 40u);
  for (float v : curve.Y()) EXPECT_TRUE(std::isfinite(v));
}

// The response y against the predictor x as a diagram's variables, as a model takes them.
struct CurveData {
  // The ids are kept because the model is given its variables by id, not by their values.
  CurveData(const std::vector<float>& x_, const std::vector<float>& y_) : x(x_), y(y_) {
    grapher::CVarFloat yv("y", static_cast<int>(y.size())), xv("x", static_cast<int>(x.size()));
    yv.SetValues(y);
    xv.SetValues(x);
    yId = diagram.AddFloatVariable(yv, "y");
    xId = diagram.AddFloatVariable(xv, "x");
  }
  // The diagram is passed by reference, so keep this object alive as long as the model is in use.
  bool Load(CModel& model) const {
    return model.SetData(diagram, yId, xId, -1, grapher::CAvailability(1, static_cast<int>(y.size()), 1), nullptr,
                         nullptr);
  }
  std::vector<float> x, y;
  CDiagram diagram;
  int yId = -1, xId = -1;
};

// The iterators select the vector's range constructor, which narrows each double to float; a
// braced list of doubles would not be allowed to narrow.
std::vector<float> Floats(const std::vector<double>& v) { return {v.begin(), v.end()}; }

// Poisson and binomial quadratic GLMs of the data of the models' R reference: the curve must be
// R's coefficients evaluated along the grid.
TEST(CurvePredictionTest, GlmCurvesEqualPredictionsFromRsCoefficients) {
  std::ifstream file(MODELS_REFERENCE_DIR "/glm_reference.txt");
  ASSERT_TRUE(file);
  std::map<std::string, std::vector<double>> columns;
  std::map<std::string, std::vector<double>> coefficients;
  const auto lines = models::testing::ReadLines(file);
  // Runs by index because the coefficients stand three lines below the "fit" line they belong to.
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const Line& line = lines[k];
    // These lines have their name in field 0 and numbers from field 1; "data" lines carry the name
    // in field 1, so their numbers start at field 2.
    if (line[0] == "x" || line[0] == "m") columns[line[0]] = Numbers(line, 1);
    if (line[0] == "data") columns[line[1]] = Numbers(line, 2);
    // The three fields pick one fit per family out of those in the file. at() throws on a file
    // that ends too early instead of reading past its lines.
    if (line[0] == "fit" && line[3] == "1" && line[4] == "2" && line[5] == "0")
      coefficients[line[2]] = Numbers(lines.at(k + 3), 1);
  }
  for (const std::string family : {"poisson", "binomial"}) {
    SCOPED_TRACE(family);
    const CurveData data(Floats(columns["x"]), Floats(columns[family]));
    models::StubModelShell shell;
    models::CGlmModel model(shell);
    model.Options().family = family == "poisson" ? kFamilyPoisson : kFamilyBinomial;
    model.Options().degree = 2;
    ASSERT_TRUE(data.Load(model));
    // The totals must be known before the fit, which weighs the proportions by them.
    if (family == "binomial") model.SetBinomialTotals(Floats(columns["m"]));
    ASSERT_TRUE(model.Fit());

    RespCurve curve;
    CurveRanges ranges;
    ASSERT_TRUE(PredictResponseCurve(model, data.x, data.y, CurveSettings(), curve, ranges));
    ASSERT_EQ(curve.X().size(), 40u);
    // at() fails the test if the file held no matching fit, where operator[] would insert an empty
    // vector and b[0] would read past it.
    const std::vector<double>& b = coefficients.at(family);
    for (std::size_t i = 0; i < curve.X().size(); ++i) {
      const double t = curve.X()[i];
      const double eta = b[0] + b[1] * t + b[2] * t * t;
      // The linear predictor goes back through the inverse of the log or logit link: eta = 0 gives
      // 1 for Poisson and 0.5 for binomial.
      const double expected = family == "poisson" ? std::exp(eta) : 1 / (1 + std::exp(-eta));
      // The tolerance is absolute up to an expected value of 1 and relative above it: 50 allows
      // 0.005.
      EXPECT_NEAR(curve.Y()[i], expected, 1e-4 * std::fmax(1, expected)) << "at " << t;
    }
  }
}

// A loess curve with the default options against R's loess predictions on the same grid
// (reference/loess_curve_reference.R).
TEST(CurvePredictionTest, LoessCurvesEqualRsPredictionsOnTheSameGrid) {
  std::ifstream file(XY_REFERENCE_DIR "/loess_curve_reference.txt");
  ASSERT_TRUE(file);
  std::map<std::string, std::vector<double>> columns;
  // The first field of a line names its column, and a repeated name would replace the earlier one.
  for (const Line& line : models::testing::ReadLines(file)) columns[line[0]] = Numbers(line, 1);
  const CurveData data(Floats(columns["x"]), Floats(columns["y"]));
  models::StubModelShell shell;
  models::CLoessModel model(shell);
  ASSERT_TRUE(data.Load(model));
  ASSERT_TRUE(model.Fit());
  RespCurve curve;
  CurveRanges ranges;
  ASSERT_TRUE(PredictResponseCurve(model, data.x, data.y, CurveSettings(), curve, ranges));
  // An assert, since the loop indexes the reference columns by the curve's positions.
  ASSERT_EQ(curve.X().size(), columns["grid"].size());
  for (std::size_t i = 0; i < curve.X().size(); ++i) {
    // Checking the grid too shows whether a difference in y comes merely from a shifted x.
    EXPECT_NEAR(curve.X()[i], columns["grid"][i], 1e-5);
    // The magnitude is taken with fabs because a loess prediction, unlike a Poisson mean or a
    // proportion, may be negative.
    EXPECT_NEAR(curve.Y()[i], columns["predict"][i], 1e-4 * std::fmax(1, std::fabs(columns["predict"][i])))
        << "at " << curve.X()[i];
  }
}

}  // namespace
}  // namespace graph::plots
