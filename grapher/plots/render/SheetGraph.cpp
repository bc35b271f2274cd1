/*
 * Builds a graph document of two diagrams in memory and draws it through the document's own
 * drawing pass. A diagram first gets its document and contents, then a tree of objects is filled
 * with a frame, a title, twelve items with labels and a legend, and the finished tree becomes the
 * diagram's root. Ownership moves upwards on the way: objects into the tree, the tree into the
 * diagram, the diagram into the document.
 */
#include "graph/services/ShellServices.h"
#include "plots/render/SheetGraph.h"

#include <cmath>
#include <string>

#include "graph/document/GraphDoc.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/drawing/LabelPlacement.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrPlanar.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "plots/PlotContentsOrd.h"

namespace graph::plots::render {

namespace {

// A diagram of labelled points, a frame round the unit square and a legend, drawn with the
// default attributes of the global settings: samples as symbols, environmental variables as arrows.
std::unique_ptr<CDiagram> ScatterDiagram(const PlotHost& host, GraphDoc& doc, const std::string& title, int seed,
                                        bool arrows) {
  const CDiagrAttributes& defaults = host.Settings().diagrAttributes;
  // Picks the row of the default attributes for symbols or arrows, and for their labels below.
  const int kind = arrows ? 2 : 1;
  auto diagram = std::make_unique<CDiagram>();
  diagram->SetDocument(&doc);
  auto contents = std::make_unique<CPlotContentsOrd>(host);
  contents->SetupWorldTransform();
  // The contents must be in place before the legend is fetched from them below.
  diagram->SetContents(std::move(contents));
  auto root = std::make_unique<CDiagrComposite>("GradPlot Diagram", 0);
  // Objects keep to the diagram by plain pointer. It lives on the heap, so its address stays the
  // same when the unique_ptr is returned and moved into the document.
  root->Add(std::make_unique<CGrBar>(diagram.get(), Position(0, 0), WorldSize(1, 1), defaults.frameLines));
  root->Add(std::make_unique<CGrLabel>(diagram.get(), Position(0.5f, 0.97f), title, -1, defaults.plotTitle,
                                       draw::kAlignCenter, draw::kAlignTop, false));
  Legend& legend = diagram->Contents()->legend;
  legend.SelectSection(arrows ? "Variables" : "Samples");
  for (int i = 0; i < 12; ++i) {
    const int group = i % 2;
    // The points wind outwards from the centre. The radius grows from 0.08 to 0.08 + 0.025 * 11 =
    // 0.355, so both coordinates stay between 0.145 and 0.855, and the seed turns the whole
    // pattern.
    const double radius = 0.08 + 0.025 * i, angle = i * 2.4 + seed;
    const float x = 0.5f + static_cast<float>(radius * std::cos(angle));
    const float y = 0.5f + static_cast<float>(radius * std::sin(angle));
    const ObjectAttributes& attr = (arrows ? defaults.arrows : defaults.symbols)[kind][group];
    std::unique_ptr<CGrObject> object;
    if (arrows)
      object = std::make_unique<CGrArrow>(diagram.get(), Position(0.5f, 0.5f), Position(x, y), attr);
    else
      object = std::make_unique<CGrSymbol>(diagram.get(), Position(x, y), attr);
    // Read before the object is moved into the tree, since the pointer is empty afterwards. The
    // item's label is given this id, where the title passes -1.
    const int id = object->GetId();
    root->Add(std::move(object));
    // Beside the symbol, or beyond the arrow's tip on the side it points to.
    Position at(x + 0.02f, y);
    LabelPlacement place{draw::kAlignLeft, draw::kAlignBaseline};
    if (arrows) {
      at = Position(x, y);
      place = GetLabelPlacement(Position(0.5f, 0.5f), at, 0.01f);
    }
    root->Add(std::make_unique<CGrLabel>(diagram.get(), at, "item" + std::to_string(i + 1), id,
                                         defaults.itemLabels[kind], place.horizontal, place.vertical, false));
    // Twelve items fall into two groups, so the same group number, attributes and text are passed
    // six times for each group.
    if (arrows)
      legend.AddArrowItem(group, attr, group ? "pH" : "moisture");
    else
      legend.AddSymbolItem(group, attr, group ? "dry" : "wet");
  }
  legend.SetAttributes(defaults.legendText);
  legend.SetLayout(1, 6, LegendSection::kTitledRows, 2);
  // The legend is composed once its items, text attributes and layout are set, and before the tree
  // is moved into the diagram, as root is null after that.
  legend.CreateComposite(diagram.get(), root.get(), Position(0.02f, 0.13f), defaults.legendFrame);
  diagram->SetRoot(std::move(root));
  return diagram;
}

}  // namespace

void DrawGraphSheet(const PlotHost& host, draw::DeviceContext& dc, int width, int height) {
  // Declared first because both diagrams hold a pointer to it.
  GraphDoc doc{graph::StubShell()};
  CDiagram& left = doc.AppendDiagram(ScatterDiagram(host, doc, "Samples (axes 1 x 2)", 1, false));
  CDiagram& right = doc.AppendDiagram(ScatterDiagram(host, doc, "Environmental variables", 3, true));
  doc.Layout().SetAt(&left, WorldRect(0, 0, 0.47f, 1));  // a gap between the two
  doc.Layout().SetAt(&right, WorldRect(0.53f, 0, 1, 1));
  DrawingToolCache cache;
  // Leaves a margin of 10 pixels on all four sides.
  doc.Draw(dc, 10, 10, width - 10, height - 10, cache);
}

}  // namespace graph::plots::render
