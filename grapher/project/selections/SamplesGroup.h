/*
 * Gives groups of samples their own rule tests and criteria, while choosing, combining and text
 * exchange stay in ObjectsGroup.
 */
#pragma once
// A group of samples.
#include "project/selections/ObjectsGroup.h"

namespace grapher {

class SamplesGroup : public ObjectsGroup {
 public:
  // The same type number is passed to ItemsOfType when the rule values are computed.
  SamplesGroup() { itemType_ = 1; }
  std::string GetItemWord() const override { return "samples"; }
  bool IsRuleApplicable(int rule, const SelectionProject& project) const override;
  bool ComputeRuleValues(int rule, const SelectionProject& project, std::vector<float>& values, float& min, float& max,
                         int variableId) const override;
};

}  // namespace grapher
