/*
 * Translates a recorded drawing command into the pen, brush and point lists for a metafile record.
 * Pen and brush are chosen by the kind of command, so fields that do not apply to it are ignored.
 */
#include "graph/export/MetafileObjects.h"

namespace graph {

using draw::DrawCommand;

draw::Pen PenFor(const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::Kind::kFillRect:
    case DrawCommand::Kind::kFillPath:
      return {draw::kPenNull, 0, 0, false};
    case DrawCommand::Kind::kFrameRect:
      // A frame is drawn as an outline, so the brush colour moves to the pen; a brush that is not
      // solid gives the text colour instead.
      return {draw::kPenSolid, 0, c.brush.kind == draw::Brush::Kind::kSolid ? c.brush.color : c.textColor, false};
    default:
      return c.pen;
  }
}

draw::Brush BrushFor(const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::Kind::kPolyline:
    case DrawCommand::Kind::kStrokePath:
    case DrawCommand::Kind::kFrameRect:
    case DrawCommand::Kind::kText:
    case DrawCommand::Kind::kPixel:
      return draw::Brush::Hollow();
    default:
      if (c.brush.kind == draw::Brush::Kind::kPattern) {
        draw::Brush pattern = c.brush;
        pattern.color = c.textColor;
        return pattern;
      }
      return c.brush;
  }
}

draw::Rect FillBox(const draw::Rect& r) { return {r.left, r.top, r.right + 1, r.bottom + 1}; }

std::vector<draw::Point> FramePoints(const draw::Rect& r) {
  // The right and bottom edges are exclusive: 0, 0, 10, 5 gives corners up to (9, 4).
  return {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}, {r.left, r.top}};
}

std::vector<std::vector<draw::Point>> PathFigures(const DrawCommand& c, bool closeFigures) {
  std::vector<std::vector<draw::Point>> figures;
  // The figures lie one after another in the points, so the sizes must not add up to more than
  // there are.
  auto from = c.points.begin();
  for (std::size_t f = 0; f < c.figureSizes.size(); ++f) {
    const auto to = from + c.figureSizes[f];
    std::vector<draw::Point>& points = figures.emplace_back(from, to);
    from = to;
    // A figure without a closed flag counts as open.
    if (closeFigures && f < c.figureClosed.size() && c.figureClosed[f] && !points.empty()) points.push_back(points.front());
  }
  return figures;
}

}  // namespace graph
