#pragma once
// What the ordination components share while they build their objects: the plot rectangle, the
// scales of their score sets, the page point of a world point, the attribute records of their
// item kind, the legend switch and the registration of items in the graph's id map.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "graph/geometry/Position.h"
#include "graph/geometry/WorldRect.h"
#include "graph/geometry/Scaling.h"
#include "plots/PieValues.h"

namespace grapher {
class ProjectDoc;
class CProjectSettings;
}  // namespace grapher

namespace graph {
class ObjectAttributes;
class CDiagrAttributes;
class CDiagrComposite;
class PlotContents;
}  // namespace graph

namespace graph::plots {

class PlotComponentOrd;

struct OrdinationFrame {
  OrdinationFrame(PlotContents& contents, const PlotComponentOrd& component);

  // The page point of scores, scaled by the component's range scales.
  Position P(float x, float y) const { return scaling.Transform(Position(sx * x, sy * y)); }
  Position Page(const Position& world) const { return scaling.Transform(world); }
  // Records which graph object shows an item (0-based).
  void Register(int item, int objectId) const;
  // The class record of an item class, in the given table of the item kind.
  const ObjectAttributes& ClassRecord(bool arrows, int itemClass) const;

  PlotContents& contents;
  const PlotComponentOrd& component;
  const CDiagrAttributes& attributes;
  grapher::ProjectDoc* project;
  WorldRect r;
  Scaling scaling;
  float sx = 1, sy = 1;
  bool legendOn = false;
};

// Records in the graph's id map which object shows an item (0-based) of a kind: samples by
// number, variables by their data variable.
void RegisterItemObject(const PlotContents& contents, int itemKind, int item, int objectId);

// Whether the project's settings ask for envelopes around the classes of an item kind.
bool EnvelopesWanted(const grapher::CProjectSettings& settings, int itemKind);

// The pies of an ordination component's items on the contents' axes, when the project asks for
// them and its data allow them; otherwise the display code shows no pies.
std::optional<PieValues> SetupOrdinationPies(PlotComponentOrd& component, const OrdinationFrame& frame);

// Adds the composite's named parts in order when they hold any, then the composite to the root.
void AppendIfFilled(CDiagrComposite& parent, CDiagrComposite* child);

// Whether item `at` of a t-value set is a variable the fit left out as collinear: the engine
// gives such a variable no t-values, so its point is exactly the origin while another
// variable's is not (on axes that hold no t-values every variable lies at the origin).
bool LeftOutAsCollinear(std::size_t at, const std::vector<float>& x, const std::vector<float>& y);

// The Van Dobben circles of the component's circle variable: a positive and a negative response
// area around half its scores. Messages name what prevents them.
enum class CirclesResult { kNone, kNotPlotted, kCollinear, kNegligible, kDrawn };
CirclesResult CreateVanDobbenCircles(const OrdinationFrame& frame, const std::vector<int>& items,
                                     const std::vector<float>& x, const std::vector<float>& y,
                                     const std::vector<int>& classes, CDiagrComposite& into);

}  // namespace graph::plots
