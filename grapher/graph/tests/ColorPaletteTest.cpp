/*
 * Checks the colour counter that builds a palette: AddColor tells whether a colour is new,
 * CreatePalette picks the most used, and TakePalette hands the result over and leaves it empty.
 */
#include <gtest/gtest.h>

#include "graph/drawing/ColorPalette.h"

namespace graph {
namespace {

using draw::Rgb;

TEST(ColorPaletteTest, StartsWithWhiteAndRedAndCountsRepeats) {
  ColorPalette p;
  ASSERT_EQ(p.Entries().size(), 2u);
  EXPECT_EQ(p.Entries()[0].colour, Rgb(255, 255, 255));
  EXPECT_EQ(p.Entries()[1].colour, 0x0000FFu);
  EXPECT_EQ(p.Entries()[1].count, 1);
  EXPECT_TRUE(p.AddColor(Rgb(1, 2, 3)));
  EXPECT_FALSE(p.AddColor(Rgb(1, 2, 3)));
  EXPECT_FALSE(p.AddColor(Rgb(255, 0, 0)));
  EXPECT_EQ(p.Entries().size(), 3u);
  EXPECT_EQ(p.Entries()[2].count, 2);
  p.Reset();
  EXPECT_TRUE(p.Entries().empty());
  EXPECT_FALSE(p.CreatePalette());
}

TEST(ColorPaletteTest, PaletteHoldsTheMostUsedSixtyFour) {
  ColorPalette p;
  // The ten colours with red 0, 10 up to 90 are added five times and the others once, so of 102
  // entries, counting the two starting ones, those ten lead the 64 kept.
  for (int c = 0; c < 100; ++c)
    for (int use = 0; use < (c % 10 == 0 ? 5 : 1); ++use) p.AddColor(Rgb(c, 0, 7));
  ASSERT_TRUE(p.CreatePalette());
  ASSERT_EQ(p.Palette().size(), 64u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(p.Palette()[static_cast<std::size_t>(i)], Rgb(i * 10, 0, 7));
  EXPECT_EQ(p.TakePalette().size(), 64u);
  EXPECT_TRUE(p.Palette().empty());
}

}  // namespace
}  // namespace graph
