#include "plots/PlotCompVectors.h"

#include <cmath>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/document/Diagram.h"
#include "graph/drawing/LabelPlacement.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/parts/DiagrComposite.h"
#include "plots/ComponentNames.h"
#include "plots/ItemLegend.h"
#include "plots/OrdinationFrame.h"
#include "plots/PlotContentsOrd.h"

namespace graph::plots {

namespace {
// Shorter arrows (page fractions) have no visible length and no direction.
constexpr float kShortestArrow = 1e-6f;
}  // namespace

bool CPlotCompVectors::ComputeRanges() {
  PlotComponentOrd::ComputeRanges();
  ranges.horizontal.Update(0);
  ranges.vertical.Update(0);
  return true;
}

bool CPlotCompVectors::CreateObjects(PlotContents& contents, CDiagrComposite& root) {
  PlotData data;
  GetPlotData(data);
  if (labelMode != 0) FormatLabels(data);
  const OrdinationFrame f(contents, *this);
  float hFrom = 0, hTo = 0, vFrom = 0, vTo = 0;
  if (!contents.GetHorAxisRange(hFrom, hTo) || !contents.GetVerAxisRange(vFrom, vTo)) return false;
  Position o(0, 0);
  if (componentCode == kCodeVariableArrows)
    if (auto* ord = dynamic_cast<CPlotContentsOrd*>(&contents)) ord->GetCentroidShift(o.x, o.y);
  // No arrows when their origin is not in the graph.
  if (o.x < hFrom || o.x > hTo || o.y < vFrom || o.y > vTo) return false;

  std::vector<int> classes(data.items.size(), 0);
  for (std::size_t i = 0; i < classes.size() && i < data.classes.GetClasses().size(); ++i)
    classes[i] = data.classes.GetClasses()[i];
  auto circles = std::make_unique<CDiagrComposite>("VanDobben Circles", 0);
  CreateVanDobbenCircles(f, data.items, data.x, data.y, classes, *circles);

  auto arrows = std::make_unique<CDiagrComposite>("Arrows", 0);
  auto labels = std::make_unique<CDiagrComposite>("Labels", 0);
  if (f.legendOn) contents.legend.SelectSection(ItemSectionTitle(itemKind, true));
  const Position from = f.Page(o);
  for (std::size_t i = 0; i < data.items.size(); ++i) {
    const Position tip(f.sx * data.x[i] + o.x, f.sy * data.y[i] + o.y);
    if (tip.x < hFrom || tip.x > hTo || tip.y < vFrom || tip.y > vTo) continue;
    const Position to = f.Page(tip);
    if (!f.r.Contains(to) || !f.r.Contains(from)) continue;
    // A variable without scores (an aliased dummy) has no direction to show.
    if (std::hypot(to.x - from.x, to.y - from.y) < kShortestArrow) continue;
    const ObjectAttributes& record = f.ClassRecord(true, classes[i]);
    auto arrow = std::make_unique<CGrArrow>(contents.Diagram(), from, to, record);
    const int id = arrow->GetId();
    arrows->Add(std::move(arrow));
    if (f.legendOn)
      contents.legend.AddArrowItem(classes[i], record, ClassItemText(data.classes.GetClassNames(), classes[i], itemKind));
    f.Register(data.items[i], id);
    if (labelMode != 0) {
      Position at = to;
      const LabelPlacement place = GetLabelPlacement(from, at, record.lineAttr.width);
      auto label = std::make_unique<CGrLabel>(contents.Diagram(), at, data.labels[i].GetText(), id,
                                              f.attributes.itemLabels[itemKind], place.horizontal, place.vertical, false);
      f.Register(data.items[i], label->GetId());
      labels->Add(std::move(label));
    }
  }
  if (arrows->GetCount() == 0) return false;
  auto composite = std::make_unique<CDiagrComposite>(name, 768);
  AppendIfFilled(*composite, circles.release());
  composite->Add(arrows.release(), true, true);
  AppendIfFilled(*composite, labels.release());
  root.Add(std::move(composite));
  return true;
}

}  // namespace graph::plots
