#pragma once
// The questions of the transformation of the species values.
#include "data/AnalysisData.h"
#include "data/AnalysisOptions.h"
#include "Engine.h"
#include "input/SpeciesTransformation.h"

namespace engine {

// Asks the transformation (default: the one in force, which the answer replaces) and its
// constants or couplets.
SpeciesTransformation askTransformation(Engine& engine, const AnalysisData& data, const AnalysisOptions& options);

// The couplets of old and new values of the piecewise linear transformation, as its points.
std::vector<std::array<double, 2>> askPiecewisePoints(Engine& engine, const AnalysisOptions& options);

}  // namespace engine
