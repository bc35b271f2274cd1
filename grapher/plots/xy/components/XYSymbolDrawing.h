#pragma once
// The data points of an XY component as symbols or pies, with their labels, the series lines
// through them and the envelopes of their classes: shared by the symbols component and the
// attribute symbols of the surface component.

#include <string>
#include <vector>

#include "plots/PlotComponentOrd.h"

namespace graph {
class CDiagrComposite;
class PlotContents;
}  // namespace graph

namespace graph::plots {

class PlotComponentXY;

struct XYSymbolLayer {
  std::string symbolsName = "Symbols";
  std::string labelsName = "Labels";
  int attributeKind = 0;     // the row of the attribute tables: the item kind, or the responses'
  std::vector<float> sizes;  // per item; empty: the class records' sizes
  std::vector<bool> zero;    // per item: the zero symbol of zeroMode instead
  int zeroMode = 0;
  int envelopeHelp = 659;  // the help context of a failed envelope: the symbols component's
};

// Draws the gathered items into the component's composite ("Series", the symbols and the labels,
// and the envelopes); false, adding nothing, when no item lies inside the plot.
bool DrawXYSymbols(PlotComponentXY& component, PlotContents& contents, const PlotData& data,
                   const XYSymbolLayer& layer, CDiagrComposite& composite);

}  // namespace graph::plots
