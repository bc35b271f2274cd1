#pragma once
// Which items of an XY component take part: those not suppressed that pass every rule and the
// current group, plus the enforced ones, of which only those with every needed value remain.

#include <vector>

#include "project/lists/Availability.h"

namespace graph::plots {

struct XYItemMasks {
  grapher::CAvailability unsuppressed;
  grapher::CAvailability enforced;
  grapher::CAvailability explicitSelection;  // empty: no group restricts the items
  grapher::CAvailability labelItems;
  grapher::CAvailability xItems;
  grapher::CAvailability yItems;
  const grapher::CAvailability* attributeItems = nullptr;  // XYZ diagrams only
};

grapher::CAvailability EffectiveItems(const XYItemMasks& masks, const std::vector<grapher::CAvailability>& ruleMasks);

// The value an axes rule tests: of an item's values on two axes, the one of larger magnitude
// (the second on a tie), with its sign.
std::vector<float> LargerAxisValues(const std::vector<float>& first, const std::vector<float>& second);

}  // namespace graph::plots
