/*
 * Turns the sites into two sparse tables, one of environment and one of covariables. Both start
 * from a labelled table with one empty sample per site, and values are then appended in ascending
 * variable number, the order that the dense writer relies on. Only the environment draws random
 * numbers, from a stream of its own.
 */
#include "generator/Explanatory.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "generator/Names.h"
#include "generator/Rng.h"
#include "generator/Streams.h"

namespace gradgen {
namespace {

constexpr int kMeasured = 3;
constexpr const char* kManagementLabels[] = {"Hayfield", "Pasture", "Fallow", "Reserve"};
static_assert(std::size(kManagementLabels) == kManagementLevels);

// Rounds before testing for zero, so a value that would print as zero is not stored: at two
// decimals 0.004 leaves no entry.
void add(std::vector<Entry>& entries, int variable, double value, int decimals) {
  const double shown = rounded(value, decimals);
  if (shown != 0.0) entries.push_back({variable, shown});
}

Table emptyTable(const std::vector<Site>& sites, std::vector<std::string> variableLabels, int decimals) {
  Table table;
  table.variables = static_cast<int>(variableLabels.size());
  table.decimals = decimals;
  table.variableLabels = std::move(variableLabels);
  table.sampleLabels = sampleLabels(static_cast<int>(sites.size()));
  table.samples.resize(sites.size());
  return table;
}

}  // namespace

Table environmentTable(const std::vector<Site>& sites, std::uint64_t seed) {
  std::vector<std::string> labels = {"Moisture", "SoilDpth", "pH"};
  labels.insert(labels.end(), std::begin(kManagementLabels), std::end(kManagementLabels));
  Table table = emptyTable(sites, std::move(labels), 2);
  // Each site takes three normal draws, for moisture, depth and pH in turn; another order changes
  // the table for a given seed.
  Rng rng(seed, kMeasurementStream);
  for (std::size_t i = 0; i < sites.size(); ++i) {
    const double wet = sites[i].position[0], deep = sites[i].position[1];
    auto& entries = table.samples[i];
    add(entries, 1, std::clamp(10.0 * wet + 0.7 * rng.normal(), 0.0, 10.0), table.decimals);
    add(entries, 2, 8.0 * std::exp(2.2 * deep + 0.3 * rng.normal()), table.decimals);
    add(entries, 3, std::clamp(4.2 + 2.6 * deep - 0.8 * wet + 0.25 * rng.normal(), 3.5, 8.5), table.decimals);
    // Levels count from 0, so level 2 sets variable 3 + 1 + 2 = 6, labelled Fallow.
    add(entries, kMeasured + 1 + sites[i].management, 1.0, table.decimals);
  }
  return table;
}

Table covariableTable(const std::vector<Site>& sites) {
  Table table = emptyTable(sites, {"Year", "Effort"}, 1);
  for (std::size_t i = 0; i < sites.size(); ++i) {
    add(table.samples[i], 1, sites[i].year, table.decimals);
    add(table.samples[i], 2, sites[i].effort, table.decimals);
  }
  return table;
}

}  // namespace gradgen
