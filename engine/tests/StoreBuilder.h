#pragma once
// Species stores made in place for tests of the steps after the reading.
#include <utility>
#include <vector>

#include "data/AnalysisData.h"
#include "input/EngineLabels.h"

namespace engine {

struct StoredSample {
  int number;                                  // negated: the environmental file lacked it
  std::vector<std::pair<int, double>> values;  // species number (1-based) and value
};

inline SpeciesStore storeOf(int nspec, const std::vector<StoredSample>& samples) {
  SpeciesStore s;
  s.nspec = nspec;
  for (int j = 1; j <= nspec; ++j) s.speciesLabels.push_back(defaultSpeciesLabel(j));
  for (const StoredSample& sample : samples) {
    s.isampno.push_back(sample.number);
    s.sampleLabels.push_back(defaultSampleLabel(sample.number < 0 ? -sample.number : sample.number));
    s.ibeg.push_back(s.nocc());
    for (const auto& [species, value] : sample.values) {
      s.ispec.push_back(species - 1);
      s.yval.push_back(value);
    }
    s.iend.push_back(s.nocc());
  }
  s.nsamp = static_cast<int>(samples.size());
  return s;
}

}  // namespace engine
