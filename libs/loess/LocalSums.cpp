/*
 * Accumulates the sums four neighbours at a time, one per lane of a Quad, and adds the lanes
 * together only at the end. The two public functions turn p and degree into template arguments,
 * which give the inner loops constant bounds. SumPowers supplies what the local fit is solved
 * from; SumRowProducts then takes the solved coefficients and passes over the same neighbours
 * again.
 */
#include "loess/LocalSums.h"

#include <cstring>

#include "loess/VectorClones.h"

namespace loesslib {

namespace {

// Passed by reference: a vector of this size by value would depend on the processor's options.
[[gnu::always_inline]] inline void Load(Quad& q, const double* values, long i) { std::memcpy(&q, values + i, sizeof q); }

// The pairing fixes the order of additions, and with it the rounding of the result.
[[gnu::always_inline]] inline double Total(const Quad& q) { return (q[0] + q[1]) + (q[2] + q[3]); }

template <int P, int D>
[[gnu::always_inline]] inline void SumPowersOf(const Neighbours& nb, LocalSums& sums) {
  constexpr int kTop = 2 * D;
  Quad power[kTop + 1][kTop + 1] = {}, moment[D + 1][D + 1] = {};
  const Quad zero = {0, 0, 0, 0};
  // Padding entries enter the sums like neighbours, so they need weight 0 and finite values to add
  // nothing.
  for (long i = 0; i < nb.Padded(); i += 4) {
    Quad dx, w, y, dz = zero;
    Load(dx, nb.offset[0], i);
    Load(w, nb.weight, i);
    Load(y, nb.response, i);
    if (P == 2) Load(dz, nb.offset[1], i);
    Quad wx = w;  // w dx^a
#pragma GCC unroll 5
    for (int a = 0; a <= kTop; ++a) {
      Quad term = wx;
#pragma GCC unroll 5
      // With one predictor the bound a + b <= a leaves only b = 0. With two at degree 2 this makes
      // 15 sums, which serve all 36 entries of a 6 x 6 matrix.
      for (int b = 0; a + b <= (P == 2 ? kTop : a); ++b) {
        power[a][b] += term;
        term *= dz;
      }
      wx *= dx;
    }
    Quad wy = w * y;  // w y dx^a
#pragma GCC unroll 3
    for (int a = 0; a <= D; ++a) {
      Quad term = wy;
#pragma GCC unroll 3
      for (int b = 0; a + b <= (P == 2 ? D : a); ++b) {
        moment[a][b] += term;
        term *= dz;
      }
      wy *= dx;
    }
  }
  for (int a = 0; a <= kTop; ++a)
    for (int b = 0; a + b <= (P == 2 ? kTop : a); ++b) sums.power[a][b] = Total(power[a][b]);
  for (int a = 0; a <= D; ++a)
    for (int b = 0; a + b <= (P == 2 ? D : a); ++b) sums.moment[a][b] = Total(moment[a][b]);
}

template <int P, int D>
[[gnu::always_inline]] inline void SumRowProductsOf(const Neighbours& nb,
                                                    const double (&coefficient)[kMaxDegree + 1][kMaxDegree + 1],
                                                    double& squares, double& value) {
  Quad sumSquares = {0, 0, 0, 0}, sumValue = {0, 0, 0, 0};
  const Quad zero = {0, 0, 0, 0};
  for (long i = 0; i < nb.Padded(); i += 4) {
    Quad dx, w, y, dz = zero;
    Load(dx, nb.offset[0], i);
    Load(w, nb.weight, i);
    Load(y, nb.response, i);
    if (P == 2) Load(dz, nb.offset[1], i);
    // Horner's scheme in dx, each power's coefficient a polynomial in dz.
    Quad c = zero;
#pragma GCC unroll 3
    for (int a = D; a >= 0; --a) {
      Quad inner = zero;
#pragma GCC unroll 3
      // For two predictors at degree 2, a = 0 gives (c[0][2] dz + c[0][1]) dz + c[0][0], and a = 2
      // just c[2][0]. With one predictor only c[a][0] is read.
      for (int b = (P == 2 ? D - a : 0); b >= 0; --b) inner = inner * dz + coefficient[a][b];
      c = c * dx + inner;
    }
    // Four entries of the operator row, used at once for both sums and not stored.
    const Quad l = w * c;
    sumSquares += l * l;
    sumValue += l * y;
  }
  squares = Total(sumSquares);
  value = Total(sumValue);
}

}  // namespace

// Any p other than 2 runs as one predictor, and any degree other than 2 as degree 1. The templates
// are forced inline, so their loops are compiled as part of this function.
LOESS_VECTOR_CLONES void SumPowers(const Neighbours& neighbours, int p, int degree, LocalSums& sums) {
  if (p == 2)
    degree == 2 ? SumPowersOf<2, 2>(neighbours, sums) : SumPowersOf<2, 1>(neighbours, sums);
  else
    degree == 2 ? SumPowersOf<1, 2>(neighbours, sums) : SumPowersOf<1, 1>(neighbours, sums);
}

LOESS_VECTOR_CLONES void SumRowProducts(const Neighbours& neighbours, int p, int degree,
                    const double (&coefficient)[kMaxDegree + 1][kMaxDegree + 1], double& squares, double& value) {
  if (p == 2)
    degree == 2 ? SumRowProductsOf<2, 2>(neighbours, coefficient, squares, value)
                : SumRowProductsOf<2, 1>(neighbours, coefficient, squares, value);
  else
    degree == 2 ? SumRowProductsOf<1, 2>(neighbours, coefficient, squares, value)
                : SumRowProductsOf<1, 1>(neighbours, coefficient, squares, value);
}

}  // namespace loesslib
