#pragma once
// The pen, brush and font a recorded primitive needs, and when a metafile must create and
// select new ones: both metafile writers emit objects only when they change.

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

// A figure's points, closed by its first point when the figure is closed.
std::vector<draw::Point> FigurePoints(const draw::DrawCommand& c, std::size_t figure, std::size_t from);

}  // namespace graph
