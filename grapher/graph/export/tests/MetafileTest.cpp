#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <png.h>

#include "draw/RecordingContext.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/export/MetafileObjects.h"
#include "graph/export/MetafileType.h"
#include "graph/export/Metafiles.h"
#include "graph/export/tests/ExampleDiagrams.h"
#include "graph/export/tests/ReadLittleEndian.h"
#include "graph/objects/GrPlanar.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "project/testing/TempFiles.h"
#include "testing/ShellQuoted.h"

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

const ExportGeometry kGeometry{{0, 0, 1000, 800}, 1025, 825, std::nullopt};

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
  const std::string command = "wmf2svg -o " + testfolder::shellQuoted((folder / "s.svg").string()) + " " +
                              testfolder::shellQuoted((folder / "s.wmf").string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(folder / "s.svg");
  const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(svg.find("<polyline"), std::string::npos);
  EXPECT_NE(svg.find("<polygon"), std::string::npos);
  EXPECT_NE(svg.find(">Abc</text>"), std::string::npos);
}

// A shape filled with fill type n's pattern: red ink on blue paper.
std::vector<draw::DrawCommand> PatternedShape(int n, const std::vector<Point>& corners) {
  draw::RecordingContext dc(draw::DeviceProfile{}, measurer);
  dc.SetTextColor(draw::Rgb(255, 0, 0));
  dc.SetBkColor(draw::Rgb(0, 0, 255));
  dc.SelectBrush(draw::Brush::Pattern(DrawingToolCache::Pattern(n)));
  dc.SelectPen({draw::kPenNull, 0, 0, false});
  dc.Polygon(corners);
  return dc.Commands();
}

// A red square hatched with crossing lines (the fill types' pattern 7).
std::vector<draw::DrawCommand> HatchedSquare() { return PatternedShape(7, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}}); }

using Figure = std::vector<std::pair<double, double>>;

// Whether the figures, filled alternately, cover the point.
bool Covers(const std::vector<Figure>& figures, double x, double y) {
  bool inside = false;
  for (const Figure& f : figures)
    for (std::size_t i = 0, j = f.size() - 1; i < f.size(); j = i++)
      if ((f[i].second > y) != (f[j].second > y) &&
          x < f[j].first + (f[i].first - f[j].first) * (y - f[j].second) / (f[i].second - f[j].second))
        inside = !inside;
  return inside;
}

// A poly-polygon's figures: their point counts, then all their points, each read as its format
// stores it.
template <class CountOf, class PointAt>
void AddFigures(std::vector<Figure>& ink, std::size_t figures, CountOf countOf, PointAt pointAt) {
  std::size_t point = 0;
  for (std::size_t f = 0; f < figures; ++f) {
    Figure& figure = ink.emplace_back();
    for (std::size_t i = 0; i < countOf(f); ++i) figure.push_back(pointAt(point++));
  }
}

// The figures a metafile fills with a brush of that colour, in tenths of a millimetre: the
// enhanced metafile's polygons and poly-polygons under the brush selected by its handle.
std::vector<Figure> EnhancedInk(const std::string& emf, std::uint32_t colour) {
  std::map<std::uint32_t, std::uint32_t> brushes;
  bool selected = false;
  std::vector<Figure> ink;
  for (std::size_t at = 0; at < emf.size(); at += U32(emf, at + 4)) {
    const std::uint32_t type = U32(emf, at);
    if (type == 39) brushes[U32(emf, at + 8)] = U32(emf, at + 16);
    if (type == 37 && brushes.contains(U32(emf, at + 8))) selected = brushes[U32(emf, at + 8)] == colour;
    if ((type != 3 && type != 8) || !selected) continue;
    // A polygon is one figure: its count stands where a poly-polygon's figure count stands.
    const std::size_t counts = type == 3 ? at + 24 : at + 32;
    const std::size_t figures = type == 3 ? 1 : U32(emf, at + 24), points = counts + 4 * figures;
    AddFigures(ink, figures, [&](std::size_t f) { return U32(emf, counts + 4 * f); },
               [&](std::size_t i) {
                 return std::pair<double, double>(static_cast<std::int32_t>(U32(emf, points + 8 * i)),
                                                  static_cast<std::int32_t>(U32(emf, points + 8 * i + 4)));
               });
  }
  return ink;
}

// The same of a placeable metafile, whose objects take the lowest free slot.
std::vector<Figure> PlaceableInk(const std::string& wmf, std::uint32_t colour) {
  std::vector<std::optional<std::uint32_t>> slots;  // a brush's colour; none for another object
  std::vector<bool> used;
  bool selected = false;
  std::vector<Figure> ink;
  for (std::size_t at = 22 + 18; at < wmf.size(); at += 2 * U32(wmf, at)) {
    const std::uint16_t function = U16(wmf, at + 4);
    if (function == 0x02FA || function == 0x02FB || function == 0x02FC) {
      std::size_t free = 0;
      while (free < used.size() && used[free]) ++free;
      if (free == used.size()) used.push_back(false), slots.emplace_back();
      used[free] = true;
      slots[free] = function == 0x02FC ? std::optional(U32(wmf, at + 8)) : std::nullopt;
    }
    if (function == 0x01F0) used[U16(wmf, at + 6)] = false;
    if (function == 0x012D && slots[U16(wmf, at + 6)]) selected = slots[U16(wmf, at + 6)] == colour;
    if (function != 0x0538 || !selected) continue;
    const std::size_t figures = U16(wmf, at + 6), points = at + 8 + 2 * figures;
    AddFigures(ink, figures, [&](std::size_t f) { return U16(wmf, at + 8 + 2 * f); },
               [&](std::size_t i) {
                 return std::pair<double, double>(S16(wmf, points + 4 * i) * 0.254, S16(wmf, points + 4 * i + 2) * 0.254);
               });
  }
  return ink;
}

constexpr double kPatternPixel = 254.0 / 96;  // a 96th of an inch in tenths of a millimetre

// Whether each pattern pixel's centre, rows from the picture's top, is covered by the figures
// filled alternately: each figure flips the pixels it covers.
std::vector<std::vector<bool>> InkedPixels(const std::vector<Figure>& figures, int rows, int columns) {
  std::vector<std::vector<bool>> inked(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(columns)));
  for (const Figure& f : figures) {
    double left = f[0].first, top = f[0].second, right = left, bottom = top;
    for (const auto& [x, y] : f)
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    for (int row = std::max(0, static_cast<int>(top / kPatternPixel) - 1); row < std::min(rows, static_cast<int>(bottom / kPatternPixel) + 1); ++row)
      for (int column = std::max(0, static_cast<int>(left / kPatternPixel) - 1); column < std::min(columns, static_cast<int>(right / kPatternPixel) + 1); ++column)
        if (Covers({f}, (column + 0.5) * kPatternPixel, (row + 0.5) * kPatternPixel))
          inked[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = !inked[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  return inked;
}

// Every fill style is written as the screen draws it at paper scale: each pattern pixel, a 96th
// of an inch laid out from the picture's corner, has ink exactly where the screen's pattern has,
// inside the shape (a triangle), and no pixel outside has any.
TEST(Metafiles, EveryFillStyleIsTheScreensPatternAtPaperScale) {
  const std::vector<Point> triangle{{100, 100}, {900, 100}, {100, 700}};
  const std::vector<Figure> shape{{{100, 100}, {900, 100}, {100, 700}}};
  constexpr int kRows = 300, kColumns = 380;
  for (int n = 0; n < DrawingToolCache::kPatternCount; ++n) {
    const std::vector<draw::DrawCommand> drawing = PatternedShape(n, triangle);
    const std::pair<const char*, std::vector<Figure>> formats[] = {
        {"enhanced", EnhancedInk(EnhancedMetafile(drawing, kGeometry, measurer), 0x0000FF)},
        {"placeable", PlaceableInk(PlaceableMetafile(drawing, kGeometry), 0x0000FF)}};
    for (const auto& [format, ink] : formats) {
      const std::vector<std::vector<bool>> written = InkedPixels(ink, kRows, kColumns);
      int wrong = 0, inked = 0;
      for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
          const double x = column * kPatternPixel, y = row * kPatternPixel;
          const int corners = Covers(shape, x, y) + Covers(shape, x + kPatternPixel, y) +
                              Covers(shape, x, y + kPatternPixel) + Covers(shape, x + kPatternPixel, y + kPatternPixel);
          const bool pixel = written[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
          inked += pixel;
          if (corners != 0 && corners != 4) continue;
          const bool screen = corners == 4 && !((DrawingToolCache::Pattern(n)[row % 16] >> (15 - column % 16)) & 1);
          wrong += pixel != screen;
        }
      EXPECT_EQ(wrong, 0) << format << " fill type " << n;
      EXPECT_EQ(inked == 0, n == 0) << format << " fill type " << n;
    }
  }
}

// A shape far beyond its page gets the pattern's paper all over and its ink only on the page,
// as on paper, so that it exports at once.
TEST(Metafiles, PatternInkKeepsToThePage) {
  const ExportGeometry far{{0, 0, 1000000, 1000000}, 1000000, 1000000, draw::Rect{-100, -100, 2000, 2900}};
  const auto started = std::chrono::steady_clock::now();
  const std::string emf =
      EnhancedMetafile(PatternedShape(12, {{0, 0}, {1000000, 0}, {1000000, 1000000}, {0, 1000000}}), far, measurer);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), testing::kFarShapeExportSeconds);
  const std::vector<Figure> paper = EnhancedInk(emf, 0xFF0000);
  ASSERT_EQ(paper.size(), 1u);
  EXPECT_EQ(paper[0].back(), (std::pair<double, double>(0, 1000000)));
  double right = 0, bottom = 0;
  for (const Figure& f : EnhancedInk(emf, 0x0000FF))
    for (const auto& [x, y] : f) right = std::max(right, x), bottom = std::max(bottom, y);
  EXPECT_EQ(right, 2000);
  EXPECT_EQ(bottom, 2900);
}

// A graph's hatched bar on its page gets its pattern's ink, in the bar's colour, inside the bar.
TEST(Metafiles, AGraphsHatchedBarGetsItsInkOnThePage) {
  GraphDoc doc{graph::StubShell()};
  doc.page.pageWidth = 2100;
  doc.page.pageHeight = 2970;
  doc.AppendDiagram(testing::EmptyDiagram(doc, "Axis"));
  CDiagram& diagram = *doc.Diagrams().front();
  ObjectAttributes hatch = testing::ColouredAttributes(draw::Rgb(0, 0, 200));
  hatch.fillType = 3;  // close rising diagonals
  diagram.Root()->Add(std::make_unique<CGrBar>(&diagram, Position(0.1f, 0.1f), WorldSize(0.8f, 0.8f), hatch));
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  ASSERT_TRUE(geometry);
  const std::vector<draw::DrawCommand> picture = RecordPicture(doc, *geometry, measurer);
  const auto bar = std::ranges::find_if(picture, [](const draw::DrawCommand& c) { return c.brush.kind == draw::Brush::Kind::kPattern; });
  ASSERT_NE(bar, picture.end());
  const std::vector<Figure> ink = EnhancedInk(EnhancedMetafile(picture, *geometry, measurer), bar->textColor & 0xFFFFFF);
  EXPECT_GT(ink.size(), 100u);
  const auto [left, right] = std::minmax(bar->points[0].x, bar->points[1].x);
  const auto [top, bottom] = std::minmax(bar->points[0].y, bar->points[1].y);
  for (const Figure& f : ink)
    for (const auto& [x, y] : f) EXPECT_TRUE(x >= left && x <= right && y >= top && y <= bottom) << x << " " << y;
}

// A file's URL as the office suite takes it: every byte but letters, digits and "/-._~" escaped,
// as a test folder's path may hold blanks and non-ASCII letters.
std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  for (const char c : file.string()) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("/-._~").find(c) != std::string_view::npos;
    if (plain) {
      url += c;
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      url += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return url;
}

// The office suite's reader (from the install script) draws the hatched square of both
// formats: its red ink and blue paper, both.
TEST(Metafiles, AnOfficeReaderDrawsTheHatchedFill) {
  if (std::system("command -v soffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const std::filesystem::path folder = testfiles::FreshFolder();
  std::ofstream(folder / "enhanced.emf", std::ios::binary) << EnhancedMetafile(HatchedSquare(), kGeometry, measurer);
  std::ofstream(folder / "placeable.wmf", std::ios::binary) << PlaceableMetafile(HatchedSquare(), kGeometry);
  const std::string command = "cd " + testfolder::shellQuoted(folder.string()) + " && soffice " +
                              testfolder::shellQuoted("-env:UserInstallation=" + FileUrl(folder / "profile")) +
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
    int red = 0, blue = 0;
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
      if (pixels[i] > 200 && pixels[i + 1] < 60 && pixels[i + 2] < 60) ++red;
      if (pixels[i] < 60 && pixels[i + 1] < 60 && pixels[i + 2] > 200) ++blue;
    }
    EXPECT_GT(red, 10000);
    EXPECT_GT(blue, 10000);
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
