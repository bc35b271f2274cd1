#include "graph/objects/AiHatch.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "draw/HatchLines.h"
#include "graph/attributes/AiFormat.h"
#include "graph/drawing/DrawingToolCache.h"

namespace graph {
namespace {

std::string Segment(const draw::HatchSegment& s) {
  return " " + Fixed(s.x0, 3) + " " + Fixed(s.y0, 3) + " m " + Fixed(s.x1, 3) + " " + Fixed(s.y1, 3) + " L S\n";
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
  out += "q\n" + path + " W n\n" + Fixed(draw::kHatchLineWidthPoints, 2) + " w\n[] 0 d\n";
  colour.WriteAI(out, true);
  const draw::Hatch hatch = DrawingToolCache::HatchStyle(fillType);
  for (const draw::HatchSegment& line : draw::HatchLines(hatch, b.left, b.bottom, b.right, b.top, draw::kHatchStepPoints))
    out += Segment(line);
  out += "Q\n";
}

}  // namespace graph
