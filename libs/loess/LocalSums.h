#pragma once
// The weighted sums every local fit is built from. A local polynomial's cross products are
// sums of w dx^i dz^j over the neighbours (dx, dz their offsets from the centre), and its
// cross products with the responses sums of w y dx^i dz^j; there are fewer distinct ones than
// entries of the matrix, so those are summed, four neighbours at a time.

#include "loess/Neighbourhood.h"

namespace loesslib {

constexpr int kMaxDegree = 2;

struct LocalSums {
  double power[2 * kMaxDegree + 1][2 * kMaxDegree + 1];  // sum of w dx^i dz^j, i + j <= 2 degree
  double moment[kMaxDegree + 1][kMaxDegree + 1];         // sum of w y dx^i dz^j, i + j <= degree
};

// The sums over the neighbours for a local polynomial of the degree in p predictors (with one,
// j is 0); the other entries are left as they are.
void SumPowers(const Neighbours& neighbours, int p, int degree, LocalSums& sums);

// For the polynomial c(dx, dz) = sum of coefficient[i][j] dx^i dz^j, i + j <= degree: the sums
// over the neighbours of (w c)^2 and of w c y.
void SumRowProducts(const Neighbours& neighbours, int p, int degree,
                    const double (&coefficient)[kMaxDegree + 1][kMaxDegree + 1], double& squares, double& value);

}  // namespace loesslib
