/*
 * Turns a patterned fill into plain polygons that cover just the pattern's ink. The filled shape
 * is first reduced to polygons, and the pattern is laid out as ink rectangles over the part of the
 * shape inside the ink area. Each shape polygon is then cut to each ink rectangle it may meet.
 * Cutting works in floating point, and corners are rounded to whole units only at the end.
 */
#include "graph/export/MetafilePattern.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "draw/PatternInk.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/MetafileObjects.h"

namespace graph {
namespace {

using draw::DrawCommand;
using draw::Point;

// An ellipse is cut as a polygon of this many corners, less than a fortieth of a millimetre off
// the curve of a page-sized ellipse.
constexpr int kEllipseCorners = 180;

// A corner in floating point, so that four cuts in a row do not add up rounding errors.
struct Spot {
  double x, y;
};

std::vector<Point> Corners(const draw::Rect& r) {
  return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

std::vector<Point> EllipseCorners(const draw::Rect& r) {
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double rx = (r.right - r.left) / 2.0, ry = (r.bottom - r.top) / 2.0;
  std::vector<Point> points;
  for (int i = 0; i < kEllipseCorners; ++i) {
    // Each step is 2 degrees, and the last corner stops short of the first, so no point is
    // repeated.
    const double a = 2 * std::numbers::pi * i / kEllipseCorners;
    points.push_back({static_cast<int>(std::lround(cx + rx * std::cos(a))), static_cast<int>(std::lround(cy + ry * std::sin(a)))});
  }
  return points;
}

// One pass of the polygon cut by a straight edge: `inside` tells which side is kept, `cross`
// where a segment meets the edge.
template <class Inside, class Cross>
std::vector<Spot> CutBy(const std::vector<Spot>& polygon, Inside inside, Cross cross) {
  // Walking the corners in order and adding each crossing where it occurs keeps the outline's
  // order. Cutting the square 0 to 10 at x >= 4 gives (4,0), (10,0), (10,10), (4,10). An empty
  // polygon stays empty.
  std::vector<Spot> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Spot& a = polygon[i];
    const Spot& b = polygon[(i + 1) % polygon.size()];
    if (inside(a)) kept.push_back(a);
    if (inside(a) != inside(b)) kept.push_back(cross(a, b));
  }
  return kept;
}

// The polygon cut to the rectangle, edge by edge; a concave polygon may keep edges along the
// rectangle's sides, which add nothing to the area filled.
std::vector<Spot> CutToRect(std::vector<Spot> p, double left, double top, double right, double bottom) {
  // The division is defined because CutBy asks for a crossing only when the two ends lie on
  // different sides of the edge, so their coordinates differ.
  const auto atX = [](double x) {
    return [x](const Spot& a, const Spot& b) { return Spot{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  const auto atY = [](double y) {
    return [y](const Spot& a, const Spot& b) { return Spot{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  p = CutBy(p, [left](const Spot& s) { return s.x >= left; }, atX(left));
  p = CutBy(p, [right](const Spot& s) { return s.x <= right; }, atX(right));
  p = CutBy(p, [top](const Spot& s) { return s.y >= top; }, atY(top));
  return CutBy(p, [bottom](const Spot& s) { return s.y <= bottom; }, atY(bottom));
}

// Drops neighbouring corners that round to the same point, also across the end and start. A sliver
// can shrink to fewer than three corners, which the caller must check.
std::vector<Point> Rounded(const std::vector<Spot>& spots) {
  std::vector<Point> points;
  for (const Spot& s : spots) {
    const Point p{static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
    if (points.empty() || points.back() != p) points.push_back(p);
  }
  while (points.size() > 1 && points.back() == points.front()) points.pop_back();
  return points;
}

struct FigureBox {
  int left, top, right, bottom;
};

// The figure must have at least one point; PatternInkPieces passes only those with three or more.
FigureBox BoxOf(const std::vector<Point>& figure) {
  FigureBox e{figure.front().x, figure.front().y, figure.front().x, figure.front().y};
  for (const Point& p : figure)
    e = {std::min(e.left, p.x), std::min(e.top, p.y), std::max(e.right, p.x), std::max(e.bottom, p.y)};
  return e;
}

}  // namespace

// The overlap of the picture and the page. If they do not meet, the rectangle comes out with its
// edges reversed and PatternInkPieces returns nothing.
draw::Rect InkArea(const ExportGeometry& geometry) {
  draw::Rect area{0, 0, geometry.width, geometry.height};
  if (const std::optional<draw::Rect>& page = geometry.page)
    area = {std::max(area.left, page->left), std::max(area.top, page->top), std::min(area.right, page->right),
            std::min(area.bottom, page->bottom)};
  return area;
}

Figures FilledArea(const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::Kind::kPolygon: return {c.points};
    case DrawCommand::Kind::kRectangle: return {Corners(c.GetRect())};
    case DrawCommand::Kind::kFillRect: return {Corners(FillBox(c.GetRect()))};
    case DrawCommand::Kind::kEllipse: return {EllipseCorners(c.GetRect())};
    case DrawCommand::Kind::kFillPath:
    // The figures stay without a repeated first point, since the cutting joins the last corner to
    // the first by itself.
    case DrawCommand::Kind::kStrokeAndFillPath: return PathFigures(c, false);
    default: return {};
  }
}

std::vector<Figures> PatternInkPieces(const draw::PatternBits& pattern, const Figures& area, const draw::Rect& inkArea) {
  std::vector<Figures> pieces;
  std::vector<std::pair<std::vector<Spot>, FigureBox>> figures;
  // Starts inside out, so that the first figure's box replaces it whole.
  FigureBox all{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const std::vector<Point>& figure : area) {
    if (figure.size() < 3) continue;
    const FigureBox e = BoxOf(figure);
    std::vector<Spot> spots;
    for (const Point& p : figure) spots.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    figures.emplace_back(std::move(spots), e);
    all = {std::min(all.left, e.left), std::min(all.top, e.top), std::max(all.right, e.right), std::max(all.bottom, e.bottom)};
  }
  // Only the ink area gets ink.
  const double left = std::max(all.left, inkArea.left), top = std::max(all.top, inkArea.top);
  const double right = std::min(all.right, inkArea.right), bottom = std::min(all.bottom, inkArea.bottom);
  if (figures.empty() || left >= right || top >= bottom) return pieces;
  // The pattern is laid out in points, so the bounds are divided here and the ink is multiplied
  // back below: ink from 10 to 11 points covers 35.28 to 38.81 tenths.
  for (const draw::InkRect& ink : draw::PatternInk(pattern, left / kTenthsPerPoint, top / kTenthsPerPoint,
                                                   right / kTenthsPerPoint, bottom / kTenthsPerPoint)) {
    // Ink may reach past the bounds asked for, or miss them by rounding, so it is limited again
    // here.
    const double l = std::max(ink.left * kTenthsPerPoint, left), t = std::max(ink.top * kTenthsPerPoint, top);
    const double r = std::min(ink.right * kTenthsPerPoint, right), b = std::min(ink.bottom * kTenthsPerPoint, bottom);
    if (l >= r || t >= b) continue;
    // One piece collects the parts of all figures under the same ink rectangle, which keeps the
    // figures of a path together.
    Figures cut;
    for (const auto& [spots, e] : figures) {
      // The box test spares the four cuts for figures that cannot meet this ink; boxes that only
      // touch it count as apart.
      if (e.right <= l || e.left >= r || e.bottom <= t || e.top >= b) continue;
      std::vector<Point> piece = Rounded(CutToRect(spots, l, t, r, b));
      // Fewer than three corners enclose no area, so such a remainder is dropped.
      if (piece.size() >= 3) cut.push_back(std::move(piece));
    }
    if (!cut.empty()) pieces.push_back(std::move(cut));
  }
  return pieces;
}

}  // namespace graph
