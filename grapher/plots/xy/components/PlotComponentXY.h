#pragma once
// The common base of the components of XY and XYZ diagrams: one response of the plot request,
// the items that have its horizontal, vertical and attribute values, and which of them take part.

#include <string>
#include <vector>

#include "graph/plotbase/PlotComponent.h"
#include "plots/PlotComponentOrd.h"
#include "plots/PlotHost.h"
#include "plots/xy/items/EffectiveItems.h"
#include "project/lists/Availability.h"

namespace grapher {
class ProjectDoc;
}  // namespace grapher

namespace graph::plots {

class CPlotContentsXY;

class PlotComponentXY : public PlotComponent {
 public:
  // What a component draws, which decides banking and recolouring of several responses.
  enum class Role { Symbols, Curve, Surface };

  explicit PlotComponentXY(const PlotHost& host) : host_(host) {}
  const PlotHost& Host() const { return host_; }

  void Serialize(Archive& ar) override;
  void SetDiagram(CDiagram* diagram) override;

  virtual Role GetRole() const = 0;
  // The model's type code: 0 none, 1 symbols of a surface, 2 loess, 3 GLM, 4 GAM.
  virtual int GetModelType() const { return 0; }
  // The points the component draws (data points or a curve); false when it has none to bank.
  virtual bool GetXYData(std::vector<float>& x, std::vector<float>& y) const;

  // Takes response i of the diagram's request: copies its horizontal, vertical and attribute
  // variables and the item labels into the diagram, lets the user transform them and notes the
  // suppressed, enforced and grouped items. False for an unknown item kind or a variable that
  // has neither item numbers nor a data file (logged).
  virtual bool Setup(CPlotContentsXY& contents, const std::string& kindText, const std::string& title, int response);

  // Default inclusion rules: a column of a solution row, the larger of two axes' values, and the
  // fits of species or samples on two axes; false when the row lacks the columns.
  bool AddColumnRule(int section, const std::string& ruleName, bool absolute, float from, float to, int column);
  bool AddAxesRule(int section, const std::string& ruleName, bool absolute, float from, float to, int axisA,
                   int axisB, bool inverted);
  bool AddFitRules(bool species, int axisA, int axisB);
  // The explicit selection: the listed 1-based items.
  void SetGroup(const std::vector<int>& members);
  // The values, labels, 0-based item numbers and classes of the items that take part.
  bool GatherData(PlotData& data, bool withAttribute) const;
  // Label mode 1 numbers the labels by item, 3 prints the attribute values; false for mode 0.
  bool FormatLabels(PlotData& data) const;

  // Pies of samples slice them by species classes, pies of species by sample classes: the items
  // of the other kind that make the slices on the project's current axes and their classes;
  // the display code then shows pies. A missing classification is reported.
  bool PreparePieClasses(grapher::CClassInfo& classes, grapher::CAvailability& slices);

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

 protected:
  grapher::ProjectDoc* Project() const;
  // The labels-and-transformations dialog for the first response without a choice, else the
  // choice made for it; values that would not be numbers are refused (logged).
  bool TransformValues(CPlotContentsXY& contents, int response, bool withAttribute);
  // Adds the line to the project log.
  void Log(const std::string& text) const;

 private:
  PlotHost host_;
};

}  // namespace graph::plots
