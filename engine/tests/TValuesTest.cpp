/*
 * Checks tValues against t-statistics worked out the long way, from one weighted least-squares fit
 * on the constant, the covariables and the variables together. That fit supplies the coefficients,
 * the correlation with the fitted values and the spread of four axes, and tValues must rebuild the
 * same statistics from these summaries alone. A second test uses hand-made input at the limits: a
 * perfect fit, a zero inflation factor and no degrees of freedom.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/Kernels.h"
#include "tests/LapackReference.h"
#include "tests/RandomTable.h"
#include "ordination/TValues.h"

namespace engine {
namespace {

constexpr std::size_t kN = 20, kC = 2, kQ = 3;

double weighted(const std::vector<double>& w, const std::vector<double>& x, const std::vector<double>& y) {
  double s = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) s += w[i] * x[i] * y[i];
  return s;
}

// Inverse of sum_i w_i c_i c_i' over the given columns.
std::vector<double> crossInverse(const std::vector<std::vector<double>>& columns, const std::vector<double>& w) {
  const std::size_t k = columns.size();
  std::vector<double> a(k * k);
  for (std::size_t r = 0; r < k; ++r)
    for (std::size_t c = 0; c < k; ++c) a[c * k + r] = weighted(w, columns[r], columns[c]);
  return lapackref::inverse(a, static_cast<int>(k));
}

TEST(TValues, AreTheTStatisticsOfTheWeightedRegression) {
  TestRandom random(61);
  std::vector<double> a = random.vector(kN), p(kN);
  double total = 0.0;
  for (double& v : a) total += (v = 1.5 + v);
  for (std::size_t i = 0; i < kN; ++i) p[i] = a[i] / total;

  // Covariables as their orthonormal basis; variables standardised, then adjusted for them.
  std::vector<double> basis;
  // Column 0 is the constant, the next kC are the covariables and the variables come last, so
  // variable j is read back at 1 + kC + j.
  std::vector<std::vector<double>> design{std::vector<double>(kN, 1.0)};
  for (std::size_t c = 0; c < kC; ++c) {
    std::vector<double> x = random.vector(kN);
    wcenter(x, p);
    // Only the c covariables already in the basis are projected out. Scaling has to follow, since
    // the projection shortens x.
    orthog(x, basis, kN, static_cast<int>(c), {}, p);
    wnorm(x, p);
    basis.insert(basis.end(), x.begin(), x.end());
    design.push_back(x);
  }
  std::vector<std::vector<double>> z;
  for (std::size_t j = 0; j < kQ; ++j) {
    std::vector<double> x = random.vector(kN);
    // Sharing the first covariable and the first variable makes the columns correlated; without
    // that the adjustment and the inflation factors would hardly be tested.
    for (std::size_t i = 0; i < kN; ++i) x[i] += 0.6 * design[1][i] + (j > 0 ? 0.5 * z[0][i] : 0.0);
    wcenter(x, p);
    wnorm(x, p);
    // The variables are scaled before this adjustment, so the diagonal of zInverse reflects both
    // the variance lost to the covariables and the correlation among the variables.
    orthog(x, basis, kN, kC, {}, p);
    z.push_back(x);
    design.push_back(x);
  }
  const std::vector<double> zInverse = crossInverse(z, p);
  // Using a here and p above is consistent: the factor total multiplies rss and divides this
  // inverse, so it cancels in the t-statistic.
  const std::vector<double> full = crossInverse(design, a);
  const std::size_t d = design.size();

  TValueInput in;
  std::vector<double> coefficients(4 * kQ), inflation(kQ), expected(4 * kQ);
  for (std::size_t j = 0; j < kQ; ++j) inflation[j] = zInverse[j * kQ + j];
  in.q = kQ;
  in.degreesOfFreedom = static_cast<int>(kN - kQ - kC - 1);
  for (std::size_t axis = 0; axis < 4; ++axis) {
    std::vector<double> x = random.vector(kN);
    for (std::size_t i = 0; i < kN; ++i) x[i] += (1.0 + static_cast<double>(axis)) * z[axis % kQ][i];
    wcenter(x, p);
    orthog(x, basis, kN, kC, {}, p);
    // The direct fit on the constant, the covariables and the variables.
    std::vector<double> beta(d, 0.0);
    for (std::size_t r = 0; r < d; ++r)
      for (std::size_t c = 0; c < d; ++c) beta[r] += full[c * d + r] * weighted(a, design[c], x);
    std::vector<double> fitted(kN, 0.0);
    for (std::size_t c = 0; c < d; ++c)
      for (std::size_t i = 0; i < kN; ++i) fitted[i] += beta[c] * design[c][i];
    double rss = 0.0;
    for (std::size_t i = 0; i < kN; ++i) rss += a[i] * (x[i] - fitted[i]) * (x[i] - fitted[i]);
    const double sigma2 = rss / in.degreesOfFreedom;
    for (std::size_t j = 0; j < kQ; ++j) {
      const std::size_t c = 1 + kC + j;
      coefficients[axis * kQ + j] = beta[c];
      expected[axis * kQ + j] = beta[c] / std::sqrt(sigma2 * full[c * d + c]);
    }
    // No means are subtracted because x and its fit are already centred under p. One minus the
    // square of this value is the residual share of the variance.
    in.correlations[axis] = weighted(p, x, fitted) / std::sqrt(weighted(p, x, x) * weighted(p, fitted, fitted));
    in.axisSd[axis] = std::sqrt(weighted(p, x, x));
  }
  in.coefficients = coefficients;
  in.inflation = inflation;
  const std::vector<double> t = tValues(in);
  for (std::size_t v = 0; v < 4 * kQ; ++v) EXPECT_NEAR(t[v], expected[v], 1e-4 * std::fabs(expected[v])) << v;

  // Scores, and with them their coefficients, in other units give the same t-values.
  for (const double units : {1e-12, 1e12}) {
    std::vector<double> scaled = coefficients;
    for (double& v : scaled) v *= units;
    TValueInput other = in;
    other.coefficients = scaled;
    // Coefficient and standard deviation carry the same unit, which must cancel; an absolute
    // threshold on either would show up at 1e-12.
    for (double& sd : other.axisSd) sd *= units;
    const std::vector<double> inUnits = tValues(other);
    for (std::size_t v = 0; v < 4 * kQ; ++v) EXPECT_NEAR(inUnits[v], t[v], 1e-12 * std::fabs(t[v])) << units << " " << v;
  }
}

TEST(TValues, PerfectFitGivesTheCap) {
  const std::vector<double> coefficients{0.5, 1, 1, 1, 1, 1, 1, 1}, inflation{4.0, 0.0};
  TValueInput in{coefficients, 2, {1.0, 0.5, 0.5, 0.5}, {2.0, 1.0, 1.0, 1.0}, inflation, 10};
  const std::vector<double> t = tValues(in);
  EXPECT_DOUBLE_EQ(t[0], 0.5 * 1e8 / 2.0);  // no residual variance: factor 1e8, over sqrt(inflation 4)
  // Axis 1, variable 1: (1 - 0.5 * 0.5) / 10 = 0.075 is the residual variance per degree of
  // freedom, and the zero inflation counts as 0.00001.
  EXPECT_NEAR(t[3], 1.0 / std::sqrt(0.075) / std::sqrt(0.00001), 1e-9);  // inflation floored
  // With no degrees of freedom left every t-value is zero, including those of the axis that fits
  // perfectly.
  for (int df : {0, -3}) {
    in.degreesOfFreedom = df;
    for (double v : tValues(in)) EXPECT_EQ(v, 0.0) << df;
  }
}

}  // namespace
}  // namespace engine
