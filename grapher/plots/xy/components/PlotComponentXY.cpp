#include "PlotComponentXY.h"

#include "document/diagram.h"
#include "rules/InclusionRule.h"

namespace graph {

void CPlotComponentXY::Serialize(Archive& ar) {
  CPlotComponent::Serialize(ar);
  for (grapher::CAvailability* a : {&enforcedItems, &labelItems, &unsuppressedItems, &xItems, &yItems, &attributeItems,
                                    &explicitSelection})
    a->Serialize(ar);
  for (int* v : {&attributeVariable, &horizontalVariable, &verticalVariable, &labelsVariable}) ar.Io(*v);
  ar.IoBounded(itemKind, 0, 3);
  ar.Io(horizontalTitle);
  ar.Io(verticalTitle);
  ar.Io(attributeTitle);
  ar.Io(responseIndex);
}

void CPlotComponentXY::SetDiagram(CDiagram* diagram) {
  rules.SetDiagram(diagram);
  diagram_ = diagram;
}

bool CPlotComponentXY::GetXYData(std::vector<float>&, std::vector<float>&) const { return false; }

grapher::CAvailability CPlotComponentXY::GetEffectiveAvailability() const {
  XYItemMasks masks{unsuppressedItems, enforcedItems, explicitSelection, labelItems, xItems, yItems,
                    attributeVariable != -1 ? &attributeItems : nullptr};
  std::vector<grapher::CAvailability> ruleMasks;
  for (const auto& rule : rules.Rules()) {
    std::vector<std::uint8_t> mask;
    if (diagram_ && rule->GetInclusionMask(mask, *diagram_)) ruleMasks.emplace_back(itemKind, mask);
  }
  return EffectiveItems(masks, ruleMasks);
}

int CPlotComponentXY::GetIncludedCount() const {
  if (labelItems.GetLength() == 0) return -1;
  return GetEffectiveAvailability().GetCount();
}

}  // namespace graph
