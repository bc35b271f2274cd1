#pragma once
// The contents of ordination diagrams, biplots and triplots: one component per score set the
// request's item mask shows, with their inclusion rules and selections, rescaled against each
// other, variable arrows shifted by the centroid where needed, and the common world extent,
// nice ticks and world-to-page transform.

#include <array>
#include <cstdint>

#include "graph/plotbase/PlotContents.h"
#include "plots/PlotHost.h"

namespace graph::plots {

class PlotComponentOrd;

class CPlotContentsOrd : public PlotContents {
 public:
  static constexpr int kRows = 22;

  explicit CPlotContentsOrd(const PlotHost& host);
  const PlotHost& Host() const { return host_; }
  const char* ClassName() const override { return "CPlotContentsOrd"; }
  void Serialize(Archive& ar) override;
  bool Initialize(CDiagram* diagram, std::uint32_t itemMask) override;
  bool Create() override;
  bool SetupWorldTransform() override;

  // Score sets that lack the shown axes are dropped; SamE falls back to Samp.
  void AdjustToAxes();
  bool RescaleScores();
  // The attribute-plot component over the score set of the request's item kind, added to the
  // n components made already.
  bool CreateAttributePlot(bool unimodal, int n);
  // The centroid by which variable arrows move when species or samples are shown with them.
  bool GetCentroidShift(float& dx, float& dy) const;

  // One code per row of the solution's section table: 0 not shown, 1 no labels, 2 indices,
  // 3 names.
  std::array<std::uint8_t, kRows> displayCodes{};
  bool rescalingAllowed = true;

 protected:
  // Outside a graph, the host's settings.
  const DiagramSettings& SettingsOutsideGraph() const override { return host_.Settings(); }

 private:
  std::unique_ptr<PlotComponentOrd> MakeComponent(int row, bool unimodal);

  PlotHost host_;
};

// The limits with the candidate ticks strictly between them.
std::vector<float> TicksWithin(float from, float to, const std::vector<float>& candidates);
// The score set that places the variables of an attribute plot, by the project's attribute
// display (0 biplot scores, 1 centroids, 2 correlations, 3 regression coefficients) of
// environmental or supplementary variables; -1 for any other display.
int AttributeScoreSet(bool environmental, int display);
// Ticks of a fixed range: the limits with the candidates strictly between them; false when no
// nice ticks can be found for the range.
bool FixedRangeTicks(float from, float to, std::vector<float>& ticks);

}  // namespace graph::plots
