/*
 * These tests cover the cache that hands out pens, brushes and fonts for drawing. Equal requests
 * must return the same object, which the tests check by address and by the entry counts. The cache
 * is tied to one drawing context: Bind makes the context, empties the cache and then introduces
 * the two, and has to run before tools are requested.
 */
#include <gtest/gtest.h>

#include "draw/RecordingContext.h"
#include "graph/drawing/DrawingToolCache.h"

namespace graph {
namespace {

class DrawingToolCacheTest : public ::testing::Test {
 protected:
  void Bind(const draw::DeviceProfile& profile) {
    dc = std::make_unique<draw::RecordingContext>(profile, measurer);
    // Tools depend on the device profile, so those made for an earlier context are dropped before
    // the new one is introduced.
    cache.Reset();
    cache.InitBkModeColor(*dc);
  }
  // Declared before the context that is built on it, so it is destroyed after it.
  draw::FixedTextMeasurer measurer;
  std::unique_ptr<draw::RecordingContext> dc;
  DrawingToolCache cache;
};

TEST_F(DrawingToolCacheTest, DashedPensAreOnePixelWide) {
  Bind({});
  // Width 0 stands for a line one pixel wide. Style 1 loses its width of 5, while styles 0 and 5
  // keep theirs.
  EXPECT_EQ(cache.GetPen(1, 5, 0).width, 0);
  EXPECT_EQ(cache.GetPen(0, 5, 0).width, 5);
  EXPECT_EQ(cache.GetPen(5, 5, 0).width, 5);
  EXPECT_EQ(cache.GetPen(0, 5, draw::Rgb(1, 2, 3)).color, draw::Rgb(1, 2, 3) | draw::kPaletteRelative);
  EXPECT_EQ(&cache.GetPen(1, 5, 0), &cache.GetPen(1, 5, 0));
  // Four different combinations of style, width and colour were requested; the repeats added none.
  EXPECT_EQ(cache.PenCount(), 4u);
  cache.Reset();
  EXPECT_EQ(cache.PenCount(), 0u);
}

TEST_F(DrawingToolCacheTest, BrushesByFillType) {
  Bind({});
  Color undefined;
  undefined.defined = false;
  // An undefined colour gives a hollow brush even for a fill type that would otherwise be solid.
  EXPECT_EQ(cache.GetBrush(1, undefined).kind, draw::Brush::Kind::kHollow);
  const Color red = Color::FromRGB(draw::Rgb(255, 0, 0));
  EXPECT_EQ(cache.GetBrush(0, red).kind, draw::Brush::Kind::kHollow);
  EXPECT_EQ(cache.GetBrush(-3, red).kind, draw::Brush::Kind::kHollow);
  EXPECT_EQ(cache.GetBrush(1, red).kind, draw::Brush::Kind::kSolid);
  EXPECT_EQ(cache.GetBrush(13, red).kind, draw::Brush::Kind::kSolid);
  const std::size_t before = cache.BrushCount();
  dc->SetTextColor(0);
  const draw::Brush& first = cache.GetBrush(4, red);
  EXPECT_EQ(dc->TextColor(), draw::Rgb(255, 0, 0));
  // Cleared again to show that a brush found in the cache also sets the text colour, which a
  // pattern is drawn with.
  dc->SetTextColor(0);
  EXPECT_EQ(&cache.GetBrush(4, red), &first);
  EXPECT_EQ(dc->TextColor(), draw::Rgb(255, 0, 0));
  EXPECT_EQ(cache.BrushCount(), before + 1);
  EXPECT_EQ(first.pattern, DrawingToolCache::Pattern(4));
}

TEST_F(DrawingToolCacheTest, PreviewsOfTwoColourPrintersAreGrey) {
  draw::DeviceProfile preview;
  preview.printing = true;
  preview.separateAttributeDevice = true;
  preview.numColors = 2;
  Bind(preview);
  // The mask removes the palette flag in the top byte. With the usual brightness weights, red
  // gives 0.299 * 255 = 76, or 0x4C.
  EXPECT_EQ(cache.GetPen(0, 1, draw::Rgb(255, 0, 0)).color & 0xFFFFFF, 0x4C4C4Cu);
  EXPECT_EQ(cache.GetSolidBrush(draw::Rgb(255, 0, 0)).color & 0xFFFFFF, 0x4C4C4Cu);
  // Two colours of one grey level share their pen.
  EXPECT_EQ(&cache.GetPen(0, 1, draw::Rgb(0, 0, 100)), &cache.GetPen(0, 1, draw::Rgb(0, 19, 0)));
  draw::DeviceProfile printer = preview;
  printer.separateAttributeDevice = false;
  Bind(printer);
  EXPECT_EQ(cache.GetPen(0, 1, draw::Rgb(255, 0, 0)).color & 0xFFFFFF, draw::Rgb(255, 0, 0));
}

TEST_F(DrawingToolCacheTest, BackgroundModeIsSetOnce) {
  Bind({});
  cache.SetBkMode(*dc, draw::kTransparent);
  EXPECT_EQ(dc->BkModeValue(), draw::kTransparent);
  dc->SetBkMode(draw::kOpaque);  // a change behind the cache's back is not seen
  cache.SetBkMode(*dc, draw::kTransparent);
  EXPECT_EQ(dc->BkModeValue(), draw::kOpaque);
  draw::LogFont font;
  EXPECT_EQ(&cache.GetFont(font), &cache.GetFont(font));
  font.height = 3;
  cache.GetFont(font);
  EXPECT_EQ(cache.FontCount(), 2u);
}

}  // namespace
}  // namespace graph
