/*
 * Keeps a chain of points in diagram units and draws, tests, stores and exports it. Drawing on a
 * raster display also saves each vertex in device units, and the hit test, rectangle selection,
 * device rectangle and tracker use only those saved vertices. Until such a drawing has taken
 * place, the line therefore cannot be hit or selected. Export and the bounding rectangle work from
 * the diagram points and need no drawing first.
 */
#include "graph/objects/GrPolyLine.h"

#include <algorithm>

#include "graph/attributes/AiFormat.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/drawing/HitTests.h"
#include "graph/objects/ObjectDrawing.h"

namespace graph {

// The points alone carry the geometry; position and size are not set from them.
CGrPolyLine::CGrPolyLine(ObjectIdSource* ids, const std::vector<Position>& points, const ObjectAttributes& attr)
    : CGrObject(ids), points_(points) {
  attributes.mask = 0x205;
  attributes.CopyMasked(attr, attr.mask);
}

void CGrPolyLine::Serialize(Archive& ar) {
  CGrObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.Write<std::uint32_t>(static_cast<std::uint32_t>(points_.size()));
    for (Position& p : points_) p.Serialize(ar);
    return;
  }
  const std::uint32_t n = ar.Read<std::uint32_t>();
  // Tested before the list is sized, at 8 bytes a point: 80 bytes left allow at most 10 points.
  if (n > ar.Remaining() / 8) throw ArchiveError("point count larger than the file");
  points_.assign(n, Position());
  for (Position& p : points_) p.Serialize(ar);
  // Device points from an earlier drawing would belong to the replaced line.
  devicePoints_.clear();
}

bool CGrPolyLine::Draw(draw::DeviceContext& dc, const Scaling& s, DrawingToolCache& cache) {
  if (points_.empty()) return true;
  std::vector<draw::Point> vertices;
  vertices.reserve(points_.size());
  for (const Position& p : points_) vertices.push_back(p.ToDevice(s));
  // Only a raster display updates the saved vertices, so output to another kind of device leaves
  // the mouse tests matched to the screen.
  if (dc.Profile().rasterDisplay) {
    devicePoints_.clear();
    for (const draw::Point& v : vertices) devicePoints_.push_back(dc.LPtoDP(v));
  }
  StrokeVertices(dc, cache, attributes, s, vertices);
  return true;
}

WorldRect CGrPolyLine::GetBoundingRect() const {
  if (points_.empty()) return WorldRect(0, 0, 0, 0);
  // Starts from the first point, not from zero, so that the origin is not drawn into the
  // rectangle. Line width is not added.
  WorldRect r(points_[0].x, points_[0].y, points_[0].x, points_[0].y);
  for (const Position& p : points_) r.Extend(p);
  return r;
}

// Shifts the diagram points only; devicePoints_ holds the former places until the next drawing on
// a raster display.
void CGrPolyLine::Move(float dx, float dy) {
  for (Position& p : points_) p.x += dx, p.y += dy;
}

// Tests each stretch between neighbouring vertices with a reach of 3.5; fewer than two vertices
// make no stretch.
bool CGrPolyLine::HitTest(draw::Point pt) const {
  if (IsLocked() || devicePoints_.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < devicePoints_.size(); ++i)
    if (IsPointNearSegment(pt, devicePoints_[i], devicePoints_[i + 1], 3.5)) return true;
  return false;
}

// Looks at the vertices only, so a rectangle lying between two distant ones does not match.
bool CGrPolyLine::IntersectsRect(const draw::Rect& r) const {
  if (IsLocked() || devicePoints_.size() < 2) return false;
  return std::any_of(devicePoints_.begin(), devicePoints_.end(),
                     [&](const draw::Point& p) { return IsPointNearRect(p, r, 2); });
}

// Returns true even without saved vertices, so callers must look at the rectangle to tell that
// nothing was drawn.
bool CGrPolyLine::GetDeviceRect(draw::Rect& out) const {
  out = {};
  if (devicePoints_.empty()) return true;
  out = {devicePoints_[0].x, devicePoints_[0].y, devicePoints_[0].x, devicePoints_[0].y};
  for (const draw::Point& p : devicePoints_) {
    out.left = std::min(out.left, p.x);
    out.right = std::max(out.right, p.x);
    out.top = std::min(out.top, p.y);
    out.bottom = std::max(out.bottom, p.y);
  }
  return true;
}

void CGrPolyLine::DrawTracker(draw::DeviceContext& dc, DrawingToolCache& cache) const {
  if (devicePoints_.size() < 2) return;
  const draw::Pen previous = dc.SelectPen(TrackerPen(dc, cache));
  for (const draw::Point& p : devicePoints_) TrackerCross(dc, p);
  dc.SelectPen(previous);
}

std::string CGrPolyLine::Describe() const {
  if (GetName().size() >= 2) return GetName();
  // front and back are not allowed on an empty list, so a default position stands in.
  const Position first = points_.empty() ? Position() : points_.front();
  const Position last = points_.empty() ? Position() : points_.back();
  return "Contour line from [" + Number(first.x) + "," + Number(first.y) + "] to [" + Number(last.x) + "," +
         Number(last.y) + "], with " + std::to_string(points_.size()) + " nodes";
}

bool CGrPolyLine::WriteAI(std::string& out, const Scaling& s, AiExtent& bounds) const {
  if (points_.empty()) return true;
  const Position p0 = points_[0].Transform(s);
  bounds.Extend(p0);
  // A single point still widens the extent but writes no path.
  if (points_.size() < 2) return true;
  attributes.lineAttr.WriteAI(out, s);
  attributes.drawColor.WriteAI(out, true);
  out += "\n% Polyline\n u\n" + Fixed(p0.x, 3, 7) + " " + Fixed(p0.y, 3, 7) + " m\n";
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Position p = points_[i].Transform(s);
    bounds.Extend(p);
    out += Fixed(p.x, 3, 7) + " " + Fixed(p.y, 3, 7) + " L\n";
  }
  // The capital operator leaves the path open, so the last point is not joined to the first.
  out += std::string(" ") + (attributes.drawColor.defined ? 'S' : 'N') + "\n U\n";
  return true;
}

}  // namespace graph
