/*
 * Stores values and item numbers as diagram variables, then adds a range rule that refers to them
 * by id.
 */
#include "plots/RangeRules.h"

#include <memory>

#include "graph/document/Diagram.h"
#include "project/rules/AbsoluteRangeRule.h"
#include "project/rules/InclusionRuleCollection.h"
#include "project/rules/RelativeRangeRule.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"

namespace graph::plots {

bool AddRangeRule(CDiagram& diagram, grapher::CInclusionRuleCollection& rules, const std::vector<float>& values,
                  const grapher::CVarIndex& items, const RangeRule& r) {
  // Checked before the diagram changes: 5 values with 4 items add neither variables nor rule.
  if (items.Values().size() != values.size()) return false;
  grapher::CVarFloat source;
  source.SetValues(values);
  const int valueId = diagram.AddFloatVariable(source, r.valueName);
  const int indexId = diagram.AddIndexVariable(items, r.indexName);
  // The absolute rule derives from the relative one, so one pointer serves both.
  std::unique_ptr<grapher::CIRInRelativeRange> rule;
  if (r.absolute)
    rule = std::make_unique<grapher::CIRInAbsoluteRange>(r.ruleName);
  else
    rule = std::make_unique<grapher::CIRInRelativeRange>(r.ruleName);
  rule->SetDiagram(&diagram);
  // Needs the ids from both additions above.
  rule->SetValues(&values, valueId, indexId, 0);
  rule->SetRange(r.from, r.to, r.invert);
  return rules.AddRule(std::move(rule));
}

}  // namespace graph::plots
