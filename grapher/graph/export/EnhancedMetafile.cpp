/*
 * Writes drawing commands as a Windows enhanced metafile held in one string. EnhancedMetafile
 * gives each command to the base class's Write, and the overrides in EmfWriter append the matching
 * records to body_. Begin and End bracket each record and share start_, so one record must be
 * ended before the next begins. Finish has to come last: the header it puts in front of the body
 * holds the total size, the record count and the bounds gathered on the way.
 */
#include <algorithm>
#include <climits>

#include "graph/export/LittleEndian.h"
#include "graph/export/MetafileObjects.h"
#include "graph/export/MetafilePattern.h"
#include "graph/export/MetafileRecords.h"
#include "graph/export/Metafiles.h"
#include "text/TextLetters.h"

namespace graph {
namespace {

using draw::DrawCommand;
using draw::Point;

// Record type numbers set by the EMF format; they are written to the file as they stand.
enum : std::uint32_t {
  kHeader = 1, kPolygon = 3, kPolyline = 4, kPolyPolyline = 7, kPolyPolygon = 8, kEof = 14, kSetPixel = 15,
  kSetBkMode = 18, kSetTextAlign = 22, kSetTextColor = 24, kSetBkColor = 25, kSelectObject = 37, kCreatePen = 38,
  kCreateBrush = 39, kDeleteObject = 40, kEllipse = 42, kRectangle = 43, kCreateFont = 82, kExtTextOutW = 84,
};
// Stock objects have the top bit of the handle set. They exist without a create record and must
// not get a delete record.
constexpr std::uint32_t kNullPen = 0x80000008;
constexpr std::uint32_t kHollowBrush = 0x80000005;
// Size of the header's fixed part, and so also the offset of the description that follows it.
constexpr std::uint32_t kEmfHeaderSize = 108;

struct Bounds {
  // The limits start out reversed, so the first point added sets all four sides, and left > right
  // holds until then.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  void Add(Point p) {
    left = std::min(left, p.x), top = std::min(top, p.y), right = std::max(right, p.x), bottom = std::max(bottom, p.y);
  }
  bool Empty() const { return left > right; }
  void Put(std::string& out) const {
    // An empty area is written as 0, 0, -1, -1, the format's form for no bounds, instead of the
    // extreme start values.
    const bool e = Empty();
    PutSigned32(out, e ? 0 : left), PutSigned32(out, e ? 0 : top), PutSigned32(out, e ? -1 : right),
        PutSigned32(out, e ? -1 : bottom);
  }
};

// The UTF-16 units of letters; where each letter's units begin, with a past-the-end entry.
std::u16string Utf16(const std::u32string& letters, std::vector<std::size_t>* starts = nullptr) {
  std::u16string units;
  for (char32_t c : letters) {
    if (starts) starts->push_back(units.size());
    if (c < 0x10000) {
      units += static_cast<char16_t>(c);
    } else {
      // The value less 0x10000 has 20 bits, ten for each unit: U+1F600 leaves 0xF600, which gives
      // 0xD83D and 0xDE00.
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  // With this end entry, starts[i + 1] - starts[i] is the number of units for the last letter too.
  if (starts) starts->push_back(units.size());
  return units;
}

class EmfWriter : public MetafileRecords {
 public:
  EmfWriter(const draw::TextMeasurer& measurer, const ExportGeometry& g)
      : MetafileRecords(InkArea(g)), measurer_(measurer) {}

  std::string Finish(const ExportGeometry& g) {
    Begin(kEof);
    // No palette entries, the offset where they would begin, and the record's size of 20 once
    // more, which the format wants as its last field.
    Put32(body_, 0), Put32(body_, 16), Put32(body_, 20);
    End();
    std::string head;
    // The explicit length keeps the zeros inside: 20 units, a zero, 5 units and two zeros make 28.
    // Without it the string would end at the first zero.
    const std::u16string description(u"GradPlot for Windows\0Graph\0\0", 28);
    // 108 + 28 * 2 = 164 bytes, a multiple of 4 as records require; a changed description must
    // keep it so, since nothing pads the header.
    const std::uint32_t headerRecord = kEmfHeaderSize + static_cast<std::uint32_t>(description.size()) * 2;
    Put32(head, kHeader), Put32(head, headerRecord);
    bounds_.Put(head);
    // The frame is the picture, margin included (0.01 mm).
    PutSigned32(head, 0), PutSigned32(head, 0), PutSigned32(head, 10 * g.width), PutSigned32(head, 10 * g.height);
    Put32(head, 0x464D4520), Put32(head, 0x10000);
    Put32(head, static_cast<std::uint32_t>(headerRecord + body_.size()));
    // End has counted the records of the body, the end record included; the 1 is the header
    // itself.
    Put32(head, records_ + 1);
    // Handles 1 to 6, two for each kind of object, plus entry 0, which the format reserves.
    Put16(head, 7), Put16(head, 0);
    Put32(head, static_cast<std::uint32_t>(description.size())), Put32(head, kEmfHeaderSize);
    Put32(head, 0);  // no palette
    // The reference device: one pixel a tenth of a millimetre.
    PutSigned32(head, g.width), PutSigned32(head, g.height);
    // A picture narrower or lower than 10 units would give 0 mm, and a reader that divides by the
    // device size would fail, so 1 is the least.
    PutSigned32(head, std::max(1, g.width / 10)), PutSigned32(head, std::max(1, g.height / 10));
    Put32(head, 0), Put32(head, 0), Put32(head, 0);  // no pixel format, no OpenGL
    PutSigned32(head, g.width * 100), PutSigned32(head, g.height * 100);
    for (char16_t ch : description) Put16(head, ch);
    return head + body_;
  }

 private:
  // Writes the type and a zero in place of the size, which is known only when End fills it in.
  void Begin(std::uint32_t type) {
    start_ = body_.size();
    Put32(body_, type);
    Put32(body_, 0);
  }
  // Pads the record to a multiple of 4 first, so that the size counts the padding, then stores the
  // size over the zero from Begin, lowest byte first on any machine.
  void End() {
    while ((body_.size() - start_) % 4) body_ += '\0';
    const auto size = static_cast<std::uint32_t>(body_.size() - start_);
    for (int i = 0; i < 4; ++i) body_[start_ + 4 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    ++records_;
  }
  void Simple(std::uint32_t type, std::uint32_t value) {
    Begin(type);
    Put32(body_, value);
    End();
  }

  void TextColor(draw::ColorRef color) override { Simple(kSetTextColor, color); }
  void TextAlign(unsigned align) override { Simple(kSetTextAlign, align); }
  void BkMode(int mode) override { Simple(kSetBkMode, static_cast<std::uint32_t>(mode)); }
  void BkColor(draw::ColorRef color) override { Simple(kSetBkColor, color); }
  // Each kind of object alternates between two handles: the new one is selected before the
  // old one is deleted.
  void Replace(std::uint32_t slot, std::uint32_t handle) {
    Simple(kSelectObject, handle);
    if (live_[slot]) Simple(kDeleteObject, live_[slot]);
    live_[slot] = handle;
  }
  // Slot 0 (pen) uses handles 1 and 2, slot 1 (brush) 3 and 4, slot 2 (font) 5 and 6. It gives the
  // one of the pair not in use, so a new object never takes the handle of the one still selected.
  std::uint32_t NextHandle(std::uint32_t slot) { return live_[slot] == 2 * slot + 1 ? 2 * slot + 2 : 2 * slot + 1; }
  void Pen(const draw::Pen& pen) override {
    // The stock pen needs no create record. It is selected before the old pen is deleted, and
    // live_ goes to 0 so that the next pen has nothing to delete.
    if (pen.style == draw::kPenNull) {
      Simple(kSelectObject, kNullPen);
      if (live_[0]) Simple(kDeleteObject, live_[0]);
      live_[0] = 0;
      return;
    }
    const std::uint32_t h = NextHandle(0);
    Begin(kCreatePen);
    Put32(body_, h), Put32(body_, static_cast<std::uint32_t>(pen.style));
    PutSigned32(body_, pen.width), PutSigned32(body_, 0), Put32(body_, pen.color & 0xFFFFFF);
    End();
    Replace(0, h);
  }
  void Brush(const draw::Brush& brush) override {
    if (brush.kind == draw::Brush::Kind::kHollow) {
      Simple(kSelectObject, kHollowBrush);
      if (live_[1]) Simple(kDeleteObject, live_[1]);
      live_[1] = 0;
      return;
    }
    const std::uint32_t h = NextHandle(1);
    Begin(kCreateBrush);
    Put32(body_, h), Put32(body_, 0), Put32(body_, brush.color & 0xFFFFFF), Put32(body_, 0);  // solid
    End();
    Replace(1, h);
  }
  void Font(const draw::LogFont& f) override {
    const std::uint32_t h = NextHandle(2);
    Begin(kCreateFont);
    Put32(body_, h);
    PutSigned32(body_, f.height), PutSigned32(body_, f.width), PutSigned32(body_, f.escapement),
        PutSigned32(body_, f.orientation), PutSigned32(body_, f.weight);
    for (std::uint8_t b : {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision, f.quality,
                           f.pitchAndFamily})
      body_ += static_cast<char>(b);
    std::u16string face = Utf16(platform::textLetters(f.Face()));
    face.resize(f.faceName.size(), u'\0');  // the field's 32 units, the last a terminating zero
    // A name of 32 units or more fills the field without leaving a zero, so its last unit is
    // overwritten.
    face.back() = u'\0';
    for (char16_t unit : face) Put16(body_, unit);
    End();
    Replace(2, h);
  }

  // Returns the box for one record and widens the bounds of the whole picture by the same points,
  // so the header covers them as well.
  Bounds BoundsOf(const std::vector<Point>& points) {
    Bounds b;
    for (Point p : points) b.Add(p), bounds_.Add(p);
    return b;
  }
  void Poly(std::uint32_t type, const std::vector<Point>& points) {
    Begin(type);
    BoundsOf(points).Put(body_);
    Put32(body_, static_cast<std::uint32_t>(points.size()));
    for (Point p : points) PutSigned32(body_, p.x), PutSigned32(body_, p.y);
    End();
  }
  void PolyFigures(std::uint32_t type, const Figures& figures) {
    // The points are joined first because both totals and the count of each figure come before any
    // point: figures of 3 and 4 points write 2, 7, 3, 4 and then the 7 points.
    std::vector<Point> all;
    for (const auto& f : figures) all.insert(all.end(), f.begin(), f.end());
    Begin(type);
    BoundsOf(all).Put(body_);
    Put32(body_, static_cast<std::uint32_t>(figures.size())), Put32(body_, static_cast<std::uint32_t>(all.size()));
    for (const auto& f : figures) Put32(body_, static_cast<std::uint32_t>(f.size()));
    for (Point p : all) PutSigned32(body_, p.x), PutSigned32(body_, p.y);
    End();
  }
  void Box(std::uint32_t type, const draw::Rect& r) {
    // These records have no bounds field of their own, so the two opposite corners go only into
    // the picture's bounds.
    bounds_.Add({r.left, r.top}), bounds_.Add({r.right, r.bottom});
    Begin(type);
    PutSigned32(body_, r.left), PutSigned32(body_, r.top), PutSigned32(body_, r.right), PutSigned32(body_, r.bottom);
    End();
  }
  void Polyline(const std::vector<Point>& points) override { Poly(kPolyline, points); }
  void Polygon(const std::vector<Point>& points) override { Poly(kPolygon, points); }
  void Rectangle(const draw::Rect& r) override { Box(kRectangle, r); }
  void Ellipse(const draw::Rect& r) override { Box(kEllipse, r); }
  void StrokedFigures(const Figures& figures) override { PolyFigures(kPolyPolyline, figures); }
  void FilledFigures(const Figures& figures) override { PolyFigures(kPolyPolygon, figures); }
  void Pixel(Point at, draw::ColorRef color) override {
    bounds_.Add(at);
    Begin(kSetPixel);
    PutSigned32(body_, at.x), PutSigned32(body_, at.y), Put32(body_, color & 0xFFFFFF);
    End();
  }
  void Text(Point at, const std::string& text, const draw::LogFont& font) override {
    const draw::Size extent = measurer_.Extent(font, text);
    bounds_.Add(at), bounds_.Add({at.x + extent.cx, at.y + extent.cy});
    const std::u32string letters = platform::textLetters(text);
    std::vector<std::size_t> starts;
    const std::u16string units = Utf16(letters, &starts);
    const auto n = static_cast<std::uint32_t>(units.size());
    // 8 bytes of type and size, 16 of bounds, 12 of mode and scales and 40 describing the text
    // come before the string. A field added or removed below would shift this.
    const std::uint32_t offString = 76;
    // The advances start at the next multiple of 4 after the string: 3 units take 6 bytes, padded
    // to 8, so they start at 84.
    const std::uint32_t offDx = offString + (2 * n + 3) / 4 * 4;
    Begin(kExtTextOutW);
    // The record's own bounds are left empty; the area of the text counts only in bounds_.
    PutSigned32(body_, 0), PutSigned32(body_, 0), PutSigned32(body_, -1), PutSigned32(body_, -1);
    Put32(body_, 1);  // compatible graphics mode
    Put32(body_, 0), Put32(body_, 0);  // scales unused in that mode
    PutSigned32(body_, at.x), PutSigned32(body_, at.y);
    Put32(body_, n), Put32(body_, offString), Put32(body_, 0);
    PutSigned32(body_, 0), PutSigned32(body_, 0), PutSigned32(body_, -1), PutSigned32(body_, -1);
    Put32(body_, offDx);
    for (char16_t unit : units) Put16(body_, unit);
    while ((body_.size() - start_) % 4) body_ += '\0';
    // A letter's advance is given with its first unit, the second of a surrogate pair none.
    int previous = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      // Each advance is the difference between the widths of two successive beginnings of the
      // text, so the advances add up to the measured width of the whole: widths of 7, 13 and 20
      // give 7, 6 and 7.
      const int width = measurer_.Extent(font, platform::utf8Of(std::u32string_view(letters).substr(0, i + 1))).cx;
      PutSigned32(body_, width - previous);
      if (starts[i + 1] - starts[i] == 2) PutSigned32(body_, 0);
      previous = width;
    }
    End();
  }

  const draw::TextMeasurer& measurer_;
  std::string body_;
  std::size_t start_ = 0;
  std::uint32_t records_ = 0;
  Bounds bounds_;
  // The handles of the current pen, brush and font; 0 when none has been created yet or a stock
  // object is selected.
  std::uint32_t live_[3] = {0, 0, 0};
};

}  // namespace

std::string EnhancedMetafile(const std::vector<DrawCommand>& commands, const ExportGeometry& geometry,
                             const draw::TextMeasurer& measurer) {
  EmfWriter writer(measurer, geometry);
  // The order of the commands must be kept, since a selected pen, brush or font applies to the
  // records after it.
  for (const DrawCommand& c : commands) writer.Write(c);
  return writer.Finish(geometry);
}

}  // namespace graph
