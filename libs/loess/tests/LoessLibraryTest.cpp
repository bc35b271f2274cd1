/*
 * Loads the built library at run time and drives it through its C entries, checking fits against
 * kept R numbers, refusals against their reasons, and runs against each other across thread counts
 * and neighbour searches. A Model sets a structure up from vectors; the test then changes options
 * in it, fits through lib() and reads the outputs from the structure or predicts through the
 * Model. FitAndPredict takes that whole path and copies the results out, since the structure's
 * arrays go with the Model. A failing call's reason has to be read before another call fails on
 * the same thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "testing/ReferenceLines.h"
#include "testing/ScopedEnvironment.h"
#include "library/SharedLibrary.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// LeakSanitizer's check at exit crashes in its own tracer after the many short-lived threads of
// these fits; the sanitizers' other checks stay on.
extern "C" int __lsan_is_turned_off() { return 1; }
#endif
#endif
#include "loess_api.h"

namespace {

using models::testing::ExpectClose;
using models::testing::Line;
using models::testing::Numbers;

// The entry points, looked up by name. Members are initialised in the order they are declared, so
// library has to stay first. Each name is a string beside a function type, and the compiler cannot
// check that the two belong together.
struct Library {
  platform::SharedLibrary library = platform::SharedLibrary::loadFile(LOESS_LIBRARY);
  LoessSetupEntry setup = library.entry<LoessSetupEntry>("loess_setup");
  LoessEntry fit = library.entry<LoessEntry>("loess");
  LoessPredictEntry predict = library.entry<LoessPredictEntry>("predict");
  LoessErrorEntry error = library.entry<LoessErrorEntry>("loess_error");
  LoessFreeEntry free = library.entry<LoessFreeEntry>("loess_free_mem");
  PredFreeEntry freePrediction = library.entry<PredFreeEntry>("pred_free_mem");
  CopyLoessEntry copy = library.entry<CopyLoessEntry>("CopyLoessStructure");
};

// Loaded at the first call and kept until the program exits, so the function pointers stay valid
// for every test.
const Library& lib() {
  static const Library library;
  return library;
}

// A set-up structure freed at the end of the test.
struct Model {
  // The braces zero the structure, which loess_setup requires of one that was not freed before.
  loess_struct s{};
  Model(const std::vector<double>& x, const std::vector<double>& y, long p) {
    // The number of cases comes from y, so x must hold p times as many values. A constructor
    // cannot use ASSERT_EQ, which returns, so after a failed set-up the test carries on with the
    // failure recorded.
    EXPECT_EQ(lib().setup(x.data(), y.data(), static_cast<long>(y.size()), p, &s), 1) << lib().error();
  }
  // Also runs for a structure the test has already freed itself, so freeing twice has to be
  // harmless.
  ~Model() { lib().free(&s); }
  // Returns an empty vector when the prediction fails, which callers take as the sign of failure.
  // The points lie column after column: 12 values with two predictors are 6 points.
  std::vector<double> Predict(const std::vector<double>& points) {
    pred_struct pre{};
    const long m = static_cast<long>(points.size() / static_cast<std::size_t>(s.in.p));
    std::vector<double> values;
    // The values are copied out before freePrediction releases the library's array.
    if (lib().predict(points.data(), m, &s, &pre, 0)) values.assign(pre.fit, pre.fit + m);
    lib().freePrediction(&pre);
    return values;
  }
};

TEST(LoessLibrary, ExportsTheSevenEntriesOnly) {
  const Library& l = lib();
  ASSERT_TRUE(l.library.isLoaded()) << l.library.error();
  EXPECT_TRUE(l.setup && l.fit && l.predict && l.error && l.free && l.freePrediction && l.copy);
  // An internal function of the library must stay hidden from those who load it.
  EXPECT_EQ(l.library.symbol("PseudoInverseFirstColumn"), nullptr);
}

// Every fit of the R reference: fitted values, operator trace, equivalent number of
// parameters, residual scale and predictions (beyond the data too) within 1e-8 relative,
// with unit prior weights and unequal ones.
TEST(LoessLibrary, MatchesTheReferenceFits) {
  std::ifstream file(LOESS_REFERENCE);
  const std::vector<Line> lines = models::testing::ReadLines(file);
  ASSERT_GT(lines.size(), 6u);
  // The first six lines hold the data shared by every fit: x, z, y, the new points' x and z, and
  // the prior weights. Word 0 of a line is its label, so the numbers start at word 1.
  const std::vector<double> x = Numbers(lines[0], 1), z = Numbers(lines[1], 1), y = Numbers(lines[2], 1);
  const std::vector<double> newx = Numbers(lines[3], 1), newz = Numbers(lines[4], 1);
  const std::vector<double> weights = Numbers(lines[5], 1);
  int fits = 0;
  // Each fit takes four lines: settings, fitted values, statistics and predictions. The k + 3
  // bound keeps an incomplete last group from being read past the end.
  for (std::size_t k = 6; k + 3 < lines.size() && lines[k][0] == "fit"; k += 4, ++fits) {
    const std::vector<double> d = Numbers(lines[k], 1);
    const long p = static_cast<long>(d[0]);
    const std::string name = "fit " + std::to_string(fits + 1);
    std::vector<double> predictors = x, points = newx;
    if (p == 2) {
      // Appending z after x gives the column-after-column layout that set-up and prediction
      // expect.
      predictors.insert(predictors.end(), z.begin(), z.end());
      points.insert(points.end(), newz.begin(), newz.end());
    }
    Model model(predictors, y, p);
    loess_struct& s = model.s;
    s.model.degree = static_cast<int>(d[1]);
    s.model.span = d[2];
    s.model.parametric[0] = d[3] != 0;
    s.model.parametric[1] = d[4] != 0;
    s.model.drop_square[0] = d[5] != 0;
    s.model.drop_square[1] = d[6] != 0;
    s.model.family = d[7] != 0 ? "symmetric" : "gaussian";
    s.model.normalize = d[8] != 0;
    // Set-up filled the structure's own array with ones, so the unequal weights have to be written
    // after it and before the fit.
    if (d[9] != 0) std::copy(weights.begin(), weights.end(), s.in.weights);
    ASSERT_EQ(lib().fit(&s), 1) << name << ": " << lib().error();
    const std::vector<double> fitted = Numbers(lines[k + 1], 1), stats = Numbers(lines[k + 2], 1),
                              predicted = Numbers(lines[k + 3], 1);
    for (std::size_t i = 0; i < y.size(); ++i) {
      ExpectClose(s.out.fitted_values[i], fitted[i], 1e-8, name + " fitted");
      // The residual is the plain difference even under unequal prior weights; no square root of a
      // weight enters it.
      EXPECT_DOUBLE_EQ(s.out.fitted_residuals[i], y[i] - s.out.fitted_values[i]) << name;
    }
    ExpectClose(s.out.trace_hat, stats[0], 1e-8, name + " trace");
    ExpectClose(s.out.enp, stats[1], 1e-8, name + " enp");
    ExpectClose(s.out.one_delta, stats[2], 1e-8, name + " one delta");
    ExpectClose(s.out.s, stats[3], 1e-8, name + " residual scale");
    const std::vector<double> values = model.Predict(points);
    // A failed prediction comes back empty, and without this check the loop below would compare
    // nothing and pass.
    ASSERT_EQ(values.size(), predicted.size()) << name << ": " << lib().error();
    for (std::size_t i = 0; i < values.size(); ++i) ExpectClose(values[i], predicted[i], 1e-8, name + " predict");
  }
  // A short or misread file ends the loop early without any failure, so the count is what shows
  // that every fit was compared.
  EXPECT_EQ(fits, 15);
}

// Sparse counts whose robust fit is exact at half the cases or more after some pass before the
// last (reference/loess_zero_scale_reference.R): with no scale to weigh residuals by, every case
// gets weight 1 again, and the passes go on from the least-squares fit as R's do, to R's fitted
// values and statistics.
TEST(LoessLibrary, RobustPassesAtAZeroScaleGoOnFromTheLeastSquaresFitAsRDoes) {
  std::ifstream file(MODELS_REFERENCE_DIR "/loess_zero_scale_reference.txt");
  const std::vector<Line> lines = models::testing::ReadLines(file);
  int fits = 0;
  // Five lines a case: settings, x, y, fitted values and statistics. Of the settings, c[1] to c[3]
  // are span, degree and iterations, while c[4] serves just to name the case.
  for (std::size_t k = 0; k + 4 < lines.size() && lines[k][0] == "case"; k += 5, ++fits) {
    const std::vector<double> c = Numbers(lines[k], 1), x = Numbers(lines[k + 1], 1), y = Numbers(lines[k + 2], 1),
                              fitted = Numbers(lines[k + 3], 1), stats = Numbers(lines[k + 4], 1);
    const std::string name = "case " + std::to_string(fits + 1) + ", zero scale after pass " +
                             std::to_string(static_cast<int>(c[4]));
    Model model(x, y, 1);
    loess_struct& s = model.s;
    s.model.span = c[1];
    s.model.degree = static_cast<int>(c[2]);
    s.model.family = "symmetric";
    // The number of passes decides the result here, because the zero scale turns up partway and
    // later passes start again from unit weights.
    s.control.iterations = static_cast<int>(c[3]);
    ASSERT_EQ(lib().fit(&s), 1) << name << ": " << lib().error();
    for (std::size_t i = 0; i < y.size(); ++i) {
      // Fits over neighbourhoods of zero counts alone are exactly 0, which R prints as it is.
      if (fitted[i] == 0)
        models::testing::ExpectZeroWithin(s.out.fitted_values[i], 1e-12, name + " fitted");
      else
        ExpectClose(s.out.fitted_values[i], fitted[i], 1e-8, name + " fitted");
    }
    ExpectClose(s.out.trace_hat, stats[0], 1e-8, name + " trace");
    ExpectClose(s.out.enp, stats[1], 1e-8, name + " enp");
    ExpectClose(s.out.one_delta, stats[2], 1e-8, name + " one delta");
    ExpectClose(s.out.s, stats[3], 1e-8, name + " residual scale");
  }
  // As above, this catches a file that ends early or stops matching.
  EXPECT_EQ(fits, 24);
}

// Runs the R scripts again and compares their output with the kept files, so that the references
// cannot drift from the scripts they came from. Skipped where Rscript does not run.
TEST(LoessLibrary, ReferenceScriptStillGivesTheKeptNumbers) {
  if (std::system("Rscript --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "R is not installed";
  for (const char* script : {"loess_reference", "loess_zero_scale_reference"}) models::testing::ExpectRerunMatches(script);
}

// Bad settings fail with a reason and never end the program.
TEST(LoessLibrary, RefusesBadSettingsWithTheirReason) {
  // Two columns of ten: the first ten values are one predictor, the rest the other.
  const std::vector<double> x = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
  const std::vector<double> y = {1, 3, 2, 5, 4, 6, 8, 7, 9, 9};
  // One bad setting: change spoils a fresh model, and reason is a fragment to look for in the
  // error text, so the wording around it may change. The lambdas convert to plain function
  // pointers because they capture nothing.
  struct Case {
    const char* what;
    void (*change)(loess_struct&);
    const char* reason;
  };
  // Ten cases at a span of 0.2 leave two neighbours, too few for the six terms of a degree-2 model
  // in two predictors.
  const Case cases[] = {
      {"span too small", [](loess_struct& s) { s.model.span = 0.2; }, "span too small"},
      {"every predictor parametric", [](loess_struct& s) { s.model.parametric[0] = s.model.parametric[1] = 1; },
       "every predictor is parametric"},
      {"dropped square at degree 1", [](loess_struct& s) { s.model.degree = 1, s.model.drop_square[0] = 1; },
       "degree 2"},
      {"all weights zero", [](loess_struct& s) { std::memset(s.in.weights, 0, 10 * sizeof(double)); }, "all weights"},
      {"negative span", [](loess_struct& s) { s.model.span = -1; }, "span must be"},
      {"unknown family", [](loess_struct& s) { s.model.family = "binomial"; }, "family"},
      {"interpolated surface", [](loess_struct& s) { s.control.surface = "interpolate"; }, "direct"},
  };
  for (const Case& c : cases) {
    // A new model each time, so one case's bad setting cannot make the next one fail.
    Model model(x, y, 2);
    c.change(model.s);
    EXPECT_EQ(lib().fit(&model.s), 0) << c.what;
    EXPECT_NE(std::string(lib().error()).find(c.reason), std::string::npos) << c.what << ": " << lib().error();
    // A refused fit must leave enp at -1, a value no real fit's trace(L'L) can take.
    EXPECT_EQ(model.s.out.enp, -1) << c.what;
  }
  Model one({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, y, 1);
  one.s.model.drop_square[0] = 1;
  EXPECT_EQ(lib().fit(&one.s), 0);
  EXPECT_NE(std::string(lib().error()).find("two predictors"), std::string::npos);

  // Seven cases on one value fill the neighbourhood of a span of 0.5 with distance 0.
  Model tied({2, 2, 2, 2, 2, 2, 2, 5, 6, 7}, y, 1);
  tied.s.model.span = 0.5;
  tied.s.model.degree = 1;
  EXPECT_EQ(lib().fit(&tied.s), 0);
  EXPECT_NE(std::string(lib().error()).find("zero-width"), std::string::npos);
}

// Prediction is refused before a fit and when standard errors are asked for; a copy then has to
// predict on its own after the original is freed.
TEST(LoessLibrary, PredictsOnlyFromAFittedModelAndCopiesTheFittedState) {
  const std::vector<double> x = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, y = {1, 3, 2, 5, 4, 6, 8, 7, 9, 9};
  Model model(x, y, 1);
  EXPECT_TRUE(model.Predict({2.5}).empty());
  EXPECT_NE(std::string(lib().error()).find("not been fitted"), std::string::npos);
  ASSERT_EQ(lib().fit(&model.s), 1);
  pred_struct pre{};
  EXPECT_EQ(lib().predict(x.data(), 1, &model.s, &pre, 1), 0);  // no standard errors
  lib().freePrediction(&pre);

  loess_struct copy{};
  ASSERT_EQ(lib().copy(&model.s, &copy), 1);
  // Different addresses show that the data was duplicated rather than shared.
  EXPECT_NE(copy.in.x, model.s.in.x);
  const std::vector<double> original = model.Predict({2.5, 11});
  // Freed before the copy is used, so a copy that still pointed into the original would be caught.
  // The original's predictions had to be taken first.
  lib().free(&model.s);
  pred_struct fromCopy{};
  const double points[] = {2.5, 11};
  ASSERT_EQ(lib().predict(points, 2, &copy, &fromCopy, 0), 1);
  // Exact equality is right here: the same arithmetic runs on the same numbers, also at 11, beyond
  // the data.
  EXPECT_EQ(fromCopy.fit[0], original[0]);
  EXPECT_EQ(fromCopy.fit[1], original[1]);
  lib().freePrediction(&fromCopy);
  lib().free(&copy);
}

// A fit's every output, and its predictions at a few points, for comparing two runs.
struct Outputs {
  std::vector<double> fitted, robust, predicted;
  double enp = 0, s = 0, oneDelta = 0, trace = 0;
};

// The tests fill this by position, so {1, 2, 0.75, true, false} is one predictor, degree 2, span
// 0.75, symmetric, not parametric. Reordering the fields would change those settings.
struct Setting {
  long p;
  int degree;
  double span;
  bool symmetric;
  bool parametricFirst;
};

// One complete run under a setting. When the fit fails, the failure is recorded and the outputs
// stay empty, so callers must check the sizes before they index or compare arrays.
Outputs FitAndPredict(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& points,
                      const Setting& setting, bool normalize = true) {
  Model model(x, y, setting.p);
  model.s.model.degree = setting.degree;
  model.s.model.span = setting.span;
  model.s.model.family = setting.symmetric ? "symmetric" : "gaussian";
  model.s.model.parametric[0] = setting.parametricFirst;
  model.s.model.normalize = normalize;
  Outputs out;
  if (lib().fit(&model.s) != 1) {
    ADD_FAILURE() << lib().error();
    return out;
  }
  const std::size_t n = y.size();
  // Copied because the model frees these arrays when the function returns.
  out.fitted.assign(model.s.out.fitted_values, model.s.out.fitted_values + n);
  out.robust.assign(model.s.out.robust, model.s.out.robust + n);
  out.enp = model.s.out.enp;
  out.s = model.s.out.s;
  out.oneDelta = model.s.out.one_delta;
  out.trace = model.s.out.trace_hat;
  out.predicted = model.Predict(points);
  return out;
}

// Scattered cases with an outlier every 40th, on a pattern that repeats values of x.
void MakeCases(long n, std::vector<double>& x, std::vector<double>& z, std::vector<double>& y) {
  for (long i = 0; i < n; ++i) {
    // A fixed formula with values from 0 up to 1 stands in for random noise, so every run sees the
    // same cases.
    const double u = std::fmod(std::fabs(std::sin(static_cast<double>(i) * 12.9898) * 43758.5453), 1.0);
    // Whole numbers 0 to 22 in turn, which makes the ties; the vectors are appended to, so they
    // should arrive empty.
    x.push_back(static_cast<double>(i % 23));
    z.push_back(10 * std::fmod(static_cast<double>(i) * 0.618034, 1.0));
    y.push_back(std::sin(x.back() / 4) + 0.2 * z.back() + u + (i % 40 == 3 ? 5 : 0));
  }
}

// Each value is computed alone whichever thread takes it, so one thread and eight give the
// same bits, statistics included.
TEST(LoessLibrary, GivesTheSameBitsOnOneThreadAndOnEight) {
  std::vector<double> x, z, y;
  // At 32 points a block, 700 cases make 22 blocks, enough to occupy all eight threads.
  MakeCases(700, x, z, y);
  std::vector<double> both = x;
  both.insert(both.end(), z.begin(), z.end());
  const std::vector<double> points1 = {-1, 0.5, 7.25, 11, 22, 30};
  // Six x values, then six z values. The x values -1 and 30 lie outside the data's 0 to 22, so
  // predictions beyond it are compared too.
  const std::vector<double> points2 = {-1, 0.5, 7.25, 11, 22, 30, 5, 0, 9.5, 2.5, 5, 12};
  const Setting settings[] = {{1, 2, 0.75, true, false}, {1, 1, 0.3, false, false}, {2, 2, 0.75, true, false},
                              {2, 1, 0.4, false, false}, {2, 2, 0.6, true, true},    {2, 2, 1.5, false, false}};
  for (const Setting& setting : settings) {
    const std::vector<double>& predictors = setting.p == 1 ? x : both;
    const std::vector<double>& points = setting.p == 1 ? points1 : points2;
    Outputs one, eight;
    {
      // The setting holds for this block alone. The comparison relies on the library reading the
      // variable at each run; a count kept from the first would make both runs alike.
      const platformtest::ScopedEnvironment threads("LOESS_THREADS", "1");
      one = FitAndPredict(predictors, y, points, setting);
    }
    {
      const platformtest::ScopedEnvironment threads("LOESS_THREADS", "8");
      eight = FitAndPredict(predictors, y, points, setting);
    }
    const std::string name = "p " + std::to_string(setting.p) + " span " + std::to_string(setting.span);
    // The memcmp calls below read y.size() values, which an empty result of a failed fit does not
    // have.
    ASSERT_EQ(one.fitted.size(), y.size()) << name;
    ASSERT_EQ(one.predicted.size(), points.size() / static_cast<std::size_t>(setting.p)) << name;
    // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 as equal.
    EXPECT_EQ(std::memcmp(one.fitted.data(), eight.fitted.data(), y.size() * sizeof(double)), 0) << name;
    EXPECT_EQ(std::memcmp(one.robust.data(), eight.robust.data(), y.size() * sizeof(double)), 0) << name;
    EXPECT_EQ(one.predicted, eight.predicted) << name;
    EXPECT_EQ(one.enp, eight.enp) << name;
    EXPECT_EQ(one.s, eight.s) << name;
    EXPECT_EQ(one.oneDelta, eight.oneDelta) << name;
    EXPECT_EQ(one.trace, eight.trace) << name;
  }

  // Cases met by helper threads fail: the caller still gets the reason.
  std::vector<double> tied(x.size(), 1.0);
  // The first 200 cases get distinct values and the other 500 stay at 1. A span of 0.5 takes 350
  // neighbours, so a case at 1 finds them all at distance 0. The first such case is number 200, in
  // the seventh block.
  for (std::size_t i = 0; i < 200; ++i) tied[i] = 2 + static_cast<double>(i);
  std::string reasons[2];
  for (int run = 0; run < 2; ++run) {
    const platformtest::ScopedEnvironment threads("LOESS_THREADS", run == 0 ? "1" : "8");
    Model model(tied, y, 1);
    model.s.model.span = 0.5;
    EXPECT_EQ(lib().fit(&model.s), 0);
    // Copied at once, as the next run's failure replaces the library's text.
    reasons[run] = lib().error();
  }
  EXPECT_NE(reasons[0].find("zero-width"), std::string::npos) << reasons[0];
  // Many cases fail, and with eight threads any of them may be met first; the reason must still be
  // the same as on one thread.
  EXPECT_EQ(reasons[0], reasons[1]);
}

// A second predictor without spread adds only local terms of 0, so the fit is the first
// predictor's alone; but its neighbours come from the squared distances of two predictors
// instead of the sorted window of one. On x values repeated many times (ties at the window's
// ends), small and large spans and both families, the two searches must agree.
TEST(LoessLibrary, FindsTheSameNeighboursWithOnePredictorOfDistanceAsWithTwo) {
  std::vector<double> x, z, y;
  // 230 cases over 23 values of x give each value exactly ten times.
  MakeCases(230, x, z, y);
  std::vector<double> flat = x;
  flat.insert(flat.end(), x.size(), 0.0);
  const std::vector<double> points1 = {-2, 0, 3.5, 11, 22, 25};
  const std::vector<double> points2 = {-2, 0, 3.5, 11, 22, 25, 0, 0, 0, 0, 0, 0};
  // A span of 0.2 is 46 cases, which cannot be made of whole groups of ten, so the neighbourhood's
  // edge falls among ties. At 1.3 every case is a neighbour.
  for (const double span : {0.2, 0.5, 0.75, 1.3})
    for (const int degree : {1, 2})
      for (const bool symmetric : {false, true}) {
        const std::string name = "span " + std::to_string(span) + " degree " + std::to_string(degree) +
                                 (symmetric ? " symmetric" : " gaussian");
        const Outputs one = FitAndPredict(x, y, points1, {1, degree, span, symmetric, false});
        // Normalizing is off because a column of zeros has a trimmed scale of 0, which cannot
        // serve as a divisor.
        const Outputs two = FitAndPredict(flat, y, points2, {2, degree, span, symmetric, false}, false);
        ASSERT_EQ(one.fitted.size(), two.fitted.size()) << name;
        for (std::size_t i = 0; i < y.size(); ++i) {
          // Close rather than identical, since the two searches reach their distances by different
          // arithmetic.
          ExpectClose(two.fitted[i], one.fitted[i], 1e-9, name + " fitted");
          ExpectClose(two.robust[i], one.robust[i], 1e-9, name + " robustness weight");
        }
        ExpectClose(two.trace, one.trace, 1e-9, name + " trace");
        ExpectClose(two.enp, one.enp, 1e-9, name + " enp");
        ExpectClose(two.oneDelta, one.oneDelta, 1e-9, name + " one delta");
        ASSERT_EQ(two.predicted.size(), one.predicted.size()) << name;
        for (std::size_t i = 0; i < one.predicted.size(); ++i)
          ExpectClose(two.predicted[i], one.predicted[i], 1e-9, name + " predicted");
      }
}

}  // namespace
