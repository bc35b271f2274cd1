#pragma once
// The plot contents: what one diagram shows and how world coordinates map onto the page. They
// own the diagram's plot components, the axis ticks, the world-to-page transform, the legend and
// the layout values taken from the global settings, and build the diagram's object tree (axes,
// the components' objects, the legend). Ordination and XY contents derive from it.

#include <memory>
#include <string>
#include <vector>

#include "graph/geometry/Scaling.h"

#include "graph/archive/GraphObject.h"
#include "graph/geometry/WorldRect.h"
#include "graph/legend/Legend.h"
#include "graph/plotbase/Model.h"
#include "graph/plotbase/PlotComponent.h"

namespace grapher {
class ProjectDoc;
}  // namespace grapher

namespace graph {

class CDiagram;
class CDiagrAttributes;
class CDiagrComposite;
class DiagramSettings;

class PlotContents : public GraphObject {
 public:
  // Legend positions.
  enum LegendPosition : int { kLegendLeft, kLegendRight, kLegendTop, kLegendBottom };
  PlotContents();
  ~PlotContents() override;

  void Serialize(Archive& ar) override;

  virtual bool AddComponent(std::unique_ptr<PlotComponent> component, bool atTail = true);
  // Takes the diagram, the project's axes and legend position and the global layout values.
  virtual bool Initialize(CDiagram* diagram, std::uint32_t itemMask);
  virtual bool Create();
  // Builds the root "GradPlot Diagram": axes, the components' objects, the legend; false when
  // no component made any object.
  virtual bool CreateComposite(CDiagrComposite*& root);
  virtual bool SetupWorldTransform() = 0;
  // A deep copy through the stored form, which every stored field takes part in.
  virtual std::unique_ptr<PlotContents> Clone() const;

  bool SetDiagram(CDiagram* diagram);
  CDiagram* Diagram() const { return diagram_; }
  // The project the diagram was made from; null when the request names none.
  grapher::ProjectDoc* Project() const;
  const Scaling& GetScaling() const { return worldToPage; }
  // The settings the diagram is built with (see CDiagram::Settings), else those outside a graph.
  const DiagramSettings& Settings() const;
  // The attribute records of axes, labels and legend (the settings' table).
  const CDiagrAttributes& DefaultAttributes() const;
  // The page rectangle of the plot between the outer ticks; withAxes adds the axes' space and
  // labels, withMarginsAndLegend the outer margins and the legend. The unit square while the
  // ticks are unknown.
  WorldRect GetEnclosingRectangle(bool withAxes = true, bool withMarginsAndLegend = true) const;
  bool CreateAxes(CDiagrComposite& root);
  bool CreateLegend(CDiagrComposite& root);
  int CollectModels(std::vector<const CModel*>& models) const;
  bool GetHorAxisRange(float& min, float& max) const;
  bool GetVerAxisRange(float& min, float& max) const;
  bool GetComponentsInfo(std::vector<PlotCompInfo>& infos) const;
  bool IsXY() const { return contentsKind == 1; }

  Legend legend;
  int state = 0;  // 0 new, 1 initialized, 2 created
  int contentsKind = 0;
  float labelFontSize = 0.03f;
  bool labelAllTickmarks = false;
  // The axis titles stand outside the tick labels, as they do when every tick is labelled: XY
  // diagrams, whose titles are long, set it when they are made; not stored.
  bool titlesOutsideLabels = false;
  bool TitlesOutsideLabels() const { return labelAllTickmarks || titlesOutsideLabels; }
  int horizontalAxis = 0;
  int verticalAxis = 1;
  bool keepAspectRatio = true;
  float worldXMin = 0, worldXMax = 0, worldYMin = 0, worldYMax = 0;
  Scaling worldToPage;
  std::vector<float> horizontalTicks;
  std::vector<float> verticalTicks;
  float verticalAxisSpace = 0.01f;
  float horizontalAxisSpace = 0.01f;
  WorldRect plotArea;
  int attributeLabelling = 0;
  // Kept for the stored layout: set from the request and written, but nothing draws by them.
  bool unusedInFileFlag1 = false;
  bool unusedInFileFlag2 = false;
  int attributeModel = 0;
  bool showHorizontalTitle = false;
  bool showVerticalTitle = false;
  std::string horizontalTitle;
  std::string verticalTitle;
  int legendPosition = kLegendBottom;

  const std::vector<std::unique_ptr<PlotComponent>>& Components() const { return components_; }
  std::vector<std::unique_ptr<PlotComponent>>& Components() { return components_; }

 protected:
  // The settings of contents outside a graph: the factory defaults.
  virtual const DiagramSettings& SettingsOutsideGraph() const;

 private:
  // Moves the drawing aside for the legend, and the world-to-page map with it, so that the map
  // keeps placing values where their ticks and points are drawn.
  void MoveDrawing(CDiagrComposite& root, float dx, float dy);

  std::vector<std::unique_ptr<PlotComponent>> components_;
  CDiagram* diagram_ = nullptr;
};

}  // namespace graph
