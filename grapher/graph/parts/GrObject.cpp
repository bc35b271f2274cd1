/*
 * Guards a graph object's attributes behind the bits of its mask and answers picking and selection
 * queries in device units. Setters and getters share two helper templates that touch a field only
 * when the mask has its bit. Hit tests, rectangle selection and the tracker all read deviceRect,
 * which drawing code refreshes through RecordDeviceRect, so they describe the last recorded place
 * rather than the current position. A locked object is neither hit nor caught by a rectangle.
 */
#include "graph/parts/GrObject.h"

#include <algorithm>
#include <cmath>

#include "graph/drawing/DrawingToolCache.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {

CGrObject::CGrObject(ObjectIdSource* ids) {
  // Without a source no id is drawn and the object keeps the one its base class gave it.
  if (ids) SetId(ids->NextObjectId());
}

void CGrObject::Serialize(Archive& ar) {
  // The same calls store and load, so their order is the file layout: base part, attributes,
  // position, then rectangle.
  CDiagrPart::Serialize(ar);
  attributes.Serialize(ar);
  position.Serialize(ar);
  for (int* v : {&deviceRect.left, &deviceRect.top, &deviceRect.right, &deviceRect.bottom}) ar.Io(*v);
}

namespace {

// Stores or reads one attribute when the object's kind has it.
template <typename T>
bool SetIfApplicable(ObjectAttributes& a, unsigned bit, T& field, const T& value) {
  // A missing bit leaves the field as it was; the mask itself is not changed by setting a value.
  if (!(a.mask & bit)) return false;
  field = value;
  return true;
}

template <typename T>
bool GetIfApplicable(const ObjectAttributes& a, unsigned bit, const T& field, T& out) {
  // On false, out keeps the caller's value, so callers must test the result before using it.
  if (!(a.mask & bit)) return false;
  out = field;
  return true;
}

}  // namespace

bool CGrObject::SetDrawColor(const Color& c) { return SetIfApplicable(attributes, kAttrDrawColor, attributes.drawColor, c); }
bool CGrObject::SetFillColor(const Color& c) { return SetIfApplicable(attributes, kAttrFillColor, attributes.fillColor, c); }
bool CGrObject::SetFillType(int v) { return SetIfApplicable(attributes, kAttrFillType, attributes.fillType, v); }
bool CGrObject::SetLineAttr(const LineAttr& v) { return SetIfApplicable(attributes, kAttrLine, attributes.lineAttr, v); }
bool CGrObject::SetFontSize(float v) { return SetIfApplicable(attributes, kAttrFontSize, attributes.fontSize, v); }
bool CGrObject::SetSymbolSize(float v) { return SetIfApplicable(attributes, kAttrSymbolSize, attributes.symbolSize, v); }
bool CGrObject::SetSize(const WorldSize& v) { return SetIfApplicable(attributes, kAttrSize, attributes.size, v); }
bool CGrObject::SetSymbolType(int v) { return SetIfApplicable(attributes, kAttrSymbolType, attributes.symbolType, v); }
bool CGrObject::GetDrawColor(Color& out) const { return GetIfApplicable(attributes, kAttrDrawColor, attributes.drawColor, out); }
bool CGrObject::GetFillColor(Color& out) const { return GetIfApplicable(attributes, kAttrFillColor, attributes.fillColor, out); }
bool CGrObject::GetFillType(int& out) const { return GetIfApplicable(attributes, kAttrFillType, attributes.fillType, out); }
bool CGrObject::GetLineAttr(LineAttr& out) const { return GetIfApplicable(attributes, kAttrLine, attributes.lineAttr, out); }
bool CGrObject::GetFontSize(float& out) const { return GetIfApplicable(attributes, kAttrFontSize, attributes.fontSize, out); }
bool CGrObject::GetSymbolSize(float& out) const { return GetIfApplicable(attributes, kAttrSymbolSize, attributes.symbolSize, out); }
bool CGrObject::GetSize(WorldSize& out) const { return GetIfApplicable(attributes, kAttrSize, attributes.size, out); }
bool CGrObject::GetSymbolType(int& out) const { return GetIfApplicable(attributes, kAttrSymbolType, attributes.symbolType, out); }

bool CGrObject::SetFont(const draw::LogFont& font) {
  if (!(attributes.mask & kAttrFont)) return false;
  // Goes through CopyFontAttributes instead of the plain assignment in SetIfApplicable, while
  // GetFont hands out the whole stored font.
  ObjectAttributes::CopyFontAttributes(attributes.font, font);
  return true;
}

bool CGrObject::GetFont(draw::LogFont& out) const {
  if (!(attributes.mask & kAttrFont)) return false;
  out = attributes.font;
  return true;
}

void CGrObject::Move(float dx, float dy) {
  // Only the reference position shifts; deviceRect stays put until the object is drawn again, so
  // hit tests still answer for the old place.
  position.x += dx;
  position.y += dy;
}

void CGrObject::CollectColors(std::vector<draw::ColorRef>& colours) const {
  // Both colours are added whatever the mask says, and duplicates are not filtered out.
  colours.push_back(attributes.drawColor.GetRGB());
  colours.push_back(attributes.fillColor.GetRGB());
}

bool CGrObject::GetPickPoint(Position& point, float& distance) const {
  point = position;
  distance = 0.005f;
  return true;
}

bool CGrObject::HitTest(draw::Point p) const {
  // Right and bottom edges are exclusive: with left 10 and right 20, x from 10 to 19 hits and 20
  // misses.
  return !IsLocked() && p.x >= deviceRect.left && p.x < deviceRect.right && p.y >= deviceRect.top &&
         p.y < deviceRect.bottom;
}

bool CGrObject::IntersectsRect(const draw::Rect& device) const {
  // The max and min below need ordered corners, so the caller's rectangle is normalized first.
  const draw::Rect r = device.Normalized();
  // The overlap of 0..10 with 5..20 is 5..10. For 0..10 against 15..20 it becomes left 15, right
  // 10, and the result relies on IsEmpty counting such an inverted rectangle as empty.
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
  // The XOR leaves the object's attributes that did not compare equal, and the size bits are then
  // cleared. If only the font size differs, nothing remains and the objects are similar; a
  // different draw colour leaves its bit and they are not.
  return ((equal ^ attributes.mask) & ~mayDiffer) == 0;
}

draw::Pen CGrObject::TrackerPen(const draw::DeviceContext& dc, DrawingToolCache& cache) {
  // Converts two device pixels to logical units, ignoring a mirrored axis. A scale of 0.5 gives
  // width 4; a scale of 8 gives 0.25, which rounds to 0 and is raised to 1.
  const int width = std::max(1, static_cast<int>(std::lround(2 / std::fabs(dc.GetMapping().ScaleX()))));
  return cache.GetPen(draw::kPenSolid, width, draw::Rgb(255, 0, 0));
}

void CGrObject::DrawTracker(draw::DeviceContext& dc, DrawingToolCache& cache) const {
  const draw::Pen previous = dc.SelectPen(TrackerPen(dc, cache));
  // The pen and the lines work in logical units, so the stored device rectangle is converted back
  // through the current mapping.
  const draw::Rect r = dc.DPtoLP(deviceRect);
  dc.MoveTo({r.left, r.top});
  dc.LineTo({r.right, r.top});
  dc.LineTo({r.right, r.bottom});
  dc.LineTo({r.left, r.bottom});
  dc.LineTo({r.left, r.top});
  // Puts the caller's pen back so that later drawing does not come out in tracker red.
  dc.SelectPen(previous);
}

void CGrObject::RecordDeviceRect(const draw::DeviceContext& dc, const draw::Rect& logical) {
  // Output to other devices leaves the rectangle alone, so picking keeps matching what the screen
  // shows.
  if (dc.Profile().rasterDisplay) deviceRect = dc.LPtoDP(logical);
}

const CGrObject* CGrObject::FindLabel() const {
  const CDiagrComposite* root = GetRoot();
  // An object outside a tree has no root and therefore finds no label.
  return root ? root->FindLabelByKey(GetId()) : nullptr;
}

}  // namespace graph
