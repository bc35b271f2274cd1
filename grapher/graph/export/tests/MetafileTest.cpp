#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <filesystem>
#include <fstream>

#include <png.h>

#include "draw/RecordingContext.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/export/MetafileObjects.h"
#include "graph/export/MetafileType.h"
#include "graph/export/Metafiles.h"
#include "graph/export/tests/ExampleDiagrams.h"
#include "graph/export/tests/ReadLittleEndian.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "project/testing/TempFiles.h"

namespace graph {
namespace {

using draw::Point;

std::int16_t S16(const std::string& b, std::size_t at) { return static_cast<std::int16_t>(U16(b, at)); }

const draw::FixedTextMeasurer measurer;

// A small drawing: a line, a filled triangle, a text and a closed path of two figures.
std::vector<draw::DrawCommand> Sample() {
  draw::RecordingContext dc(draw::DeviceProfile{}, measurer);
  dc.SelectPen({draw::kPenSolid, 3, draw::Rgb(255, 0, 0), false});
  dc.Polyline({{0, 0}, {254, 0}, {254, 508}});
  dc.SelectBrush(draw::Brush::Solid(draw::Rgb(0, 0, 255)));
  dc.Polygon({{10, 10}, {50, 10}, {30, 40}});
  dc.TextOut({100, 100}, "Abc");
  dc.BeginPath();
  dc.Polyline({{0, 0}, {10, 0}, {10, 10}});
  dc.CloseFigure();
  dc.Polyline({{20, 20}, {30, 20}});
  dc.EndPath();
  dc.StrokeAndFillPath();
  return dc.Commands();
}

const ExportGeometry kGeometry{{0, 0, 1000, 800}, 1025, 825};

TEST(EnhancedMetafile, RecordsChainToTheEndAndTheHeaderCountsThem) {
  const std::string emf = EnhancedMetafile(Sample(), kGeometry, measurer);
  ASSERT_GE(emf.size(), 164u);
  EXPECT_EQ(U32(emf, 0), 1u);
  EXPECT_EQ(U32(emf, 40), 0x464D4520u);
  EXPECT_EQ(U32(emf, 48), emf.size());
  EXPECT_EQ(U32(emf, 32), 10u * 1025);  // frame right in 0.01 mm: the picture, margin included
  EXPECT_EQ(U32(emf, 36), 10u * 825);
  std::vector<std::uint32_t> types;
  for (std::size_t at = 0; at < emf.size();) {
    const std::uint32_t size = U32(emf, at + 4);
    ASSERT_TRUE(size >= 8 && size % 4 == 0 && at + size <= emf.size()) << "record at " << at;
    types.push_back(U32(emf, at));
    at += size;
  }
  EXPECT_EQ(types.size(), U32(emf, 52));
  EXPECT_EQ(types.back(), 14u);
  for (std::uint32_t kind : {4u, 3u, 84u, 82u, 8u, 38u, 39u}) EXPECT_NE(std::count(types.begin(), types.end(), kind), 0) << kind;
  // The description names the program and the picture.
  const std::size_t description = U32(emf, 64);
  EXPECT_EQ(U32(emf, 60), 28u);
  EXPECT_EQ(emf[description], 'G');
  EXPECT_EQ(emf[description + 42], 'G');  // "Graph" after "GradPlot for Windows" and a NUL
}

TEST(PlaceableMetafile, HeaderChecksumUnitsAndRecords) {
  const std::string wmf = PlaceableMetafile(Sample(), kGeometry);
  ASSERT_GE(wmf.size(), 40u);
  EXPECT_EQ(U32(wmf, 0), 0x9AC6CDD7u);
  EXPECT_EQ(U16(wmf, 14), 1000);
  EXPECT_EQ(U16(wmf, 10), 10 * 1025 * 1000 / 2540);
  EXPECT_EQ(U16(wmf, 12), 10 * 825 * 1000 / 2540);
  std::uint16_t checksum = 0;
  for (std::size_t i = 0; i < 20; i += 2) checksum ^= U16(wmf, i);
  EXPECT_EQ(U16(wmf, 20), checksum);

  const std::string bits = wmf.substr(22);
  EXPECT_EQ(U16(bits, 2), 9);
  EXPECT_EQ(U32(bits, 6) * 2, bits.size());
  std::size_t at = 18;
  bool polylineSeen = false;
  std::uint16_t last = 0xFFFF;
  while (at < bits.size()) {
    const std::uint32_t words = U32(bits, at);
    ASSERT_GE(words, 3u);
    ASSERT_LE(at + words * 2, bits.size());
    last = U16(bits, at + 4);
    if (last == 0x0325 && !polylineSeen) {
      polylineSeen = true;
      // 254 tenths of a millimetre are a thousand thousandths of an inch.
      EXPECT_EQ(U16(bits, at + 6), 3);
      EXPECT_EQ(S16(bits, at + 12), 1000);
      EXPECT_EQ(S16(bits, at + 18), 2000);
    }
    at += words * 2;
  }
  EXPECT_EQ(at, bits.size());
  EXPECT_TRUE(polylineSeen);
  EXPECT_EQ(last, 0);
  EXPECT_LE(U32(bits, 12), 28u);  // the largest record: the font
}

// An independent reader (libwmf's converter, from the install script) turns the file into
// shapes at the places drawn.
TEST(PlaceableMetafile, AnIndependentReaderDrawsIt) {
  if (std::system("command -v wmf2svg > /dev/null 2>&1") != 0) GTEST_SKIP() << "wmf2svg is not installed";
  const std::filesystem::path folder = testfiles::FreshFolder();
  std::ofstream(folder / "s.wmf", std::ios::binary) << PlaceableMetafile(Sample(), kGeometry);
  const std::string command = "wmf2svg -o '" + (folder / "s.svg").string() + "' '" + (folder / "s.wmf").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(folder / "s.svg");
  const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(svg.find("<polyline"), std::string::npos);
  EXPECT_NE(svg.find("<polygon"), std::string::npos);
  EXPECT_NE(svg.find(">Abc</text>"), std::string::npos);
}

// A red square hatched with crossing lines (the fill types' pattern 7).
std::vector<draw::DrawCommand> HatchedSquare() {
  draw::RecordingContext dc(draw::DeviceProfile{}, measurer);
  dc.SetTextColor(draw::Rgb(255, 0, 0));
  draw::Brush hatch = draw::Brush::Pattern(DrawingToolCache::Pattern(7));
  hatch.color = draw::Rgb(255, 0, 0);
  dc.SelectBrush(hatch);
  dc.SelectPen({draw::kPenNull, 0, 0, false});
  dc.Rectangle({0, 0, 1000, 800});
  return dc.Commands();
}

TEST(Metafiles, HatchedFillsAreWrittenAsHatchedBrushes) {
  // Enhanced: the brush record after the header holds style, colour and hatch.
  const std::string emf = EnhancedMetafile(HatchedSquare(), kGeometry, measurer);
  std::size_t at = U32(emf, 4);
  while (at < emf.size() && U32(emf, at) != 39) at += U32(emf, at + 4);
  ASSERT_LT(at, emf.size());
  EXPECT_EQ(U32(emf, at + 12), 2u);  // hatched
  EXPECT_EQ(U32(emf, at + 16), 0x0000FFu);
  EXPECT_EQ(U32(emf, at + 20), 4u);  // a cross
  // Placeable: the same in 16-bit style and hatch.
  const std::string wmf = PlaceableMetafile(HatchedSquare(), kGeometry);
  at = 22 + 18;
  while (at < wmf.size() && U16(wmf, at + 4) != 0x02FC) at += 2 * U32(wmf, at);
  ASSERT_LT(at, wmf.size());
  EXPECT_EQ(U16(wmf, at + 6), 2u);
  EXPECT_EQ(U32(wmf, at + 8), 0x0000FFu);
  EXPECT_EQ(U16(wmf, at + 12), 4u);

  // Each fill type's pattern has the nearest hatch: lines across, rising or falling
  // diagonals, crosses.
  const std::uint32_t expected[] = {0, 3, 3, 2, 2, 4, 5, 5, 4, 4, 4};
  for (int n = 2; n < DrawingToolCache::kPatternCount; ++n)
    EXPECT_EQ(HatchOf(draw::Brush::Pattern(DrawingToolCache::Pattern(n))), expected[n - 2]) << "fill type " << n;
}

// The office suite's reader (from the install script) draws the hatched square of both
// formats (it shows hatches in their colour).
TEST(Metafiles, AnOfficeReaderDrawsTheHatchedFill) {
  if (std::system("command -v soffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const std::filesystem::path folder = testfiles::FreshFolder();
  std::ofstream(folder / "enhanced.emf", std::ios::binary) << EnhancedMetafile(HatchedSquare(), kGeometry, measurer);
  std::ofstream(folder / "placeable.wmf", std::ios::binary) << PlaceableMetafile(HatchedSquare(), kGeometry);
  const std::string command = "cd '" + folder.string() + "' && soffice -env:UserInstallation=file://" +
                              (folder / "profile").string() +
                              " --headless --convert-to png enhanced.emf placeable.wmf > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* name : {"enhanced.png", "placeable.png"}) {
    SCOPED_TRACE(name);
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    std::ifstream in(folder / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(png_image_begin_read_from_memory(&read, bytes.data(), bytes.size()));
    read.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(read));
    ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
    int red = 0;
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3)
      if (pixels[i] > 200 && pixels[i + 1] < 60 && pixels[i + 2] < 60) ++red;
    EXPECT_GT(red, 10000);
  }
}

TEST(PlaceableMetafile, CoordinatesBeyond16BitsAreRefused) {
  draw::RecordingContext dc(draw::DeviceProfile{}, measurer);
  dc.Polyline({{0, 0}, {100000, 0}});
  EXPECT_TRUE(PlaceableMetafile(dc.Commands(), kGeometry).empty());
}

TEST(Metafiles, ExportsOfAGraphAreLoggedOnceSaved) {
  StubShell().log.clear();
  const std::filesystem::path folder = testfiles::FreshFolder();
  GraphDoc doc{graph::StubShell()};
  doc.page.pageWidth = 2100;
  doc.page.pageHeight = 2970;
  EXPECT_EQ(ExportMetafile(doc, "G", (folder / "g.emf").string(), true, measurer).Messages(),
            std::vector<std::string>{kEmptyGraphMessage});
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  ASSERT_TRUE(ExportMetafile(doc, "G", (folder / "g.emf").string(), true, measurer).Written());
  ASSERT_TRUE(ExportMetafile(doc, "G", (folder / "g.wmf").string(), false, measurer).Written());
  const std::string missing = (folder / "no" / "g.wmf").string();
  EXPECT_EQ(ExportMetafile(doc, "G", missing, false, measurer).failure,
            std::string(kPlaceableFailureMessage) + "\r\nCannot save " + missing +
                ": cannot create a temporary file beside it: No such file or directory");
  ASSERT_EQ(StubShell().log.size(), 2u);
  EXPECT_TRUE(StubShell().log[0].text.starts_with("Exporting in Windows Enhanced Metafile Format a GradPlot graph\r\n"));
  EXPECT_TRUE(StubShell().log[1].text.starts_with("Exporting in Windows Placeable Metafile Format a GradPlot graph\r\n"));
  std::ifstream in(folder / "g.wmf", std::ios::binary);
  char key[4] = {};
  in.read(key, 4);
  EXPECT_EQ(std::memcmp(key, "\xD7\xCD\xC6\x9A", 4), 0);
}

// A picture beyond the placeable metafile's 16-bit coordinates (a biplot on a page two metres
// wide) is refused with that reason, not as a file that cannot be written; the enhanced
// metafile holds it.
TEST(Metafiles, APictureBeyondSixteenBitsIsRefusedWithTheReason) {
  StubShell().log.clear();
  const std::filesystem::path folder = testfiles::FreshFolder();
  GraphDoc doc{graph::StubShell()};
  doc.page.pageWidth = 20000;
  doc.page.pageHeight = 20000;
  doc.AppendDiagram(testing::BiplotDiagram(doc));
  EXPECT_EQ(ExportMetafile(doc, "G", (folder / "g.wmf").string(), false, measurer).failure,
            std::string(kPlaceableFailureMessage) + "\r\n" + kBeyond16BitsReason);
  EXPECT_FALSE(std::filesystem::exists(folder / "g.wmf"));
  EXPECT_TRUE(ExportMetafile(doc, "G", (folder / "g.emf").string(), true, measurer).Written());
  EXPECT_EQ(StubShell().log.size(), 1u);
}

}  // namespace
}  // namespace graph

namespace graph {
namespace {

TEST(MetafileType, TheExtensionNamesTheTypeAndTheTypeTheExtension) {
  EXPECT_EQ(EnhancedByExtension("/a/g.emf"), true);
  EXPECT_EQ(EnhancedByExtension("/a/g.WMF"), false);
  EXPECT_EQ(EnhancedByExtension("/a.emf/g"), std::nullopt);
  EXPECT_EQ(EnhancedByExtension("/a/g.png"), std::nullopt);
  EXPECT_EQ(WithMetafileExtension("/a/Graph1.wmf", true), "/a/Graph1.emf");
  EXPECT_EQ(WithMetafileExtension("/a/Graph1.EMF", false), "/a/Graph1.wmf");
  EXPECT_EQ(WithMetafileExtension("/a/Graph1", true), "/a/Graph1.emf");
}

}  // namespace
}  // namespace graph
