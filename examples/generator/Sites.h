#pragma once
// The sampled sites: where they lie on the two latent gradients, and the facts recorded with
// them that the environmental and covariable tables report.
#include <array>
#include <cstdint>
#include <vector>

namespace gradgen {

inline constexpr int kManagementLevels = 4;
inline constexpr int kFirstYear = 2016;
inline constexpr int kYears = 5;

struct Site {
  std::array<double, 2> position;  // on the moisture and the soil gradient, each in [0, 1]
  int management;                  // 0 .. kManagementLevels-1
  int year;                        // of the survey
  double effort;                   // minutes spent recording the plot
};

std::vector<Site> placeSites(int count, std::uint64_t seed);

}  // namespace gradgen
