/*
 * Implements the leaf object's attribute access, storage, picking and selection outline. A macro
 * generates the paired accessors, each checking its mask bit first; the font pair is written by
 * hand because setting it needs a special copy. Picking and the outline depend on deviceRect,
 * which is filled by loading or by RecordDeviceRect during screen drawing.
 */
#include "grobject.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "DiagrComposite.h"
#include "drawing/gdicache.h"

namespace graph {

CGrObject::CGrObject(CObjectIdSource* ids) {
  // Each construction with a source uses up one id; a null source uses none.
  if (ids) SetId(ids->NextObjectId());
}

void CGrObject::Serialize(CArchive& ar) {
  CDiagrPart::Serialize(ar);
  attributes.Serialize(ar);
  position.Serialize(ar);
  // The four edges go through Io by pointer, so one loop both writes them and reads them back in
  // the order left, top, right, bottom.
  for (int* v : {&deviceRect.left, &deviceRect.top, &deviceRect.right, &deviceRect.bottom}) ar.Io(*v);
}

// Type is the setter's parameter type, possibly a const reference. remove_cvref_t strips that for
// the getter, so const CColor& becomes a writable CColor& out. A missing bit returns false and
// changes nothing on either side.
#define GRAPH_ATTRIBUTE_ACCESS(Name, Type, bit, field)      \
  bool CGrObject::Set##Name(Type value) {                   \
    if (!(attributes.mask & (bit))) return false;           \
    attributes.field = value;                               \
    return true;                                            \
  }                                                         \
  bool CGrObject::Get##Name(std::remove_cvref_t<Type>& out) const { \
    if (!(attributes.mask & (bit))) return false;           \
    out = attributes.field;                                 \
    return true;                                            \
  }

GRAPH_ATTRIBUTE_ACCESS(DrawColor, const CColor&, kAttrDrawColor, drawColor)
GRAPH_ATTRIBUTE_ACCESS(FillColor, const CColor&, kAttrFillColor, fillColor)
GRAPH_ATTRIBUTE_ACCESS(FillType, int, kAttrFillType, fillType)
GRAPH_ATTRIBUTE_ACCESS(LineAttr, const CLineAttr&, kAttrLine, lineAttr)
GRAPH_ATTRIBUTE_ACCESS(FontSize, float, kAttrFontSize, fontSize)
GRAPH_ATTRIBUTE_ACCESS(SymbolSize, float, kAttrSymbolSize, symbolSize)
GRAPH_ATTRIBUTE_ACCESS(Size, const CSize1&, kAttrSize, size)
GRAPH_ATTRIBUTE_ACCESS(SymbolType, int, kAttrSymbolType, symbolType)
#undef GRAPH_ATTRIBUTE_ACCESS

bool CGrObject::SetFont(const draw::LogFont& font) {
  if (!(attributes.mask & kAttrFont)) return false;
  CAttributes::CopyFontAttributes(attributes.font, font);
  return true;
}

bool CGrObject::GetFont(draw::LogFont& out) const {
  if (!(attributes.mask & kAttrFont)) return false;
  out = attributes.font;
  return true;
}

void CGrObject::Move(float dx, float dy) {
  // deviceRect is not shifted along, so a redraw must follow before picking matches the new
  // position.
  position.x += dx;
  position.y += dy;
}

void CGrObject::CollectColors(std::vector<draw::ColorRef>& colours) const {
  colours.push_back(attributes.drawColor.GetRGB());
  colours.push_back(attributes.fillColor.GetRGB());
}

bool CGrObject::GetPickPoint(CPosition& point, float& distance) const {
  // The anchor is the reference position, not the middle of deviceRect, and the distance is the
  // same for every object that keeps this version.
  point = position;
  distance = 0.005f;
  return true;
}

bool CGrObject::HitTest(draw::Point p) const {
  // Half-open bounds let two rectangles that share an edge at x = 20 never both claim that column.
  // An empty rectangle is never hit.
  return !IsLocked() && p.x >= deviceRect.left && p.x < deviceRect.right && p.y >= deviceRect.top &&
         p.y < deviceRect.bottom;
}

bool CGrObject::IntersectsRect(const draw::Rect& device) const {
  const draw::Rect r = device.Normalized();
  // Edges that merely touch, such as 0..10 and 10..20, give a cut of zero width.
  const draw::Rect cut{std::max(r.left, deviceRect.left), std::max(r.top, deviceRect.top),
                       std::min(r.right, deviceRect.right), std::min(r.bottom, deviceRect.bottom)};
  return !IsLocked() && !cut.IsEmpty();
}

bool CGrObject::GetDeviceRect(draw::Rect& out) const {
  out = deviceRect;
  return true;
}

bool CGrObject::IsSimilar(const CGrObject& other) const {
  const unsigned equal = attributes.CompareMasked(other.attributes);
  const unsigned mayDiffer = kAttrFontSize | kAttrSymbolSize | kAttrSize;
  // Bits outside mayDiffer must all compare equal; differing font, symbol or object sizes are
  // forgiven.
  return ((equal ^ attributes.mask) & ~mayDiffer) == 0;
}

draw::Pen CGrObject::TrackerPen(const draw::DeviceContext& dc, CGdiCache& cache) {
  // Dividing by the scale keeps the line equally thick on screen at any zoom: a scale of 0.25
  // gives 8 logical units. The lower bound of 1 covers large scales, where rounding gives 0.
  const int width = std::max(1, static_cast<int>(std::lround(2 / std::fabs(dc.GetMapping().ScaleX()))));
  return cache.GetPen(draw::kPenSolid, width, draw::Rgb(255, 0, 0));
}

void CGrObject::DrawTracker(draw::DeviceContext& dc, CGdiCache& cache) const {
  const draw::Pen previous = dc.SelectPen(TrackerPen(dc, cache));
  const draw::Rect r = dc.DPtoLP(deviceRect);
  dc.MoveTo({r.left, r.top});
  // Ends at the starting corner, since separate lines do not close the outline by themselves.
  dc.LineTo({r.right, r.top});
  dc.LineTo({r.right, r.bottom});
  dc.LineTo({r.left, r.bottom});
  dc.LineTo({r.left, r.top});
  dc.SelectPen(previous);
}

void CGrObject::RecordDeviceRect(const draw::DeviceContext& dc, const draw::Rect& logical) {
  // Only raster displays update the rectangle; otherwise printing would replace screen coordinates
  // with those of the page.
  if (dc.Profile().rasterDisplay) deviceRect = dc.LPtoDP(logical);
}

const CGrObject* CGrObject::FindLabel() const {
  const CDiagrComposite* root = GetRoot();
  // The search uses this object's id as its key, so the label is found only while the ids still
  // agree.
  return root ? root->FindLabelByKey(GetId()) : nullptr;
}

}  // namespace graph
