/*
 * Draws a score set as arrows and decides which items have enough length to get one. Setup fills
 * the component through the base class, then marks the items that the drawing can show in
 * drawable_, which the base class applies when it selects items. ReportLengthless compares that
 * mask with the user's choice and logs the difference, so it needs a completed Setup.
 * CreateObjects fetches the selected values, maps them to the page from a common origin and builds
 * the circles, arrows and labels, skipping tips outside the axis ranges.
 */
#include "plots/PlotCompVectors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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
#include "plots/SolutionColumns.h"
#include "project/document/ProjectDoc.h"
#include "project/numeric/ValueScale.h"
#include "project/variables/VarFloat.h"

namespace graph::plots {

namespace {
// Shorter arrows (page fractions) have no visible length and no direction.
constexpr float kShortestArrow = 1e-6f;
}  // namespace

// The score variables must exist before lengths can be judged, so the base Setup runs first and
// the values are read back from the diagram. Without a project or either variable the mask stays
// empty, which GetSelectedItems takes as no restriction.
bool CPlotCompVectors::Setup(const std::string& shortName_, const std::string& name_, int scoreSet, int hAxis,
                             int vAxis, int kind) {
  // Clears the mask of an earlier build, which would otherwise go on filtering items if this run
  // returns early.
  drawable_ = grapher::CAvailability();
  if (!PlotComponentOrd::Setup(shortName_, name_, scoreSet, hAxis, vAxis, kind)) return false;
  const grapher::ProjectDoc* project = Project();
  std::vector<float> x, y;
  if (!project || !diagram_ || !diagram_->GetFloatValues(xVariable, x) || !diagram_->GetFloatValues(yVariable, y))
    return true;
  // The yardstick is the largest score over the set's axes, not just the two plotted: if both
  // plotted axes hold mere rounding, comparing them with each other would make that rounding look
  // like real length. The loop ends at the first axis for which the set has no column.
  double magnitude = 0;
  for (int axis = 0; const grapher::CVarFloat* column = ScoreColumn(*project, scoreSet, axis); ++axis)
    magnitude = std::fmax(magnitude, grapher::LargestMagnitude(column->Values()));
  // Items without both scores stay as they are: the selection leaves them out anyway.
  std::vector<std::uint8_t> flags(static_cast<std::size_t>(std::max(xItems.GetLength(), yItems.GetLength())), 1);
  const std::vector<std::uint8_t>& hasX = xItems.GetMask();
  const std::vector<std::uint8_t>& hasY = yItems.GetMask();
  // Values are packed without gaps, so each axis needs its own cursor. With an x mask of 1, 0, 1
  // there are two values, and the third item reads x[1].
  std::size_t px = 0, py = 0;  // positions of the item's scores among the axis's values
  for (std::size_t item = 0; item < flags.size(); ++item) {
    const bool onX = item < hasX.size() && hasX[item], onY = item < hasY.size() && hasY[item];
    // The variable whose Van Dobben circles were asked for stays, so that they say why they are
    // not drawn (it gets no arrow, being too short to see).
    const bool circles = static_cast<int>(item) + 1 == circleVariable;
    if (onX && onY && !circles && px < x.size() && py < y.size() &&
        grapher::CountsAsZero(std::hypot(static_cast<double>(x[px]), static_cast<double>(y[py])), magnitude))
      flags[item] = 0;
    // The cursors advance after the test and for each item present on that axis, even one the
    // other axis lacks; otherwise later items would read a neighbour's score.
    px += onX;
    py += onY;
  }
  drawable_ = grapher::CAvailability(itemKind, std::move(flags));
  return true;
}

// Works from ChosenItems, since GetSelectedItems has already dropped the items to be named.
void CPlotCompVectors::ReportLengthless(grapher::ProjectLogSink& log, int hAxis, int vAxis) const {
  const grapher::CAvailability chosen = ChosenItems();
  std::vector<std::uint8_t> flags(chosen.GetMask().size(), 0);
  // An item beyond the end of drawable_ is not reported, so an empty mask reports nothing.
  for (std::size_t i = 0; i < flags.size(); ++i)
    flags[i] = chosen.GetMask()[i] && i < drawable_.GetMask().size() && !drawable_.GetMask()[i] ? 1 : 0;
  const grapher::CAvailability left(itemKind, std::move(flags));
  if (left.GetCount() == 0) return;
  std::vector<grapher::TaggedLabel> labels, named;
  grapher::CAvailability both;
  if (diagram_) diagram_->GetLabels(labelsVariable, labels);
  left.FilterLabels(labels, labelItems, named, both);
  std::string names;
  for (const grapher::TaggedLabel& label : named) names += (names.empty() ? "" : ", ") + label.GetText();
  // Without usable labels the message gives a count instead, such as "3 items".
  if (names.empty()) names = std::to_string(left.GetCount()) + " items";
  grapher::AddToProjectLog(log,
                           GetName() + ": " + names + (left.GetCount() > 1 ? " have" : " has") + " no length on axes " +
                               std::to_string(hAxis + 1) + " and " + std::to_string(vAxis + 1) + " - not drawn\r\n",
                           grapher::kLogSkipped);
}

// Scores from 2 to 5 alone would give an axis without the arrows' starting point; adding 0 widens
// the range to 0 to 5.
bool CPlotCompVectors::ComputeRanges() {
  PlotComponentOrd::ComputeRanges();
  ranges.horizontal.Update(0);
  ranges.vertical.Update(0);
  return true;
}

// Returns false, adding nothing to root, when an axis range is missing, the origin lies outside
// the ranges or no arrow remains. The composites stay in local unique_ptrs until an arrow is known
// to exist, so the early returns free them.
bool CPlotCompVectors::CreateObjects(PlotContents& contents, CDiagrComposite& root) {
  PlotData data;
  GetPlotData(data);
  if (labelMode != 0) FormatLabels(data);
  const OrdinationFrame f(contents, *this);
  float hFrom = 0, hTo = 0, vFrom = 0, vTo = 0;
  if (!contents.GetHorAxisRange(hFrom, hTo) || !contents.GetVerAxisRange(vFrom, vTo)) return false;
  // Arrows of variables start at the shifted centroid when the contents supply one. Other
  // components, and a failed GetCentroidShift, keep 0, 0.
  Position o(0, 0);
  if (componentCode == kCodeVariableArrows)
    if (auto* ord = dynamic_cast<CPlotContentsOrd*>(&contents)) ord->GetCentroidShift(o.x, o.y);
  // No arrows when their origin is not in the graph.
  if (o.x < hFrom || o.x > hTo || o.y < vFrom || o.y > vTo) return false;

  // One class per item, 0 where the classification supplies none, so the loops below can index it
  // by item.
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
    // Scores are scaled before the origin is added: a score of 2 at scale 0.5 from an origin of
    // 0.1 ends at 1.1. The range test uses these scaled units, not page units.
    const Position tip(f.sx * data.x[i] + o.x, f.sy * data.y[i] + o.y);
    if (tip.x < hFrom || tip.x > hTo || tip.y < vFrom || tip.y > vTo) continue;
    const Position to = f.Page(tip);
    if (!f.r.Contains(to) || !f.r.Contains(from)) continue;
    // An arrow too short to see on this range has no direction to show.
    if (std::hypot(to.x - from.x, to.y - from.y) < kShortestArrow) continue;
    const ObjectAttributes& record = f.ClassRecord(true, classes[i]);
    auto arrow = std::make_unique<CGrArrow>(contents.Diagram(), from, to, record);
    // The id is read before the arrow is moved into its composite; the label and the item
    // registration both need it.
    const int id = arrow->GetId();
    arrows->Add(std::move(arrow));
    if (f.legendOn)
      contents.legend.AddArrowItem(classes[i], record, ClassItemText(data.classes.GetClassNames(), classes[i], itemKind));
    f.Register(data.items[i], id);
    if (labelMode != 0) {
      Position at = to;
      const LabelPlacement place = GetLabelPlacement(from, at, record.lineAttr.width);
      // The label receives the arrow's id, and both objects are registered under the same item.
      // Indexing data.labels is in range because GetPlotData makes the list as long as the items.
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
