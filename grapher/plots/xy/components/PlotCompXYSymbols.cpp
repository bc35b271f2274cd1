/*
 * Draws the data points of one response as symbols and supplies their values to other parts of the
 * diagram. The copied variables in the diagram are the source: ranges, point lists and drawing
 * each gather them again, so a change made by ApplyBinomialTotals shows up everywhere once it is
 * written back.
 */
#include "plots/xy/components/PlotCompXYSymbols.h"

#include "graph/document/Diagram.h"
#include "graph/parts/DiagrComposite.h"
#include "plots/xy/components/XYSymbolDrawing.h"
#include "plots/xy/items/BinomialProportions.h"

namespace graph::plots {

bool CPlotCompXYSymbols::Setup(CPlotContentsXY& contents, const std::string& kindText, const std::string& title,
                               int response) {
  const bool made = PlotComponentXY::Setup(contents, kindText, title, response);
  name += " scatter";
  ComputeRanges();
  return made;
}

void CPlotCompXYSymbols::ComputeRanges() {
  PlotData data;
  GatherData(data, false);
  ranges.horizontal.Compute(data.x);
  ranges.vertical.Compute(data.y);
}

bool CPlotCompXYSymbols::GetXYData(std::vector<float>& x, std::vector<float>& y) const {
  PlotData data;
  if (!GatherData(data, false)) return false;
  x = std::move(data.x);
  y = std::move(data.y);
  return true;
}

bool CPlotCompXYSymbols::ApplyBinomialTotals(const std::vector<float>& totals) {
  std::vector<float> values;
  if (!diagram_ || !diagram_->GetFloatValues(verticalVariable, values)) return false;
  // The qualified name is needed because the member function of the same name hides the free one.
  graph::plots::ApplyBinomialTotals(values, yItems, GetEffectiveAvailability(), totals);
  diagram_->SetFloatValues(verticalVariable, values);
  // The rewritten responses have another span, so the ranges from Setup no longer fit.
  ComputeRanges();
  return true;
}

bool CPlotCompXYSymbols::CreateObjects(PlotContents& contents, CDiagrComposite& root) {
  PlotData data;
  GatherData(data, false);
  // Symbols have no values to print: their labels number the items instead, for good.
  if (labelMode == 3) labelMode = 1;
  if (labelMode != 0) FormatLabels(data);
  auto composite = std::make_unique<CDiagrComposite>(name, 0x200);
  XYSymbolLayer layer;
  layer.attributeKind = itemKind;
  if (!DrawXYSymbols(*this, contents, data, layer, *composite)) return false;
  // The composite joins the root only after the drawing succeeded.
  root.Add(std::move(composite));
  return true;
}

}  // namespace graph::plots
