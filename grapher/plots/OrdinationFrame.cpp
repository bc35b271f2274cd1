/*
 * Collects what ordination drawing needs from the contents and the component in one frame, and
 * supplies the steps shared around it: recording drawn objects in the document's id map, picking
 * class records, setting up pies and drawing Van Dobben circles. The frame reads the component's
 * ranges and the contents' scaling while it is constructed, so both must be ready by then. The
 * circles are worked out in axis units and turned into page units through the frame.
 */
#include "plots/OrdinationFrame.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/PlotContents.h"
#include "graph/services/ShellServices.h"
#include "plots/PlotComponentOrd.h"
#include "project/document/ProjectDoc.h"

namespace graph::plots {

namespace {

// The lowest byte is red and the highest is blue: 0x2400DF splits into 0x24 = 36, 0x00 and 0xDF =
// 223.
constexpr draw::ColorRef kPositiveArea = 0x2400DF;  // RGB(223, 0, 36)
constexpr draw::ColorRef kNegativeArea = 0x7E000B;  // RGB(11, 0, 126)

}  // namespace

// legendOn reads the member project, and members are initialized in the order the class declares
// them, so project must stay declared before legendOn.
OrdinationFrame::OrdinationFrame(PlotContents& contents_, const PlotComponentOrd& component_)
    : contents(contents_),
      component(component_),
      attributes(contents_.DefaultAttributes()),
      project(contents_.Project()),
      r(contents_.GetEnclosingRectangle(false, false)),
      scaling(contents_.GetScaling()),
      sx(component_.ranges.horizontal.GetScale()),
      sy(component_.ranges.vertical.GetScale()),
      legendOn(project && project->GetInfo().settings.insertLegend) {}

void RegisterItemObject(const PlotContents& contents, int itemKind, int item, int objectId) {
  CDiagram* diagram = contents.Diagram();
  GraphDoc* document = diagram ? diagram->GetDocument() : nullptr;
  if (!document) return;
  if (itemKind == PlotComponentOrd::kSamples) {
    // Items count from 0 and samples in the map from 1, so item 0 is recorded as sample 1.
    document->IdsMap().AddSample(item + 1, objectId);
    return;
  }
  // Species, environmental and supplementary variables are named by their data variables.
  static constexpr int kCollections[4] = {0, 0, 2, 3};
  const grapher::ProjectDoc* project = contents.Project();
  const grapher::CVarCollection* data =
      project && itemKind >= 0 && itemKind < 4 ? project->GetDataCollection(kCollections[itemKind]) : nullptr;
  int id = -1;
  std::string name;
  // Only the id is used; the name is there because the call fills it. An item without a variable
  // in the collection goes unrecorded.
  if (data && data->GetFloatVariableAt(item, id, name)) document->IdsMap().Add(id, objectId);
}

void OrdinationFrame::Register(int item, int objectId) const {
  RegisterItemObject(contents, component.itemKind, item, objectId);
}

const ObjectAttributes& OrdinationFrame::ClassRecord(bool arrows, int itemClass) const {
  // Only the class is brought into range, with 0 for one outside the tables; the component's item
  // kind must already be a valid index.
  const int c = itemClass >= 0 && itemClass < CDiagrAttributes::kClasses ? itemClass : 0;
  return arrows ? attributes.arrows[component.itemKind][c] : attributes.symbols[component.itemKind][c];
}

bool EnvelopesWanted(const grapher::CProjectSettings& s, int itemKind) {
  switch (itemKind) {
    case 0: return s.speciesEnvelopes;
    case 1: return s.sampleEnvelopes;
    case 2: return s.envEnvelopes;
    default: return s.supplEnvelopes;
  }
}

std::optional<PieValues> SetupOrdinationPies(PlotComponentOrd& component, const OrdinationFrame& frame) {
  grapher::CClassInfo sliceClasses;
  grapher::CAvailability slices;
  if (!frame.project || !component.SetupPies(frame.contents.horizontalAxis, frame.contents.verticalAxis, sliceClasses,
                                             slices))
    return std::nullopt;
  std::optional<PieValues> pies = PieValues::Make(*frame.project, component.itemKind, slices, sliceClasses);
  // Without pie values the flag is cleared, so the display code does not announce pies that cannot
  // be drawn.
  if (!pies) component.displayCode &= ~PlotComponent::kPies;
  return pies;
}

// The caller gives up the child in both cases: it goes to the parent or, when empty, is deleted.
// It must therefore come from new and must not be used after the call.
void AppendIfFilled(CDiagrComposite& parent, CDiagrComposite* child) {
  if (child->GetCount() > 0)
    parent.Add(child, true, true);
  else
    delete child;
}

bool LeftOutAsCollinear(std::size_t at, const std::vector<float>& x, const std::vector<float>& y) {
  // An item exactly at the origin counts as left out only if some other item lies elsewhere. When
  // all are at the origin the result is false, and the circles then end with the negligible
  // variance message.
  if (x[at] != 0.0f || y[at] != 0.0f) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (x[i] != 0.0f || y[i] != 0.0f) return true;
  return false;
}

CirclesResult CreateVanDobbenCircles(const OrdinationFrame& frame, const std::vector<int>& items,
                                     const std::vector<float>& x, const std::vector<float>& y,
                                     const std::vector<int>& classes, CDiagrComposite& into) {
  const PlotComponentOrd& c = frame.component;
  // circleVariable counts from 1, so 0 or less means that no circles are asked for, and no message
  // is shown.
  if (!c.tValueSet || c.circleVariable <= 0) return CirclesResult::kNone;
  // The list's size serves as the mark for not found; it must be tested before at is used as an
  // index.
  std::size_t at = items.size();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] + 1 == c.circleVariable) at = i;
  if (at == items.size()) {
    c.Host().ShowMessage("Cannot plot the Van Dobben circles:\r\nSelected variable is not present in diagram!");
    return CirclesResult::kNotPlotted;
  }
  if (LeftOutAsCollinear(at, x, y)) {
    c.Host().ShowMessage("Cannot plot the Van Dobben circles:\r\nSelected variable is collinear with other variables!");
    return CirclesResult::kCollinear;
  }
  // The circle has the line from the origin to the arrow's tip as its diameter: a tip at (3, 4)
  // gives the centre (1.5, 2) and the radius 2.5.
  const Position centre(x[at] / 2, y[at] / 2);
  const float radius = std::hypot(centre.x, centre.y);
  // The t-value biplot's arrows are t-values, without units.
  if (radius < 0.0001f) {
    c.Host().ShowMessage("Cannot plot the Van Dobben circles:\r\nSelected variable has a negligible variance!");
    return CirclesResult::kNegligible;
  }
  // The radius is converted with the horizontal scale alone, so the circle meets the origin and
  // the tip on the page when both axes have the same scale.
  const float pageRadius = frame.scaling.ScaleX(radius);
  int made = 0;
  std::vector<std::string> leftOut;
  for (const auto& [sign, colour, text, side] :
       {std::tuple{1.0f, kPositiveArea, "Positive response area", "positive"},
        std::tuple{-1.0f, kNegativeArea, "Negative response area", "negative"}}) {
    // The sign -1 mirrors the centre through the origin, which gives the second circle the same
    // size on the opposite side.
    const Position p = frame.Page(Position(sign * centre.x, sign * centre.y));
    // Both opposite corners of the square around the circle must lie in the frame, so a circle is
    // drawn whole or not at all.
    if (!frame.r.Contains(Position(p.x - pageRadius, p.y - pageRadius)) ||
        !frame.r.Contains(Position(p.x + pageRadius, p.y + pageRadius))) {
      leftOut.push_back(side);
      continue;
    }
    ObjectAttributes attr = frame.ClassRecord(false, at < classes.size() ? classes[at] : 0);
    attr.symbolType = 2;
    // The symbol's size is given as the radius, not the diameter.
    attr.symbolSize = pageRadius;
    attr.drawColor.SetRGB(colour);
    attr.fillColor.SetRGB(colour);
    // An outline: the arrows and points the circle encloses stay visible.
    attr.fillType = kFillHollow;
    into.Add(std::make_unique<CGrSymbol>(frame.contents.Diagram(), p, attr));
    if (frame.legendOn) {
      frame.contents.legend.SelectSection("VAN DOBBEN CIRCLES");
      // The index counts the circles drawn: if the positive one does not fit, the negative one
      // gets 0.
      frame.contents.legend.AddAreaItem(made, attr, text);
    }
    ++made;
  }
  if (leftOut.size() == 2)
    c.Host().ShowMessage("Cannot plot the Van Dobben circles:\r\nThey do not fit into the diagram!");
  else if (leftOut.size() == 1)
    c.Host().ShowMessage("Cannot plot the Van Dobben circle of the " + leftOut[0] +
                         " response area:\r\nIt does not fit into the diagram!");
  // One circle is enough for kDrawn. When neither fits, the result is kNone, the same as when none
  // were asked for, but the message has been shown.
  return made > 0 ? CirclesResult::kDrawn : CirclesResult::kNone;
}

}  // namespace graph::plots
