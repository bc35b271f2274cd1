#pragma once
// One output primitive of a drawing context in logical coordinates, with the pen, brush, font
// and colours it was drawn with. A recording context keeps a list of them; any context can play
// them back.

#include <string>
#include <vector>

#include "draw/DrawTypes.h"

namespace draw {

struct DrawCommand {
  enum class Kind {
    kPolyline,
    kPolygon,
    kRectangle,  // points: top-left and bottom-right corners
    kEllipse,    // points: the bounding rectangle's corners
    kPixel,
    kFillRect,
    kFrameRect,
    kText,
    kStrokePath,  // points in figures; closed figures marked
    kFillPath,
    kStrokeAndFillPath,
  };

  Kind kind = Kind::kPolyline;
  std::vector<Point> points;
  std::vector<int> figureSizes;
  std::vector<bool> figureClosed;
  Pen pen;
  Brush brush;
  ColorRef color = 0;  // the pixel's colour
  ColorRef textColor = 0;
  ColorRef bkColor = 0;
  int bkMode = kOpaque;
  unsigned textAlign = 0;
  LogFont font;
  std::string text;

  bool operator==(const DrawCommand&) const = default;
  // One line of text naming the primitive and what it was drawn with; numbers in the C locale.
  std::string Describe() const;
  Rect GetRect() const { return {points[0].x, points[0].y, points[1].x, points[1].y}; }
};

}  // namespace draw
