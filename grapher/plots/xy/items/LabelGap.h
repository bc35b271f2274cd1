#pragma once
// The gap a line leaves under its own label, as figures in papers do: the pieces of a contour
// or curve that lie outside the label's text, so that no label is struck through.

#include <vector>

#include "graph/geometry/Position.h"
#include "graph/geometry/WorldRect.h"

namespace graph {
class CGrLabel;
}  // namespace graph

namespace graph::plots {

using LinePieces = std::vector<std::vector<Position>>;

// The line unchanged when it does not pass through the text box; else its pieces outside the
// box grown by margin on every side, in the line's order: none when the line lies wholly there.
LinePieces LinePiecesBesideLabel(const std::vector<Position>& line, const WorldRect& textBox, float margin);

// The same for the label's text, kept a quarter of its font size clear of the line.
LinePieces LinePiecesBesideLabel(const std::vector<Position>& line, const CGrLabel& label);

// Whether a line cut for a label still shows beside it: some piece is left, and none is so short
// that it reads as a dot rather than a line (shorter than shortest), so that a label never names
// a line that its own gap has all but removed.
bool LineStaysVisible(const LinePieces& pieces, float shortest);

}  // namespace graph::plots
