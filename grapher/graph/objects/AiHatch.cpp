#include "graph/objects/AiHatch.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// Lines y = slope * x + c (slope 0, 1 or -1) across the box, or vertical ones for slope 2, on
// the multiples of the spacing. The box is finite and on the page: the lines are counted, never
// stepped by adding, so that a count is all the work there is.
void WriteLines(std::string& out, const WorldRect& b, int slope) {
  if (slope == 2) {
    for (double n = std::floor(b.left / kSpacing); n * kSpacing <= b.right; ++n)
      out += Segment(n * kSpacing, b.bottom, n * kSpacing, b.top);
    return;
  }
  // The intercepts of the lines that cross the box.
  const double c0 = slope == 0 ? b.bottom : slope > 0 ? b.bottom - b.right : b.bottom + b.left;
  const double c1 = slope == 0 ? b.top : slope > 0 ? b.top - b.left : b.top + b.right;
  for (double n = std::floor(c0 / kSpacing); n * kSpacing <= c1; ++n) {
    const double c = n * kSpacing;
    out += Segment(b.left, slope * b.left + c, b.right, slope * b.right + c);
  }
}

// The part of the box on the page; none when there is none or a coordinate is no number.
std::optional<WorldRect> OnPage(const WorldRect& box, const WorldRect& page) {
  for (const float v : {box.left, box.bottom, box.right, box.top, page.left, page.bottom, page.right, page.top})
    if (std::isnan(v)) return std::nullopt;
  WorldRect b = box;
  b.Normalize();
  const WorldRect clip(std::max(b.left, page.left), std::max(b.bottom, page.bottom), std::min(b.right, page.right),
                       std::min(b.top, page.top));
  if (!(clip.left < clip.right && clip.bottom < clip.top)) return std::nullopt;
  if (!std::isfinite(clip.right - clip.left) || !std::isfinite(clip.top - clip.bottom)) return std::nullopt;
  return clip;
}

}  // namespace

bool IsHatchedFill(int fillType) { return fillType >= 2 && fillType < DrawingToolCache::kPatternCount; }

void WriteAiHatch(std::string& out, const std::string& path, const WorldRect& box, const WorldRect& page, int fillType,
                  const Color& colour) {
  const std::optional<WorldRect> onPage = OnPage(box, page);
  if (!onPage) return;
  const WorldRect& b = *onPage;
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
