/*
 * Flattens the samples' entry lists into parallel arrays of species indices and values, with ibeg
 * and iend bounding each sample's stretch. Species are numbered from 0 in the store, samples from
 * 1.
 */
#pragma once
// A simulated community table as the engine's sparse species store, with all weights 1.
#include "data/AnalysisData.h"
#include "generator/Community.h"

namespace benchdata {

inline engine::AnalysisData sparseStore(const gradgen::Table& species) {
  engine::AnalysisData data;
  engine::SpeciesStore& sp = data.species;
  sp.nspec = species.variables;
  sp.nsamp = static_cast<int>(species.samples.size());
  for (std::size_t i = 0; i < species.samples.size(); ++i) {
    sp.ibeg.push_back(sp.nocc());
    for (const gradgen::Entry& e : species.samples[i]) {
      sp.ispec.push_back(e.variable - 1);
      sp.yval.push_back(e.value);
    }
    // Taken after the entries are added, so the end is exclusive and an empty sample has iend
    // equal to ibeg.
    sp.iend.push_back(sp.nocc());
    sp.isampno.push_back(static_cast<int>(i) + 1);
  }
  data.nall = sp.nsamp;
  data.sampleWeights.assign(static_cast<std::size_t>(sp.nsamp), 1.0);
  data.speciesWeights.assign(static_cast<std::size_t>(sp.nspec), 1.0);
  return data;
}

}  // namespace benchdata
