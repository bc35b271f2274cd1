#include "plots/render/SheetGraph.h"

#include <cmath>
#include <string>

#include "graph/document/GraphDoc.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/drawing/LabelPlacement.h"
#include "graph/objects/grlabel.h"
#include "graph/objects/grline.h"
#include "graph/objects/grplanar.h"
#include "graph/objects/grsymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "plots/PlotContentsOrd.h"

namespace graph::plots::render {

namespace {

// A diagram of labelled points, a frame round the unit square and a legend, drawn with the
// default attributes of the global settings: samples as symbols, environmental variables as arrows.
std::unique_ptr<CDiagram> ScatterDiagram(const PlotHost& host, CGraphDoc& doc, const std::string& title, int seed,
                                        bool arrows) {
  const CDiagrAttributes& defaults = host.Settings().diagrAttributes;
  const int kind = arrows ? 2 : 1;
  auto diagram = std::make_unique<CDiagram>();
  diagram->SetDocument(&doc);
  auto contents = std::make_unique<CPlotContentsOrd>(host);
  contents->SetupWorldTransform();
  diagram->SetContents(std::move(contents));
  auto root = std::make_unique<CDiagrComposite>("GradPlot Diagram", 0);
  root->Add(std::make_unique<CGrBar>(diagram.get(), CPosition(0, 0), CSize1(1, 1), defaults.frameLines));
  root->Add(std::make_unique<CGrLabel>(diagram.get(), CPosition(0.5f, 0.97f), title, -1, defaults.plotTitle,
                                       draw::kAlignCenter, draw::kAlignTop, false));
  CLegend& legend = diagram->Contents()->legend;
  legend.SelectSection(arrows ? "Variables" : "Samples");
  for (int i = 0; i < 12; ++i) {
    const int group = i % 2;
    const double radius = 0.08 + 0.025 * i, angle = i * 2.4 + seed;
    const float x = 0.5f + static_cast<float>(radius * std::cos(angle));
    const float y = 0.5f + static_cast<float>(radius * std::sin(angle));
    const CAttributes& attr = (arrows ? defaults.arrows : defaults.symbols)[kind][group];
    std::unique_ptr<CGrObject> object;
    if (arrows)
      object = std::make_unique<CGrArrow>(diagram.get(), CPosition(0.5f, 0.5f), CPosition(x, y), attr);
    else
      object = std::make_unique<CGrSymbol>(diagram.get(), CPosition(x, y), attr);
    const int id = object->GetId();
    root->Add(std::move(object));
    // Beside the symbol, or beyond the arrow's tip on the side it points to.
    CPosition at(x + 0.02f, y);
    LabelPlacement place{draw::kAlignLeft, draw::kAlignBaseline};
    if (arrows) {
      at = CPosition(x, y);
      place = GetLabelPlacement(CPosition(0.5f, 0.5f), at, 0.01f);
    }
    root->Add(std::make_unique<CGrLabel>(diagram.get(), at, "item" + std::to_string(i + 1), id,
                                         defaults.itemLabels[kind], place.horizontal, place.vertical, false));
    if (arrows)
      legend.AddArrowItem(group, attr, group ? "pH" : "moisture");
    else
      legend.AddSymbolItem(group, attr, group ? "dry" : "wet");
  }
  legend.SetAttributes(defaults.legendText);
  legend.SetLayout(1, 6, CLegendSection::kTitledRows, 2);
  legend.CreateComposite(diagram.get(), root.get(), CPosition(0.02f, 0.13f), defaults.legendFrame);
  diagram->SetRoot(std::move(root));
  return diagram;
}

}  // namespace

void DrawGraphSheet(const PlotHost& host, draw::DeviceContext& dc, int width, int height) {
  CGraphDoc doc{graph::StubShell()};
  CDiagram& left = doc.AppendDiagram(ScatterDiagram(host, doc, "Samples (axes 1 x 2)", 1, false));
  CDiagram& right = doc.AppendDiagram(ScatterDiagram(host, doc, "Environmental variables", 3, true));
  doc.Layout().SetAt(&left, CRect1(0, 0, 0.47f, 1));  // a gap between the two
  doc.Layout().SetAt(&right, CRect1(0.53f, 0, 1, 1));
  CGdiCache cache;
  doc.Draw(dc, 10, 10, width - 10, height - 10, cache);
}

}  // namespace graph::plots::render
