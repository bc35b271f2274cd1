/*
 * Draws through a RecordingContext and checks what comes out of it: converted points, text sizes,
 * and the recorded commands with the pen, brush and colours they carry. GoogleTest builds a new
 * fixture for each test, so a mapping mode or pen selected in one does not reach the next. The
 * face name test needs no context and stands outside the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "draw/RecordingContext.h"

namespace draw {
namespace {

class DeviceContextTest : public ::testing::Test {
 protected:
  // Stands before dc because members are built in the order they are declared, and dc is built
  // from it.
  FixedTextMeasurer measurer;
  RecordingContext dc{DeviceProfile{}, measurer};
};

TEST_F(DeviceContextTest, MetricMappingPutsTenthsOfMillimetresUpwards) {
  dc.SetMapMode(kMapLoMetric);
  // 254 tenths of a millimetre are one inch, 96 pixels here; y changes sign because it grows
  // upwards in this mode and downwards on the device.
  EXPECT_EQ(dc.LPtoDP(Point{254, 254}), (Point{96, -96}));
  EXPECT_EQ(dc.DPtoLP(Point{96, -96}), (Point{254, 254}));
  dc.SetMapMode(kMapAnisotropic);
  dc.GetMapping().SetWindowExt({100, 100});
  dc.GetMapping().SetViewportExt({200, -50});
  dc.GetMapping().SetViewportOrg({10, 60});
  // x is 50 * 200 / 100 + 10 = 110, and y is 100 * -50 / 100 + 60 = 10.
  EXPECT_EQ(dc.LPtoDP(Point{50, 100}), (Point{110, 10}));
  EXPECT_FALSE(dc.GetMapping().SetWindowExt({0, 1}));
}

TEST_F(DeviceContextTest, IsotropicMappingScalesBothAxesAlike) {
  dc.SetMapMode(kMapIsotropic);
  dc.GetMapping().SetWindowExt({100, 100});
  dc.GetMapping().SetViewportExt({400, -200});
  // The scales asked for are 4 across and 2 down; the smaller serves both axes, and y keeps its
  // minus sign.
  EXPECT_EQ(dc.GetMapping().ViewportExt(), (Size{200, -200}));
}

TEST_F(DeviceContextTest, PrimitivesCarryTheSelectedObjects) {
  const Pen red{kPenDash, 0, Rgb(255, 0, 0), false};
  dc.SelectPen(red);
  dc.MoveTo({0, 0});
  dc.LineTo({10, 0});
  EXPECT_EQ(dc.CurrentPosition(), (Point{10, 0}));
  PatternBits bits{};
  bits.fill(0x00FF);
  dc.SelectBrush(Brush::Pattern(bits));
  dc.SetTextColor(Rgb(0, 0, 255));
  dc.Rectangle({0, 0, 5, 5});
  dc.SetPixel({1, 2}, Rgb(0, 255, 0));
  // Colours are written blue first, so Rgb(255, 0, 0) reads #0000FF.
  EXPECT_EQ(dc.Describe(),
            "polyline 0,0 10,0 pen(1 0 #0000FF)\n"
            "rectangle 0,0 5,5 pen(1 0 #0000FF) brush(pattern 00ff on #FF0000/#FFFFFF)\n"
            "pixel 1,2 #00FF00\n");
}

TEST_F(DeviceContextTest, PathsCollectFiguresUntilStroked) {
  dc.BeginPath();
  dc.MoveTo({0, 0});
  dc.LineTo({4, 0});
  dc.LineTo({4, 4});
  dc.CloseFigure();
  dc.MoveTo({10, 10});
  dc.LineTo({12, 10});
  dc.EndPath();
  // Nothing is recorded while the path is built; both figures then come out in one command.
  EXPECT_TRUE(dc.Commands().empty());
  dc.StrokeAndFillPath();
  ASSERT_EQ(dc.Commands().size(), 1u);
  EXPECT_EQ(dc.Commands()[0].Describe(),
            "strokefillpath [0,0 4,0 4,4 closed] [10,10 12,10] pen(0 0 #000000) "
            "brush(solid #FFFFFF)");
  dc.StrokePath();  // an emptied path draws nothing
  EXPECT_EQ(dc.Commands().size(), 1u);
}

TEST_F(DeviceContextTest, ArcsRunCounterClockwiseOnScreen) {
  dc.BeginPath();
  dc.MoveTo({0, 0});
  dc.ArcTo({-10, -10, 10, 10}, {10, 0}, {0, -10});  // from east to north
  dc.EndPath();
  dc.StrokePath();
  const auto& points = dc.Commands()[0].points;
  // The point before it is the current position, which ArcTo joins to the start of the arc.
  EXPECT_EQ(points[1], (Point{10, 0}));
  EXPECT_EQ(points.back(), (Point{0, -10}));
}

TEST_F(DeviceContextTest, TextIsMeasuredByTheSelectedFont) {
  LogFont font;
  font.height = -20;
  dc.SelectFont(font);
  // Four letters of 15, three quarters of the height of 20.
  EXPECT_EQ(dc.GetTextExtent("abcd"), (Size{60, 20}));
  TextMetrics m;
  ASSERT_TRUE(dc.GetTextMetrics(m));
  EXPECT_EQ(m.ascent, 16);
  EXPECT_EQ(m.descent, 4);
}

// A face name takes at most 31 bytes, cut between whole letters (a letter of two or three bytes
// that straddles the end is left out), and its NUL.
TEST(LogFontTest, FaceNamesAlwaysEndWithANul) {
  // 30 + 2 and 29 + 3 bytes make 32, one too many, so the last letter goes; 28 + 3 make 31 and
  // just fit.
  const struct {
    std::string face, kept;
  } cases[] = {
      {std::string(40, 'x'), std::string(31, 'x')},
      {std::string(30, 'x') + "\xc3\xa9", std::string(30, 'x')},
      {std::string(29, 'x') + "\xe8\x8d\x89", std::string(29, 'x')},
      {std::string(28, 'x') + "\xe8\x8d\x89", std::string(28, 'x') + "\xe8\x8d\x89"},
  };
  for (const auto& c : cases) {
    LogFont font;
    font.SetFace(c.face);
    EXPECT_EQ(font.Face(), c.kept);
    EXPECT_EQ(font.faceName[31], '\0');
  }
}

TEST_F(DeviceContextTest, ReplayDrawsTheSameList) {
  dc.SelectPen({kPenSolid, 3, Rgb(1, 2, 3), true});
  dc.Polygon({{0, 0}, {5, 0}, {5, 5}});
  dc.TextOut({3, 4}, "abc");
  RecordingContext copy{DeviceProfile{}, measurer};
  Replay(dc.Commands(), copy);
  // The copy never had the pen selected directly, so equality needs Replay to pass it on.
  EXPECT_EQ(copy.Commands(), dc.Commands());
}

}  // namespace
}  // namespace draw
