#pragma once
// What plot construction provides to the graph model: the plot contents that build a diagram's
// object tree from project data, their components and the response models. The graph model
// uses them through this interface; the contents here keep the stored fields and the legend
// and build an empty diagram, and plot construction gives them their real work.

#include <memory>
#include <string>
#include <vector>

#include "archive/GraphObject.h"
#include "geometry/rect1.h"
#include "legend/Legend.h"
#include "plot/Model.h"

namespace graph {

class CDiagram;
class CDiagrComposite;

class CPlotComponent;

// What a description needs to know of one plot component.
struct CPlotCompInfo {
  int displayCode = 0;
  int itemKind = 0;
  int componentCode = 0;
  bool passive = false;
  const CPlotComponent* component = nullptr;
};

class CPlotComponent : public CObject {
 public:
  virtual std::string GetName() const = 0;
  virtual CPlotCompInfo GetInfo() const = 0;
  virtual const CModel* GetModel() const { return nullptr; }
  // A samples component that shows centroids of nominal variables.
  virtual bool IsCentroid() const { return false; }
  // The text an XY component holds for symbol plots.
  virtual std::string SymbolPlotText() const { return {}; }
  virtual void SetDiagram(CDiagram*) {}
};

class CPlotContents : public CObject {
 public:
  CPlotContents();
  ~CPlotContents() override;

  void Serialize(Archive& ar) override;

  virtual bool AddComponent(std::unique_ptr<CPlotComponent> component);
  virtual bool Initialize(CDiagram* diagram, std::uint32_t itemMask);
  virtual bool Create();
  virtual bool CreateComposite(CDiagrComposite*& root);
  virtual bool SetupWorldTransform() = 0;
  virtual std::unique_ptr<CPlotContents> Clone() const;

  bool SetDiagram(CDiagram* diagram);
  CDiagram* Diagram() const { return diagram_; }
  // The world rectangle of the contents (the unit square until the extent is known).
  CRect1 GetEnclosingRectangle() const;
  int CollectModels(std::vector<const CModel*>& models) const;
  bool GetHorAxisRange(float& min, float& max) const;
  bool GetVerAxisRange(float& min, float& max) const;
  bool GetComponentsInfo(std::vector<CPlotCompInfo>& infos) const;
  bool IsXY() const { return contentsKind == 1; }

  CLegend legend;
  int state = 0;
  int contentsKind = 0;
  float labelFontSize = 0.03f;
  bool labelAllTickmarks = false;
  int horizontalAxis = 0;
  int verticalAxis = 1;
  bool keepAspectRatio = true;
  float worldXMin = 0, worldXMax = 0, worldYMin = 0, worldYMax = 0;
  CScaling worldToPage;
  std::vector<float> horizontalTicks;
  std::vector<float> verticalTicks;
  float verticalAxisSpace = 0.01f;
  float horizontalAxisSpace = 0.01f;
  CRect1 plotArea;
  int attributeLabelling = 0;
  bool optionFlag1 = false;
  bool optionFlag2 = false;
  int attributeModel = 0;
  bool showHorizontalTitle = false;
  bool showVerticalTitle = false;
  std::string horizontalTitle;
  std::string verticalTitle;
  int legendPosition = 3;

  const std::vector<std::unique_ptr<CPlotComponent>>& Components() const { return components_; }

 protected:
  // The world extent of contents without components: the unit square.
  bool SetupUnitWorld();

 private:
  std::vector<std::unique_ptr<CPlotComponent>> components_;
  CDiagram* diagram_ = nullptr;
};

// The contents of ordination diagrams, biplots and attribute plots.
class CPlotContentsOrd : public CPlotContents {
 public:
  CPlotContentsOrd() { contentsKind = 0; }
  const char* ClassName() const override { return "CPlotContentsOrd"; }
  bool SetupWorldTransform() override { return SetupUnitWorld(); }
};

// The contents of XY and XYZ diagrams.
class CPlotContentsXY : public CPlotContents {
 public:
  CPlotContentsXY() { contentsKind = 1; }
  const char* ClassName() const override { return "CPlotContentsXY"; }
  bool SetupWorldTransform() override { return SetupUnitWorld(); }
};

}  // namespace graph
