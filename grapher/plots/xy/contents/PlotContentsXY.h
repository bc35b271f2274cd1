#pragma once
// The contents of XY and XYZ diagrams: the joint extent of their components, the aspect ratio
// (optionally banked to 45 degrees with the user's consent) and the composite tree, several
// responses coloured apart.

#include "graph/plotbase/PlotContents.h"
#include "plots/PlotHost.h"

namespace grapher {
class ProjectDoc;
}  // namespace grapher

namespace graph::plots {

class PlotComponentXY;

class CPlotContentsXY : public PlotContents {
 public:
  // The string shown when no component drew anything.
  static constexpr const char* kNoActiveComponent = "Cannot create the XY(Z) diagram:\r\nNo active component available!";

  explicit CPlotContentsXY(const PlotHost& host);
  const PlotHost& Host() const { return host_; }
  const char* ClassName() const override { return "CPlotContentsXY"; }
  bool Initialize(CDiagram* diagram, std::uint32_t itemMask) override;
  // One or two components per response of the diagram's request (a surface for an XYZ
  // diagram); false, logged, when no response produced a component.
  bool Create() override;
  // Builds, sets up and adds the components of response i; false when none was added.
  bool CreateResponseComponents(grapher::ProjectDoc& project, bool surface, int response);
  // False, with its reason shown, when every point lies at one place: neither axis has a range.
  bool SetupWorldTransform() override;
  bool CreateComposite(CDiagrComposite*& root) override;
  // The base's stored fields and the two flags of this construction.
  std::unique_ptr<PlotContents> Clone() const override;

  bool multipleResponses = false;
  bool recolourResponses = false;
  // The user's transformations of this construction (code -1: not chosen yet); never stored.
  int horizontalTransform = -1;
  float horizontalConstant = 0;
  bool horizontalJitter = false;
  int verticalTransform = -1;
  float verticalConstant = 0;
  bool verticalJitter = false;

 protected:
  // Outside a graph, the host's settings.
  const DiagramSettings& SettingsOutsideGraph() const override { return host_.Settings(); }

 private:
  // The mean banking factor of the drawn lines (curves when there are curves and symbols); none
  // when a surface is drawn.
  std::optional<double> BankingFactor() const;
  bool ShouldRecolour() const;
  void AddDefaultRules(PlotComponentXY& component, const grapher::ProjectDoc& project) const;
  void Recolour(const PlotComponentXY& component, CDiagrComposite& root);

  PlotHost host_;
};

}  // namespace graph::plots
