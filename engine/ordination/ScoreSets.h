#pragma once
// The score sets of the four ordination axes as the driver keeps them: one vector per axis
// for each kind of score, changed in place by the scaling and the summary.
#include <array>
#include <span>

namespace engine {

struct ScoreSets {
  std::array<std::span<double>, 4> x;  // weighted-average sample scores, all samples (passive after active)
  std::array<std::span<double>, 4> z;  // linear-combination sample scores, active samples
  std::array<std::span<double>, 4> b;  // coefficients of the environmental variables
  std::array<std::span<double>, 4> u;  // species scores
};

}  // namespace engine
