#include "RangeRules.h"

#include <memory>

#include "document/diagram.h"
#include "rules/IRInAbsoluteRange.h"
#include "rules/IRInRelativeRange.h"
#include "rules/InclusionRuleCollection.h"
#include "variables/VarFloat.h"
#include "variables/VarIndex.h"

namespace graph {

bool AddRangeRule(CDiagram& diagram, grapher::CInclusionRuleCollection& rules, const std::vector<float>& values,
                  const grapher::CVarIndex& items, const RangeRule& r) {
  if (items.Values().size() != values.size()) return false;
  grapher::CVarFloat source;
  source.SetValues(values);
  const int valueId = diagram.AddFloatVariable(source, r.valueName);
  const int indexId = diagram.AddIndexVariable(items, r.indexName);
  std::unique_ptr<grapher::CIRInRelativeRange> rule;
  if (r.absolute)
    rule = std::make_unique<grapher::CIRInAbsoluteRange>(r.ruleName);
  else
    rule = std::make_unique<grapher::CIRInRelativeRange>(r.ruleName);
  rule->SetDiagram(&diagram);
  rule->SetValues(&values, valueId, indexId, 0);
  rule->SetRange(r.from, r.to, r.invert);
  return rules.AddRule(std::move(rule));
}

}  // namespace graph
