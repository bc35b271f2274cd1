#pragma once
// What the ordination components share while they build their objects: the plot rectangle, the
// scales of their score sets, the page point of a world point, the attribute records of their
// item kind, the legend switch and the registration of items in the graph's id map.
#include <optional>
#include <string>

#include "graph/geometry/position.h"
#include "graph/geometry/Rect.h"
#include "graph/geometry/scaling.h"
#include "plots/PieValues.h"

namespace grapher {
class CProjectDoc;
class CProjectSettings;
}  // namespace grapher

namespace graph {
class CAttributes;
class CDiagrAttributes;
class CDiagrComposite;
class CPlotContents;
}  // namespace graph

namespace graph::plots {

class CPlotComponentOrd;

struct OrdinationFrame {
  OrdinationFrame(CPlotContents& contents, const CPlotComponentOrd& component);

  // The page point of scores, scaled by the component's range scales.
  CPosition P(float x, float y) const { return scaling.Transform(CPosition(sx * x, sy * y)); }
  CPosition Page(const CPosition& world) const { return scaling.Transform(world); }
  // Records which graph object shows an item (0-based).
  void Register(int item, int objectId) const;
  // The class record of an item class, in the given table of the item kind.
  const CAttributes& ClassRecord(bool arrows, int itemClass) const;

  CPlotContents& contents;
  const CPlotComponentOrd& component;
  const CDiagrAttributes& attributes;
  grapher::CProjectDoc* project;
  CRect1 r;
  CScaling scaling;
  float sx = 1, sy = 1;
  bool legendOn = false;
};

// Records in the graph's id map which object shows an item (0-based) of a kind: samples by
// number, variables by their data variable.
void RegisterItemObject(const CPlotContents& contents, int itemKind, int item, int objectId);

// Whether the project's settings ask for envelopes around the classes of an item kind.
bool EnvelopesWanted(const grapher::CProjectSettings& settings, int itemKind);

// The pies of an ordination component's items on the contents' axes, when the project asks for
// them and its data allow them; otherwise the display code shows no pies.
std::optional<PieValues> SetupOrdinationPies(CPlotComponentOrd& component, const OrdinationFrame& frame);

// Adds the composite's named parts in order when they hold any, then the composite to the root.
void AppendIfFilled(CDiagrComposite& parent, CDiagrComposite* child);

// The Van Dobben circles of the component's circle variable: a positive and a negative response
// area around half its scores. Messages name what prevents them.
enum class CirclesResult { kNone, kNotPlotted, kNegligible, kDrawn };
CirclesResult CreateVanDobbenCircles(const OrdinationFrame& frame, const std::vector<int>& items,
                                     const std::vector<float>& x, const std::vector<float>& y,
                                     const std::vector<int>& classes, CDiagrComposite& into);

}  // namespace graph::plots
