#pragma once
// A patterned fill as both metafile formats write it: the shape in the pattern's paper colour,
// then the screen's pattern at paper scale (draw::PatternInk, laid out from the picture's
// corner) cut to the shape as plain polygons in the ink colour. Readers draw pattern brushes
// unreliably and at their own pixel size; polygons they all draw alike.

#include <vector>

#include "draw/DrawCommand.h"
#include "graph/export/ExportGeometry.h"

namespace graph {

using Figures = std::vector<std::vector<draw::Point>>;

// The area a filled primitive covers, as figures filled alternately (an ellipse as a polygon).
Figures FilledArea(const draw::DrawCommand& c);

// Where patterns get ink: the picture, and of it only the page when the page is known.
draw::Rect InkArea(const ExportGeometry& geometry);

// The pattern's ink inside the area (tenths of a millimetre, y downwards) and inside the ink
// area: for each ink rectangle, the pieces of the area's figures it covers, filled
// alternately as the area is.
std::vector<Figures> PatternInkPieces(const draw::PatternBits& pattern, const Figures& area, const draw::Rect& inkArea);

}  // namespace graph
