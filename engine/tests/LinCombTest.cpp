/*
 * Compares linComb with the same quantity summed by brute force: for each species the fitted
 * values v of p variables are formed from k axes, and the weighted form v'Sv is added up. The
 * table keeps four values per species even when k is smaller. Random input comes from a fixed
 * seed.
 */
#include <gtest/gtest.h>

#include <array>

#include "ordination/LinComb.h"
#include "numeric/PackedMatrix.h"
#include "tests/RandomTable.h"

namespace engine {
namespace {

TEST(LinComb, IsTheWeightedQuadraticFormOfTheFittedCoefficients) {
  constexpr std::size_t m = 5, p = 3, ld = 4;  // a leading dimension beyond the variables
  TestRandom random(71);
  const std::vector<double> table = random.vector(4 * m), coefficients = random.vector(4 * ld),
                            weights = random.vector(m), s = random.vector(packedSize(p));
  for (std::size_t k : {1u, 2u, 4u}) {
    double want = 0.0;
    for (std::size_t sp = 0; sp < m; ++sp) {
      std::array<double, p> v{};
      for (std::size_t i = 0; i < p; ++i)
        for (std::size_t a = 0; a < k; ++a) v[i] += coefficients[a * ld + i] * table[sp * 4 + a];
      // The loop covers the full square, so each off-diagonal element of the packed matrix counts
      // twice.
      for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j) want += weights[sp] * s[packedIndex(i, j)] * v[i] * v[j];
    }
    EXPECT_NEAR(linComb(table, coefficients, ld, s, weights, m, p, static_cast<int>(k)), want, 1e-12) << k;
  }
  EXPECT_EQ(linComb(table, coefficients, ld, s, weights, m, 0, 4), 0.0);
}

}  // namespace
}  // namespace engine
