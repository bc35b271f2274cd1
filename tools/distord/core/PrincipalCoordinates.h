#pragma once
// Principal coordinates of a distance matrix: Gower's centring of -d²/2, its eigenvalues and
// the eigenvectors of the axes kept, and Lingoes' correction for negative eigenvalues when
// asked.
#include <cstddef>
#include <vector>

#include "dialogs/WorkProgress.h"
#include "distord/core/Tables.h"
#include "dialogs/UserPrompt.h"

namespace distord {

struct PrincipalCoordinates {
  std::vector<double> eigenvalues;  // all of them, largest first
  double noise = 0.0;               // eigenvalues within ±noise are rounding noise (noiseBound)
  // Scores within the noise beside the largest score of their axis are written as 0.
  int axes = 0;                     // eigenvalues above the noise, each an axis
  std::vector<double> scores;       // axis a of sample i at i * axes + a
  double score(int sample, int axis) const {
    return scores[static_cast<std::size_t>(sample) * static_cast<std::size_t>(axes) + static_cast<std::size_t>(axis)];
  }
};

// The size below which a value computed from a matrix of order n is rounding noise beside the
// largest of its kind: the solver's error grows with n times the machine precision times that
// size, and a margin of 100 keeps the noise of a rank-deficient matrix out in any units.
double noiseBeside(double largest, std::size_t order);

// The noise of the eigenvalues: beside the largest in size.
double noiseBound(const std::vector<double>& eigenvalues);

inline constexpr const char* kReductionStage = "Reducing the matrix";
inline constexpr const char* kAxesStage = "Computing the axes";

// Throws CalculationStop on failure; tells the user when a requested correction is not needed.
// The matrix is used up: its values become the centred matrix.
PrincipalCoordinates principalCoordinates(DistanceMatrix matrix, bool lingoesCorrection, platform::UserPrompt& prompt,
                                          platform::WorkProgress& progress);

inline PrincipalCoordinates principalCoordinates(DistanceMatrix matrix, bool lingoesCorrection,
                                                 platform::UserPrompt& prompt) {
  platform::WorkProgress none;
  return principalCoordinates(std::move(matrix), lingoesCorrection, prompt, none);
}

}  // namespace distord
