#include "graph/objects/AiHatch.h"

#include <cmath>

#include "graph/attributes/AiFormat.h"
#include "graph/drawing/DrawingToolCache.h"

namespace graph {
namespace {

// Points between hatch lines, and the lines' width: about the screen pattern's density.
constexpr double kSpacing = 4;
constexpr double kLineWidth = 0.5;

std::string Segment(double x0, double y0, double x1, double y1) {
  return " " + Fixed(x0, 3) + " " + Fixed(y0, 3) + " m " + Fixed(x1, 3) + " " + Fixed(y1, 3) + " L S\n";
}

// Lines y = slope * x + c (slope 0, 1 or -1) across the box, or vertical ones for slope 2.
void WriteLines(std::string& out, const WorldRect& b, int slope) {
  if (slope == 2) {
    for (double x = std::floor(b.left / kSpacing) * kSpacing; x <= b.right; x += kSpacing)
      out += Segment(x, b.bottom, x, b.top);
    return;
  }
  // The intercepts of the lines that cross the box.
  const double c0 = slope == 0 ? b.bottom : slope > 0 ? b.bottom - b.right : b.bottom + b.left;
  const double c1 = slope == 0 ? b.top : slope > 0 ? b.top - b.left : b.top + b.right;
  for (double c = std::floor(c0 / kSpacing) * kSpacing; c <= c1; c += kSpacing)
    out += Segment(b.left, slope * b.left + c, b.right, slope * b.right + c);
}

}  // namespace

bool IsHatchedFill(int fillType) { return fillType >= 2 && fillType < DrawingToolCache::kPatternCount; }

void WriteAiHatch(std::string& out, const std::string& path, const WorldRect& box, int fillType, const Color& colour) {
  WorldRect b = box;
  b.Normalize();
  out += "q\n" + path + " W n\n" + Fixed(kLineWidth, 2) + " w\n[] 0 d\n";
  colour.WriteAI(out, true);
  switch (DrawingToolCache::HatchStyle(fillType)) {
    case 0: WriteLines(out, b, 0); break;
    case 1: WriteLines(out, b, 2); break;
    case 2: WriteLines(out, b, -1); break;
    case 3: WriteLines(out, b, 1); break;
    case 4: WriteLines(out, b, 0), WriteLines(out, b, 2); break;
    default: WriteLines(out, b, 1), WriteLines(out, b, -1); break;
  }
  out += "Q\n";
}

}  // namespace graph
