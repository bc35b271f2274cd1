#pragma once
// Species far from zero. A linear method centres the species implicitly, through centred
// sample scores, and its sums of squares correct the absent values in closed form: both take
// the species' mean off after summing, and an offset far above the spread leaves nothing of
// it. So the values are centred in the store before anything sums them. Only a species held
// by every active sample can be far from zero beside its spread (an absence is a value 0),
// so only those are centred; a passive sample that lacks one gets an entry for it.
#include <span>
#include <vector>

#include "data/AnalysisData.h"

namespace engine {

// Centres, over all data.nall samples, each species not deleted that every active sample
// holds, on its weighted mean over the active samples (the sample weights as weights), which
// is found as the mean difference from the heaviest sample's value. A sample's entries of a
// centred species become one. Returns per species the mean taken off, per unit of sample
// weight (the stored values carry the sample weights); 0 for a species left as it was.
std::vector<double> centreHeldSpecies(AnalysisData& data, std::span<const char> deleted);

}  // namespace engine
