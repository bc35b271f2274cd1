/*
 * Sums over the species the weighted quadratic form of S in each species' vector v, built from its
 * scores on the first k axes.
 */
#include "ordination/LinComb.h"

#include <vector>

#include "numeric/PackedMatrix.h"

namespace engine {

double linComb(std::span<const double> speciesTable, std::span<const double> coefficients, int ld,
               std::span<const double> s, std::span<const double> weights, int m, int p, int k) {
  const auto vars = static_cast<std::size_t>(p);
  const auto lead = static_cast<std::size_t>(ld);
  std::vector<double> v(vars);
  double result = 0.0;
  for (std::size_t sp = 0; sp < static_cast<std::size_t>(m); ++sp) {
    // v is refilled completely for each species, so nothing carries over. The table's stride stays
    // 4 even when k is smaller.
    for (std::size_t i = 0; i < vars; ++i) {
      double sum = 0.0;
      for (std::size_t a = 0; a < static_cast<std::size_t>(k); ++a)
        sum += coefficients[a * lead + i] * speciesTable[sp * 4 + a];
      v[i] = sum;
    }
    // The packed triangle holds each off-diagonal pair once: it counts twice.
    double form = 0.0;
    // For v = (1, 2) and packed S = (2, 1, 3) the form is 2 + 4 + 12 = 18.
    for (std::size_t i = 0; i < vars; ++i) {
      form += s[packedIndex(i, i)] * v[i] * v[i];
      for (std::size_t j = 0; j < i; ++j) form += 2.0 * s[packedIndex(i, j)] * v[i] * v[j];
    }
    result += weights[sp] * form;
  }
  return result;
}

}  // namespace engine
