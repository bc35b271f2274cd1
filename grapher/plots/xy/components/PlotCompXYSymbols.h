#pragma once
// The data points of one response of an XY diagram: a symbol (or pie) per included item at its
// horizontal and response value, labels, series lines and envelopes of the item classes.

#include "plots/xy/components/PlotComponentXY.h"

namespace graph::plots {

class CPlotCompXYSymbols : public PlotComponentXY {
 public:
  explicit CPlotCompXYSymbols(const PlotHost& host) : PlotComponentXY(host) { displayCode = kSymbols; }
  const char* ClassName() const override { return "CPlotCompXYSymbols"; }
  Role GetRole() const override { return Role::Symbols; }
  // The title gains " scatter"; the ranges follow the gathered values.
  bool Setup(CPlotContentsXY& contents, const std::string& kindText, const std::string& title, int response) override;
  bool GetXYData(std::vector<float>& x, std::vector<float>& y) const override;
  bool CreateObjects(PlotContents& contents, CDiagrComposite& root) override;
  // A binomial model's totals (one per included item): the plotted responses become proportions,
  // or presence and absence when every total is 1.
  bool ApplyBinomialTotals(const std::vector<float>& totals);

 private:
  void ComputeRanges();
};

}  // namespace graph::plots
