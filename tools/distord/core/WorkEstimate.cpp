/*
 * Scales two measured rates to the given sample and species counts to predict a running time, and
 * words a confirmation question only when that time passes a threshold.
 */
#include "distord/core/WorkEstimate.h"

#include <cmath>

#include "datafilewriter/Printed.h"

namespace distord {
namespace {

// Measured by bench/distord_bench on one busy processor core: 5,000 samples of 200 species take
// about 4 s of distances and 80 s of principal coordinates.
constexpr double kSecondsPerPairAndSpecies = 4.0 / (0.5 * 5000.0 * 5000.0 * 200.0);
constexpr double kSecondsPerCubedSample = 80.0 / (5000.0 * 5000.0 * 5000.0);
constexpr double kReasonableSeconds = 600.0;

// Rounds up, and moves to a larger unit only from two of it, so hours and days are always plural:
// 7199 s gives 120 minutes, 7200 s gives 2 hours.
std::string duration(double seconds) {
  if (seconds < 2.0 * 3600.0) return formatting::printed("%.0f minutes", std::ceil(seconds / 60.0));
  if (seconds < 2.0 * 86400.0) return formatting::printed("%.0f hours", std::ceil(seconds / 3600.0));
  return formatting::printed("%.0f days", std::ceil(seconds / 86400.0));
}

}  // namespace

double estimatedSeconds(int samples, int species) {
  // As a double, n keeps the products below from overflowing int, which 50,000 squared would.
  const double n = samples;
  return kSecondsPerPairAndSpecies * 0.5 * n * n * species + kSecondsPerCubedSample * n * n * n;
}

std::optional<std::string> longCalculationQuestion(int samples, int species) {
  const double seconds = estimatedSeconds(samples, species);
  // Without species, 9,000 samples come to about 467 s and return here; 12,000 come to about 1,106
  // s, worded as 19 minutes.
  if (seconds <= kReasonableSeconds) return std::nullopt;
  // Eight bytes per matrix element: 25,000 samples give 5.0.
  const double gigabytes = 8.0 * samples * static_cast<double>(samples) / 1e9;
  return formatting::printed("Principal coordinates of %i samples will take about %s\r\n"
                             "(5,000 samples take about a minute and a half) and %.1f GB of memory.\r\n"
                             "It can be cancelled while it runs. Start it?",
                             samples, duration(seconds).c_str(), gigabytes);
}

}  // namespace distord
