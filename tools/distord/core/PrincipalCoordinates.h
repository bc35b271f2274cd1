#pragma once
// Principal coordinates of a distance matrix: Gower's centring of -d²/2, the symmetric eigen
// decomposition, and Lingoes' correction for negative eigenvalues when asked.
#include <vector>

#include "Tables.h"
#include "UserPrompt.h"

namespace distord {

struct PrincipalCoordinates {
  std::vector<double> eigenvalues;  // all of them, largest first
  int axes = 0;                     // eigenvalues above 1e-6, each an axis
  std::vector<double> scores;       // axis a of sample i at i * axes + a
  double score(int sample, int axis) const {
    return scores[static_cast<std::size_t>(sample) * static_cast<std::size_t>(axes) + static_cast<std::size_t>(axis)];
  }
};

// Throws CalculationStop on failure; tells the user when a requested correction is not needed.
PrincipalCoordinates principalCoordinates(const DistanceMatrix& matrix, bool lingoesCorrection,
                                          platform::UserPrompt& prompt);

}  // namespace distord
