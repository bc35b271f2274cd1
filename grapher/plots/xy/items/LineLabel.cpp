/*
 * Finds a place for the label of a line by trying the offered spots in turn and stopping at the
 * first that passes. A label built for measuring gives the box and the gap of a spot. The plot's
 * frame and the boxes already taken are tested before the line is cut into pieces. The list of
 * boxes is shared between calls, so an accepted label narrows the choice of the next and the order
 * of calls matters.
 */
#include "plots/xy/items/LineLabel.h"

#include <algorithm>

#include "graph/objects/GrLabel.h"
#include "project/ProjectLog.h"

namespace graph::plots {

namespace {

bool Within(const WorldRect& plot, const WorldRect& box) {
  return plot.left <= box.left && box.right <= plot.right && plot.bottom <= box.bottom && box.top <= plot.top;
}

// A gap at an end of an open line would hide where the line stops.
bool KeepsItsEnds(const std::vector<Position>& line, const LinePieces& pieces) {
  // A closed line repeats its first point as its last and has no end to lose, so the gap may fall
  // anywhere on it.
  if (line.front() == line.back()) return true;
  return !pieces.empty() && pieces.front().front() == line.front() && pieces.back().back() == line.back();
}

}  // namespace

std::optional<PlacedLineLabel> PlaceLineLabel(const std::vector<std::vector<Position>>& lines,
                                              const std::vector<LabelCandidate>& candidates, const std::string& text,
                                              const ObjectAttributes& labelAttr, const WorldRect& plot,
                                              std::vector<WorldRect>& placed) {
  for (const LabelCandidate& candidate : candidates) {
    // Passing over lines of fewer than two points also keeps front() and back() in KeepsItsEnds
    // off an empty line.
    if (candidate.line >= lines.size() || lines[candidate.line].size() < 2) continue;
    const std::vector<Position>& line = lines[candidate.line];
    const CGrLabel probe(nullptr, candidate.spot.at, text, -1, labelAttr, candidate.spot.horizontal,
                         candidate.spot.vertical, false);
    const WorldRect box = probe.GetBoundingRect();
    if (!Within(plot, box) ||
        std::any_of(placed.begin(), placed.end(), [&box](const WorldRect& other) { return box.Overlaps(other); }))
      continue;
    LinePieces pieces = LinePiecesBesideLabel(line, probe);
    if (!LineStaysVisible(pieces, 0.5f * labelAttr.fontSize) || !KeepsItsEnds(line, pieces)) continue;
    // The box joins the list after the last test, so a rejected spot blocks nothing for later
    // labels.
    placed.push_back(box);
    return PlacedLineLabel{candidate.line, candidate.spot, std::move(pieces)};
  }
  return std::nullopt;
}

void LogUnplacedLabels(grapher::ProjectLogSink& log, const std::vector<std::string>& labels) {
  if (labels.empty()) return;
  std::string note = "Drawn without a label, as no place on the line is free of other labels and symbols: ";
  for (std::size_t i = 0; i < labels.size(); ++i) note += (i > 0 ? ", " : "") + labels[i];
  grapher::AddToProjectLog(log, note + "\r\n", grapher::kLogNote);
}

}  // namespace graph::plots
