/*
 * Reuses the relative rule's pass test with an identity transform, so from and to are compared
 * with the values directly: a range of 5..10 passes 7.
 */
#include "project/rules/AbsoluteRangeRule.h"

#include <algorithm>

#include "project/numeric/ValueScale.h"

namespace grapher {

const SerialClass& CIRInAbsoluteRange::Class() {
  static const SerialClass serialClass{"CIRInAbsoluteRange", 256, [] { return std::make_unique<CIRInAbsoluteRange>(); },
                                       &CIRInRelativeRange::Class()};
  return serialClass;
}

bool CIRInAbsoluteRange::PrepareTransform() {
  if (!values_ || values_->empty()) {
    scale_ = -1;
    return false;
  }
  const auto [low, high] = std::minmax_element(values_->begin(), values_->end());
  // Constant values are noted, but the transform stays the identity.
  constant_ = NegligibleRange(*low, *high);
  SetToleranceFromRange();
  scale_ = 1;
  offset_ = 0;
  return true;
}

}  // namespace grapher
