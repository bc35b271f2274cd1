#pragma once
// One diagram of a graph: the object tree it draws, the plot contents that built it, the plot
// request that asked for it, its own variables (which inclusion rules read) and named stored
// values.

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "draw/DeviceContext.h"
#include "graph/archive/GraphObject.h"
#include "graph/document/StoredValue.h"
#include "graph/geometry/WorldRect.h"
#include "graph/parts/ObjectIdSource.h"
#include "graph/plotbase/PlotContents.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/settings/GlobalSettings.h"
#include "project/rules/RuleDiagram.h"
#include "project/variables/VarCollection.h"
#include "project/variables/Variable.h"

namespace graph {

class AiExtent;
class CDiagrComposite;
class DrawingToolCache;
class GraphDoc;

class CDiagram : public GraphObject, public ObjectIdSource, public grapher::RuleDiagram {
 public:
  CDiagram();
  ~CDiagram() override;
  CDiagram(const CDiagram&) = delete;
  CDiagram& operator=(const CDiagram&) = delete;

  const char* ClassName() const override { return "CDiagram"; }
  void Serialize(Archive& ar) override;
  int NextObjectId() override;

  // Builds the plot the request asks for, with the layout and approval settings given; false
  // (without contents or tree) when a step of the contents fails.
  bool CreatePlot(const PlotRequest& request, const DiagramSettings& settings);
  // The settings the plot is built with: those of the build while it runs, else the graph's
  // host's; null outside both.
  const DiagramSettings* Settings() const;
  void AttachContents();
  // Becomes a working copy of source: contents cloned, values copied, the tree moved out.
  void TakeOver(CDiagram& source);

  GraphDoc* GetDocument() const { return document_; }
  void SetDocument(GraphDoc* document) { document_ = document; }
  CDiagrComposite* Root() const { return root_.get(); }
  void SetRoot(std::unique_ptr<CDiagrComposite> root);
  PlotContents* Contents() const { return contents_.get(); }
  void SetContents(std::unique_ptr<PlotContents> contents);
  const PlotRequest& Request() const { return request_; }
  PlotRequest& Request() { return request_; }
  const Scaling& ScreenTransform() const { return screenTransform_; }

  // What the diagram lays out on its page, in world units: the plot with its axes, margins and
  // legend, grown to every object drawn (an item label beyond the frame) and the margins around
  // them. The unit square without contents.
  WorldRect FigureRect() const;
  // Draws into a rectangle of the device (y may run either way), the figure at one scale, its
  // top on the rectangle's and centred across; nothing without contents or tree.
  void Draw(draw::DeviceContext& dc, const WorldRect& deviceRect, DrawingToolCache& cache);
  bool WriteAI(std::string& out, const WorldRect& deviceRect, AiExtent& bounds) const;
  int CollectModels(std::vector<const CModel*>& models) const;
  bool GetAxesRanges(float& hMin, float& hMax, float& vMin, float& vMax) const;
  bool GetComponentsInfo(std::vector<PlotCompInfo>& infos) const;

  // The diagram's own variables: each Add copies the source's values into a new variable of the
  // diagram, reordered by keys when given, and returns its id (-1 when nothing was added).
  int AddFloatVariable(const grapher::Variable<float>& source, const std::string& name,
                       const grapher::Variable<int>* keys = nullptr);
  int AddIndexVariable(const grapher::Variable<int>& source, const std::string& name,
                       const grapher::Variable<int>* keys = nullptr);
  int AddLabelsVariable(const grapher::Variable<grapher::TaggedLabel>& source, const std::string& name,
                        const grapher::Variable<int>* keys = nullptr);
  bool GetFloatValues(int id, std::vector<float>& values) const override;
  bool GetIndexValues(int id, std::vector<int>& values) const override;
  bool GetLabels(int id, std::vector<grapher::TaggedLabel>& labels) const;
  int GetVariableSize(int id) const override;
  std::string GetVariableName(int id) const;
  bool FindByName(const std::string& name, int& id) const override;
  // Replaces the values (and so the length) of a float variable.
  bool SetFloatValues(int id, const std::vector<float>& values);
  bool RemoveVariable(int id);
  const grapher::CVarCollection& Variables() const { return variables_; }

  CDiagrComposite* GetLegendContent(bool& locked) const;
  bool HasLegendContent() const;
  bool LockLegend();
  bool UnlockLegend();

 private:
  std::optional<Scaling> TransformOnto(const WorldRect& deviceRect) const;

  std::map<std::string, std::unique_ptr<CStoredValue>> storedValues_;
  PlotRequest request_;
  std::unique_ptr<CDiagrComposite> root_;
  GraphDoc* document_ = nullptr;
  std::unique_ptr<PlotContents> contents_;
  grapher::CVarCollection variables_;
  Scaling screenTransform_;
  const DiagramSettings* buildSettings_ = nullptr;
};

}  // namespace graph
