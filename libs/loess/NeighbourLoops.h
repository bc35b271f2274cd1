#pragma once
// The loops over all cases that finding a neighbourhood takes, written so they vectorize.

namespace loesslib {

// offset[i] = values[i] - centre for i < m.
void Offsets(const double* values, long m, double centre, double* offset);

// distance[i] = dx[i]^2 + dz[i]^2 for i < m.
void SquaredDistances(const double* dx, const double* dz, long m, double* distance);

// weight[i] = w[i] times the tricube of |offset[i]| / radius, for i < m.
void TricubeWeights(const double* offset, long m, double radius, const double* w, double* weight);

// The same from squared distances, with weight 0 for those not strictly below radius^2.
void TricubeWeightsWithin(const double* distance, long m, double radius, const double* w, double* weight);

// How many of the m values lie below low; those in [low, high] are copied to between, and
// their count returned.
long CollectBracket(const double* values, long m, double low, double high, long& below, double* between);

}  // namespace loesslib
