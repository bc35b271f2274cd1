/*
 * Combines item masks by set operations whose order decides the result, and reduces two axis
 * values per item to one.
 */
#include "plots/xy/items/EffectiveItems.h"

#include <algorithm>
#include <cmath>

namespace graph::plots {

grapher::CAvailability EffectiveItems(const XYItemMasks& masks, const std::vector<grapher::CAvailability>& ruleMasks) {
  grapher::CAvailability items = masks.unsuppressed;
  for (const auto& rule : ruleMasks) items = items.Intersect(rule);
  if (masks.explicitSelection.GetLength() > 0) items = items.Intersect(masks.explicitSelection);
  // Joined after the rules and the selection, so neither can remove an enforced item; the
  // intersections below still can.
  items = items.Union(masks.enforced);
  for (const auto* needed : {&masks.labelItems, &masks.xItems, &masks.yItems, masks.attributeItems})
    if (needed) items = items.Intersect(*needed);
  return items;
}

std::vector<float> LargerAxisValues(const std::vector<float>& first, const std::vector<float>& second) {
  std::vector<float> values(std::min(first.size(), second.size()));
  // Values -5 and 3 give -5, while -3 and 3 tie and give 3.
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = std::fabs(first[i]) > std::fabs(second[i]) ? first[i] : second[i];
  return values;
}

}  // namespace graph::plots
