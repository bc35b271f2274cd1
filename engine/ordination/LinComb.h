#pragma once
// The part of the species-environment relation that the first k axes carry.
#include <span>

namespace engine {

// sum_ij S_ij sum_s w_s v_i(s) v_j(s), with v_i(s) = sum_{a<k} C(i, a) u(s, a): the species
// table holds 4 scores a species; the coefficient table C holds p variables by up to four
// axes, column after column with leading dimension ld; S is packed symmetric of order p.
// k counts the axes used (1 to 4); with p = 0 the result is 0.
double linComb(std::span<const double> speciesTable, std::span<const double> coefficients, int ld,
               std::span<const double> s, std::span<const double> weights, int m, int p, int k);

}  // namespace engine
