#pragma once
// Downweighting of rare species (unimodal methods): species whose effective number of
// occurrences N2 falls below a fifth of the largest N2 get weight in proportion to it.
#include <span>
#include <vector>

#include "data/AnalysisData.h"
#include "Engine.h"

namespace engine {

// Per species: N2 / (0.2 x the largest N2) where that is below 1, else 1.
std::vector<double> downweights(std::span<const double> n2);

// Multiplies the stored values and the species weights by the downweights of the species'
// N2 over the active samples, and prints the weights applied.
void downweightRareSpecies(Engine& engine, AnalysisData& data, bool detrendingOff, bool rescaled);

}  // namespace engine
