#pragma once
// Hands out the pens, brushes and fonts of one drawing pass, one per distinct key, greys
// colours when a monochrome printer is previewed, and holds the 13 fill patterns.

#include <array>
#include <cstdint>
#include <map>
#include <tuple>

#include "draw/DeviceContext.h"
#include "graph/attributes/Color.h"

namespace graph {

class DrawingToolCache {
 public:
  static constexpr int kPatternCount = 13;
  // The background a pattern's gaps show: the paper's white.
  static constexpr draw::ColorRef kPaperColour = 0xFFFFFF;
  // Pattern n (of the fill type n, for 2 to 12) as 16 rows of 16 pixels.
  static const draw::PatternBits& Pattern(int n);

  DrawingToolCache() { Reset(); }

  void Reset();
  // Binds the cache to the context of a drawing pass and notes its background.
  void InitBkModeColor(draw::DeviceContext& dc);

  const draw::Pen& GetPen(int style, int width, draw::ColorRef colour);
  // Fill types: undefined colours and 0 (or below) hollow, 1 (or above 12) solid, 2 to 12 a
  // pattern whose lines take the colour through the context's text colour.
  const draw::Brush& GetBrush(int fillType, const Color& colour);
  const draw::Brush& GetSolidBrush(draw::ColorRef colour);
  const draw::Brush& GetHollowBrush();
  const draw::Brush& GetPatternBrush(int fillType, draw::ColorRef colour);
  const draw::LogFont& GetFont(const draw::LogFont& font);
  // Sets the background mode unless it is already set on that context.
  void SetBkMode(draw::DeviceContext& dc, int mode);

  // Whether colours turn grey: a preview of a two-colour printer.
  bool ShouldGrey() const;
  draw::ColorRef GreyIfNeeded(draw::ColorRef colour) const;

  std::size_t PenCount() const { return pens_.size(); }
  std::size_t BrushCount() const { return brushes_.size(); }
  std::size_t FontCount() const { return fonts_.size(); }
  draw::ColorRef BkColor() const { return bkColor_; }

 private:
  enum BrushKind { kSolid = 0, kHollow = 1, kPattern = 2 };
  using Key = std::tuple<int, std::uint32_t, int>;
  const draw::Brush& Brush(const Key& key, const draw::Brush& brush);

  std::map<Key, draw::Pen> pens_;
  std::map<Key, draw::Brush> brushes_;
  std::map<std::array<std::uint8_t, sizeof(draw::LogFont)>, draw::LogFont> fonts_;
  int bkMode_ = draw::kOpaque;
  draw::ColorRef bkColor_ = kPaperColour;
  draw::DeviceContext* dc_ = nullptr;
};

}  // namespace graph
