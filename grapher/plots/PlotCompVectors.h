#pragma once
// A score set drawn as arrows from a common origin: biplot scores and regression coefficients of
// variables, species of linear methods, t-value scores; with labels and Van Dobben circles.
#include "plots/PlotComponentOrd.h"

namespace graph::plots {

class CPlotCompVectors : public PlotComponentOrd {
 public:
  explicit CPlotCompVectors(const PlotHost& host) : PlotComponentOrd(host) { displayCode = kArrows; }
  const char* ClassName() const override { return "CPlotCompVectors"; }
  bool CreateObjects(PlotContents& contents, CDiagrComposite& root) override;
  // Every arrow starts at the origin, so both ranges include 0.
  bool ComputeRanges() override;
};

}  // namespace graph::plots
