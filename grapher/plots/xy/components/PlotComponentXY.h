#pragma once
// The common base of the components of XY and XYZ diagrams: one response of the plot request,
// the items that have its horizontal, vertical and attribute values, and which of them take part.

#include <string>
#include <vector>

#include "PlotComponent.h"
#include "items/EffectiveItems.h"
#include "lists/Availability.h"

namespace graph {

class CPlotComponentXY : public CPlotComponent {
 public:
  // What a component draws, which decides banking and recolouring of several responses.
  enum class Role { Symbols, Curve, Surface };

  void Serialize(Archive& ar) override;
  void SetDiagram(CDiagram* diagram) override;
  int GetItemKind() const override { return itemKind; }

  virtual Role GetRole() const = 0;
  // The model's type code: 0 none, 1 symbols of a surface, 2 loess, 3 GLM, 4 GAM.
  virtual int GetModelType() const { return 0; }
  // The points the component draws (data points or a curve); false when it has none to bank.
  virtual bool GetXYData(std::vector<float>& x, std::vector<float>& y) const;

  // The items that take part: unsuppressed ones passing every rule and the group, the enforced
  // ones, and of these only items with every needed value.
  grapher::CAvailability GetEffectiveAvailability() const;
  // -1 without label items.
  int GetIncludedCount() const;

  int itemKind = 0;
  grapher::CAvailability xItems, yItems, attributeItems, labelItems, unsuppressedItems, enforcedItems,
      explicitSelection;
  int horizontalVariable = -1;
  int verticalVariable = -1;
  int attributeVariable = -1;
  int labelsVariable = -1;
  std::string horizontalTitle;
  std::string verticalTitle;
  std::string attributeTitle;
  int responseIndex = -1;
};

}  // namespace graph
