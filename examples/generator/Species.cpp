#include "generator/Species.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "generator/Names.h"
#include "generator/Rng.h"
#include "generator/Streams.h"

namespace gradgen {
namespace {

constexpr double kAggregation = 1.5;    // negative-binomial shape: clumped as field counts are
constexpr double kSmallestMean = 0.01;  // expected counts below this are absences, not drawn
constexpr std::array<double, kYears> kYearFactor = {1.0, 0.8, 1.15, 1.3, 0.9};  // good and poor seasons

// What the loop over all samples and species reads, kept small for the cache.
struct Niche {
  std::array<double, 2> optimum;
  std::array<double, 2> inverseTolerance;
  double reach;  // squared standardised distance beyond which the mean is below kSmallestMean
};

struct Response {
  double maximum;
  std::array<double, kManagementLevels> management;
};

// Tolerances shrink with the size of the species pool, so that a sample holds a realistic
// number of species (about 10 of 30, 25 of 300, 50 of 5000) instead of a fixed share. The
// second gradient is the shorter one: species turn over less along it.
std::array<double, 2> typicalTolerance(int species) {
  const double first = 0.75 * std::pow(static_cast<double>(species), -0.4);
  return {first, 1.3 * first};
}

double squaredDistance(const Niche& niche, const Site& site) {
  const double d0 = (site.position[0] - niche.optimum[0]) * niche.inverseTolerance[0];
  const double d1 = (site.position[1] - niche.optimum[1]) * niche.inverseTolerance[1];
  return d0 * d0 + d1 * d1;
}

double siteFactor(const Site& site) {
  return std::sqrt(site.effort / 30.0) * kYearFactor[static_cast<std::size_t>(site.year - kFirstYear)];
}

double recorded(long count, Scale scale) {
  if (scale == Scale::Counts) return static_cast<double>(count);
  return static_cast<double>(std::min<unsigned long>(9, std::bit_width(static_cast<unsigned long>(count))));
}

void drawNiches(int species, std::uint64_t seed, std::vector<Niche>& niches,
                std::vector<Response>& responses) {
  Rng rng(seed, kNicheStream);
  const std::array<double, 2> tolerance = typicalTolerance(species);
  // Optima reach half a tolerance beyond the sampled range: some species are only caught at
  // the edge of their niche, as in any survey.
  for (int s = 0; s < species; ++s) {
    Niche niche{};
    Response response{};
    for (std::size_t axis = 0; axis < 2; ++axis) {
      niche.optimum[axis] = rng.uniform(-0.5 * tolerance[axis], 1.0 + 0.5 * tolerance[axis]);
      niche.inverseTolerance[axis] = 1.0 / (tolerance[axis] * std::exp(0.3 * rng.normal()));
    }
    response.maximum = 5.0 * std::exp(rng.normal());
    for (auto& factor : response.management) factor = std::exp(0.4 * rng.normal());
    const double highest =
        response.maximum * *std::max_element(response.management.begin(), response.management.end());
    niche.reach = 2.0 * std::log(highest / kSmallestMean);
    niches.push_back(niche);
    responses.push_back(response);
  }
}

// A species no sample caught is given one individual in the sample nearest its optimum:
// species lists hold only species that were found.
void addMissing(const std::vector<Site>& sites, const std::vector<Niche>& niches,
                const std::vector<int>& occurrences, Scale scale, Table& table) {
  for (std::size_t s = 0; s < niches.size(); ++s) {
    if (occurrences[s] > 0) continue;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < sites.size(); ++i) {
      if (squaredDistance(niches[s], sites[i]) < squaredDistance(niches[s], sites[nearest])) nearest = i;
    }
    auto& entries = table.samples[nearest];
    const Entry entry{static_cast<int>(s) + 1, recorded(1, scale)};
    entries.insert(std::lower_bound(entries.begin(), entries.end(), entry,
                                    [](const Entry& a, const Entry& b) { return a.variable < b.variable; }),
                   entry);
  }
}

}  // namespace

Table simulateSpecies(const std::vector<Site>& sites, int species, std::uint64_t seed, Scale scale) {
  std::vector<Niche> niches;
  std::vector<Response> responses;
  niches.reserve(static_cast<std::size_t>(species));
  responses.reserve(static_cast<std::size_t>(species));
  drawNiches(species, seed, niches, responses);

  Table table;
  table.variables = species;
  table.decimals = 1;
  Rng nameRng(seed, kNameStream);
  table.variableLabels = speciesLabels(species, nameRng);
  table.sampleLabels = sampleLabels(static_cast<int>(sites.size()));
  table.samples.resize(sites.size());

  Rng rng(seed, kAbundanceStream);
  std::vector<int> occurrences(static_cast<std::size_t>(species), 0);
  for (std::size_t i = 0; i < sites.size(); ++i) {
    const Site& site = sites[i];
    const double factor = siteFactor(site);
    const double reachShift = 2.0 * std::log(factor);
    for (std::size_t s = 0; s < niches.size(); ++s) {
      const double distance = squaredDistance(niches[s], site);
      if (distance > niches[s].reach + reachShift) continue;
      const Response& response = responses[s];
      const double mean = response.maximum * response.management[static_cast<std::size_t>(site.management)] *
                          factor * std::exp(-0.5 * distance);
      if (mean < kSmallestMean) continue;
      const long count = rng.poisson(mean * rng.gamma(kAggregation) / kAggregation);
      if (count == 0) continue;
      table.samples[i].push_back({static_cast<int>(s) + 1, recorded(count, scale)});
      ++occurrences[s];
    }
  }
  addMissing(sites, niches, occurrences, scale, table);
  return table;
}

}  // namespace gradgen
