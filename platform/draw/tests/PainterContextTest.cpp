#include <gtest/gtest.h>

#include <QImage>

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
