#pragma once
// Cumulative percentages of the species data and of the species-environment relation over
// the four axes of the summary.
#include <array>

namespace engine {

struct CumulativePercentages {
  std::array<double, 4> species{};
  std::array<double, 4> relation{};
};

// Axis 1 always counts; axes 2 to axisCount add their share, the axes above axisCount show 0.
// fractions: each axis's own fraction of the species-environment relation.
CumulativePercentages cumulativePercentages(const std::array<double, 4>& eigenvalues, double sumEigenvalues,
                                            const std::array<double, 4>& fractions, int axisCount);

}  // namespace engine
