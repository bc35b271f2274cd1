#pragma once
// The question which samples of the species data to omit.
#include "Engine.h"
#include "input/SpeciesCollector.h"

namespace engine {

// Asks sample numbers one at a time until a 0 and drops each from the collected data.
void omitSamples(Engine& engine, SpeciesCollector& collector, int highestSample);

}  // namespace engine
