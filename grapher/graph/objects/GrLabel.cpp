/*
 * Places, measures, draws and exports a text anchored at a position, either horizontal or turned
 * to read upwards. The alignment flags decide on which side of the anchor the text lies, and both
 * the world boxes and the device rectangle are derived from them. Draw works in device units and
 * leaves behind the rectangle that DrawTracker marks; WriteAI combines the screen font's measured
 * box across the text with the export font's width along it. The font's escapement is what tells a
 * turned label from a horizontal one, so it must change together with the alignment.
 */
#include "graph/objects/GrLabel.h"

#include <algorithm>
#include <cmath>

#include "draw/TextMeasurer.h"
#include "graph/attributes/AiFormat.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/geometry/RoundNearest.h"
#include "graph/objects/FontInfo.h"
#include "graph/parts/DiagrComposite.h"
#include "text/TextLetters.h"

namespace graph {

namespace {

// Device units: taller than any page.
constexpr int kMostFontHeight = 1 << 16;

// The attribute bits a label starts with; IsSimilar compares under this mask.
constexpr unsigned kMask = 0x9F;
unsigned Horizontal(unsigned a) { return a & draw::kAlignHorizontalMask; }
unsigned Vertical(unsigned a) { return a & draw::kAlignVerticalMask; }

// The extents of a box of width w and height h around an anchor, by alignment, y upwards; the
// ascent's share of the height lies above a baseline anchor.
WorldRect AlignedBox(const Position& p, unsigned align, bool vertical, float w, float h, float ascentShare = 0.5f) {
  // The box starts as a point at the anchor and is opened by w along the text and h across it. For
  // horizontal text at (10, 20), right and baseline aligned, with w 8, h 4 and ascent share 0.75,
  // it spans x 2 to 10 and y 19 to 23.
  float l = p.x, r = p.x, b = p.y, t = p.y;
  const unsigned ha = Horizontal(align), va = Vertical(align);
  if (!vertical) {
    if (ha == draw::kAlignLeft) r = p.x + w;
    else if (ha == draw::kAlignRight) l = p.x - w;
    else l = p.x - w / 2, r = p.x + w / 2;
    if (va == draw::kAlignTop) b = p.y - h;
    else if (va == draw::kAlignBottom) t = p.y + h;
    else b = p.y - h * (1 - ascentShare), t = p.y + h * ascentShare;
  } else {
    // Turned text reads upwards with its top to the left, so h now runs along x and the ascent
    // lies left of the anchor.
    if (va == draw::kAlignTop) r = p.x + h;
    else if (va == draw::kAlignBottom) l = p.x - h;
    else l = p.x - h * ascentShare, r = p.x + h * (1 - ascentShare);
    if (ha == draw::kAlignLeft) t = p.y + w;
    else if (ha == draw::kAlignRight) b = p.y - w;
    else b = p.y - w / 2, t = p.y + w / 2;
  }
  WorldRect box(l, b, r, t);
  box.Normalize();
  return box;
}

}  // namespace

CGrLabel::CGrLabel() {
  attributes.mask = kMask;
  SetMovable(true);
}

// The two alignment arguments are simply joined, so each must keep to the bits of its own mask.
CGrLabel::CGrLabel(ObjectIdSource* ids, const Position& anchor, const std::string& text, int labelledId,
                   const ObjectAttributes& attr, unsigned horizontalAlign, unsigned verticalAlign, bool vertical)
    : CGrObject(ids), alignment_(horizontalAlign | verticalAlign), label_(text, labelledId) {
  attributes.mask = kMask;
  position = anchor;
  attributes.CopyMasked(attr, attr.mask);
  SetMovable(true);
  // Set after the attributes are copied, so that a turn in the given font cannot override the
  // vertical argument. Angles are in tenths of a degree: 900 is a quarter turn anticlockwise.
  attributes.font.escapement = attributes.font.orientation = vertical ? 900 : 0;
}

// The order of the fields is the file format, so it must stay the same for storing and loading.
void CGrLabel::Serialize(Archive& ar) {
  CGrObject::Serialize(ar);
  label_.Serialize(ar);
  ar.Io(alignment_);
  const unsigned horizontal = alignment_ & draw::kAlignHorizontalMask;
  const unsigned vertical = alignment_ & draw::kAlignVerticalMask;
  // Runs in both directions. Bits outside the two masks are refused, as are the values 4 and 16,
  // since the code here tells alignments apart by exact value.
  ar.RefuseUnless(alignment_ == (horizontal | vertical) && horizontal != 4 && vertical != 16);
  if (ar.IsStoring())
    ar.Write<std::uint8_t>(moved_ ? 1 : 0);
  else
    moved_ = ar.Read<std::uint8_t>() != 0;
}

// Null when the label names nothing, is not in a diagram, or the id leads to no CGrObject.
const CGrObject* CGrLabel::GetLabelledObject() const {
  const CDiagrComposite* root = GetRoot();
  if (label_.GetTag() == -1 || !root) return nullptr;
  return dynamic_cast<const CGrObject*>(const_cast<CDiagrComposite*>(root)->FindById(label_.GetTag()));
}

// The label's font must already be selected in dc, since both the extent and the metrics come from
// it.
draw::Rect CGrLabel::CalcEnclosingRectangle(const draw::DeviceContext& dc, draw::Point a) const {
  const draw::Size e = dc.GetTextExtent(label_.GetText());
  draw::TextMetrics m;
  // Ascent's share of the cell height, or half when the device gives no usable metrics.
  const double q = dc.GetTextMetrics(m) && m.ascent + m.descent > 0
                       ? double(m.ascent) / (m.ascent + m.descent) : 0.5;
  const int w = e.cx, h = e.cy;
  const unsigned ha = Horizontal(alignment_), va = Vertical(alignment_);
  auto along = [&](int at, unsigned align, int extent, bool reversed) {
    // left/top start at the anchor, right/bottom end there, centre halves the extent
    if (align == draw::kAlignCenter) return std::pair{at - extent / 2, at + extent / 2};
    const bool starts = (align == draw::kAlignLeft) != reversed;
    return starts ? std::pair{at, at + extent} : std::pair{at - extent, at};
  };
  auto across = [&](int at, unsigned align) {
    if (align == draw::kAlignTop) return std::pair{at, at + h};
    if (align == draw::kAlignBottom) return std::pair{at - h, at};
    // With h 20 and q 0.75 the rectangle runs from 15 before the baseline to 5 after it.
    return std::pair{at - RoundNearest(h * q), at + RoundNearest(h * (1 - q))};
  };
  draw::Rect r;
  if (!IsVertical()) {
    std::tie(r.left, r.right) = along(a.x, ha, w, false);
    std::tie(r.top, r.bottom) = across(a.y, va);
  } else {
    // Device y grows downwards while turned text reads upwards, so left-aligned text ends at the
    // anchor in y; swapping left and right gives that.
    std::tie(r.top, r.bottom) = along(a.y, ha == draw::kAlignRight ? draw::kAlignLeft
                                           : ha == draw::kAlignLeft ? draw::kAlignRight : ha, w, false);
    std::tie(r.left, r.right) = across(a.x, va);
  }
  return r.Normalized();
}

// The font is selected before the rectangle is computed, because measuring uses the selected font,
// and the previous one is put back at the end.
bool CGrLabel::Draw(draw::DeviceContext& dc, const Scaling& s, DrawingToolCache& cache) {
  const draw::Point anchor = position.ToDevice(s);
  // Truncated as ever; a font taller than any page (a damaged size) is drawn at that height.
  const int h = TruncateNearZero(s.ScaleX(attributes.fontSize), kMostFontHeight);
  draw::LogFont font = attributes.font;
  const bool cellHeight = dc.Profile().separateAttributeDevice && !dc.Profile().printing;
  // A positive height asks for the height of the whole cell, a negative one for that of the
  // characters alone.
  font.height = cellHeight ? h : -h;
  const draw::LogFont previous = dc.SelectFont(cache.GetFont(font));
  // Without a defined draw colour no text is put out, but the background is still filled and the
  // rectangle recorded.
  const bool ink = attributes.drawColor.defined;
  if (ink) {
    dc.SetTextAlign(alignment_);
    dc.SetTextColor(cache.GreyIfNeeded(attributes.drawColor.GetRGB()));
  }
  const draw::Rect rect = CalcEnclosingRectangle(dc, anchor);
  cache.SetBkMode(dc, draw::kTransparent);
  if (attributes.fillType != 0 && attributes.fillColor.defined) {
    // The background is widened at the sides and trimmed at top and bottom: a rectangle 100 by 20
    // gives m 2 and a box of 104 by 16.
    const int m = std::abs(rect.bottom - rect.top) / 10;
    dc.FillRect({rect.left - m, rect.top + m, rect.right + m, rect.bottom - m},
                cache.GetBrush(attributes.fillType, attributes.fillColor));
  }
  if (ink) dc.TextOut(anchor, label_.GetText());
  RecordDeviceRect(dc, rect);
  deviceRect = deviceRect.Normalized();
  dc.SelectFont(previous);
  return true;
}

// A rough estimate from the number of columns, without consulting the font: 4 columns at font size
// 2 give a box 6 wide and 4 high. TextBox gives the measured one.
WorldRect CGrLabel::GetBoundingRect() const {
  const float w = static_cast<float>(platform::textColumns(draw::DesktopTextMeasurer().Drawn(label_.GetText()))) * attributes.fontSize * 0.75f;
  return AlignedBox(position, alignment_, IsVertical(), w, 2 * attributes.fontSize);
}

// Measures at a fixed height and scales the result, so the box does not depend on zoom. At font
// size 0.5 the unit is 0.01, and an extent of 200 by 60 becomes 2 by 0.6.
CGrLabel::MeasuredText CGrLabel::Measure() const {
  constexpr int kMeasuredHeight = 50;
  draw::LogFont font = attributes.font;
  font.height = -kMeasuredHeight;
  // Measured unturned; AlignedBox does the turning.
  font.escapement = font.orientation = 0;
  const draw::TextMeasurer& measurer = draw::DesktopTextMeasurer();
  const draw::Size extent = measurer.Extent(font, label_.GetText());
  const draw::TextMetrics metrics = measurer.Metrics(font);
  const int cell = metrics.ascent + metrics.descent;
  const float ascentShare = cell > 0 ? static_cast<float>(metrics.ascent) / static_cast<float>(cell) : 0.5f;
  const float unit = attributes.fontSize / kMeasuredHeight;
  return {AlignedBox(position, alignment_, IsVertical(), static_cast<float>(extent.cx) * unit,
                     static_cast<float>(extent.cy) * unit, ascentShare),
          1 - ascentShare};
}

WorldRect CGrLabel::TextBox() const { return Measure().box; }

void CGrLabel::Move(float dx, float dy) {
  // Each call is judged on its own, so several small moves do not add up to a moved label. Nothing
  // here clears the flag once it is set; that takes SetMovedFlag.
  if (std::fabs(dx) > std::fabs(attributes.fontSize) || std::fabs(dy) > std::fabs(attributes.fontSize)) moved_ = true;
  CGrObject::Move(dx, dy);
}

bool CGrLabel::IsSimilar(const CGrObject& other) const {
  const unsigned equal = attributes.CompareMasked(other.attributes);
  // The xor leaves the masked attributes that differ, and a difference in size is forgiven. Text
  // and alignment play no part.
  return ((equal ^ attributes.mask) & ~unsigned(kAttrSize)) == 0;
}

void CGrLabel::DrawTracker(draw::DeviceContext& dc, DrawingToolCache& cache) const {
  CGrObject::DrawTracker(dc, cache);
  // The cross marks the anchor side of the text, and is left out once the label has been moved.
  if (moved_) return;
  const draw::Rect d = deviceRect;
  auto pick = [](unsigned flag, unsigned low, unsigned high, int a, int b) {
    // Anything but the two edge values takes the middle, so a baseline anchor is marked at the
    // centre of the rectangle, not on the baseline.
    return flag == low ? a : flag == high ? b : (a + b) / 2;
  };
  draw::Point p;
  if (!IsVertical()) {
    p.x = pick(Horizontal(alignment_), draw::kAlignLeft, draw::kAlignRight, d.left, d.right);
    p.y = pick(Vertical(alignment_), draw::kAlignTop, draw::kAlignBottom, d.top, d.bottom);
  } else {
    // Turned text starts at the bottom, so left alignment picks the bottom edge.
    p.y = pick(Horizontal(alignment_), draw::kAlignLeft, draw::kAlignRight, d.bottom, d.top);
    p.x = pick(Vertical(alignment_), draw::kAlignTop, draw::kAlignBottom, d.left, d.right);
  }
  const draw::Pen previous = dc.SelectPen({draw::kPenSolid, 2, draw::Rgb(0, 0, 255), false});
  // The arms are offset in device units and then converted, which keeps the cross the same size on
  // screen at any scale.
  dc.Polyline({dc.DPtoLP(draw::Point{p.x - 5, p.y}), dc.DPtoLP(draw::Point{p.x + 5, p.y})});
  dc.Polyline({dc.DPtoLP(draw::Point{p.x, p.y - 5}), dc.DPtoLP(draw::Point{p.x, p.y + 5})});
  dc.SelectPen(previous);
}

std::string CGrLabel::Describe() const {
  // A name of fewer than two bytes counts as none, and the text is shown instead, cut to 30
  // columns.
  if (GetName().size() >= 2) return GetName();
  const std::string& t = label_.GetText();
  return "Label:\"" + (platform::textColumns(t) > 30 ? platform::firstColumns(t, 30) + "..." : t) + "\"";
}

// Left and top becomes right and top, which keeps the text right of and below the anchor; toggling
// again restores the original. Both switches finish before any member changes, so an unknown
// alignment returns false and leaves the label as it was.
bool CGrLabel::ToggleVertical() {
  const unsigned ha = Horizontal(alignment_), va = Vertical(alignment_);
  const bool vertical = IsVertical();
  unsigned newVertical, newHorizontal;
  // The horizontal part maps to a vertical one and the other way round.
  switch (ha) {
    case draw::kAlignLeft: newVertical = vertical ? draw::kAlignBottom : draw::kAlignTop; break;
    case draw::kAlignRight: newVertical = vertical ? draw::kAlignTop : draw::kAlignBottom; break;
    case draw::kAlignCenter: newVertical = draw::kAlignBaseline; break;
    default: return false;
  }
  switch (va) {
    case draw::kAlignTop: newHorizontal = vertical ? draw::kAlignLeft : draw::kAlignRight; break;
    case draw::kAlignBottom: newHorizontal = vertical ? draw::kAlignRight : draw::kAlignLeft; break;
    case draw::kAlignBaseline: newHorizontal = draw::kAlignCenter; break;
    default: return false;
  }
  alignment_ = newHorizontal | newVertical;
  attributes.font.escapement = attributes.font.orientation = vertical ? 0 : 900;
  return true;
}

bool CGrLabel::WriteAI(std::string& out, const Scaling& s, AiExtent& bounds) const {
  const Position p = position.Transform(s);
  const float size = s.ScaleX(attributes.fontSize);
  std::string psName;
  const FontInfo& info = FontInfo::MapFontName(attributes.font, psName);
  // The string's bytes are its letters, one a byte, so that they measure the letters written.
  // A letter no installed font holds is written as the screen draws it.
  const std::string written = bounds.Text().Encode(draw::DesktopTextMeasurer().Drawn(label_.GetText()));
  const float tw = info.GetTextWidth(written, size);
  // Two thirds of a W is added as room beside the text; when centred it is shared by both ends,
  // otherwise it all lies at the end away from the anchor.
  const float w = tw + 0.6667f * info.GetTextWidth("W", size);
  const bool filled = attributes.fillType != 0 && attributes.fillColor.defined;
  // Across the text, the box and the baseline are the screen's, so that a line leaves its gap
  // under the label (LinePiecesBesideLabel) where the text is; along it the file's font decides.
  const MeasuredText text = Measure();
  const Position low = Position(text.box.left, text.box.bottom).Transform(s);
  const Position high = Position(text.box.right, text.box.top).Transform(s);
  // The height of 0 is a placeholder: the extents across the text are replaced below by the
  // measured ones. Minimum and maximum are taken there because the scaling may flip an axis.
  WorldRect box = AlignedBox(p, alignment_, IsVertical(), w, 0);
  if (!IsVertical())
    box.bottom = std::min(low.y, high.y), box.top = std::max(low.y, high.y);
  else
    box.left = std::min(low.x, high.x), box.right = std::max(low.x, high.x);
  bounds.Extend({box.left, box.bottom});
  bounds.Extend({box.right, box.top});
  auto pt = [](float x, float y) { return Fixed(x, 3, 7) + " " + Fixed(y, 3, 7); };
  out += " % Label\n";
  if (filled) {
    // Opens two groups: the inner one closes after the background, the outer one after the text,
    // under the same filled test.
    out += "u\n  % filled background of the label\n u\n";
    attributes.fillColor.WriteAI(out, false);
    out += "  " + pt(box.left, box.bottom) + " m  " + pt(box.right, box.bottom) + " L\n  " +
           pt(box.right, box.top) + " L  " + pt(box.left, box.top) + " L\n  " + pt(box.left, box.bottom) +
           " L  f\n U\n";
  }
  out += " 0 To\n";
  attributes.drawColor.WriteAI(out, false);
  // The descent lies below the baseline, or right of it in turned text.
  if (!IsVertical())
    out += " 1 0 0 1 " + pt(p.x, box.bottom + text.descentShare * (box.top - box.bottom)) + " 0 Tp\n";
  else
    out += " 0 1 -1 0 " + pt(box.right - text.descentShare * (box.right - box.left), p.y) + " 0 Tp\n";
  const unsigned ha = Horizontal(alignment_);
  // The text is shifted back along its own direction to meet the anchor: with tw 40, by 40 for
  // right alignment and by 20 for centre.
  const float shift = ha == draw::kAlignLeft ? 0 : ha == draw::kAlignRight ? -tw : -tw / 2;
  out += " TP\n " + Fixed(shift, 3, 7) + " 0 Td\n 0 Tr\n";
  out += " /_" + psName + " " + Fixed(size, 1) + " Tf\n";
  out += " 1 TA\n " + std::to_string(ha == draw::kAlignLeft ? 0 : ha == draw::kAlignCenter ? 1 : 2) + " Ta\n";
  out += " (" + EscapeAIText(written) + ") Tx 1 0 Tk\n (\\r) TX\n TO\n";
  if (filled) out += "U\n";
  return true;
}

}  // namespace graph
