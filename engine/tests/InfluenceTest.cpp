/*
 * Checks influence, which returns one minus the joint leverage of each sample and, when asked,
 * prints the samples that stand out. A seeded design supplies a small weighted regression problem,
 * inputOf packs it into the engine's input, and tests then replace single members, such as weights
 * or means, to bring about a case. The returned values are compared with a hat matrix worked out
 * in full, and the reports are checked through the text on the fixture's screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/EngineFixture.h"
#include "ordination/Influence.h"
#include "numeric/Kernels.h"
#include "tests/LapackReference.h"
#include "numeric/PackedMatrix.h"
#include "tests/RandomTable.h"

namespace engine {
namespace {

constexpr int kSampleCount = 15, kCovariableCount = 2, kVariableCount = 3;

// Covariable columns orthonormal under w and centred; environmental values centred and
// orthogonal to them, as the analysis leaves them.
struct Design {
  std::vector<double> w, basis, e, inverse;
  double grandTotal = 30.0;
};

// Builds the covariable columns first, because the environmental columns are then made orthogonal
// to them; the inverse comes last, since it needs the finished environmental values and the
// weights.
Design design(std::uint64_t seed) {
  TestRandom random(seed);
  Design d;
  d.w = random.vector(kSampleCount);
  double total = 0.0;
  // The assignment inside the sum shifts each draw by 1.2 and adds the shifted value to the total;
  // the next line then makes the weights sum to 1.
  for (double& v : d.w) total += (v = 1.2 + v);
  for (double& v : d.w) v /= total;
  for (int k = 0; k < kCovariableCount; ++k) {
    std::vector<double> x = random.vector(kSampleCount);
    wcenter(x, d.w);
    // Only the k columns already in the basis are removed. They are centred, so the new column
    // stays centred too, and scaling it afterwards leaves it orthogonal to them.
    orthog(x, d.basis, kSampleCount, k, {}, d.w);
    wnorm(x, d.w);
    d.basis.insert(d.basis.end(), x.begin(), x.end());
  }
  std::vector<double> columns;
  for (int j = 0; j < kVariableCount; ++j) {
    std::vector<double> x = random.vector(kSampleCount);
    wcenter(x, d.w);
    // These columns are cleared of the covariables but not of each other, nor scaled, which is why
    // a full inverse of their cross products is needed later.
    orthog(x, d.basis, kSampleCount, kCovariableCount, {}, d.w);
    columns.insert(columns.end(), x.begin(), x.end());
  }
  d.e.resize(kSampleCount * kVariableCount);
  // Turns columns stored one variable after another into rows stored one sample after another. For
  // variable 1 of sample 2, both counted from 0, entry 1 * 15 + 2 = 17 moves to 2 * 3 + 1 = 7.
  for (int i = 0; i < kSampleCount; ++i)
    for (int j = 0; j < kVariableCount; ++j) d.e[static_cast<std::size_t>(i * kVariableCount + j)] = columns[static_cast<std::size_t>(j * kSampleCount + i)];
  // S: the inverse of sum_i (w_i G) e_i e_i'.
  std::vector<double> cross(kVariableCount * kVariableCount, 0.0);
  for (int i = 0; i < kSampleCount; ++i)
    for (int j = 0; j < kVariableCount; ++j)
      for (int l = 0; l < kVariableCount; ++l)
        cross[static_cast<std::size_t>(j * kVariableCount + l)] += d.w[static_cast<std::size_t>(i)] * d.grandTotal *
                                                        d.e[static_cast<std::size_t>(i * kVariableCount + j)] *
                                                        d.e[static_cast<std::size_t>(i * kVariableCount + l)];
  const std::vector<double> full = lapackref::inverse(cross, kVariableCount);
  // The inverse is symmetric, so only its lower triangle with the diagonal is kept: 6 entries for
  // 3 variables in place of 9.
  d.inverse.resize(packedSize(kVariableCount));
  for (std::size_t j = 0; j < kVariableCount; ++j)
    for (std::size_t l = 0; l <= j; ++l) d.inverse[packedIndex(j, l)] = full[j * kVariableCount + l];
  return d;
}

InfluenceInput inputOf(const Design& d, const std::vector<double>& variance) {
  // The sample numbers start at 1, as they appear in the printed report. These vectors are static,
  // so they outlive the call that builds the input.
  static const std::vector<int> numbers = [] {
    std::vector<int> v(kSampleCount);
    for (int i = 0; i < kSampleCount; ++i) v[static_cast<std::size_t>(i)] = i + 1;
    return v;
  }();
  static const std::vector<double> mean(kVariableCount, 0.3), sd(kVariableCount, 1.0);
  static const std::vector<int> variables{1, 2, 3};
  return InfluenceInput{kSampleCount, numbers, d.w, d.grandTotal, kVariableCount, kVariableCount, d.e, variance, mean, sd, variables, d.inverse, kCovariableCount,
                        d.basis, kSampleCount};
}

TEST(Influence, JointLeverageIsTheDiagonalOfTheWeightedHatMatrix) {
  const Design d = design(21);
  std::vector<double> variance(kVariableCount, 1.0);
  EngineFixture f;
  const std::vector<double> r = influence(f.engine, inputOf(d, variance), false);

  // Reference: X = [1, B, E] with raw weights w_i G; h_i = w_i G x_i' (X'WX)^-1 x_i.
  const int p = 1 + kCovariableCount + kVariableCount;
  // One row of X: the constant, 2 covariables and 3 environmental variables, 6 entries in all. The
  // constant has to be there because centring the other columns uses up one degree of freedom as
  // well.
  auto row = [&](int i) {
    std::vector<double> x{1.0};
    for (int k = 0; k < kCovariableCount; ++k) x.push_back(d.basis[static_cast<std::size_t>(k * kSampleCount + i)]);
    for (int j = 0; j < kVariableCount; ++j) x.push_back(d.e[static_cast<std::size_t>(i * kVariableCount + j)]);
    return x;
  };
  std::vector<double> xtwx(static_cast<std::size_t>(p * p), 0.0);
  for (int i = 0; i < kSampleCount; ++i) {
    const std::vector<double> x = row(i);
    for (int a = 0; a < p; ++a)
      for (int b = 0; b < p; ++b)
        xtwx[static_cast<std::size_t>(a * p + b)] += d.w[static_cast<std::size_t>(i)] * d.grandTotal *
                                                      x[static_cast<std::size_t>(a)] * x[static_cast<std::size_t>(b)];
  }
  const std::vector<double> inv = lapackref::inverse(xtwx, p);
  for (int i = 0; i < kSampleCount; ++i) {
    const std::vector<double> x = row(i);
    double h = 0.0;
    for (int a = 0; a < p; ++a)
      for (int b = 0; b < p; ++b)
        h += x[static_cast<std::size_t>(a)] * inv[static_cast<std::size_t>(a * p + b)] * x[static_cast<std::size_t>(b)];
    // The same raw weight that entered the cross products is applied here. The grand total
    // therefore cancels out of h, but it must be the same in both places.
    h *= d.w[static_cast<std::size_t>(i)] * d.grandTotal;
    EXPECT_NEAR(r[static_cast<std::size_t>(i)], 1.0 - h, 1e-12) << i;
  }
}

TEST(Influence, ReportsOnlyWhatIsExtreme) {
  const Design d = design(4);
  std::vector<double> variance(kVariableCount, 1.0);
  {
    // Equal weights, no covariables, nothing in the model: nothing extreme, only a blank line.
    EngineFixture f;
    // With 15 equal weights and only the mean fitted, every sample has a leverage of 1/15, so none
    // can stand out.
    InfluenceInput in = inputOf(d, variance);
    const std::vector<double> equal(kSampleCount, 1.0 / kSampleCount);
    in.w = equal;
    in.c = 0;
    in.q = 0;
    influence(f.engine, in, true);
    EXPECT_EQ(f.screen.str(), " \n");
  }
  {
    // A variable whose adjusted variance one sample takes up: skipped, never a non-finite value.
    EngineFixture f;
    // An adjusted variance of zero is the extreme case, where a plain division would yield
    // infinity or NaN.
    std::vector<double> tiny(kVariableCount, 0.0);
    const std::vector<double> r = influence(f.engine, inputOf(d, tiny), true);
    for (double v : r) EXPECT_TRUE(std::isfinite(v));
  }
  {
    // One heavy sample stands out in the covariable and joint columns.
    EngineFixture f;
    Design heavy = d;
    InfluenceInput in = inputOf(heavy, variance);
    // The first sample gets 0.8 and the other 14 share 0.2, about 0.0143 each, so the weights
    // still sum to 1. Basis and inverse remain those of the design's own weights; the test
    // therefore looks at which lines are printed, not at the size of the leverages.
    std::vector<double> w(kSampleCount, 0.2 / (kSampleCount - 1));
    w[0] = 0.8;
    in.w = w;
    influence(f.engine, in, true);
    const std::string screen = f.screen.str();
    EXPECT_NE(screen.find(" ****** Check on influence in covariable/environment data ******\n"), std::string::npos);
    EXPECT_NE(screen.find("\n      1                      "), std::string::npos) << screen;
    EXPECT_NE(screen.find(" ****** End of check ******\n\n"), std::string::npos);
  }
}

// A 0/1 variable's leverage is not listed, told by its variance m(1 - m) to rounding of its
// own size: a variable in small units, whose variance is far below its mean, is listed.
TEST(Influence, OnlyAZeroOneVariableIsLeftOutOfTheLeverageList) {
  const Design d = design(4);
  const std::vector<double> variance(kVariableCount, 1.0);
  struct Case {
    const char* what;
    double mean, sd;
    bool listed;
  };
  // For a 0/1 variable with mean 0.3 the variance is 0.3 * 0.7 = 0.21, and only the second case
  // has it. In the last case the variance is 1e-24 and m(1 - m) about 3e-13: both are tiny, so a
  // fixed tolerance could take them for equal, while one relative to their size keeps them apart.
  const Case cases[] = {
      {"a variable in units 1", 0.3, 1.0, true},
      {"a 0/1 variable", 0.3, std::sqrt(0.3 * 0.7), false},
      {"a variable in units 1e-6", 0.3e-6, 0.4e-6, true},
      {"a variable in units 1e-12", 0.3e-12, 1e-12, true},
  };
  for (const Case& c : cases) {
    EngineFixture f;
    InfluenceInput in = inputOf(d, variance);
    std::vector<double> w(kSampleCount, 0.2 / (kSampleCount - 1));
    w[0] = 0.8;
    in.w = w;
    const std::vector<double> mean(kVariableCount, c.mean), sd(kVariableCount, c.sd);
    in.mean = mean;
    in.sd = sd;
    influence(f.engine, in, true);
    // The line sought begins with sample 1, the heavy one, followed by variable 1.
    EXPECT_EQ(f.screen.str().find("\n      1     1    ") != std::string::npos, c.listed) << c.what << "\n" << f.screen.str();
  }
}

}  // namespace
}  // namespace engine
