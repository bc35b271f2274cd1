#pragma once
// The pen and brush a recorded primitive needs in a metafile, and the shapes both metafile
// formats write for frames, fills and paths.

#include <cstdint>
#include <vector>

#include "draw/DrawCommand.h"

namespace graph {

// The pen and brush a primitive is drawn with: filled shapes without outline get the null pen,
// outlines the hollow brush, single-colour frames and fills a solid brush of that colour.
// A patterned brush keeps its pattern, in its foreground (text) colour.
draw::Pen PenFor(const draw::DrawCommand& c);
draw::Brush BrushFor(const draw::DrawCommand& c);

// A patterned brush is written as both formats' hatched brush (style 2) whose hatch is nearest
// to the fill type's pattern: 0 horizontal, 2 falling and 3 rising diagonal lines, 4 a cross, 5
// a diagonal cross; programs that draw hatches show it, others at least its colour.
inline constexpr std::uint32_t kHatchedBrush = 2;
std::uint32_t HatchOf(const draw::Brush& brush);

// The rectangle drawn for a filled rectangle: the edges a rectangle primitive leaves out are
// those a fill covers, so the box grows by one unit to the right and bottom.
draw::Rect FillBox(const draw::Rect& r);

// The corner points of a one-unit frame, closed.
std::vector<draw::Point> FramePoints(const draw::Rect& r);

// A path's figures; with `closeFigures`, a closed figure ends with its first point again.
std::vector<std::vector<draw::Point>> PathFigures(const draw::DrawCommand& c, bool closeFigures);

}  // namespace graph
