#pragma once
// An inclusion rule whose range limits the values themselves.
#include "project/rules/RelativeRangeRule.h"

namespace grapher {

class CIRInAbsoluteRange : public CIRInRelativeRange {
 public:
  using CIRInRelativeRange::CIRInRelativeRange;
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  std::unique_ptr<CInclusionRule> Clone() const override { return CloneAs<CIRInAbsoluteRange>(); }
  bool PrepareTransform() override;
};

}  // namespace grapher
