#pragma once
// Applying the answers of the weights and transformations dialogue to the species store:
// samples without explanatory values become passive, species and samples left without
// values are deleted, and the stored values are transformed and weighted.
#include "data/AnalysisData.h"
#include "data/AnalysisOptions.h"
#include "Engine.h"
#include "input/SpeciesTransformation.h"

namespace engine {

// Status of a transformation that has no finite value for a stored value.
inline constexpr int kNonFiniteTransformStatus = 133;

// data.sampleWeights and data.speciesWeights hold the dialogue's weights on entry.
void applyTransformation(Engine& engine, AnalysisData& data, const AnalysisOptions& options,
                         const SpeciesTransformation& transformation);

}  // namespace engine
