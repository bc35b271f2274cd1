/*
 * Supplies the shared behaviour of filled objects and the complete bar. The base gives a pick
 * point and a bounding rectangle that derived shapes replace where their geometry differs. The bar
 * keeps one corner and a size that may be negative, and both its drawing and its export work from
 * these two. Drawing also records the sorted device rectangle.
 */
#include "graph/objects/GrPlanar.h"

#include "graph/attributes/AiFormat.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/objects/AiHatch.h"
#include "graph/objects/ObjectDrawing.h"

namespace graph {

// Fill type 0 means no fill, even when a fill colour is defined. Hatched fills are not told apart
// here, so callers that draw a hatch choose the operator themselves.
char PaintOperator(const ObjectAttributes& a) {
  const bool stroke = a.drawColor.defined;
  const bool fill = a.fillColor.defined && a.fillType != 0;
  return stroke && fill ? 'b' : stroke ? 's' : fill ? 'f' : 'n';
}

// The small addition keeps the distance above zero for a symbol of size 0.
bool CGrPlanar::GetPickPoint(Position& point, float& distance) const {
  point = position;
  distance = attributes.symbolSize + 0.002f;
  return true;
}

// Sorted because a negative width or height puts the position at the right or upper side.
WorldRect CGrPlanar::GetBoundingRect() const {
  WorldRect r(position.x, position.y, position.x + attributes.size.cx, position.y + attributes.size.cy);
  r.Normalize();
  return r;
}

CGrBar::CGrBar(ObjectIdSource* ids, const Position& corner, const WorldSize& size, const ObjectAttributes& attr)
    : CGrPlanar(ids) {
  attributes.mask = 0x287;
  position = corner;
  SetSize(size);
  attributes.CopyMasked(attr, attr.mask);
}

bool CGrBar::Draw(draw::DeviceContext& dc, const Scaling& s, DrawingToolCache& cache) {
  const draw::Point corner = position.ToDevice(s);
  const draw::Size extent = attributes.size.ToDevice(s);
  const draw::Pen pen = dc.SelectPen(cache.GetPen(ObjectPenStyle(attributes),
                                                  attributes.lineAttr.GetDeviceWidth(s),
                                                  attributes.drawColor.GetRGB()));
  const draw::Brush brush = dc.SelectBrush(cache.GetBrush(attributes.fillType, attributes.fillColor));
  dc.Rectangle({corner.x, corner.y, corner.x + extent.cx, corner.y + extent.cy});
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  // Top and bottom are handed over swapped, since a bar that rises in the diagram extends towards
  // smaller y on the screen. Normalising afterwards also puts bars with negative extents in order.
  RecordDeviceRect(dc, {corner.x, corner.y + extent.cy, corner.x + extent.cx, corner.y});
  deviceRect = deviceRect.Normalized();
  return true;
}

// The middle of the edge opposite the position, 0.05 further up: a bar at (1,0) of size 2 by 5
// gives (2, 5.05).
bool CGrBar::GetPickPoint(Position& point, float& distance) const {
  point = {position.x + attributes.size.cx / 2, position.y + attributes.size.cy + 0.05f};
  distance = 0;
  return true;
}

std::string CGrBar::Describe() const {
  if (auto text = NameOrLabelled(*this, "Bar for ")) return *text;
  return "Bar at [" + Number(position.x) + "," + Number(position.y) + "] ; [" +
         Number(position.x + attributes.size.cx) + "," + Number(position.y + attributes.size.cy) + "]";
}

bool CGrBar::WriteAI(std::string& out, const Scaling& s, AiExtent& bounds) const {
  const Position p = position.Transform(s);
  const float w = s.ScaleX(attributes.size.cx);
  const float h = s.ScaleX(attributes.size.cy);
  bounds.Extend(p);
  bounds.Extend({p.x + w, p.y + h});
  auto pair = [](float x, float y) { return Fixed(x, 3, 7) + " " + Fixed(y, 3, 7); };
  out += "% Bar\nu\n";
  // Kept without a paint operator, because the same outline serves as the hatch's boundary and
  // again for the final painting.
  const std::string path = " " + pair(p.x, p.y) + " m " + pair(p.x + w, p.y) + " L\n" + " " + pair(p.x + w, p.y + h) +
                           " L " + pair(p.x, p.y + h) + " L\n" + " " + pair(p.x, p.y) + " L";
  // A hatch is drawn first, then the outline alone over it.
  const bool hatched = attributes.fillColor.defined && IsHatchedFill(attributes.fillType);
  if (hatched)
    WriteAiHatch(out, path, WorldRect(p.x, p.y, p.x + w, p.y + h), bounds.Page(), attributes.fillType,
                 attributes.fillColor);
  attributes.lineAttr.WriteAI(out, s);
  attributes.drawColor.WriteAI(out, true);
  attributes.fillColor.WriteAI(out, false);
  // A hatched bar must not use b or f here: a solid fill would cover the hatch just written.
  const char paint = !hatched ? PaintOperator(attributes) : attributes.drawColor.defined ? 's' : 'n';
  out += path + " " + paint + "\nU\n";
  return true;
}

}  // namespace graph
