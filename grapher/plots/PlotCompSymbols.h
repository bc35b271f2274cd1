#pragma once
// A score set drawn as symbols, with labels, series lines through them, envelopes of their
// classes and, for t-value scores of explanatory variables, the Van Dobben circles.
#include "plots/PlotComponentOrd.h"

namespace graph::plots {

class CPlotCompSymbols : public PlotComponentOrd {
 public:
  explicit CPlotCompSymbols(const PlotHost& host) : PlotComponentOrd(host) { displayCode = kSymbols; }
  const char* ClassName() const override { return "CPlotCompSymbols"; }
  bool CreateObjects(PlotContents& contents, CDiagrComposite& root) override;
};

}  // namespace graph::plots
