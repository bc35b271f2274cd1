/*
 * Draws a small diagram to a pixel image, encodes it as PNG and decodes that with libpng to
 * compare colours. Each stage feeds the next, so an ASSERT ends the test where a later step would
 * use a missing result.
 */
#include <gtest/gtest.h>

#include <png.h>

#include "draw/qt/QtTextMeasurer.h"
#include "graph/export/ImageExport.h"
#include "graph/export/PngFile.h"
#include "graph/export/qt/PictureRenderer.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "testing/QtTestApp.h"

namespace graph {
namespace {

TEST(PictureRenderer, TheDrawnGraphReadsBackFromThePng) {
  platformtest::qtApp();
  const draw::QtTextMeasurer measurer;
  GraphDoc doc{graph::StubShell()};
  doc.page.pageWidth = 2100;
  doc.page.pageHeight = 2970;
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  ASSERT_TRUE(geometry);
  const draw::Size pixels = PixelSize(*geometry, 100);
  // The cast truncates: a width of 2100 at 100 would give 826.77, so 826 pixels.
  EXPECT_EQ(pixels.cx, static_cast<int>(geometry->width * 100 / 254.0));
  const std::optional<PixelImage> picture = RenderPicture(doc, *geometry, pixels, measurer);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, pixels.cx);
  // Something besides the white background was drawn, and the corner stays white.
  std::size_t inked = 0;
  for (std::uint32_t p : picture->pixels) inked += p != 0xFFFFFFFFu;
  EXPECT_GT(inked, 0u);
  EXPECT_EQ(picture->pixels[0], 0xFFFFFFFFu);

  const PngResult png = EncodePng(*picture, 100);
  ASSERT_TRUE(png.ok);
  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&read, png.bytes.data(), png.bytes.size()));
  // The format is set between the two read calls because PNG_IMAGE_SIZE depends on it; RGB gives
  // three bytes per pixel.
  read.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixelsBack(PNG_IMAGE_SIZE(read));
  // A row stride of 0 means tightly packed rows, which lets the buffer be compared with drawn
  // directly.
  ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixelsBack.data(), 0, nullptr));
  std::vector<std::uint8_t> drawn;
  // Alpha is left out to match the RGB read.
  for (std::uint32_t p : picture->pixels) drawn.insert(drawn.end(), {RedOf(p), GreenOf(p), BlueOf(p)});
  EXPECT_EQ(pixelsBack, drawn);
}

}  // namespace
}  // namespace graph
