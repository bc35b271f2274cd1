/*
 * Writes a command as one line of text: the name of its kind, its points, then the attributes that
 * matter for that kind. The helpers for points, pen and brush each begin their piece with a space,
 * so Describe can simply append them.
 */
#include "draw/DrawCommand.h"

#include <cstdio>

namespace draw {

namespace {

// The digits follow the order of ColorRef, blue first, so Rgb(255, 0, 0) reads #0000FF. The mask
// drops the flag byte, so a palette-relative colour reads like a plain one.
std::string Hex(ColorRef c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return buf;
}

std::string PointsText(const std::vector<Point>& points) {
  std::string s;
  for (const Point& p : points) s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
  return s;
}

std::string PenText(const Pen& p) {
  return " pen(" + std::to_string(p.style) + " " + std::to_string(p.width) + " " + Hex(p.color) +
         (p.geometric ? " geometric" : "") + ")";
}

std::string BrushText(const DrawCommand& c) {
  switch (c.brush.kind) {
    case Brush::Kind::kSolid:
      return " brush(solid " + Hex(c.brush.color) + ")";
    case Brush::Kind::kHollow:
      return " brush(hollow)";
    case Brush::Kind::kPattern: {
      char first[8];
      // Only the first of the 16 rows is written, so patterns that differ further down read alike
      // here though operator== tells them apart.
      std::snprintf(first, sizeof first, "%04x", c.brush.pattern[0]);
      return " brush(pattern " + std::string(first) + " on " + Hex(c.textColor) + "/" +
             Hex(c.bkColor) + ")";
    }
  }
  // Reached only if the kind holds a value outside the enum.
  return {};
}

const char* KindName(DrawCommand::Kind k) {
  switch (k) {
    case DrawCommand::Kind::kPolyline: return "polyline";
    case DrawCommand::Kind::kPolygon: return "polygon";
    case DrawCommand::Kind::kRectangle: return "rectangle";
    case DrawCommand::Kind::kEllipse: return "ellipse";
    case DrawCommand::Kind::kPixel: return "pixel";
    case DrawCommand::Kind::kFillRect: return "fillrect";
    case DrawCommand::Kind::kFrameRect: return "framerect";
    case DrawCommand::Kind::kText: return "text";
    case DrawCommand::Kind::kStrokePath: return "strokepath";
    case DrawCommand::Kind::kFillPath: return "fillpath";
    case DrawCommand::Kind::kStrokeAndFillPath: return "strokefillpath";
  }
  return "?";
}

}  // namespace

std::string DrawCommand::Describe() const {
  std::string s = KindName(kind);
  switch (kind) {
    case Kind::kPolyline:
      return s + PointsText(points) + PenText(pen);
    case Kind::kPolygon:
    case Kind::kRectangle:
    case Kind::kEllipse:
      return s + PointsText(points) + PenText(pen) + BrushText(*this);
    case Kind::kPixel:
      return s + PointsText(points) + " " + Hex(color);
    // No pen is written, as FillRect and FrameRect blank it.
    case Kind::kFillRect:
    case Kind::kFrameRect:
      return s + PointsText(points) + BrushText(*this);
    case Kind::kText:
      return s + PointsText(points) + " \"" + text + "\" font(" + font.Face() + " " +
             std::to_string(font.height) + " " + std::to_string(font.weight) + " esc " +
             std::to_string(font.escapement) + ") align " + std::to_string(textAlign) + " " +
             Hex(textColor) + (bkMode == kTransparent ? " transparent" : " opaque");
    case Kind::kStrokePath:
    case Kind::kFillPath:
    case Kind::kStrokeAndFillPath: {
      // Runs on through all figures, since their points lie in one list: with sizes 3 and 2 the
      // first figure takes points 0 to 2 and the second 3 and 4. The sizes must not add up to more
      // than the points held.
      std::size_t at = 0;
      for (std::size_t f = 0; f < figureSizes.size(); ++f) {
        s += " [";
        for (int i = 0; i < figureSizes[f]; ++i, ++at)
          s += (i ? " " : "") + std::to_string(points[at].x) + "," + std::to_string(points[at].y);
        s += figureClosed[f] ? " closed]" : "]";
      }
      // A pure fill leaves out the pen and a pure stroke the brush.
      if (kind != Kind::kFillPath) s += PenText(pen);
      if (kind != Kind::kStrokePath) s += BrushText(*this);
      return s;
    }
  }
  return s;
}

}  // namespace draw
