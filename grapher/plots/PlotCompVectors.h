#pragma once
// A score set drawn as arrows from a common origin: biplot scores and regression coefficients of
// variables, species of linear methods, t-value scores; with labels and Van Dobben circles.
#include <string>

#include "plots/PlotComponentOrd.h"
#include "project/ProjectLog.h"

namespace graph::plots {

class CPlotCompVectors : public PlotComponentOrd {
 public:
  explicit CPlotCompVectors(const PlotHost& host) : PlotComponentOrd(host) { displayCode = kArrows; }
  const char* ClassName() const override { return "CPlotCompVectors"; }
  // Also leaves out the items whose scores on the two axes are rounding of the set's largest
  // score on any axis (or zero): on an axis that they do not span they have no direction.
  bool Setup(const std::string& shortName, const std::string& name, int scoreSet, int hAxis, int vAxis,
             int kind) override;
  // Names in the log the chosen items that get no arrow for having no length on the axes (from 0).
  void ReportLengthless(grapher::ProjectLogSink& log, int hAxis, int vAxis) const;
  bool CreateObjects(PlotContents& contents, CDiagrComposite& root) override;
  // Every arrow starts at the origin, so both ranges include 0.
  bool ComputeRanges() override;
};

}  // namespace graph::plots
