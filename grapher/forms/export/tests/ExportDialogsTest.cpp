#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "forms/export/SaveAsBitmapDialog.h"
#include "forms/export/SaveAsMetafileDialog.h"
#include "QtTestApp.h"

namespace gradplot {
namespace {

TEST(SaveAsBitmapDialog, ShowsThePixelSizeOfTheChosenResolution) {
  platformtest::qtApp();
  graph::BitmapExportOptions options(100, 50, 96, false);
  SaveAsBitmapDialog dialog("/tmp/g.bmp", options, true);
  EXPECT_EQ(dialog.windowTitle(), "Export Bitmap");
  EXPECT_EQ(dialog.defaultSuffix(), "bmp");
  EXPECT_EQ(dialog.ResolutionBox()->currentText(), "100");
  EXPECT_EQ(dialog.WidthText()->text(), "393");
  dialog.ResolutionBox()->setCurrentText("300");
  EXPECT_EQ(dialog.WidthText()->text(), "1181");
  EXPECT_EQ(dialog.HeightText()->text(), "590");
  EXPECT_EQ(options.Resolution(), 300);
  EXPECT_TRUE(dialog.DepthButton(1)->isChecked());
  dialog.DepthButton(0)->setChecked(true);
  EXPECT_EQ(options.ColourDepth(), 0);
  EXPECT_EQ(dialog.DepthButton(0)->toolTip(), "Image with palette of up to 256 colors will be created");
}

TEST(SaveAsBitmapDialog, APngHasNoColourDepthControls) {
  platformtest::qtApp();
  graph::BitmapExportOptions options(100, 50, 300, true);
  SaveAsBitmapDialog dialog("/tmp/g.png", options, false);
  EXPECT_EQ(dialog.windowTitle(), "Export PNG Image");
  EXPECT_EQ(dialog.ResolutionBox()->currentText(), "300");
  EXPECT_TRUE(dialog.DepthButton(0)->isHidden());
  EXPECT_FALSE(dialog.DepthButton(1)->isEnabled());
  EXPECT_TRUE(dialog.ResolutionBox()->toolTip().isEmpty());
}

TEST(SaveAsMetafileDialog, OffersEnhancedFirstAndPlaceable) {
  platformtest::qtApp();
  SaveAsMetafileDialog dialog("/tmp/g.wmf", true);
  EXPECT_EQ(dialog.windowTitle(), "Export Metafile");
  EXPECT_EQ(dialog.MetafileType(), "Enhanced metafile");
  dialog.TypeBox()->setCurrentIndex(1);
  EXPECT_EQ(dialog.MetafileType(), "Placeable metafile");
}

}  // namespace
}  // namespace gradplot
