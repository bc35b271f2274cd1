#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cmath>
#include <vector>

#include "draw/RecordingContext.h"
#include "draw/qt/PainterContext.h"

namespace draw {
namespace {

// Paints on a white 20x20 image through the QPainter back end.
class PainterContextTest : public ::testing::Test {
 protected:
  PainterContextTest() { image.fill(Qt::white); }
  template <typename Draw>
  void Paint(Draw draw) {
    QPainter painter(&image);
    PainterContext dc(painter, PainterContext::ProfileOf(image, false), measurer);
    draw(dc);
  }
  bool IsBlack(int x, int y) const { return image.pixel(x, y) == qRgb(0, 0, 0); }
  FixedTextMeasurer measurer;
  QImage image{20, 20, QImage::Format_RGB32};
};

TEST_F(PainterContextTest, RectanglesLeaveOutTheirRightAndBottomEdges) {
  Paint([](DeviceContext& dc) {
    dc.SelectBrush(Brush::Hollow());
    dc.Rectangle({2, 2, 10, 8});
  });
  EXPECT_TRUE(IsBlack(2, 2));
  EXPECT_TRUE(IsBlack(9, 7));
  EXPECT_FALSE(IsBlack(10, 7));
  EXPECT_FALSE(IsBlack(9, 8));
  EXPECT_FALSE(IsBlack(5, 5));
}

TEST_F(PainterContextTest, FillRectCoversExactlyItsPixels) {
  Paint([](DeviceContext& dc) { dc.FillRect({1, 1, 4, 3}, Brush::Solid(0)); });
  EXPECT_TRUE(IsBlack(1, 1));
  EXPECT_TRUE(IsBlack(3, 2));
  EXPECT_FALSE(IsBlack(4, 2));
  EXPECT_FALSE(IsBlack(3, 3));
}

TEST_F(PainterContextTest, CosmeticPensStayOnePixelUnderAScaledMapping) {
  Paint([](DeviceContext& dc) {
    dc.SetMapMode(kMapAnisotropic);
    dc.GetMapping().SetWindowExt({1, 1});
    dc.GetMapping().SetViewportExt({4, 4});
    dc.MoveTo({0, 2});
    dc.LineTo({4, 2});
  });
  EXPECT_TRUE(IsBlack(8, 8));
  EXPECT_FALSE(IsBlack(8, 9));
  EXPECT_FALSE(IsBlack(8, 7));
}

TEST_F(PainterContextTest, CurvesAreSmoothedWhilePixelsAndGridLinesStayWhole) {
  Paint([](DeviceContext& dc) {
    dc.SelectBrush(Brush::Hollow());
    dc.Ellipse({1, 1, 15, 15});
    dc.SetPixel({17, 17}, Rgb(0, 0, 0));
  });
  int partial = 0;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) partial += image.pixel(x, y) != qRgb(255, 255, 255) && !IsBlack(x, y);
  EXPECT_GT(partial, 8);  // the circle's edge shades into the paper
  EXPECT_TRUE(IsBlack(17, 17));
  EXPECT_EQ(image.pixel(18, 17), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(17, 18), qRgb(255, 255, 255));
  EXPECT_LT(qGray(image.pixel(8, 1)), 128);  // the circle's top row carries the line
}

TEST_F(PainterContextTest, ThinDotsStayCrispPixels) {
  Paint([](DeviceContext& dc) {
    dc.SelectPen({kPenDot, 0, 0, false});
    dc.Polyline({{0, 5}, {18, 5}});
  });
  int ink = 0;
  for (int x = 0; x < 18; ++x) {
    const QRgb p = image.pixel(x, 5);
    EXPECT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x;  // no half-covered pixel
    ink += IsBlack(x, 5);
    EXPECT_EQ(image.pixel(x, 4), qRgb(255, 255, 255)) << x;
    EXPECT_EQ(image.pixel(x, 6), qRgb(255, 255, 255)) << x;
  }
  EXPECT_GT(ink, 6);
  EXPECT_LT(ink, 14);
}

TEST_F(PainterContextTest, PatternsTakeTextAndBackgroundColours) {
  PatternBits stripes{};
  for (int i = 0; i < 16; i += 2) stripes[i] = 0xFFFF;  // white rows on even lines
  Paint([&](DeviceContext& dc) {
    dc.SetTextColor(Rgb(255, 0, 0));
    dc.SetBkColor(Rgb(0, 0, 255));
    dc.FillRect({0, 0, 16, 16}, Brush::Pattern(stripes));
  });
  EXPECT_EQ(image.pixel(3, 0), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(3, 1), qRgb(255, 0, 0));
}

// Rows of a 16-row tile: ink on two rows of every eight, as the horizontal hatch has it.
PatternBits HorizontalHatch() {
  PatternBits rows{};
  rows.fill(0xFFFF);
  for (int i : {3, 4, 11, 12}) rows[static_cast<std::size_t>(i)] = 0;
  return rows;
}

// The rows from the top at which ink starts again after paper, in a column of the image.
std::vector<int> InkStarts(const QImage& image, int x) {
  std::vector<int> starts;
  for (int y = 1; y < image.height(); ++y)
    if (qGray(image.pixel(x, y)) < 128 && qGray(image.pixel(x, y - 1)) >= 128) starts.push_back(y);
  return starts;
}

// A hatch and a dotted line keep their size on paper: a printer of 1200 dots to the inch draws
// them 13 times as many pixels apart as the 96-DPI screen (a whole number of pixels for each of
// the pattern's, so they stay crisp), within 5 % of the same distance in points.
TEST(PainterContextResolution, PatternsAndDotsKeepTheirSizeOnPaper) {
  FixedTextMeasurer measurer;
  std::vector<double> hatchPoints, dotPoints;
  for (const int dpi : {96, 1200}) {
    SCOPED_TRACE(dpi);
    QImage image(dpi, dpi, QImage::Format_RGB32);  // an inch square
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      PainterContext dc(painter, PainterContext::ProfileOf(image, false), measurer);
      dc.SetTextColor(0);
      dc.SetBkColor(Rgb(255, 255, 255));
      dc.FillRect({0, 0, dpi / 2, dpi}, Brush::Pattern(HorizontalHatch()));
      dc.SelectPen({kPenDot, 0, 0, false});
      dc.Polyline({{0, dpi / 2}, {dpi, dpi / 2}});
    }
    const std::vector<int> rows = InkStarts(image, dpi / 4);
    ASSERT_GE(rows.size(), 3u);
    hatchPoints.push_back((rows[2] - rows[1]) * 72.0 / dpi);
    const QImage turned = image.transformed(QTransform().rotate(90));  // the dotted row as a column
    const std::vector<int> dots = InkStarts(turned, turned.width() - 1 - dpi / 2);
    ASSERT_GE(dots.size(), 3u);
    dotPoints.push_back((dots[2] - dots[1]) * 72.0 / dpi);
  }
  EXPECT_DOUBLE_EQ(hatchPoints[0], 6);  // 8 pixels of the screen
  EXPECT_NEAR(hatchPoints[1], hatchPoints[0], 0.3);
  EXPECT_DOUBLE_EQ(dotPoints[0], 4.5);  // a dot and a gap of 3 pixels each
  EXPECT_NEAR(dotPoints[1], dotPoints[0], 0.25);
}

TEST_F(PainterContextTest, ARecordedListDrawsOnThePainter) {
  RecordingContext recorder{DeviceProfile{}, measurer};
  recorder.SelectBrush(Brush::Solid(0));
  recorder.Polygon({{2, 2}, {12, 2}, {12, 12}, {2, 12}});
  recorder.SelectPen({kPenSolid, 0, Rgb(255, 0, 0), false});
  recorder.Polyline({{0, 15}, {19, 15}});
  Paint([&](DeviceContext& dc) { Replay(recorder.Commands(), dc); });
  EXPECT_TRUE(IsBlack(7, 7));
  EXPECT_EQ(image.pixel(10, 15), qRgb(255, 0, 0));
  EXPECT_FALSE(IsBlack(15, 7));
}

}  // namespace
}  // namespace draw
