#pragma once
// The plotted responses of a binomial model's data: counts over their totals, or presence and
// absence when every total is 1.

#include <vector>

#include "project/lists/Availability.h"

namespace graph::plots {

// values: one per item of yItems; totals: one per included item, in item order.
void ApplyBinomialTotals(std::vector<float>& values, const grapher::CAvailability& yItems,
                         const grapher::CAvailability& included, const std::vector<float>& totals);

}  // namespace graph::plots
