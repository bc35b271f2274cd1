/*
 * Gives groups of species their own rule tests and criteria, while choosing, combining and text
 * exchange stay in ObjectsGroup.
 */
#pragma once
// A group of species.
#include "project/selections/ObjectsGroup.h"

namespace grapher {

class SpeciesGroup : public ObjectsGroup {
 public:
  // The same type number is passed to ItemsOfType when the rule values are computed.
  SpeciesGroup() { itemType_ = 0; }
  std::string GetItemWord() const override { return "species"; }
  bool IsRuleApplicable(int rule, const SelectionProject& project) const override;
  bool ComputeRuleValues(int rule, const SelectionProject& project, std::vector<float>& values, float& min, float& max,
                         int variableId) const override;
};

}  // namespace grapher
