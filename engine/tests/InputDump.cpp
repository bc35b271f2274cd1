/*
 * Walks the sparse run of each sample and the cells of a variable table, passing each value
 * through one %g formatter, so that two values agreeing to six significant digits print alike.
 */
#include "tests/InputDump.h"

#include <cstdio>

namespace engine {
namespace {

std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

}  // namespace

std::string dumpSpecies(const SpeciesStore& store) {
  std::string out = "species " + std::to_string(store.nspec) + ":";
  for (const auto& l : store.speciesLabels) out += " [" + std::string(l.text()) + "]";
  out += "\n";
  for (int k = 0; k < store.nsamp; ++k) {
    const auto i = static_cast<std::size_t>(k);
    out += std::to_string(store.isampno[i]) + " [" + std::string(store.sampleLabels[i].text()) + "]";
    // The run is half-open, so a sample with ibeg equal to iend prints no pairs; ispec counts
    // species from 0 and the text from 1.
    for (int p = store.ibeg[i]; p < store.iend[i]; ++p)
      out += " " + std::to_string(store.ispec[static_cast<std::size_t>(p)] + 1) + "=" +
             number(store.yval[static_cast<std::size_t>(p)]);
    out += "\n";
  }
  return out;
}

std::string dumpVariables(const VariableTable& table, int rows, bool byVariable) {
  std::string out;
  for (const auto& l : table.labels) out += "[" + std::string(l.text()) + "]";
  out += "\n";
  const auto n = static_cast<std::size_t>(table.nvar), r = static_cast<std::size_t>(rows);
  for (std::size_t k = 0; k < r; ++k) {
    // By variable, cell (k, v) lies at k + v * r; by row, at k * n + v.
    for (std::size_t v = 0; v < n; ++v) out += " " + number(table.values[byVariable ? k + v * r : k * n + v]);
    out += "\n";
  }
  return out;
}

}  // namespace engine
