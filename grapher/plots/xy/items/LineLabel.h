#pragma once
// Where the label of one of a diagram's lines goes (a contour's level, a response curve's name):
// every kind of line offers its spots in its own order of preference, and one rule picks among
// them, so that no label of any line covers a symbol or a label drawn before it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "graph/geometry/Position.h"
#include "graph/geometry/WorldRect.h"
#include "plots/xy/items/LabelGap.h"

namespace graph {
class ObjectAttributes;
}  // namespace graph

namespace grapher {
class ProjectLogSink;
}  // namespace grapher

namespace graph::plots {

// Text-alignment codes of the labels.
inline constexpr unsigned kAlignLeft = 0, kAlignRight = 2, kAlignCentre = 6;
inline constexpr unsigned kAlignTop = 0, kAlignBottom = 8, kAlignBaseline = 24;

struct LineLabelSpot {
  Position at;
  unsigned horizontal = kAlignLeft;
  unsigned vertical = kAlignBaseline;
};

// A spot offered on one of the lines.
struct LabelCandidate {
  std::size_t line = 0;
  LineLabelSpot spot;
};

struct PlacedLineLabel {
  std::size_t line = 0;
  LineLabelSpot spot;
  LinePieces pieces;  // of that line, beside the label
};

// The first candidate, in the order given, where the label stands whole inside the plot, covers
// none of the placed boxes, and leaves its line visible beside it (every piece at least half the
// label's height long, an open line with both its ends); the label's box then joins the placed
// ones. None when no candidate does.
std::optional<PlacedLineLabel> PlaceLineLabel(const std::vector<std::vector<Position>>& lines,
                                              const std::vector<LabelCandidate>& candidates, const std::string& text,
                                              const ObjectAttributes& labelAttr, const WorldRect& plot,
                                              std::vector<WorldRect>& placed);

// Names in the project log the labels that found no free place ("contour level 300", a curve's
// name), whose lines are drawn without them; nothing for none.
void LogUnplacedLabels(grapher::ProjectLogSink& log, const std::vector<std::string>& labels);

}  // namespace graph::plots
