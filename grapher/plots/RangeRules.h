#pragma once
// An inclusion rule on values of a component's items: the values and their item numbers are
// copied into the diagram, whose variables the rule reads when the diagram is reopened.
#include <string>
#include <vector>

namespace grapher {
class CInclusionRuleCollection;
class CVarIndex;
}  // namespace grapher

namespace graph {
class CDiagram;
}  // namespace graph

namespace graph::plots {

struct RangeRule {
  std::string ruleName;
  std::string valueName;  // the diagram variable of the values
  std::string indexName;  // the diagram variable of their item numbers
  bool absolute = true;   // else the limits are percentages of the values' extent
  float from = 0;
  float to = 0;
  bool invert = false;    // items outside from..to pass
};

// False when the values and the item numbers differ in count.
bool AddRangeRule(CDiagram& diagram, grapher::CInclusionRuleCollection& rules, const std::vector<float>& values,
                  const grapher::CVarIndex& items, const RangeRule& rule);

}  // namespace graph::plots
