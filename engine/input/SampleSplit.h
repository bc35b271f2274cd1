#pragma once
// The split of the stored samples into active samples, passive samples after them, and
// deleted samples, by their weights; and the covariable table put in that new order.
#include "data/AnalysisData.h"
#include "Engine.h"

namespace engine {

// Reorders every per-sample table: the active samples first (species.nsamp of them), the
// passive ones after them with weight 1 (data.nall in all); deleted samples are dropped.
// The environmental rows of the active samples are kept, those of the others dropped.
void actPass(Engine& engine, AnalysisData& data);

// Rebuilds the covariable columns over the data.nall samples of the new order; a passive
// sample that the covariable file lacked gets the missing value.
void alignSamp(AnalysisData& data);

}  // namespace engine
