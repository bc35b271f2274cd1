#include "loess/NeighbourLoops.h"

#include <cmath>
#include <cstring>

#include "loess/VectorClones.h"

namespace loesslib {

namespace {

// Rounding can take a case just inside the radius to u just above 1; its weight stays 0, not
// below. (t + |t|) / 2 is max(t, 0) exactly, and unlike a comparison it keeps the loop vectorized.
inline double Tricube(double u) {
  const double t = 1 - u * u * u;
  const double above = (t + std::fabs(t)) / 2;
  return above * above * above;
}

}  // namespace

LOESS_VECTOR_CLONES void Offsets(const double* __restrict values, long m, double centre, double* __restrict offset) {
  for (long i = 0; i < m; ++i) offset[i] = values[i] - centre;
}

LOESS_VECTOR_CLONES void SquaredDistances(const double* __restrict dx, const double* __restrict dz, long m,
                                          double* __restrict distance) {
  for (long i = 0; i < m; ++i) distance[i] = dx[i] * dx[i] + dz[i] * dz[i];
}

LOESS_VECTOR_CLONES void TricubeWeights(const double* __restrict offset, long m, double radius,
                                        const double* __restrict w, double* __restrict weight) {
  const double inverse = 1 / radius;
  for (long i = 0; i < m; ++i) weight[i] = w[i] * Tricube(std::fabs(offset[i]) * inverse);
}

LOESS_VECTOR_CLONES void TricubeWeightsWithin(const double* __restrict distance, long m, double radius,
                                              const double* __restrict w, double* __restrict weight) {
  const double inverse = 1 / radius;
  for (long i = 0; i < m; ++i) weight[i] = w[i] * Tricube(std::sqrt(distance[i]) * inverse);
  // The cut as a separate pass of whole vectors: a comparison inside the loop above would stop
  // the compiler from vectorizing it.
  const double r2 = radius * radius;
  const Quad limit = {r2, r2, r2, r2}, zero = {0, 0, 0, 0};
  long i = 0;
  for (; i + 4 <= m; i += 4) {
    Quad d, v;
    std::memcpy(&d, distance + i, sizeof d);
    std::memcpy(&v, weight + i, sizeof v);
    v = d < limit ? v : zero;
    std::memcpy(weight + i, &v, sizeof v);
  }
  for (; i < m; ++i)
    if (!(distance[i] < r2)) weight[i] = 0;
}

LOESS_VECTOR_CLONES long CollectBracket(const double* __restrict values, long m, double low, double high, long& below,
                                        double* __restrict between) {
  const Quad lowQuad = {low, low, low, low}, highQuad = {high, high, high, high};
  QuadMask under = {0, 0, 0, 0};
  long count = 0;
  long i = 0;
  for (; i + 4 <= m; i += 4) {
    Quad v;
    std::memcpy(&v, values + i, sizeof v);
    under += v < lowQuad;  // each holding comparison adds -1 to its lane
    // Few values fall in the bracket: whole vectors are passed over until one does.
    const QuadMask inside = (v >= lowQuad) & (v <= highQuad);
    if ((inside[0] | inside[1] | inside[2] | inside[3]) == 0) continue;
    for (int lane = 0; lane < 4; ++lane)
      if (inside[lane]) between[count++] = v[lane];
  }
  below = -(under[0] + under[1] + under[2] + under[3]);
  for (; i < m; ++i) {
    below += values[i] < low ? 1 : 0;
    if (values[i] >= low && values[i] <= high) between[count++] = values[i];
  }
  return count;
}

}  // namespace loesslib
