#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "models/numerics/Distributions.h"
#include "models/numerics/LogGamma.h"
#include "models/numerics/OptimumLimits.h"

namespace models {
namespace {

const double kPi = 3.141592653589793;

TEST(LogGamma, KnownValues) {
  struct Case {
    double x, expected;
  };
  const Case cases[] = {
      {1, 0},
      {2, 0},
      {0.5, std::log(std::sqrt(kPi))},
      {10, std::log(362880.0)},
      {-0.5, std::log(2 * std::sqrt(kPi))},
      {3.7, std::lgamma(3.7)},     // recursion down onto [2, 3]
      {0.01, std::lgamma(0.01)},   // recursion up
      {8.5, std::lgamma(8.5)},     // Stirling's series
      {250.25, std::lgamma(250.25)},
      {-2.3, std::lgamma(-2.3)},
      {-171.5, std::lgamma(-171.5)},  // reflection of an argument whose Gamma overflows
  };
  for (const Case& c : cases) EXPECT_NEAR(lgamma(c.x), c.expected, 1e-12 * std::fmax(1, std::fabs(c.expected))) << c.x;
}

TEST(LogGamma, PolesGiveInfinity) {
  for (double x : {0.0, -1.0, -2.0, -40.0}) EXPECT_EQ(lgamma(x), std::numeric_limits<double>::infinity()) << x;
}

TEST(Distributions, Quantiles) {
  EXPECT_NEAR(NormalQuantile(0.975), 1.959964, 4.5e-4);
  EXPECT_DOUBLE_EQ(NormalQuantile(0.025), -NormalQuantile(0.975));
  EXPECT_EQ(NormalQuantile(0.5), 0);
  EXPECT_NEAR(TQuantile(0.975, 10), 2.228139, 1e-6);
  EXPECT_NEAR(TQuantile(0.025, 10), -2.228139, 1e-6);
  EXPECT_NEAR(TQuantile(0.975, 1), 12.706205, 1e-5);
  EXPECT_NEAR(TQuantile(0.95, 200), 1.652508, 1e-6);
  EXPECT_NEAR(TQuantile(0.5, 7), 0, 1e-12);
}

TEST(Distributions, IncompleteBetaAndInverse) {
  EXPECT_NEAR(IncompleteBeta(0.5, 2, 2), 0.5, 1e-14);
  for (double x : {0.1, 0.37, 0.9}) EXPECT_NEAR(IncompleteBeta(x, 1, 1), x, 1e-14);
  EXPECT_EQ(IncompleteBeta(0, 3, 4), 0);
  EXPECT_EQ(IncompleteBeta(1, 3, 4), 1);
  EXPECT_EQ(IncompleteBeta(-0.3, 3, 4), 0);
  EXPECT_EQ(IncompleteBeta(1.7, 3, 4), 1);
  // In closed form, I_x(2, 3) = 1 - (1 - x)^3 (1 + 3x).
  const double x = 0.3;
  EXPECT_NEAR(IncompleteBeta(x, 2, 3), 1 - std::pow(1 - x, 3) * (1 + 3 * x), 1e-14);
  for (double p : {0.01, 0.3, 0.5, 0.975}) EXPECT_NEAR(IncompleteBeta(InverseIncompleteBeta(p, 2.5, 7), 2.5, 7), p, 1e-12);
}

TEST(FTest, UpperTailProbability) {
  struct Case {
    double f;
    float df1, df2;
    double expected;
  };
  const Case cases[] = {
      {1, 5, 5, 0.5},
      {0, 2, 10, 1},
      {-3, 2, 10, 1},
      {4.0, 1, 10, 0.07338803},  // pf(4, 1, 10, lower.tail = FALSE)
      {0.5, 3, 20, 0.68651861},  // below the median: above one half
      {1e6, 2, 30, 0},
      {std::nan(""), 2, 30, 1},
      {2, 2, 0, 1},  // no residual degrees of freedom: no test
  };
  for (const Case& c : cases) EXPECT_NEAR(FTestProbability(c.f, c.df1, c.df2), c.expected, 1e-7) << c.f;
}

TEST(OptimumLimits, UnimodalCurve) {
  OptimumAndLimits out;
  ASSERT_TRUE(GetOptimumAndLimits(2, -1, 0.01, 0.01, 0.001, 20, 1, out));
  EXPECT_DOUBLE_EQ(out.optimum, 1);
  EXPECT_DOUBLE_EQ(out.tolerance, 1 / std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(out.toleranceVariance, 0.01 / 8);
  EXPECT_DOUBLE_EQ(out.optimumVariance, (0.01 + 4 * (0.001 + 0.01)) / 4);
  EXPECT_LT(out.lower, 1);
  EXPECT_GT(out.upper, 1);
  // Fieller's limits are those u where (b1 + 2 b2 u)^2 = t^2 Var(b1 + 2 b2 u).
  const double t = TQuantile(0.975, 20);
  for (double u : {out.lower, out.upper}) {
    const double value = 2 - 2 * u, variance = 0.01 + 4 * u * 0.001 + 4 * u * u * 0.01;
    EXPECT_NEAR(value * value, t * t * variance, 1e-9);
  }
}

TEST(OptimumLimits, FailuresAndUndeterminedLimits) {
  OptimumAndLimits out;
  out.optimum = 7;
  EXPECT_FALSE(GetOptimumAndLimits(2, 0, 0.01, 0.01, 0, 20, 1, out));
  // A curvature without variance, or one below the rounding of the coefficient, is not estimated.
  for (double s22 : {0.0, -1e-8, 1e-30, std::nan("")}) EXPECT_FALSE(GetOptimumAndLimits(2, -1, 0.01, s22, 0, 20, 1, out)) << s22;
  // A predictor without spread gives no unit to judge the curve in.
  EXPECT_FALSE(GetOptimumAndLimits(2, -1, 0.01, 0.01, 0, 20, 0, out));
  EXPECT_FALSE(GetOptimumAndLimits(2, -1, 0.01, 0.01, 0, 20, std::nan(""), out));
  EXPECT_EQ(out.optimum, 7);
  // Curvature this uncertain (g above 1) leaves the limits undetermined.
  ASSERT_TRUE(GetOptimumAndLimits(2, -1, 0.5, 0.5, 0, 20, 1, out));
  EXPECT_EQ(out.lower, 100);
  EXPECT_EQ(out.upper, -100);
}

}  // namespace
}  // namespace models
