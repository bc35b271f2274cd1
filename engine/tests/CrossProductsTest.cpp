/*
 * Checks weighted sums of products, the correlations made from them, the sweep operator and the
 * printed correlation matrix. Tables run sample after sample and symmetric matrices are packed.
 * The data path is crossPr for means and sums of products, then ssPCor, which turns those sums
 * into correlations in place, then sweep one variable at a time, and inverseFromSwept to read off
 * the inverse. Results are compared with hand-worked numbers, a LAPACK inverse, or the matrix
 * before sweeping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "numeric/CrossProducts.h"
#include "tests/EngineFixture.h"
#include "core/EngineStop.h"
#include "numeric/Kernels.h"
#include "tests/LapackReference.h"
#include "numeric/PackedMatrix.h"
#include "tests/RandomTable.h"

namespace engine {
namespace {

constexpr int kSamples = 40;

// Correlation matrix of a table (k variables by n samples, sample after sample).
std::vector<double> correlations(const std::vector<double>& x, int k, const std::vector<double>& w) {
  EngineFixture f;
  CrossProducts cp = crossPr(x, kSamples, k, w);
  // This overwrites cp.sscp, so what is returned below is correlations; the means and standard
  // deviations are lost to the caller.
  ssPCor(f.engine, cp.sscp, k, cp.weightSum);
  return cp.sscp;
}

// Expands a packed symmetric matrix to k x k values, row after row, for the LAPACK reference. Both
// (i, j) and (j, i) read the same packed element, so 15 stored values fill 25 places for k = 5.
std::vector<double> unpack(const std::vector<double>& packed, int k) {
  std::vector<double> full(static_cast<std::size_t>(k * k));
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j)
      full[static_cast<std::size_t>(i * k + j)] = packed[packedIndex(static_cast<std::size_t>(i), static_cast<std::size_t>(j))];
  return full;
}

TEST(CrossProducts, EqualWeightsGiveOrdinarySumsAndZeroWeightsNothing) {
  // Variables (x, y) for four samples; a weightless sample first and in between.
  const std::vector<double> x{9, 9, 1, 2, 2, 4, 7, -7, 3, 6, 4, 8};
  // The zeros drop (9, 9) and (7, -7), leaving (1, 2), (2, 4), (3, 6) and (4, 8) with a total
  // weight of 4.
  const std::vector<double> w{0, 1, 1, 0, 1, 1};
  const CrossProducts cp = crossPr(x, 6, 2, w);
  EXPECT_DOUBLE_EQ(cp.weightSum, 4.0);
  EXPECT_DOUBLE_EQ(cp.mean[0], 2.5);
  EXPECT_DOUBLE_EQ(cp.mean[1], 5.0);
  EXPECT_NEAR(cp.sscp[packedIndex(0, 0)], 5.0, 1e-12);   // (1,2,3,4) about 2.5
  EXPECT_NEAR(cp.sscp[packedIndex(1, 1)], 20.0, 1e-12);  // (2,4,6,8) about 5
  // Products about the means: (-1.5)(-3) + (-0.5)(-1) + (0.5)(1) + (1.5)(3) = 10.
  EXPECT_NEAR(cp.sscp[packedIndex(1, 0)], 10.0, 1e-12);
}

TEST(CrossProducts, ZeroVarianceVariablesGetZeroCorrelations) {
  EngineFixture f;
  const std::vector<double> x{1, 5, 2, 5, 4, 5};
  const std::vector<double> w{1, 1, 1};
  CrossProducts cp = crossPr(x, 3, 2, w);
  const Correlations c = ssPCor(f.engine, cp.sscp, 2, cp.weightSum);
  EXPECT_EQ(c.zeroVariances, 1);
  // The diagonal of a constant variable becomes 0 too, not the usual 1 of a correlation matrix.
  EXPECT_EQ(cp.sscp[packedIndex(1, 1)], 0.0);
  EXPECT_EQ(cp.sscp[packedIndex(1, 0)], 0.0);
  EXPECT_EQ(c.sd[1], 0.0);
  // The first variable, 1, 2, 4, has mean 7/3 and a sum of squares of 14/3; dividing by the weight
  // sum 3, not by n - 1, gives 14/9.
  EXPECT_NEAR(c.sd[0], std::sqrt(14.0 / 9.0), 1e-12);
}

TEST(CrossProducts, ANegativeVarianceStopsTheAnalysis) {
  for (EngineBuild build : {EngineBuild::Console, EngineBuild::Library}) {
    EngineFixture f(build);
    // Packed order is (0,0), (1,0), (1,1), so the second variable has the variance -1; the message
    // counts variables from 1.
    std::vector<double> s{1.0, 0.0, -1.0};
    try {
      ssPCor(f.engine, s, 2, 1.0);
      // Reached when ssPCor returns instead of throwing.
      ADD_FAILURE();
    } catch (const EngineStop& stop) {
      EXPECT_EQ(stop.status(), 29);
      const char* text = build == EngineBuild::Console ? " ERROR IN SUBROUTINE SSPCOR:     2-TH  VARIABLE HAS NEGATIVE VARIANCE"
                                                       : "SSPCOR:     2-th variable has negative variance";
      EXPECT_NE(f.screen.str().find(text), std::string::npos) << f.screen.str();
    }
  }
}

TEST(Sweep, SweptInverseEqualsTheDirectInverseAndRegressesByWeightedLeastSquares) {
  TestRandom random(11);
  const int k = 5;
  const std::vector<double> x = random.vector(static_cast<std::size_t>(kSamples * k));
  std::vector<double> w = random.vector(kSamples);
  double total = 0.0;
  // The assignment inside the sum shifts each weight before adding it, so total belongs to the
  // shifted weights and the division below makes them sum to 1.
  for (double& v : w) total += (v = 1.5 + v);
  for (double& v : w) v /= total;

  const std::vector<double> r = correlations(x, k, w);
  std::vector<double> swept = r;
  const std::vector<double> ones(k, 1.0);
  // Every variable must be accepted (return value 0), since the full inverse exists in the swept
  // matrix only once all pivots have been swept.
  for (int p = 0; p < k; ++p) ASSERT_EQ(sweep(ones, swept, p, k, 1e-5), 0);
  const std::vector<double> inverse = inverseFromSwept(swept, 1.0);
  const std::vector<double> reference = lapackref::inverse(unpack(r, k), k);
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j)
      EXPECT_NEAR(inverse[packedIndex(static_cast<std::size_t>(i), static_cast<std::size_t>(j))],
                  reference[static_cast<std::size_t>(i * k + j)], 1e-10);

  // With variables standardised under the weights, the inverse regresses by weighted least
  // squares: the residuals are weighted-orthogonal to every variable.
  EngineFixture f;
  // Repeated here because correlations() keeps back the means and standard deviations needed to
  // standardise x.
  CrossProducts cp = crossPr(x, kSamples, k, w);
  const Correlations c = ssPCor(f.engine, cp.sscp, k, cp.weightSum);
  std::vector<double> z(x.size());
  for (int i = 0; i < kSamples; ++i)
    for (int j = 0; j < k; ++j)
      z[static_cast<std::size_t>(i * k + j)] =
          (x[static_cast<std::size_t>(i * k + j)] - cp.mean[static_cast<std::size_t>(j)]) / c.sd[static_cast<std::size_t>(j)];
  std::vector<double> scores = random.vector(kSamples);
  wcenter(scores, w);
  std::vector<double> fitted(kSamples), coefficients(k);
  regEnv(scores, fitted, w, coefficients, k, z, inverse, false, true);
  // These are the normal equations: for each variable, the sum of w * z * (score - fitted) must
  // vanish, which fails if the inverse or the fit uses other weights.
  for (int j = 0; j < k; ++j) {
    double product = 0.0;
    for (int i = 0; i < kSamples; ++i)
      product += w[static_cast<std::size_t>(i)] * z[static_cast<std::size_t>(i * k + j)] *
                 (scores[static_cast<std::size_t>(i)] - fitted[static_cast<std::size_t>(i)]);
    EXPECT_NEAR(product, 0.0, 1e-12) << j;
  }
}

TEST(Sweep, ACollinearVariableIsRejectedAndTheRestInverted) {
  TestRandom random(5);
  const int k = 4;
  std::vector<double> x = random.vector(static_cast<std::size_t>(kSamples * k));
  for (int i = 0; i < kSamples; ++i)  // variable 3 = variable 1 + 2 x variable 2
    x[static_cast<std::size_t>(i * k + 2)] = x[static_cast<std::size_t>(i * k)] + 2.0 * x[static_cast<std::size_t>(i * k + 1)];
  const std::vector<double> w(kSamples, 1.0 / kSamples);
  const std::vector<double> r = correlations(x, k, w);
  std::vector<double> swept = r;
  const std::vector<double> ones(k, 1.0);
  EXPECT_EQ(sweep(ones, swept, 0, k, 1e-5), 0);
  EXPECT_EQ(sweep(ones, swept, 1, k, 1e-5), 0);
  // Order matters: with variables 1 and 2 already swept, nothing of variable 3 is left
  // unexplained, so it is refused with k + 1 = 5. Swept first, it would still have its own
  // variance.
  EXPECT_EQ(sweep(ones, swept, 2, k, 1e-5), k + 1);
  for (std::size_t j = 0; j < k; ++j) EXPECT_EQ(swept[packedIndex(2, j)], 0.0);
  EXPECT_EQ(sweep(ones, swept, 3, k, 1e-5), 0);

  // The kept variables 1, 2 and 4 are inverted as if variable 3 were not there.
  const std::size_t kept[] = {0, 1, 3};
  std::vector<double> sub(9);
  // Taken from the unswept r; kept maps positions to variables, so sub[2 * 3 + 1] is the
  // correlation of variables 4 and 2.
  for (std::size_t a = 0; a < 3; ++a)
    for (std::size_t b = 0; b < 3; ++b) sub[a * 3 + b] = r[packedIndex(kept[a], kept[b])];
  const std::vector<double> reference = lapackref::inverse(sub, 3);
  const std::vector<double> inverse = inverseFromSwept(swept, 1.0);
  for (std::size_t a = 0; a < 3; ++a)
    for (std::size_t b = 0; b < 3; ++b) EXPECT_NEAR(inverse[packedIndex(kept[a], kept[b])], reference[a * 3 + b], 1e-9);
}

TEST(Sweep, SweepingInAndOutRestoresTheMatrix) {
  TestRandom random(3);
  const int k = 3;
  const std::vector<double> r = correlations(random.vector(static_cast<std::size_t>(kSamples * k)), k,
                                             std::vector<double>(kSamples, 1.0 / kSamples));
  std::vector<double> a = r;
  const std::vector<double> ones(k, 1.0);
  ASSERT_EQ(sweep(ones, a, 1, k, 1e-5), 0);
  // Sweeping the same pivot a second time undoes the first, which is how a variable is taken out
  // again.
  ASSERT_EQ(sweep(ones, a, 1, k, 1e-5), 0);
  for (std::size_t p = 0; p < a.size(); ++p) EXPECT_NEAR(a[p], r[p], 1e-12);
}

TEST(PrtCor, StripsOfTheCorrelationMatrix) {
  // Nine and ten variables lie on either side of the point where a second strip starts.
  for (int k : {9, 10}) {
    std::vector<double> r(packedSize(static_cast<std::size_t>(k)), 0.5);
    std::vector<datafile::Label> labels;
    for (int j = 1; j <= k; ++j) labels.push_back(datafile::Label::fromText("VAR" + std::to_string(j)));
    std::ostringstream out;
    prtCor(out, false, r, k, labels, true, '\t');
    const std::string text = out.str();
    EXPECT_EQ(text.rfind(" **** Correlation matrix ****\n \n", 0), 0u);
    // Row 9 of the first strip holds columns 1 to 8.
    EXPECT_NE(text.find(" VAR9    \t  0.5000\t  0.5000\t  0.5000\t  0.5000\t  0.5000\t  0.5000\t  0.5000\t  0.5000\n"),
              std::string::npos);
    // Integer division gives (9 - 2) / 8 + 1 = 1 strip and (10 - 2) / 8 + 1 = 2, so a ninth column
    // holding just its own diagonal gets no strip.
    const std::size_t strips = static_cast<std::size_t>((k - 2) / 8 + 1);
    std::size_t headings = 0;
    for (std::size_t at = text.find("\n         \tVAR"); at != std::string::npos; at = text.find("\n         \tVAR", at + 1))
      ++headings;
    EXPECT_EQ(headings, strips) << k;
    if (k == 10) {
      // In the second strip, row 10 holds columns 9 and 10, hence two values.
      EXPECT_NE(text.find(" VAR10   \t  0.5000\t  0.5000\n"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace engine
