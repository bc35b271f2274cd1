/*
 * Drives the bitmap and metafile export dialogs directly, without showing them or writing a file.
 * Changes made through the controls are checked in the other controls, in the options object
 * passed in, and in the file name and default suffix. The dialogs' last constructor argument
 * decides whether the controls carry tool tips.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>

#include "forms/export/SaveAsBitmapDialog.h"
#include "forms/export/SaveAsMetafileDialog.h"
#include "testing/QtTestApp.h"

namespace gradplot {
namespace {

TEST(SaveAsBitmapDialog, ShowsThePixelSizeOfTheChosenResolution) {
  platformtest::qtApp();
  // 96 is not what the resolution box ends up showing: it starts at 100.
  graph::BitmapExportOptions options(100, 50, 96, false);
  SaveAsBitmapDialog dialog("/tmp/g.bmp", options, true);
  EXPECT_EQ(dialog.windowTitle(), "Export Bitmap");
  EXPECT_EQ(dialog.defaultSuffix(), "bmp");
  EXPECT_EQ(dialog.ResolutionBox()->currentText(), "100");
  // Pixels are millimetres / 25.4 * DPI with the fraction cut off: 100 mm at 100 DPI is 393.7,
  // shown as 393. At 300 DPI the height of 50 mm is 590.55, shown as 590.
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
  // isHidden() asks whether the button itself was hidden; isVisible() would be false for any
  // control here, as the dialog is never shown.
  EXPECT_TRUE(dialog.DepthButton(0)->isHidden());
  EXPECT_FALSE(dialog.DepthButton(1)->isEnabled());
  EXPECT_TRUE(dialog.ResolutionBox()->toolTip().isEmpty());
}

TEST(SaveAsMetafileDialog, TheTypeFollowsTheNameAndTheNameTheType) {
  platformtest::qtApp();
  SaveAsMetafileDialog placeable("/tmp/Graph1.wmf", true);
  EXPECT_EQ(placeable.windowTitle(), "Export Metafile");
  EXPECT_EQ(placeable.TypeBox()->itemText(0), "Enhanced metafile");
  EXPECT_EQ(placeable.MetafileType(), "Placeable metafile");
  EXPECT_EQ(placeable.defaultSuffix(), "wmf");
  // Choosing the other type must replace the extension and keep the base name.
  placeable.TypeBox()->setCurrentIndex(0);
  EXPECT_EQ(QFileInfo(placeable.selectedFiles().value(0)).fileName(), "Graph1.emf");
  EXPECT_EQ(placeable.defaultSuffix(), "emf");

  // The extension counts in either case, so .EMF selects the enhanced type.
  SaveAsMetafileDialog enhanced("/tmp/Graph1.EMF", false);
  EXPECT_EQ(enhanced.MetafileType(), "Enhanced metafile");
  enhanced.TypeBox()->setCurrentIndex(1);
  EXPECT_EQ(QFileInfo(enhanced.selectedFiles().value(0)).fileName(), "Graph1.wmf");
}

TEST(SaveAsBitmapDialog, NamesTheImageSizeInPixels) {
  platformtest::qtApp();
  graph::BitmapExportOptions options(100, 50, 96, false);
  SaveAsBitmapDialog dialog("/tmp/g.bmp", options, false);
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("pixels"));
  EXPECT_FALSE(texts.contains("points"));
}

}  // namespace
}  // namespace gradplot
