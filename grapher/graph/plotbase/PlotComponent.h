#pragma once
// One set of items drawn in a diagram (species scores, variable arrows, a fitted curve): its
// names, the ranges of its coordinates and their scale, its classification and inclusion rules.
// Ordination and XY components derive from it; the plot contents own them.

#include <memory>
#include <string>

#include "graph/archive/GraphObject.h"
#include "project/rules/InclusionRuleCollection.h"
#include "project/scores/ScoresRange.h"
#include "project/selections/ClassInfo.h"

namespace graph {

class CDiagram;
class CDiagrComposite;
class CModel;
class PlotComponent;
class PlotContents;

// What a description needs to know of one plot component.
struct PlotCompInfo {
  int displayCode = 0;
  int itemKind = 0;
  int componentCode = 0;
  bool passive = false;
  const PlotComponent* component = nullptr;
};

class PlotComponent : public GraphObject {
 public:
  // Display codes (pies add kPies to symbols).
  enum Display : int { kSymbols = 1, kArrows = 2, kAttributeModel = 4, kPies = 0x10 };
  // The code of a component that never passes an ordination set-up (XY components).
  static constexpr int kUnsetCode = 6;

  void Serialize(Archive& ar) override;
  virtual void SetDiagram(CDiagram* diagram) { diagram_ = diagram; }
  // Builds the component's graph objects under the root; false when it made none.
  virtual bool CreateObjects(PlotContents&, CDiagrComposite&) { return false; }
  virtual const CModel* GetModel() const { return nullptr; }
  // A deep copy through the stored form, which every field takes part in.
  virtual std::unique_ptr<PlotComponent> Clone() const;
  virtual std::string GetName() const { return name; }
  // The record's item kind is the component code, which is what a description reads: 1 species,
  // 2 points, 3 and 7 variable arrows, 4 t-values, 6 undescribed (XY components).
  virtual PlotCompInfo GetInfo() const;
  // A samples component that shows centroids of nominal variables.
  virtual bool IsCentroid() const { return false; }
  // The text an XY component holds for symbol plots.
  virtual std::string SymbolPlotText() const { return {}; }

  void AttachDiagram(CDiagram* diagram) { diagram_ = diagram; }
  CDiagram* Diagram() const { return diagram_; }
  bool IsPassive() const;

  std::string shortName = "Unknown";
  std::string name = "Unknown name!!";
  int displayCode = kSymbols;
  int labelMode = 2;  // 0 none, 1 indices, 2 names, 3 values
  grapher::ScoresRangePair ranges;
  grapher::CClassInfo classification;
  grapher::CInclusionRuleCollection rules;
  int componentCode = kUnsetCode;

 protected:
  CDiagram* diagram_ = nullptr;
};

}  // namespace graph
