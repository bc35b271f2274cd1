/*
 * Rewrites response values in place as proportions, matching each included item's total to the
 * item's position in the response list; included items without a response are passed over.
 */
#include "plots/xy/items/BinomialProportions.h"
#include "project/numeric/ValueScale.h"

#include <algorithm>
#include <cmath>

namespace graph::plots {

void ApplyBinomialTotals(std::vector<float>& values, const grapher::CAvailability& yItems,
                         const grapher::CAvailability& included, const std::vector<float>& totals) {
  // Totals count trials, without units.
  const bool presence = std::all_of(totals.begin(), totals.end(), [](float t) { return std::fabs(t - 1) <= 1e-6f; });
  // Measured before the loop, since the loop overwrites the values that the zero test is relative
  // to.
  const double magnitude = grapher::LargestMagnitude(values);
  std::vector<int> items;
  included.GetIndices(items, false);
  for (std::size_t k = 0; k < items.size() && k < totals.size(); ++k) {
    const int position = yItems.GetPosition(items[k], true);
    if (position < 0 || static_cast<std::size_t>(position) >= values.size()) continue;
    float& v = values[static_cast<std::size_t>(position)];
    if (presence)
      v = grapher::CountsAsZero(v, magnitude) ? 0.0f : 1.0f;
    else
      v /= totals[k] < 0.00001f ? 1.0f : totals[k];
  }
}

}  // namespace graph::plots
