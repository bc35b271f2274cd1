/*
 * Checks the PNG and bitmap writers from the encoded bytes up to the saved files, and the frame
 * that the pictures are sized from. A 5 x 3 picture with two marked corners serves most tests: it
 * shows a flipped row order or swapped colour channels, and its odd width forces padding in the
 * bitmap rows. PNG output is read back through libpng's simplified interface and also chunk by
 * chunk, while bitmap headers are read at their fixed offsets. The tests with the fixture add a
 * document, a temporary folder and an emptied log, for failure messages, colour tables and frame
 * sizes.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "graph/export/BmpFile.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/ImageExport.h"
#include "graph/export/PngFile.h"
#include "graph/export/tests/ReadLittleEndian.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrPieSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "testing/TempFolder.h"

namespace graph {
namespace {

// A 5 x 3 picture: red top-left, blue bottom-right, the rest white.
PixelImage Marked() {
  // Pixels run from the top row down, so the first is the top left corner and the last the bottom
  // right one.
  PixelImage image = *AllocatePicture(5, 3);
  image.pixels.front() = PixelOf(255, 0, 0);
  image.pixels.back() = PixelOf(0, 0, 255);
  return image;
}

// The picture as R, G, B bytes, top row first.
std::vector<std::uint8_t> RgbBytes(const PixelImage& image) {
  std::vector<std::uint8_t> rgb;
  for (std::uint32_t p : image.pixels) rgb.insert(rgb.end(), {RedOf(p), GreenOf(p), BlueOf(p)});
  return rgb;
}

// Reads four bytes, highest first, as PNG stores its numbers: 00 00 0B 12 is 2834. The cast to an
// unsigned byte matters where char is signed: a byte from 0x80 up would otherwise extend its sign
// over the bytes already read.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | std::uint8_t(bytes[at + i]);
  return v;
}

// The data of a PNG's first chunk of that type, walked chunk by chunk; empty when it has none.
std::string ChunkData(const std::string& png, const std::string& type) {
  // Chunks start after the 8-byte signature. Each has 4 bytes of length, 4 of type, the data and 4
  // of checksum, so the next is 12 + length further: the header chunk at 8 with 13 bytes of data
  // leads to 33.
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::uint32_t length = BigEndian32(png, at);
    if (png.compare(at + 4, 4, type) == 0) return png.substr(at + 8, length);
    at += 12 + length;
  }
  return {};
}

TEST(PngFile, ReadsBackAsRgbWithTheTopRowFirst) {
  const PngResult png = EncodePng(Marked(), 96);
  ASSERT_TRUE(png.ok) << png.error;
  png_image read{};
  // libpng checks this field before it reads anything, so it has to be set first.
  read.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&read, png.bytes.data(), png.bytes.size()));
  EXPECT_EQ(read.width, 5u);
  EXPECT_EQ(read.height, 3u);
  EXPECT_EQ(read.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(read));
  // A row stride of 0 means rows packed without gaps, top row first, which is how RgbBytes lays
  // out its 45 bytes.
  ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
  EXPECT_EQ(pixels, RgbBytes(Marked()));
  // Header: 8-bit RGB (colour type 2), no interlace.
  EXPECT_EQ(png.bytes[24], 8);
  // The header chunk's data starts at 16, after the signature, the length and the type. Width and
  // height take 8 bytes, so the bit depth is at 24, the colour type at 25 and the interlace method
  // at 28.
  EXPECT_EQ(png.bytes[25], 2);
  EXPECT_EQ(png.bytes[28], 0);
}

TEST(PngFile, RecordsItsResolutionAsTheBitmapDoes) {
  // Pixels per metre, truncated as in the bitmap's header, in both directions.
  struct Case {
    int dpi;
    std::uint32_t perMetre;
  };
  // 72 / 0.0254 = 2834.6 tells truncation from rounding, which would give 2835; the other three
  // lie just above a whole number.
  for (const Case c : {Case{72, 2834}, Case{100, 3937}, Case{300, 11811}, Case{600, 23622}}) {
    SCOPED_TRACE(c.dpi);
    const PngResult png = EncodePng(Marked(), c.dpi);
    ASSERT_TRUE(png.ok) << png.error;
    const std::string phys = ChunkData(png.bytes, "pHYs");
    // Two 4-byte resolutions and one byte for the unit.
    ASSERT_EQ(phys.size(), 9u);
    EXPECT_EQ(BigEndian32(phys, 0), c.perMetre);
    EXPECT_EQ(BigEndian32(phys, 4), c.perMetre);
    EXPECT_EQ(phys[8], 1);  // the unit is the metre
    // Offset 38 is the horizontal resolution in the bitmap's header, so the two formats cannot
    // drift apart.
    EXPECT_EQ(U32(EncodeBmp24(Marked(), c.dpi), 38), c.perMetre);
  }
}

TEST(PngFile, LibraryErrorsComeBackAsTheMessage) {
  PixelImage empty;
  empty.width = 0;  // libpng refuses a zero width in its header check
  empty.height = 1;
  const PngResult png = EncodePng(empty, 96);
  EXPECT_FALSE(png.ok);
  EXPECT_TRUE(png.error.starts_with("Error in PNG library:\r\n")) << png.error;
  // A failure leaves no partly written bytes for a caller to save.
  EXPECT_TRUE(png.bytes.empty());
}

TEST(BmpFile, HeadersOffsetsPaddingAndColours) {
  struct Case {
    int bits;
    std::uint32_t offset;
    std::uint32_t stride;
  };
  const PixelImage image = Marked();
  const std::vector<draw::ColorRef> palette = {draw::Rgb(255, 255, 255), draw::Rgb(255, 0, 0), draw::Rgb(0, 0, 255)};
  // The pixels start after 14 + 40 = 54 bytes of headers, and with 8 bits after 256 entries of 4
  // bytes more, 1078. Rows are padded to a multiple of 4 bytes: 5 * 3 = 15 becomes 16, and 5
  // becomes 8.
  for (const Case c : {Case{24, 54, 16}, Case{8, 1078, 8}}) {
    SCOPED_TRACE(c.bits);
    const std::string b = c.bits == 24 ? EncodeBmp24(image, 100) : EncodeBmp8(image, 100, palette);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(U32(b, 10), c.offset);
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(U32(b, 18), 5u);
    EXPECT_EQ(U32(b, 22), 3u);
    EXPECT_EQ(U16(b, 28), c.bits);
    EXPECT_EQ(U32(b, 34), c.stride * 3);
    EXPECT_EQ(U32(b, 38), 3937u);
    // The table has its full 256 entries although the palette given has three colours.
    EXPECT_EQ(U32(b, 46), c.bits == 8 ? 256u : 0u);
    ASSERT_EQ(b.size(), c.offset + c.stride * 3);
    // The file's first row is the picture's bottom one: blue at its right end.
    const std::size_t top = c.offset + 2 * c.stride;
    if (c.bits == 24) {
      // The fifth pixel of a row starts at 4 * 3 = 12. The explicit length keeps the zero bytes,
      // at which a plain literal would end.
      EXPECT_EQ(b.substr(c.offset + 12, 3), std::string("\xFF\0\0", 3));  // B G R
      EXPECT_EQ(b.substr(top, 3), std::string("\0\0\xFF", 3));
      EXPECT_EQ(b.substr(c.offset + 15, 1), std::string(1, '\0'));  // padding
    } else {
      // With 8 bits a pixel is an index into the palette above: 2 is blue, 1 red and 0 white.
      EXPECT_EQ(b[c.offset + 4], 2);
      EXPECT_EQ(b[top], 1);
      EXPECT_EQ(b[top + 1], 0);
      EXPECT_EQ(b.substr(54 + 4, 4), std::string("\0\0\xFF\0", 4));  // red entry as B G R 0
    }
  }
}

TEST(BmpFile, EightBitPixelsTakeTheNearestPaletteColour) {
  PixelImage image = *AllocatePicture(2, 1);
  // Far from white in green and blue but within 40 of red in each channel, so it takes entry 1;
  // the untouched first pixel is white and takes entry 0.
  image.pixels[1] = PixelOf(250, 40, 30);  // pinkish
  const std::string b = EncodeBmp8(image, 100, {draw::Rgb(255, 255, 255), draw::Rgb(255, 0, 0)});
  EXPECT_EQ(b[1078], 0);
  EXPECT_EQ(b[1079], 1);
}

class ImageExportTest : public ::testing::Test {
 protected:
  ImageExportTest() {
    folder = testfolder::make();
    doc.page.pageWidth = 2100;
    doc.page.pageHeight = 2970;
    StubShell().log.clear();
  }
  GraphDoc doc{graph::StubShell()};
  std::filesystem::path folder;
};

TEST_F(ImageExportTest, FilesAreWrittenWholeOrNamedWithTheReason) {
  const std::string png = (folder / "g.png").string();
  ASSERT_TRUE(WritePng(png, Marked(), 300).Written());
  std::ifstream written(png, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
  // The file holds exactly the encoder's bytes.
  EXPECT_EQ(bytes, EncodePng(Marked(), 300).bytes);
  EXPECT_EQ(BigEndian32(ChunkData(bytes, "pHYs"), 0), 11811u);
  const std::string bmp = (folder / "g.bmp").string();
  ASSERT_TRUE(WriteBmp(bmp, Marked(), 100, BitmapColourTable(GraphPalette(doc))).Written());
  // Headers and table, then three rows of 5 pixels padded to 8 bytes: 1102 in all.
  EXPECT_EQ(std::filesystem::file_size(bmp), 1078u + 8 * 3);

  const std::string missing = (folder / "no" / "g.png").string();
  const std::string reason = "cannot create a temporary file beside it: No such file or directory";
  EXPECT_EQ(WritePng(missing, Marked(), 300).Messages(),
            std::vector<std::string>{"Cannot create PNG file:\r\n" + missing + "!\r\n" + reason});
  // Without a palette the bitmap is written in 24 bits. The two writers word their failures
  // differently but end with the same reason.
  EXPECT_EQ(WriteBmp(missing, Marked(), 100, std::nullopt).Messages(),
            std::vector<std::string>{std::string(kBmpFailureMessage) + "\r\nCannot save " + missing + ": " + reason});

  LogPixelExport(doc, "PNG Format", "G", png, Marked(), 300);
  // One entry after four writes and one call of LogPixelExport: the writers themselves log
  // nothing, which leaves it to their caller to log only what succeeded.
  ASSERT_EQ(StubShell().log.size(), 1u);
  EXPECT_EQ(StubShell().log[0].text,
            "Exporting in PNG Format a GradPlot graph\r\n  Name: \"G\"\r\n  Contents: unknown\r\n Into file \"" + png +
                "\"  Resolution: 300 DPI    Size: 5 pixels wide * 3 pixels tall\r\n");
}

TEST_F(ImageExportTest, PicturesTooLargeOrEmptyAreRefused) {
  EXPECT_FALSE(AllocatePicture(0, 10));
  // At 4 bytes a pixel this is 1.6e19 bytes, beyond a signed 64-bit count; the refusal must come
  // back as an empty optional.
  EXPECT_FALSE(AllocatePicture(2000000000, 2000000000));
  EXPECT_FALSE(SetupBmpRectangles(doc));  // no diagram: an empty frame
}

// Each class level its own solid colour.
class WedgeFills : public ClassFillSource {
 public:
  static constexpr std::array<draw::ColorRef, 5> kColours = {draw::Rgb(0, 160, 0), draw::Rgb(255, 140, 0),
                                                             draw::Rgb(128, 0, 128), draw::Rgb(0, 200, 200),
                                                             draw::Rgb(0, 0, 128)};
  // Levels past the fifth start again at the first colour.
  void GetClassFill(int level, bool, Color& colour, int& fillType) const override {
    colour.SetRGB(kColours[static_cast<std::size_t>(level) % kColours.size()]);
    fillType = 1;
  }
};

TEST_F(ImageExportTest, AnEightBitBitmapsColourTableHoldsThePieWedgesColours) {
  auto diagram = testing::HandBuiltDiagram(doc, "Axis");
  ObjectAttributes outline;
  outline.mask = kAllAttributes & ~kAttrSize;
  outline.drawColor.SetRGB(draw::Rgb(255, 0, 0));
  std::vector<float> values{1, 1, 1, 1, 1};
  auto pie = std::make_unique<CGrPieSymbol>(diagram.get(), Position(0.5f, 0.5f), outline, 5,
                                            std::vector<int>{0, 1, 2, 3, 4}, values, false, WedgeFills());
  // The slices are copied out now because the pie is moved into the diagram below, which leaves
  // this pointer empty.
  const std::vector<PieSlice> wedges = pie->Slices();
  ASSERT_EQ(wedges.size(), 5u);
  diagram->Root()->Add(std::move(pie));
  doc.AppendDiagram(std::move(diagram));
  const std::string path = (folder / "pie.bmp").string();
  // The picture's own pixels play no part here: the table is built from the document's palette, so
  // the wedge colours must come from the pie in the diagram.
  ASSERT_TRUE(WriteBmp(path, Marked(), 100, BitmapColourTable(GraphPalette(doc))).Written());
  std::ifstream in(path, std::ios::binary);
  const std::string bmp((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(bmp.size(), 1078u);
  std::vector<draw::ColorRef> table;
  // 1078 - 54 = 1024 bytes, 256 entries of four.
  for (std::size_t at = 54; at < 1078; at += 4)  // blue, green, red, reserved
    table.push_back(draw::Rgb(static_cast<unsigned char>(bmp[at + 2]), static_cast<unsigned char>(bmp[at + 1]),
                              static_cast<unsigned char>(bmp[at])));
  // The colours as drawn: stored as CMYK percentages, they come back near the ones given.
  for (const PieSlice& wedge : wedges)
    EXPECT_NE(std::find(table.begin(), table.end(), wedge.fillColor.GetRGB()), table.end())
        << std::hex << wedge.fillColor.GetRGB();
}

// The drawn objects at the scale their figure has on the page; a wide or a tall frame keeps none
// of the page beside it, only the margin on all four sides.
TEST_F(ImageExportTest, ThePictureIsTheFrameAndAMarginOnEverySide) {
  struct Case {
    float width, height;
  };
  for (const Case c : {Case{1, 1}, Case{3, 1}, Case{1, 3}}) {
    GraphDoc graph{graph::StubShell()};
    graph.page.pageWidth = 2100;
    graph.page.pageHeight = 2970;
    auto diagram = testing::HandBuiltDiagram(graph, "Axis");
    CDiagram& d = *diagram;
    auto root = std::make_unique<CDiagrComposite>("GradPlot Diagram", 0);
    root->Add(std::make_unique<CGrLine>(&d, Position(0.5f, 0.5f), Position(0.5f + c.width, 0.5f + c.height),
                                        ObjectAttributes()));
    d.SetRoot(std::move(root));
    graph.AppendDiagram(std::move(diagram));
    const std::optional<ExportGeometry> g = SetupBmpRectangles(graph);
    ASSERT_TRUE(g);
    const WorldRect figure = graph.GetFirstDiagram()->FigureRect();
    const double fit = std::min(2100 / (figure.right - figure.left), 2970 / (figure.top - figure.bottom));
    // The tolerance of 8 is 0.8 mm, far less than the page left over beside a wide or tall line
    // would add.
    EXPECT_NEAR(g->width, c.width * fit + 2 * kPictureMargin, 8) << c.width << " x " << c.height;
    EXPECT_NEAR(g->height, c.height * fit + 2 * kPictureMargin, 8) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace graph
