/*
 * Creates pens, brushes and fonts on first request and afterwards returns the stored one with the
 * same key. A drawing pass binds its context first, because greying and the text colour of
 * patterns depend on it. Colours are greyed before they enter a key, so two colours of the same
 * grey share one tool. The returned references point into maps, which do not move their elements,
 * and hold until Reset.
 */
#include "graph/drawing/DrawingToolCache.h"

#include <array>
#include <cstring>

namespace graph {

namespace {

// Rows from top to bottom, most significant bit leftmost, 1 white (background).
constexpr std::array<draw::PatternBits, DrawingToolCache::kPatternCount> kPatterns = {{
    {0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff},
    {0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000},
    {0xffff, 0xffff, 0xffff, 0x0000, 0x0000, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0x0000, 0x0000, 0xffff, 0xffff, 0xffff},
    {0x7ffe, 0xfffc, 0xfff9, 0xfff3, 0xffe7, 0xffcf, 0xff9f, 0xff3f, 0xfe7f, 0xfcff, 0xf9ff, 0xf3ff, 0xe7ff, 0xcfff, 0x9fff, 0x3fff},
    {0xfcfc, 0xf9f9, 0xf3f3, 0xe7e7, 0xcfcf, 0x9f9f, 0x3f3f, 0x7e7e, 0xfcfc, 0xf9f9, 0xf3f3, 0xe7e7, 0xcfcf, 0x9f9f, 0x3f3f, 0x7e7e},
    {0x3f3f, 0x9f9f, 0xcfcf, 0xe7e7, 0xf3f3, 0xf9f9, 0xfcfc, 0x7e7e, 0x3f3f, 0x9f9f, 0xcfcf, 0xe7e7, 0xf3f3, 0xf9f9, 0xfcfc, 0x7e7e},
    {0x3fff, 0x9fff, 0xcfff, 0xe7ff, 0xf3ff, 0xf9ff, 0xfcff, 0xfe7f, 0xff3f, 0xff9f, 0xffcf, 0xffe7, 0xfff3, 0xfff9, 0xfffc, 0x7ffe},
    {0xe7e7, 0xe7e7, 0xe7e7, 0x0000, 0x0000, 0xe7e7, 0xe7e7, 0xe7e7, 0xe7e7, 0xe7e7, 0xe7e7, 0x0000, 0x0000, 0xe7e7, 0xe7e7, 0xe7e7},
    {0x3ffc, 0x9ff9, 0xcff3, 0xe7e7, 0xf3cf, 0xf99f, 0xfc3f, 0xfe7f, 0xfc3f, 0xf99f, 0xf3cf, 0xe7e7, 0xcff3, 0x9ff9, 0x3ffc, 0x7ffe},
    {0x3c3c, 0x9999, 0xc3c3, 0xe7e7, 0xc3c3, 0x9999, 0x3c3c, 0x7e7c, 0x3c38, 0x9993, 0xc3c7, 0xe7c7, 0xc393, 0x9939, 0x3c7c, 0x7c7e},
    {0xffff, 0xe7e7, 0xe7e7, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xe7e7, 0xe7e7, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff},
    {0xffff, 0x9999, 0x9999, 0xffff, 0xffff, 0x9999, 0x9999, 0xffff, 0xffff, 0x9999, 0x9999, 0xffff, 0xffff, 0x9999, 0x9999, 0xffff},
    {0x9999, 0x0000, 0x0000, 0x9999, 0x9999, 0x0000, 0x0000, 0x9999, 0x9999, 0x0000, 0x0000, 0x9999, 0x9999, 0x0000, 0x0000, 0x9999},
}};

}  // namespace

// The checked access throws for a number outside 0 to 12; a negative one turns into a huge index
// and throws too.
const draw::PatternBits& DrawingToolCache::Pattern(int n) { return kPatterns.at(static_cast<std::size_t>(n)); }

void DrawingToolCache::Reset() {
  // Clearing the maps ends the life of the tools handed out so far, so none may still be in use.
  pens_.clear();
  brushes_.clear();
  fonts_.clear();
  dc_ = nullptr;
  bkColor_ = kPaperColour;
  bkMode_ = draw::kOpaque;
}

void DrawingToolCache::InitBkModeColor(draw::DeviceContext& dc) {
  dc_ = &dc;
  bkColor_ = dc.BkColor();
  bkMode_ = dc.BkModeValue();
}

bool DrawingToolCache::ShouldGrey() const {
  return dc_ && dc_->Profile().printing && dc_->Profile().separateAttributeDevice &&
         dc_->Profile().numColors == 2;
}

draw::ColorRef DrawingToolCache::GreyIfNeeded(draw::ColorRef c) const {
  // With no context bound, ShouldGrey is false and the colour passes unchanged.
  if (!ShouldGrey()) return c;
  // The weights add up to 100, so the result stays within a byte: pure red gives 30 * 255 / 100 =
  // 76, or 0x4C, and the multiplication below spreads it to 0x4C4C4C. A grey comes out as itself,
  // so greying a colour twice does no harm.
  const int g = (30 * draw::RedOf(c) + 59 * draw::GreenOf(c) + 11 * draw::BlueOf(c)) / 100;
  return static_cast<draw::ColorRef>(g) * 0x010101;
}

const draw::Pen& DrawingToolCache::GetPen(int style, int width, draw::ColorRef colour) {
  colour = GreyIfNeeded(colour);
  // The key holds the requested width, so a dashed pen asked for in two widths takes two entries
  // with equal pens.
  const Key key{style, colour, width};
  auto it = pens_.find(key);
  if (it == pens_.end()) {
    // Only solid and null pens keep their width; dashes and dots stay one pixel wide.
    const int w = style == draw::kPenSolid || style == draw::kPenNull ? width : 0;
    it = pens_.emplace(key, draw::Pen{style, w, colour | draw::kPaletteRelative, false}).first;
  }
  return it->second;
}

const draw::Brush& DrawingToolCache::Brush(const Key& key, const draw::Brush& brush) {
  // An existing entry wins over the brush passed in, so the key must cover whatever tells two
  // brushes apart.
  return brushes_.try_emplace(key, brush).first->second;
}

const draw::Brush& DrawingToolCache::GetBrush(int fillType, const Color& colour) {
  if (!colour.defined || fillType <= 0) return GetHollowBrush();
  const draw::ColorRef rgb = GreyIfNeeded(colour.GetRGB());
  if (fillType == 1 || fillType >= kPatternCount) return GetSolidBrush(rgb);
  const draw::Brush& brush = GetPatternBrush(fillType, rgb);
  // Set on cache hits as well, since a pattern takes its line colour from the context and another
  // pattern may have changed it since.
  if (dc_) dc_->SetTextColor(rgb);
  return brush;
}

const draw::Brush& DrawingToolCache::GetSolidBrush(draw::ColorRef colour) {
  colour = GreyIfNeeded(colour);
  return Brush({kSolid, colour, 0}, draw::Brush::Solid(colour | draw::kPaletteRelative));
}

const draw::Brush& DrawingToolCache::GetHollowBrush() { return Brush({kHollow, 0, 0}, draw::Brush::Hollow()); }

const draw::Brush& DrawingToolCache::GetPatternBrush(int fillType, draw::ColorRef colour) {
  // Numbers without a pattern fall back to a solid fill, which also keeps Pattern from throwing.
  if (fillType < 0 || fillType >= kPatternCount) return GetSolidBrush(colour);
  colour = GreyIfNeeded(colour);
  draw::Brush brush = draw::Brush::Pattern(Pattern(fillType));
  brush.color = colour;
  return Brush({kPattern, colour, fillType}, brush);
}

const draw::LogFont& DrawingToolCache::GetFont(const draw::LogFont& font) {
  std::array<std::uint8_t, sizeof(draw::LogFont)> key;
  // The font's raw bytes are the key, so fonts that differ in a single byte get separate entries.
  std::memcpy(key.data(), &font, key.size());
  return fonts_.try_emplace(key, font).first->second;
}

void DrawingToolCache::SetBkMode(draw::DeviceContext& dc, int mode) {
  // The mode is compared with the last one noted here, not with the context's own, so a change
  // made directly on the context goes unnoticed. Another context is bound to the cache below.
  if (dc_ == &dc && bkMode_ == mode) return;
  dc_ = &dc;
  bkMode_ = mode;
  dc.SetBkMode(mode);
}

}  // namespace graph
