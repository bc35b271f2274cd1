/*
 * Checks the ranking routine and the weighted vector kernels against small inputs worked out by
 * hand. The kernels change their vector in place, so the tests look at the vector afterwards as
 * well as at the returned value. Empty input and zero counts are covered apart from the ordinary
 * arithmetic, and the sparse products share one set of runs with an empty sample in the middle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "numeric/Kernels.h"
#include "numeric/RankIdx.h"

namespace engine {
namespace {

TEST(RankIdx, OrdersByDecreasingValueWithTiesInItemOrder) {
  const std::vector<int> values{5, 7, 7, 1200, 1209};
  EXPECT_EQ(rankIdx(values), (std::vector<int>{3, 4, 1, 2, 0}));  // items 4, 5, 2, 3, 1
  EXPECT_EQ(rankIdx(std::vector<int>{-1500, -1509, 0}), (std::vector<int>{2, 0, 1}));
}

TEST(RankIdx, ExactBeyondTwoThousandItems) {
  std::vector<int> values(5000);
  // The remainders run from 0 to 600, shifted to -300 to 300, so 5000 items share 601 values and
  // ties abound. Item 1 gets 106 - 300 = -194.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int>((i * 7919) % 601) - 300;
  const std::vector<int> order = rankIdx(values);
  ASSERT_EQ(order.size(), values.size());
  for (std::size_t k = 1; k < order.size(); ++k) {
    const int a = order[k - 1], b = order[k];
    // Strict order between neighbours also proves that no item occurs twice.
    ASSERT_TRUE(values[a] > values[b] || (values[a] == values[b] && a < b)) << k;
  }
}

TEST(Kernels, GuardsOfTheVectorKernels) {
  std::vector<double> empty;
  EXPECT_EQ(wcenter(empty, empty), 0.0);
  EXPECT_TRUE(wnorm(empty, empty));
  const MinMax none = rminmax(empty);
  EXPECT_EQ(none.maximum, -1e10);
  EXPECT_EQ(none.minimum, 1e10);

  // A weighted sum of squares of 5e-9 is flagged and left exactly as it was.
  std::vector<double> small{std::sqrt(5e-9), 0.0}, w{1.0, 0.0};
  const std::vector<double> before = small;
  EXPECT_TRUE(wnorm(small, w));
  EXPECT_EQ(small, before);

  // With no variables to regress on, the fitted values that replace x are all zero.
  std::vector<double> x{1.0, 2.0, 3.0}, c, t;
  regpack(x, c, t, 0, {}, {});
  EXPECT_EQ(x, (std::vector<double>{0.0, 0.0, 0.0}));

  std::vector<double> y{1.0, 2.0};
  orthog(y, {}, 2, 0, {}, std::vector<double>{0.5, 0.5});
  EXPECT_EQ(y, (std::vector<double>{1.0, 2.0}));
}

TEST(Kernels, WeightedCentringNormAndGramSchmidt) {
  const std::vector<double> w{0.5, 0.25, 0.25};
  std::vector<double> x{1.0, 2.0, 4.0};
  // The mean is 0.5 * 1 + 0.25 * 2 + 0.25 * 4 = 2, which leaves x as -1, 0, 2 for the norm.
  EXPECT_DOUBLE_EQ(wcenter(x, w), 2.0);
  EXPECT_FALSE(wnorm(x, w));
  double ss = 0.0;
  for (std::size_t i = 0; i < 3; ++i) ss += w[i] * x[i] * x[i];
  EXPECT_NEAR(ss, 1.0, 1e-14);
  std::vector<double> y{3.0, -1.0, 2.0};
  std::vector<double> coefficient(1);
  orthog(y, x, 3, 1, coefficient, w);
  double product = 0.0;
  for (std::size_t i = 0; i < 3; ++i) product += w[i] * x[i] * y[i];
  EXPECT_NEAR(product, 0.0, 1e-14);
}

TEST(Kernels, SparseProductsFollowTheRuns) {
  // Samples: {species 0: 2, species 2: 1}, {}, {species 1: 3}.
  const std::vector<int> ibeg{0, 2, 2}, iend{2, 2, 3}, ispec{0, 2, 1};
  const std::vector<double> yval{2.0, 1.0, 3.0};
  const SparseRuns data{ibeg, iend, ispec, yval};
  std::vector<double> u(3);
  waspec(std::vector<double>{1.0, 10.0, 100.0}, u, data);
  // Plain weighted sums, not divided by totals: species 1 gets 3 * 100 = 300, and sample 0 below
  // gets 2 * 1 + 1 * 3 = 5.
  EXPECT_EQ(u, (std::vector<double>{2.0, 300.0, 1.0}));
  std::vector<double> s(3);
  wasamp(std::vector<double>{1.0, 2.0, 3.0}, s, data);
  EXPECT_EQ(s, (std::vector<double>{5.0, 0.0, 6.0}));
  // rmsscale: sqrt(total / (1e-10 total + sum y (x - u)^2)).
  const double expected = std::sqrt(4.0 / (1e-10 * 4.0 + 2.0 * 1.0 + 1.0 * 0.0 + 3.0 * 4.0));
  EXPECT_DOUBLE_EQ(rmsscale(std::vector<double>{1.0, 0.0, 0.0}, std::vector<double>{0.0, 2.0, 1.0}, data, 4.0), expected);
}

}  // namespace
}  // namespace engine
