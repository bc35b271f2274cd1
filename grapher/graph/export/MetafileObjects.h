#pragma once
// The pen and brush a recorded primitive needs in a metafile, and the shapes both metafile
// formats write for frames, fills and paths.

#include <vector>

#include "draw/DrawCommand.h"

namespace graph {

// The pen and brush a primitive is drawn with: filled shapes without outline get the null pen,
// outlines the hollow brush, single-colour frames and fills a solid brush of that colour.
// A patterned brush keeps its pattern, in its foreground (text) colour; the writers draw it.
draw::Pen PenFor(const draw::DrawCommand& c);
draw::Brush BrushFor(const draw::DrawCommand& c);

// The rectangle drawn for a filled rectangle: the edges a rectangle primitive leaves out are
// those a fill covers, so the box grows by one unit to the right and bottom.
draw::Rect FillBox(const draw::Rect& r);

// The corner points of a one-unit frame, closed.
std::vector<draw::Point> FramePoints(const draw::Rect& r);

// A path's figures; with `closeFigures`, a closed figure ends with its first point again.
std::vector<std::vector<draw::Point>> PathFigures(const draw::DrawCommand& c, bool closeFigures);

}  // namespace graph
