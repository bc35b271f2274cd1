#pragma once
// Builds the sparse analysis data from a small dense table, for the numerical tests.
#include <vector>

#include "data/AnalysisData.h"

namespace engine {

// rows: samples (the first nAct active, the rest passive), columns: species.
inline AnalysisData denseData(const std::vector<std::vector<double>>& table, int nAct = -1) {
  AnalysisData d;
  const int n = static_cast<int>(table.size());
  d.nall = n;
  d.species.nsamp = nAct < 0 ? n : nAct;
  d.species.nspec = static_cast<int>(table.front().size());
  for (int i = 0; i < n; ++i) {
    d.species.ibeg.push_back(d.species.nocc());
    for (std::size_t j = 0; j < table[static_cast<std::size_t>(i)].size(); ++j) {
      const double y = table[static_cast<std::size_t>(i)][j];
      if (y == 0.0) continue;
      d.species.ispec.push_back(static_cast<int>(j));
      d.species.yval.push_back(y);
    }
    d.species.iend.push_back(d.species.nocc());
    d.species.isampno.push_back(i + 1);
    d.species.sampleLabels.push_back(datafile::Label::fromText("S" + std::to_string(i + 1)));
  }
  d.sampleWeights.assign(static_cast<std::size_t>(n), 1.0);
  d.speciesWeights.assign(static_cast<std::size_t>(d.species.nspec), 1.0);
  return d;
}

// The stored value of species j in sample i (0 when absent).
inline double storedValue(const AnalysisData& d, int i, int j) {
  for (int p = d.species.ibeg[static_cast<std::size_t>(i)]; p < d.species.iend[static_cast<std::size_t>(i)]; ++p)
    if (d.species.ispec[static_cast<std::size_t>(p)] == j) return d.species.yval[static_cast<std::size_t>(p)];
  return 0.0;
}

}  // namespace engine
