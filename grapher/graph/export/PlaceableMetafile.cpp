#include <algorithm>
#include <cmath>
#include <optional>

#include "graph/attributes/SingleByteLetters.h"
#include "graph/export/CodePages.h"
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

// Tenths of a millimetre to thousandths of an inch.
int Thou(double v) { return static_cast<int>(std::lround(v * 1000.0 / 254.0)); }

constexpr std::uint8_t kSymbolCharSet = 2;

std::size_t LettersLost(const CodePage& page, const std::u32string& letters) {
  return static_cast<std::size_t>(
      std::count_if(letters.begin(), letters.end(), [&](char32_t l) { return !ByteIn(page, l); }));
}

// The code page that holds the most of the letters: the font's own where it holds as many as
// any other.
const CodePage& BestCodePage(const std::u32string& letters, std::uint8_t charSet) {
  const CodePage* best = CodePageOf(charSet);
  for (const CodePage* page : CodePages())
    if (!best || LettersLost(*page, letters) < LettersLost(*best, letters)) best = page;
  return *best;
}

class WmfWriter : public MetafileRecords {
  // Record functions.
  enum : std::uint16_t {
    kSetBkColor = 0x0201, kSetBkMode = 0x0102, kSetTextColor = 0x0209, kSetTextAlign = 0x012E, kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C, kSetMapMode = 0x0103, kSelectObject = 0x012D, kDeleteObject = 0x01F0, kCreatePen = 0x02FA, kCreateBrush = 0x02FC,
    kCreateFont = 0x02FB, kPolygon = 0x0324, kPolyline = 0x0325, kPolyPolygon = 0x0538, kRectangle = 0x041B,
    kEllipse = 0x0418, kSetPixel = 0x041F, kTextOut = 0x0521,
  };

 public:
  explicit WmfWriter(const ExportGeometry& g) : MetafileRecords(InkArea(g)) {}

  // False once a coordinate written did not fit 16 bits.
  bool Fits() const { return fits_; }
  const LostLetters& Lost() const { return lost_; }

  std::string Finish(const ExportGeometry& g) {
    Begin(0);
    End();
    std::string head;
    const auto words = static_cast<std::uint32_t>(9 + body_.size() / 2);
    Put16(head, 1), Put16(head, 9), Put16(head, 0x0300), Put32(head, words);
    Put16(head, static_cast<std::uint32_t>(slots_.size())), Put32(head, maxRecord_), Put16(head, 0);
    std::string setup;
    std::swap(body_, setup);
    Simple(kSetMapMode, 8, false);  // anisotropic: the window below maps onto the frame
    Begin(kSetWindowOrg);
    Coord(0), Coord(0);
    End();
    Begin(kSetWindowExt);
    Coord(g.height), Coord(g.width);  // the frame of the placeable header
    End();
    std::swap(body_, setup);
    const auto total = static_cast<std::uint32_t>(words + setup.size() / 2);
    head.replace(6, 4, std::string{static_cast<char>(total & 0xFF), static_cast<char>((total >> 8) & 0xFF),
                                   static_cast<char>((total >> 16) & 0xFF), static_cast<char>(total >> 24)});
    return head + setup + body_;
  }

 private:
  void Begin(std::uint16_t function) {
    start_ = body_.size();
    Put32(body_, 0);
    Put16(body_, function);
  }
  void End() {
    if ((body_.size() - start_) % 2) body_ += '\0';
    const auto words = static_cast<std::uint32_t>((body_.size() - start_) / 2);
    for (int i = 0; i < 4; ++i) body_[start_ + i] = static_cast<char>((words >> (8 * i)) & 0xFF);
    maxRecord_ = std::max(maxRecord_, words);
  }
  // A logical coordinate in the file's unit; false is remembered when it leaves 16 bits.
  void Coord(int v) {
    const int t = Thou(v);
    if (t < -32768 || t > 32767) fits_ = false;
    PutSigned16(body_, t);
  }
  void Simple(std::uint16_t function, std::uint32_t value, bool wide) {
    Begin(function);
    wide ? Put32(body_, value) : Put16(body_, value);
    End();
  }

  void TextColor(draw::ColorRef color) override { Simple(kSetTextColor, color & 0xFFFFFF, true); }
  void TextAlign(unsigned align) override { Simple(kSetTextAlign, align, false); }
  void BkMode(int mode) override { Simple(kSetBkMode, static_cast<std::uint32_t>(mode), false); }
  void BkColor(draw::ColorRef color) override { Simple(kSetBkColor, color & 0xFFFFFF, true); }
  // A new object takes the lowest free slot; it is selected before the one it replaces is
  // deleted, which frees that slot again.
  std::uint32_t Created() {
    std::size_t i = 0;
    while (i < slots_.size() && slots_[i]) ++i;
    if (i == slots_.size()) slots_.push_back(false);
    slots_[i] = true;
    return static_cast<std::uint32_t>(i);
  }
  void Replace(std::optional<std::uint32_t>& live, std::uint32_t created) {
    Simple(kSelectObject, created, false);
    if (live) {
      Simple(kDeleteObject, *live, false);
      slots_[*live] = false;
    }
    live = created;
  }
  void Pen(const draw::Pen& pen) override {
    Begin(kCreatePen);
    Put16(body_, static_cast<std::uint32_t>(pen.style)), Coord(pen.width), Put16(body_, 0),
        Put32(body_, pen.color & 0xFFFFFF);
    End();
    Replace(livePen_, Created());
  }
  void Brush(const draw::Brush& brush) override {
    Begin(kCreateBrush);
    Put16(body_, brush.kind == draw::Brush::Kind::kHollow ? 1 : 0), Put32(body_, brush.color & 0xFFFFFF), Put16(body_, 0);
    End();
    Replace(liveBrush_, Created());
  }
  void Font(const draw::LogFont& f) override {
    Begin(kCreateFont);
    Coord(f.height), Coord(f.width);
    PutSigned16(body_, f.escapement), PutSigned16(body_, f.orientation), PutSigned16(body_, f.weight);
    for (std::uint8_t b : {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision, f.quality,
                           f.pitchAndFamily})
      body_ += static_cast<char>(b);
    // The face name in the code page of the font's character set, as the record's text.
    std::string face(f.faceName.size(), '\0');
    const CodePage* page = CodePageOf(f.charSet);
    std::size_t at = 0;
    for (char32_t l : platform::textLetters(f.Face()))
      if (at + 1 < face.size()) face[at++] = page ? ByteIn(*page, l).value_or('?') : l < 0x100 ? static_cast<char>(l) : '?';
    body_ += face;
    End();
    Replace(liveFont_, Created());
    selectedCharSet_ = f.charSet;
  }

  void Points(const std::vector<Point>& points) {
    for (Point p : points) Coord(p.x), Coord(p.y);
  }
  void Poly(std::uint16_t function, const std::vector<Point>& points) {
    Begin(function);
    Put16(body_, static_cast<std::uint32_t>(points.size()));
    Points(points);
    End();
  }
  void Box(std::uint16_t function, const draw::Rect& r) {
    Begin(function);
    Coord(r.bottom), Coord(r.right), Coord(r.top), Coord(r.left);
    End();
  }
  void Polyline(const std::vector<Point>& points) override { Poly(kPolyline, points); }
  void Polygon(const std::vector<Point>& points) override { Poly(kPolygon, points); }
  void Rectangle(const draw::Rect& r) override { Box(kRectangle, r); }
  void Ellipse(const draw::Rect& r) override { Box(kEllipse, r); }
  // The format has no poly-polyline: one polyline a figure.
  void StrokedFigures(const Figures& figures) override {
    for (const std::vector<Point>& figure : figures) Poly(kPolyline, figure);
  }
  void FilledFigures(const Figures& figures) override {
    Begin(kPolyPolygon);
    Put16(body_, static_cast<std::uint32_t>(figures.size()));
    for (const std::vector<Point>& figure : figures) Put16(body_, static_cast<std::uint32_t>(figure.size()));
    for (const std::vector<Point>& figure : figures) Points(figure);
    End();
  }
  void Pixel(Point at, draw::ColorRef color) override {
    Begin(kSetPixel);
    Put32(body_, color & 0xFFFFFF), Coord(at.y), Coord(at.x);
    End();
  }
  // The text's letters as bytes of a code page, which the font's character set names: another
  // font of the same face is selected for a code page that holds more of them than its own.
  // A letter no code page holds is written "?".
  void Text(Point at, const std::string& text, const draw::LogFont& font) override {
    const std::u32string letters = ComposedLetters(platform::textLetters(text));
    std::string bytes;
    if (std::all_of(letters.begin(), letters.end(), [](char32_t l) { return l < 0x80; })) {
      bytes.assign(letters.begin(), letters.end());
    } else if (font.charSet == kSymbolCharSet) {
      // The symbol font's codes are its glyphs, typed as Latin-1 letters.
      for (char32_t l : letters) {
        if (l > 0xFF) lost_.Add(text, l);
        bytes += l > 0xFF ? '?' : static_cast<char>(l);
      }
    } else {
      const CodePage& page = BestCodePage(letters, font.charSet);
      if (page.charSet != selectedCharSet_) {
        draw::LogFont inPage = font;
        inPage.charSet = page.charSet;
        Font(inPage);
      }
      for (char32_t l : letters) {
        const std::optional<char> byte = ByteIn(page, l);
        if (!byte) lost_.Add(text, l);
        bytes += byte.value_or('?');
      }
    }
    Begin(kTextOut);
    Put16(body_, static_cast<std::uint32_t>(bytes.size()));
    body_ += bytes;
    if (bytes.size() % 2) body_ += '\0';
    Coord(at.y), Coord(at.x);
    End();
  }

  std::string body_;
  std::size_t start_ = 0;
  std::uint32_t maxRecord_ = 0;
  bool fits_ = true;
  std::vector<bool> slots_;
  std::optional<std::uint32_t> livePen_, liveBrush_, liveFont_;
  std::uint8_t selectedCharSet_ = 0;
  LostLetters lost_;
};

}  // namespace

std::string PlaceableMetafile(const std::vector<DrawCommand>& commands, const ExportGeometry& geometry,
                              LostLetters* lost) {
  WmfWriter writer(geometry);
  for (const DrawCommand& c : commands) {
    writer.Write(c);
    if (!writer.Fits()) return {};
  }
  if (lost) *lost = writer.Lost();
  const std::string bits = writer.Finish(geometry);
  // The frame of the enhanced metafile (0.01 mm) in thousandths of an inch.
  std::string head;
  Put32(head, 0x9AC6CDD7);
  Put16(head, 0);
  PutSigned16(head, 0), PutSigned16(head, 0);
  PutSigned16(head, 10 * geometry.width * 1000 / 2540), PutSigned16(head, 10 * geometry.height * 1000 / 2540);
  Put16(head, 1000);
  Put32(head, 0);
  std::uint16_t checksum = 0;
  for (std::size_t i = 0; i < 20; i += 2)
    checksum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(head[i]) | (static_cast<unsigned char>(head[i + 1]) << 8));
  Put16(head, checksum);
  return head + bits;
}

}  // namespace graph
