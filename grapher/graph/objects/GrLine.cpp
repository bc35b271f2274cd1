/*
 * Draws straight lines and arrows on a device, answers mouse tests on them and writes them out as
 * Illustrator text. Geometry is held as a start position plus a signed size, and the far end is
 * derived from the two. Drawing records a device rectangle whose corners are the line's two ends
 * in drawing order, and the hit test, the rectangle selection and the tracker read that record, so
 * they follow the last drawing. The arrow reuses the line's shaft drawing and adds a head whose
 * corners come from one shared calculation, used for both screen and export.
 */
#include "graph/objects/GrLine.h"

#include <algorithm>
#include <cmath>

#include "graph/attributes/AiFormat.h"
#include "graph/drawing/HitTests.h"
#include "graph/objects/ObjectDrawing.h"

namespace graph {

namespace {
std::string Pair(const Position& p) { return Fixed(p.x, 3, 7) + " " + Fixed(p.y, 3, 7); }
Position Offset(const Position& p, const Scaling& s, const WorldSize& size) {
  return {p.x + s.ScaleX(size.cx), p.y + s.ScaleX(size.cy)};
}
}  // namespace

// Which attributes are taken over is decided by the mask that comes with attr, not by the line's
// own kMask.
CGrLine::CGrLine(ObjectIdSource* ids, const Position& from, const Position& to, const ObjectAttributes& attr)
    : CGrObject(ids) {
  attributes.mask = kMask;
  position = from;
  SetSize(WorldSize(from, to));
  attributes.CopyMasked(attr, attr.mask);
}

// The recorded rectangle always runs to the full end, even when strokeEnd shortens the stroke, so
// an arrow can still be picked at its tip. It is passed on unnormalised: a line from (10,50) to
// (40,20) gives left 10, top 50, right 40, bottom 20. HitTest and DrawTracker need left/top to be
// the start and right/bottom the end; sorting the sides here would give them the wrong diagonal.
std::pair<draw::Point, draw::Point> CGrLine::DrawShaft(draw::DeviceContext& dc, const Scaling& s, DrawingToolCache& cache,
                                                       const std::optional<draw::Point>& strokeEnd) {
  const draw::Point start = position.ToDevice(s);
  const draw::Size extent = attributes.size.ToDevice(s);
  const draw::Point end{start.x + extent.cx, start.y + extent.cy};
  StrokeVertices(dc, cache, attributes, s, {start, strokeEnd.value_or(end)});
  RecordDeviceRect(dc, {start.x, start.y, end.x, end.y});
  return {start, end};
}

bool CGrLine::Draw(draw::DeviceContext& dc, const Scaling& s, DrawingToolCache& cache) {
  DrawShaft(dc, s, cache);
  return true;
}

// Normalised first because the size may be negative, then widened by the full line width on each
// side. A line from (2,5) to (6,1) of width 0.1 gives 1.9 to 6.1 across and 0.9 to 5.1 upwards.
WorldRect CGrLine::GetBoundingRect() const {
  WorldRect r(position.x, position.y, End().x, End().y);
  r.Normalize();
  const float w = attributes.lineAttr.width;
  return WorldRect(r.left - w, r.bottom - w, r.right + w, r.top + w);
}

bool CGrLine::GetPickPoint(Position& point, float& distance) const {
  point = End();
  distance = 0.005f;
  return true;
}

bool CGrLine::HitTest(draw::Point p) const {
  return !IsLocked() && IsPointNearSegment(p, {deviceRect.left, deviceRect.top},
                                           {deviceRect.right, deviceRect.bottom}, 3.5);
}

// Decided by the two end points alone, each with a margin of 2; a rectangle that only crosses the
// middle of the line does not match.
bool CGrLine::IntersectsRect(const draw::Rect& r) const {
  return !IsLocked() && (IsPointNearRect({deviceRect.left, deviceRect.top}, r, 2) ||
                         IsPointNearRect({deviceRect.right, deviceRect.bottom}, r, 2));
}

// Hands out a sorted copy, while deviceRect itself keeps its start-to-end order.
bool CGrLine::GetDeviceRect(draw::Rect& out) const {
  out = deviceRect.Normalized();
  return true;
}

void CGrLine::DrawTracker(draw::DeviceContext& dc, DrawingToolCache& cache) const {
  const draw::Pen previous = dc.SelectPen(TrackerPen(dc, cache));
  TrackerCross(dc, {deviceRect.left, deviceRect.top});
  TrackerCross(dc, {deviceRect.right, deviceRect.bottom});
  dc.SelectPen(previous);
}

// A name shorter than two characters counts as no name.
std::string CGrLine::Describe() const {
  if (GetName().size() >= 2) return GetName();
  return "Line from [" + Number(position.x) + "," + Number(position.y) + "] to [" + Number(End().x) +
         "," + Number(End().y) + "]";
}

// The colour and line settings are written before the path they apply to. The capital operators S
// and N leave the path open, stroked or unpainted.
bool CGrLine::WriteAI(std::string& out, const Scaling& s, AiExtent& bounds) const {
  const Position p0 = position.Transform(s);
  const Position p1 = Offset(p0, s, attributes.size);
  bounds.Extend(p0);
  bounds.Extend(p1);
  attributes.lineAttr.WriteAI(out, s);
  attributes.drawColor.WriteAI(out, true);
  out += "\n% Single line\n u\n" + Pair(p0) + " m\n" + Pair(p1) + " L\n";
  out += std::string(" ") + (attributes.drawColor.defined ? 'S' : 'N') + "\n U\n";
  return true;
}

CGrArrow::CGrArrow(ObjectIdSource* ids, const Position& from, const Position& to, const ObjectAttributes& attr)
    : CGrLine(ids) {
  attributes.mask = kArrowMask;
  position = from;
  SetSize(WorldSize(from, to));
  attributes.CopyMasked(attr, attr.mask);
}

// headFollows has to be worked out before the base call, which may already replace the line
// colour. With line and head both black, a change to red carrying only kAttrDrawColor turns the
// head red too; a blue head stays blue.
void CGrArrow::TakeAttributes(const ObjectAttributes& change, unsigned bits) {
  const bool headFollows = attributes.fillColor == attributes.drawColor && !(bits & kAttrFillColor);
  CGrLine::TakeAttributes(change, bits);
  if (headFollows && (bits & kAttrDrawColor)) attributes.fillColor = attributes.drawColor;
}

// The head is 7.5 widths long and 2.5 widths to each side of the shaft. The corners are found for
// an arrow pointing right and up, then mirrored by the signs of the real direction. From (0,0) to
// (10,0) with w 0.4, h is 1 and l is 3, so the corners are (7,-1) and (7,1).
std::pair<Position, Position> CGrArrow::HeadCorners(const Position& p0, const Position& p1, float w) {
  const double wp = std::max(double(w), 0.001);
  const double h = 2.5 * wp;
  const double l = 7.5 * wp;
  const double dx = std::fabs(p1.x - p0.x);
  const double dy = std::fabs(p1.y - p0.y);
  // The least length prevents a division by zero; an arrow without length gets a head pointing
  // towards positive y.
  const double length = std::max(std::sqrt(dx * dx + dy * dy), 0.0001);
  // Rounding could push the ratio just above 1, where acos gives no number.
  const double a = std::acos(std::min(1.0, dx / length));
  const double l2 = length - l;
  double ax = std::cos(a) * l2 + std::sin(a) * h, ay = std::sin(a) * l2 - std::cos(a) * h;
  double bx = std::cos(a) * l2 - std::sin(a) * h, by = std::sin(a) * l2 + std::cos(a) * h;
  if (p1.x < p0.x) ax = -ax, bx = -bx;
  if (p1.y < p0.y) ay = -ay, by = -by;
  return {Position(float(p0.x + ax), float(p0.y + ay)), Position(float(p0.x + bx), float(p0.y + by))};
}

bool CGrArrow::Draw(draw::DeviceContext& dc, const Scaling& s, DrawingToolCache& cache) {
  const auto [a, b] = HeadCorners(position, End(), attributes.lineAttr.width);
  // A wide shaft stops at the head's base, so its square end does not stick out beside the
  // tip; an arrow shorter than its head keeps its whole shaft.
  const Position base{(a.x + b.x) / 2, (a.y + b.y) / 2};
  // Must match the length used in HeadCorners, including the least width of 0.001. At width 0.02
  // the head is 0.15 long, so an arrow of length 0.1 keeps its whole shaft.
  const float headLength = 7.5f * std::max(attributes.lineAttr.width, 0.001f);
  const bool longerThanHead = std::hypot(attributes.size.cx, attributes.size.cy) > headLength;
  // The returned end is the true tip even when the stroke stopped at the base, so the head is
  // built on it.
  const auto [start, end] = DrawShaft(dc, s, cache, longerThanHead ? std::optional(base.ToDevice(s)) : std::nullopt);
  // The head is a filled shape with a thin outline, however wide the shaft.
  const draw::Pen pen = dc.SelectPen(cache.GetPen(draw::kPenSolid, 0, attributes.drawColor.GetRGB()));
  const draw::Brush brush = dc.SelectBrush(cache.GetSolidBrush(attributes.fillColor.GetRGB()));
  dc.Polygon({end, a.ToDevice(s), b.ToDevice(s)});
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  return true;
}

std::string CGrArrow::Describe() const {
  if (auto text = NameOrLabelled(*this, "Arrow for ")) return *text;
  return "Arrow from [" + Number(position.x) + "," + Number(position.y) + "] to [" + Number(End().x) +
         "," + Number(End().y) + "]";
}

bool CGrArrow::WriteAI(std::string& out, const Scaling& s, AiExtent& bounds) const {
  const Position p0 = position.Transform(s);
  const Position p1 = Offset(p0, s, attributes.size);
  const float width = s.ScaleX(attributes.lineAttr.width);
  // A hairline's head keeps the size it is drawn with, the least width taken in diagram units
  // before scaling: taken in points, the head would shrink to nothing.
  const auto [a, b] = HeadCorners(p0, p1, s.ScaleX(std::max(attributes.lineAttr.width, 0.001f)));
  // The head's corners reach out beside the shaft, so they count towards the extent as well as the
  // two ends.
  for (const Position& p : {p0, p1, a, b}) bounds.Extend(p);
  attributes.lineAttr.WriteAI(out, s);
  attributes.drawColor.WriteAI(out, true);
  attributes.fillColor.WriteAI(out, false);
  const bool stroke = attributes.drawColor.defined;
  const bool fill = attributes.fillColor.defined;
  out += "\n% Arrow\n u\n" + Pair(p0) + " m\n" + Pair(p1) + " L\n";
  out += std::string(" ") + (stroke ? 'S' : 'N') + "\n";
  if (stroke || fill) {
    // The lower-case operators close the path before painting, unlike the S and N used for the
    // shaft.
    const char paint = stroke && fill ? 'b' : stroke ? 's' : 'f';
    out += " % arrow-head\n  u\n";
    // A dashed shaft would otherwise pass its dash pattern on to the head's outline.
    if (!attributes.lineAttr.IsSolid()) out += " [] 0 d\n";
    out += Fixed(width < 0.5f ? 0.0 : width, 3) + " w\n";
    out += " " + Pair(p1) + " m " + Pair(a) + " L\n " + Pair(b) + " L " + Pair(p1) + " L\n";
    out += std::string(" ") + paint + "\n U\n";
  }
  out += " U\n";
  return true;
}

}  // namespace graph
