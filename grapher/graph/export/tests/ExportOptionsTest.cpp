/*
 * Checks the choices behind the bitmap and metafile export dialogs without opening a window: which
 * resolution is preselected, the pixel size that follows from it, the colour depth and the
 * metafile type.
 */
#include <gtest/gtest.h>

#include "graph/export/BitmapExportOptions.h"
#include "graph/export/MetafileType.h"

namespace graph {
namespace {

TEST(BitmapExportOptions, PreselectsTheNearestListedResolutionElseOneHundred) {
  struct Case {
    double asked;
    const char* selected;
  };
  // The texts are compared with their padding, hence the blank in " 25". Both 0 and 620 fall back
  // to 100 instead of an end of the list.
  for (const Case& c : {Case{96, "100"}, Case{300.5, "300"}, Case{24.2, " 25"}, Case{0, "100"}, Case{620, "100"}}) {
    const BitmapExportOptions options(100, 50, c.asked, true);
    EXPECT_EQ(BitmapExportOptions::ResolutionTexts()[options.SelectedIndex()], c.selected) << c.asked;
  }
}

TEST(BitmapExportOptions, PixelSizeFollowsTheChosenResolutionTruncated) {
  BitmapExportOptions options(100, 50, 96, false);
  EXPECT_EQ(options.Resolution(), 100);
  options.SelectResolution(5);  // "300"
  EXPECT_EQ(options.Resolution(), 300);
  // 100 x 50 mm at 300 per inch is 1181.1 x 590.55; rounding would make the height 591.
  EXPECT_EQ(options.PixelWidth(), 1181);
  EXPECT_EQ(options.PixelHeight(), 590);
  options.SelectResolution(-1);
  EXPECT_EQ(options.PixelWidth(), 0);
  EXPECT_EQ(options.PixelHeight(), 0);
}

TEST(BitmapExportOptions, ABitmapAlwaysHasAColourDepthAPngNone) {
  EXPECT_TRUE(BitmapExportOptions(10, 10, 100, false).TrueColour());
  EXPECT_EQ(BitmapExportOptions(10, 10, 100, false, 0).ColourDepth(), 0);
  EXPECT_EQ(BitmapExportOptions(10, 10, 100, false, 7).ColourDepth(), 1);
  EXPECT_EQ(BitmapExportOptions(10, 10, 100, true).ColourDepth(), -1);
}

TEST(MetafileType, OnlyTheEnhancedEntryMeansAnEnhancedMetafile) {
  EXPECT_TRUE(IsEnhancedMetafileType(MetafileTypeTexts()[0]));
  EXPECT_FALSE(IsEnhancedMetafileType(MetafileTypeTexts()[1]));
}

}  // namespace
}  // namespace graph
