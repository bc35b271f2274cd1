#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <utility>

#include "draw/qt/PainterContext.h"
#include "draw/qt/QtTextMeasurer.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/IllustratorFile.h"
#include "graph/export/ImageExport.h"
#include "graph/export/Metafiles.h"
#include "graph/export/qt/ClipboardPicture.h"
#include "graph/export/qt/PictureExport.h"
#include "graph/export/qt/PictureRenderer.h"
#include "graph/export/tests/ExampleDiagrams.h"
#include "graph/export/tests/ReadLittleEndian.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrPlanar.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "testing/QtTestApp.h"
#include "testing/ShellQuoted.h"
#include "testing/TempFolder.h"

namespace graph {
namespace {

class PictureExport : public ::testing::Test {
 protected:
  void SetUp() override {
    platformtest::qtApp();
    folder = testfolder::make();
    doc.page.pageWidth = 2100;
    doc.page.pageHeight = 2970;
    StubShell().log.clear();
  }
  std::string PathOf(const char* name) const { return (folder / name).string(); }

  draw::QtTextMeasurer measurer;
  GraphDoc doc{graph::StubShell()};
  std::filesystem::path folder;
};

TEST_F(PictureExport, EachFormatIsWrittenThenLoggedAndReadsBackAtThatSize) {
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  const draw::Size pixels{240, 180};
  struct Case {
    PixelFileFormat format;
    const char* name;
    const char* logStart;
  };
  for (const Case& c : {Case{PixelFileFormat::kPng, "g.png", "Exporting in PNG Format a GradPlot graph\r\n"},
                        Case{PixelFileFormat::kBmp24, "g24.bmp", "Exporting in Windows Bitmap Format"},
                        Case{PixelFileFormat::kBmp8, "g8.bmp", "Exporting in Windows Bitmap Format"}}) {
    StubShell().log.clear();
    ASSERT_TRUE(ExportPixelPicture(doc, "G", PathOf(c.name), c.format, 100, pixels, measurer).Messages().empty())
        << c.name;
    const QImage back(QString::fromStdString(PathOf(c.name)));
    ASSERT_FALSE(back.isNull()) << c.name;
    EXPECT_EQ(back.size(), QSize(240, 180)) << c.name;
    EXPECT_EQ(back.pixelColor(0, 0), QColor(Qt::white)) << c.name;
    ASSERT_EQ(StubShell().log.size(), 1u);
    EXPECT_TRUE(StubShell().log[0].text.starts_with(c.logStart)) << c.name;
    EXPECT_NE(StubShell().log[0].text.find("Resolution: 100 DPI    Size: 240 pixels wide * 180 pixels tall"),
              std::string::npos);
  }
}

TEST_F(PictureExport, EightBitEdgesOfBlackTextStayGrey) {
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  const draw::Size pixels{480, 360};
  ASSERT_TRUE(ExportPixelPicture(doc, "G", PathOf("t.bmp"), PixelFileFormat::kBmp24, 100, pixels, measurer).Written());
  ASSERT_TRUE(ExportPixelPicture(doc, "G", PathOf("e.bmp"), PixelFileFormat::kBmp8, 100, pixels, measurer).Written());
  const QImage trueColour(QString::fromStdString(PathOf("t.bmp")));
  const QImage eightBit(QString::fromStdString(PathOf("e.bmp")));
  ASSERT_EQ(trueColour.size(), eightBit.size());
  // Every grey of the true-colour picture (antialiased black on white) is a near grey in 8 bits.
  int greys = 0;
  for (int y = 0; y < trueColour.height(); ++y)
    for (int x = 0; x < trueColour.width(); ++x) {
      const QColor t = trueColour.pixelColor(x, y);
      if (t.red() != t.green() || t.green() != t.blue() || t.red() == 0 || t.red() == 255) continue;
      ++greys;
      const QColor e = eightBit.pixelColor(x, y);
      ASSERT_TRUE(e.red() == e.green() && e.green() == e.blue() && std::abs(e.red() - t.red()) <= 8)
          << "at " << x << ", " << y << ": grey " << t.red() << " became " << e.red() << ", " << e.green() << ", "
          << e.blue();
    }
  EXPECT_GT(greys, 20);
}

// The blank rows above and below and the blank columns left and right of a picture.
struct BlankEdges {
  int top = 0, bottom = 0, left = 0, right = 0;
};

BlankEdges BlankEdgesOf(const QImage& image) {
  const auto blankRow = [&image](int y) {
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) return false;
    return true;
  };
  const auto blankColumn = [&image](int x) {
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(x, y) != QColor(Qt::white)) return false;
    return true;
  };
  BlankEdges e;
  while (e.top < image.height() && blankRow(e.top)) ++e.top;
  while (e.bottom < image.height() && blankRow(image.height() - 1 - e.bottom)) ++e.bottom;
  while (e.left < image.width() && blankColumn(e.left)) ++e.left;
  while (e.right < image.width() && blankColumn(image.width() - 1 - e.right)) ++e.right;
  return e;
}

// A wide diagram laid out at the page's bottom edge: every picture is the diagram and its
// 2.5 mm margin (about 10 pixels at 100 DPI), none of the page above it.
TEST_F(PictureExport, EveryPictureIsTheDrawnObjectsAndTheirMarginOnly) {
  doc.AppendDiagram(testing::BiplotDiagram(doc));
  CDiagram& diagram = *doc.Diagrams().front();
  ObjectAttributes line;
  diagram.Root()->Add(std::make_unique<CGrLine>(&diagram, Position(-1.5f, 0.4f), Position(2.5f, 0.4f), line));
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  ASSERT_TRUE(geometry);
  EXPECT_LT(geometry->height * 2, geometry->width);
  for (const auto& [format, name] : {std::pair{PixelFileFormat::kPng, "w.png"},
                                     std::pair{PixelFileFormat::kBmp24, "w24.bmp"},
                                     std::pair{PixelFileFormat::kBmp8, "w8.bmp"}}) {
    ASSERT_TRUE(ExportPixelPicture(doc, "G", PathOf(name), format, 100, PixelSize(*geometry, 100), measurer).Written());
    const BlankEdges e = BlankEdgesOf(QImage(QString::fromStdString(PathOf(name))));
    for (const int blank : {e.top, e.bottom, e.left, e.right}) {
      EXPECT_GE(blank, 6) << name;
      EXPECT_LE(blank, 14) << name;
    }
  }

  // The metafiles' frame is the drawn extent (their header's bounds, 0.1 mm; text as a whole
  // line box) and the margin.
  ASSERT_TRUE(ExportMetafile(doc, "G", PathOf("w.emf"), true, measurer).Written());
  std::ifstream in(PathOf("w.emf"), std::ios::binary);
  const std::string emf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(emf.size(), 40u);
  const auto at = [&emf](std::size_t offset) { return static_cast<std::int32_t>(U32(emf, offset)); };
  EXPECT_NEAR(at(8) * 10 - at(24), 10 * kPictureMargin, 200);    // left
  EXPECT_NEAR(at(12) * 10 - at(28), 10 * kPictureMargin, 200);   // top
  EXPECT_NEAR(at(32) - at(16) * 10, 10 * kPictureMargin, 200);   // right
  EXPECT_NEAR(at(36) - at(20) * 10, 10 * kPictureMargin, 200);   // bottom
  ASSERT_TRUE(ExportMetafile(doc, "G", PathOf("w.wmf"), false, measurer).Written());
  std::ifstream wmfIn(PathOf("w.wmf"), std::ios::binary);
  const std::string wmf((std::istreambuf_iterator<char>(wmfIn)), std::istreambuf_iterator<char>());
  ASSERT_GE(wmf.size(), 22u);
  EXPECT_EQ(U16(wmf, 10), at(32) * 1000 / 2540);
  EXPECT_EQ(U16(wmf, 12), at(36) * 1000 / 2540);
}

// The drawn extent Ghostscript finds in an Illustrator file: x0, y0, x1, y1 in points.
std::array<double, 4> GhostscriptBox(const std::filesystem::path& ai, const std::filesystem::path& report) {
  const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + testfolder::shellQuoted(AI_OPERATORS) +
                              " " + testfolder::shellQuoted(ai.string()) + " 2> " +
                              testfolder::shellQuoted(report.string());
  std::array<double, 4> box{};
  if (std::system(command.c_str()) != 0) return box;
  std::ifstream in(report);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("%%HiResBoundingBox:")) std::istringstream(line.substr(19)) >> box[0] >> box[1] >> box[2] >> box[3];
  return box;
}

// Ghostscript finds the Illustrator picture on its A4 page, as large as the drawn part of the
// PNG export at 72 DPI (a pixel a point), for a diagram with a line beyond the page's right
// edge (as a legend may lie), which the pictures take in. The line, not a text, ends the
// picture there: Ghostscript draws texts in faces of its own, whose widths differ from the
// installed fonts' by more than the length this test looks for.
TEST_F(PictureExport, TheIllustratorPictureIsAsLargeAsTheOthersAndOnItsPage) {
  if (std::system("command -v gs > /dev/null 2>&1") != 0) GTEST_SKIP() << "Ghostscript is not installed";
  doc.AppendDiagram(testing::BiplotDiagram(doc));
  CDiagram& diagram = *doc.Diagrams().front();
  diagram.Root()->Add(std::make_unique<CGrLine>(&diagram, Position(0.9f, 0.5f), Position(1.2f, 0.5f), ObjectAttributes()));
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  ASSERT_TRUE(geometry);
  ASSERT_TRUE(ExportPixelPicture(doc, "G", PathOf("b.png"), PixelFileFormat::kPng, 72, PixelSize(*geometry, 72),
                                 measurer).Written());
  ASSERT_TRUE(ExportIllustrator(doc, "G", PathOf("b.ai")).Written());
  const QImage png(QString::fromStdString(PathOf("b.png")));
  int x0 = png.width(), y0 = png.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x)
      if (png.pixelColor(x, y) != QColor(Qt::white)) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  ASSERT_GT(x1 - x0, 100);
  const std::array<double, 4> ai = GhostscriptBox(PathOf("b.ai"), PathOf("bbox.txt"));
  ASSERT_GT(ai[2] - ai[0], 100);
  // A4 is 595 by 842 points.
  EXPECT_GE(ai[0], 0);
  EXPECT_GE(ai[1], 0);
  EXPECT_LE(ai[2], 595);
  EXPECT_LE(ai[3], 842);
  // Within a pixel or two: a page unit of the wrong length shows as a picture 2 % too small.
  EXPECT_NEAR((ai[2] - ai[0]) / (x1 - x0 + 1), 1, 0.01);
  EXPECT_NEAR((ai[3] - ai[1]) / (y1 - y0 + 1), 1, 0.01);
  // Its bounding box is that extent and the 2.5 mm (7 point) margin, labels by their line box.
  std::ifstream file(PathOf("b.ai"));
  std::string line;
  while (std::getline(file, line) && !line.starts_with("%%BoundingBox:")) {
  }
  std::array<int, 4> box{};
  std::istringstream(line.substr(14)) >> box[0] >> box[1] >> box[2] >> box[3];
  EXPECT_NEAR(box[0], ai[0] - 7, 14);
  EXPECT_NEAR(box[1], ai[1] - 7, 14);
  EXPECT_NEAR(box[2], ai[2] + 7, 14);
  EXPECT_NEAR(box[3], ai[3] + 7, 14);
}

// Ghostscript draws a hatched bar of an Illustrator file as lines with white between them,
// as the PNG export shows it, not as a solid area.
TEST_F(PictureExport, TheIllustratorFileHatchesAHatchedBar) {
  if (std::system("command -v gs > /dev/null 2>&1") != 0) GTEST_SKIP() << "Ghostscript is not installed";
  doc.AppendDiagram(testing::EmptyDiagram(doc, "Axis"));
  CDiagram& diagram = *doc.Diagrams().front();
  ObjectAttributes hatch = testing::ColouredAttributes(draw::Rgb(0, 0, 200));
  hatch.fillType = 7;  // a cross
  diagram.Root()->Add(std::make_unique<CGrBar>(&diagram, Position(0.1f, 0.1f), WorldSize(0.8f, 0.8f), hatch));
  ASSERT_TRUE(ExportIllustrator(doc, "G", PathOf("h.ai")).Written());
  const std::string command =
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 -sPAPERSIZE=a4 -dFIXEDMEDIA " +
      testfolder::shellQuoted("-sOutputFile=" + PathOf("h.png")) + " " + testfolder::shellQuoted(AI_OPERATORS) + " " +
      testfolder::shellQuoted(PathOf("h.ai"));
  ASSERT_EQ(std::system(command.c_str()), 0);
  const QImage page(QString::fromStdString(PathOf("h.png")));
  ASSERT_FALSE(page.isNull());
  int x0 = page.width(), y0 = page.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.pixelColor(x, y) != QColor(Qt::white)) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  ASSERT_GT(x1 - x0, 100);
  // Inside the outline: both ink and paper.
  int ink = 0, all = 0;
  for (int y = y0 + 5; y < y1 - 5; ++y)
    for (int x = x0 + 5; x < x1 - 5; ++x, ++all) ink += page.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_GT(ink, all / 10);
  EXPECT_LT(ink, all * 8 / 10);
}

// A damaged file can hold a hatched shape far larger than any page, or one without a number for
// its place: every export and the page drawing finish at once, the Illustrator hatch keeps to
// its page, and the file's bounding box keeps to the numbers its fields hold.
TEST_F(PictureExport, ShapesBeyondAnyPageExportAtOnceInEveryFormat) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    Position at;
    float radius;
  };
  // 1e300 is beyond a float: the file holds infinity.
  for (const Case& c : {Case{"radius 1e12", {0.5f, 0.5f}, 1e12f}, Case{"radius 1e300", {0.5f, 0.5f}, kInfinity},
                        Case{"centre not a number", {kNaN, 0.5f}, 0.05f}, Case{"radius not a number", {0.5f, 0.5f}, kNaN},
                        Case{"centre at infinity", {-kInfinity, kInfinity}, 0.05f}}) {
    SCOPED_TRACE(c.name);
    GraphDoc far{graph::StubShell()};
    far.page = doc.page;
    far.AppendDiagram(testing::BiplotDiagram(far));
    CDiagram& diagram = *far.Diagrams().front();
    ObjectAttributes hatched = testing::ColouredAttributes(draw::Rgb(0, 0, 200));
    hatched.fillType = 7;  // a cross: lines both ways
    hatched.lineAttr.SetStyle(2, 0);  // dotted outlines
    for (const int type : {2, 3}) {  // a circle and a square
      hatched.symbolType = type;
      hatched.symbolSize = c.radius;
      diagram.Root()->Add(std::make_unique<CGrSymbol>(&diagram, c.at, hatched));
    }
    hatched.size = WorldSize(c.radius, c.radius);
    diagram.Root()->Add(std::make_unique<CGrBar>(&diagram, c.at, hatched.size, hatched));
    diagram.Root()->Add(std::make_unique<CGrLine>(&diagram, Position(c.at.x - c.radius, c.at.y),
                                                  Position(c.at.x + c.radius, c.at.y), hatched));

    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&started] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    ASSERT_TRUE(ExportIllustrator(far, "G", PathOf("far.ai")).Written());
    EXPECT_LT(seconds(), testing::kFarShapeExportSeconds);
    std::ifstream in(PathOf("far.ai"), std::ios::binary);
    const std::string ai((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A4 has room for some 200 hatch lines each way (4 points apart): a few thousand at most.
    EXPECT_LT(ai.size(), 2'000'000u);
    const std::size_t box = ai.find("%%BoundingBox:");
    ASSERT_NE(box, std::string::npos);
    const std::string boxLine = ai.substr(box, ai.find('\r', box) - box);
    EXPECT_EQ(boxLine.size(), std::string("%%BoundingBox:    0    0  700  550").size()) << boxLine;
    std::array<int, 4> corners{};
    std::istringstream(boxLine.substr(14)) >> corners[0] >> corners[1] >> corners[2] >> corners[3];
    for (const int corner : corners) {
      EXPECT_GE(corner, -999);
      EXPECT_LE(corner, 9999);
    }

    for (const bool enhanced : {true, false}) {
      const ExportResult metafile = ExportMetafile(far, "G", PathOf(enhanced ? "far.emf" : "far.wmf"), enhanced, measurer);
      EXPECT_TRUE(metafile.Written() || !metafile.failure.empty()) << enhanced;
    }
    for (const PixelFileFormat format : {PixelFileFormat::kPng, PixelFileFormat::kBmp24, PixelFileFormat::kBmp8}) {
      const ExportResult picture = ExportPixelPicture(far, "G", PathOf("far.img"), format, 300, {600, 800}, measurer);
      EXPECT_TRUE(picture.Written() || !picture.failure.empty());
    }
    // The page as the graph window and a 300 DPI printer draw it.
    for (const int dpi : {96, 300}) {
      QImage page(2100 * dpi / 254, 2970 * dpi / 254, QImage::Format_RGB32);
      page.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
      page.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
      page.fill(Qt::white);
      QPainter painter(&page);
      draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(page, false), measurer);
      dc.SetMapMode(draw::kMapIsotropic);
      dc.GetMapping().SetWindowExt({2100, 2970});
      dc.GetMapping().SetViewportExt({page.width(), page.height()});
      DrawingToolCache cache;
      far.Draw(dc, 0, 0, 2100, 2970, cache);
    }
    EXPECT_LT(seconds(), testing::kFarShapeExportSeconds);
  }
}

TEST_F(PictureExport, AnEmptyGraphOrAnUnallocatablePictureIsRefusedWithItsMessage) {
  EXPECT_EQ(ExportPixelPicture(doc, "G", PathOf("e.png"), PixelFileFormat::kPng, 100, {10, 10}, measurer).failure,
            kEmptyGraphMessage);
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  const draw::Size huge{2000000000, 2000000000};
  EXPECT_EQ(ExportPixelPicture(doc, "G", PathOf("h.png"), PixelFileFormat::kPng, 100, huge, measurer).failure,
            kPngMemoryMessage);
  EXPECT_EQ(ExportPixelPicture(doc, "G", PathOf("h.bmp"), PixelFileFormat::kBmp8, 100, huge, measurer).failure,
            std::string(kBmpFailureMessage) +
                "\r\nThere is not enough memory for a picture of 2000000000 by 2000000000 pixels.");
  EXPECT_TRUE(StubShell().log.empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "h.png"));
}

TEST_F(PictureExport, TheClipboardGetsThePictureAt120DpiAndTheEnhancedMetafile) {
  EXPECT_EQ(GraphClipboardData(doc, measurer), nullptr);
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  ASSERT_TRUE(geometry);
  const std::unique_ptr<QMimeData> data = GraphClipboardData(doc, measurer);
  ASSERT_TRUE(data);
  const QImage image = qvariant_cast<QImage>(data->imageData());
  EXPECT_EQ(image.width(), static_cast<int>(std::lround(geometry->width * 120 / 254.0)));
  EXPECT_EQ(image.height(), static_cast<int>(std::lround(geometry->height * 120 / 254.0)));
  const QByteArray emf = data->data(kEnhancedMetafileMimeType);
  ASSERT_GT(emf.size(), 88);
  EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));
}

}  // namespace
}  // namespace graph

namespace graph {
namespace {

// The picture played from its recording, as an export draws it beside the windows, has every
// pixel of the picture drawn into directly, for a graph of symbols, lines, labels and patterns.
TEST_F(PictureExport, APlayedRecordingDrawsThePictureDrawnDirectly) {
  doc.AppendDiagram(testing::BiplotDiagram(doc));
  CDiagram& diagram = *doc.Diagrams().front();
  diagram.Root()->Add(std::make_unique<CGrLabel>(&diagram, Position(0.3f, 0.5f), "Note", -1, ObjectAttributes(), 0, 24,
                                                  false));
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  ASSERT_TRUE(geometry);
  for (const draw::Size pixels : {draw::Size{240, 180}, draw::Size{1200, 900}}) {
    const std::optional<PixelImage> direct = RenderPicture(doc, *geometry, pixels, measurer);
    std::optional<PixelImage> played = AllocatePicture(pixels.cx, pixels.cy);
    ASSERT_TRUE(direct && played);
    const PictureRecording recording = RecordPicture(doc, *geometry, *played, measurer);
    EXPECT_GT(recording.steps.size(), 10u);
    std::vector<double> shares;
    PlayPicture(recording, *geometry, *played, draw::QtTextMeasurer(), [&shares](double done) { shares.push_back(done); });
    EXPECT_TRUE(direct->pixels == played->pixels) << pixels.cx;
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  }
}

// An export the user cancels writes nothing (an earlier file of the name stays), logs nothing
// and has nothing to say; one that cannot be written logs nothing either.
TEST_F(PictureExport, ACancelledOrFailedExportLeavesNoFileAndNoLogEntry) {
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  const std::string path = PathOf("g.png");
  std::ofstream(path) << "old";
  StubShell().cancelLongWork = true;
  const ExportResult cancelled = ExportPixelPicture(doc, "G", path, PixelFileFormat::kPng, 100, {240, 180}, measurer);
  StubShell().cancelLongWork = false;
  EXPECT_FALSE(cancelled.Written());
  EXPECT_TRUE(cancelled.Messages().empty());
  std::ifstream kept(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  const ExportResult failed =
      ExportPixelPicture(doc, "G", PathOf("no/g.png"), PixelFileFormat::kPng, 100, {240, 180}, measurer);
  EXPECT_FALSE(failed.Written());
  EXPECT_EQ(failed.Messages().size(), 1u);
  EXPECT_TRUE(StubShell().log.empty());
}

}  // namespace
}  // namespace graph
