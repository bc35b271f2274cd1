#include "generator/Sites.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "generator/Rng.h"
#include "generator/Streams.h"

namespace gradgen {
namespace {

// Stratified positions on one gradient (a Latin hypercube per axis): even small surveys
// then cover the whole length of both gradients.
std::vector<double> stratified(int count, Rng& rng) {
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  for (int i = count - 1; i > 0; --i) std::swap(order[i], order[rng.below(i + 1)]);
  std::vector<double> positions(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) positions[i] = (order[i] + rng.uniform()) / count;
  return positions;
}

// Wet sites tend to be fallow or reserves, deep soils hayfields, shallow ones pastures.
int management(const std::array<double, 2>& position, Rng& rng) {
  const double wet = position[0], deep = position[1];
  const double score[kManagementLevels] = {1.6 * deep, 1.0 - 1.2 * deep, 0.3 + 0.8 * wet,
                                           1.6 * wet - 0.3};
  int best = 0;
  double bestScore = -1e300;
  for (int level = 0; level < kManagementLevels; ++level) {
    const double noisy = score[level] + 0.5 * rng.normal();
    if (noisy > bestScore) {
      best = level;
      bestScore = noisy;
    }
  }
  return best;
}

}  // namespace

std::vector<Site> placeSites(int count, std::uint64_t seed) {
  Rng rng(seed, kSiteStream);
  const std::vector<double> wet = stratified(count, rng);
  const std::vector<double> deep = stratified(count, rng);
  std::vector<Site> sites(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < sites.size(); ++i) {
    Site& site = sites[i];
    site.position = {wet[i], deep[i]};
    site.management = management(site.position, rng);
    site.year = kFirstYear + rng.below(kYears);
    site.effort = std::round(rng.uniform(15.0, 60.0) * 2.0) / 2.0;
  }
  return sites;
}

}  // namespace gradgen
