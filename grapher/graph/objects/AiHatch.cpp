#include "graph/objects/AiHatch.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "draw/PatternInk.h"
#include "graph/attributes/AiFormat.h"
#include "graph/drawing/DrawingToolCache.h"

namespace graph {
namespace {

// An ink rectangle laid out from the page's top left corner, in the page's points (y upwards).
std::string InkPath(const draw::InkRect& r, const WorldRect& page) {
  const auto pt = [&page](double x, double y) { return Fixed(page.left + x, 3) + " " + Fixed(page.top - y, 3); };
  return " " + pt(r.left, r.top) + " m " + pt(r.right, r.top) + " L " + pt(r.right, r.bottom) + " L " +
         pt(r.left, r.bottom) + " L f\n";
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
  out += "q\n" + path + " W n\n";
  // The pattern's gaps show the paper, not what lies behind the shape, as on the screen.
  Color::FromRGB(DrawingToolCache::kPaperColour).WriteAI(out, false);
  out += path + " f\n";
  colour.WriteAI(out, false);
  for (const draw::InkRect& ink : draw::PatternInk(DrawingToolCache::Pattern(fillType), b.left - page.left,
                                                   page.top - b.top, b.right - page.left, page.top - b.bottom))
    out += InkPath(ink, page);
  out += "Q\n";
}

}  // namespace graph
