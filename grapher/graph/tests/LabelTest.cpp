/*
 * Checks a text label's extent, its moves and turns, and its output both to a drawing context and
 * as Illustrator text, then the mapping of fonts to PostScript names. MakeLabel supplies labels
 * anchored at (0.5, 0.5), and a Scaling of 100 turns world units into output units. Tests that
 * draw or measure on a context use a fixed text measurer, so their expected numbers do not depend
 * on installed fonts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "draw/RecordingContext.h"
#include "graph/attributes/AiExtent.h"
#include "graph/geometry/Scaling.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/objects/FontInfo.h"
#include "graph/objects/GrLabel.h"

namespace graph {
namespace {

// The label belongs to no diagram, and -1 stands where a label of a symbol would carry that
// symbol's id.
CGrLabel MakeLabel(const std::string& text, unsigned h, unsigned v, bool vertical = false) {
  ObjectAttributes attr;
  attr.mask = kAllAttributes;
  return CGrLabel(nullptr, {0.5f, 0.5f}, text, -1, attr, h, v, vertical);
}

TEST(LabelTest, BoundingRectangleAndDescription) {
  const WorldRect r = MakeLabel("abcdefghij", draw::kAlignLeft, draw::kAlignTop).GetBoundingRect();
  EXPECT_FLOAT_EQ(r.left, 0.5f);
  // The default font size is 0.03. Ten characters at 0.75 of it make 0.225, and the height of 0.06
  // is twice the size. World y grows upwards, so a top anchor puts the text below 0.5.
  EXPECT_FLOAT_EQ(r.right, 0.725f);
  EXPECT_FLOAT_EQ(r.bottom, 0.44f);
  EXPECT_FLOAT_EQ(r.top, 0.5f);
  EXPECT_EQ(MakeLabel(std::string(31, 'y'), 0, 0).Describe(), "Label:\"" + std::string(30, 'y') + "...\"");
}

TEST(LabelTest, MovingFurtherThanTheFontSizeMarksIt) {
  CGrLabel label = MakeLabel("a", 0, 0);
  // The diagonal move is about 0.028 long, still under the font size of 0.03; the next one, of
  // 0.05, is over it.
  label.Move(0.02f, 0.02f);
  EXPECT_EQ(label.GetMovedFlag(), 0);
  label.Move(0.05f, 0);
  EXPECT_EQ(label.GetMovedFlag(), 1);
}

TEST(LabelTest, ToggleVerticalKeepsThePlace) {
  CGrLabel label = MakeLabel("a", draw::kAlignLeft, draw::kAlignBaseline);
  ASSERT_TRUE(label.ToggleVertical());
  EXPECT_TRUE(label.IsVertical());
  EXPECT_EQ(label.Alignment(), unsigned(draw::kAlignTop | draw::kAlignCenter));
  ASSERT_TRUE(label.ToggleVertical());
  EXPECT_FALSE(label.IsVertical());
  // The whole flag value is compared, so the second turn must restore both alignments and not just
  // the direction.
  EXPECT_EQ(label.Alignment(), unsigned(draw::kAlignLeft | draw::kAlignBaseline));
}

TEST(LabelTest, EnclosingRectangleFollowsTheAlignment) {
  draw::FixedTextMeasurer measurer;
  draw::RecordingContext dc{draw::DeviceProfile{}, measurer};
  draw::LogFont font;
  font.height = -20;
  dc.SelectFont(font);
  // Four characters at 0.75 of 20 are 60 wide, ending at the anchor. Device y grows downwards: 16
  // above the baseline and 4 below it make up the 20.
  EXPECT_EQ(MakeLabel("abcd", draw::kAlignRight, draw::kAlignBaseline).CalcEnclosingRectangle(dc, {100, 100}),
            (draw::Rect{40, 84, 100, 104}));
  // Turned text runs upwards from the anchor, so the 60 lies along y and the 20 along x.
  EXPECT_EQ(MakeLabel("abcd", draw::kAlignLeft, draw::kAlignTop, true).CalcEnclosingRectangle(dc, {100, 100}),
            (draw::Rect{100, 40, 120, 100}));
}

// The baseline an Illustrator file puts a label's text on, across the text (y, or x when turned).
float AiBaseline(const CGrLabel& label, const Scaling& scaling) {
  std::string out;
  AiExtent bounds(WorldRect(0, 0, 595, 842));
  // NAN fails both comparisons in the test below, so a label that is not written cannot pass as
  // one well placed.
  if (!label.WriteAI(out, scaling, bounds)) return NAN;
  const std::size_t end = out.find(" 0 Tp\n");
  // The search goes back from the marker to the start of its line. If there is no line break
  // before it, npos + 1 wraps to 0, the start of the text.
  const std::size_t start = out.rfind('\n', end) + 1;
  std::istringstream line(out.substr(start, end - start));
  float a, b, c, d, x, y;
  line >> a >> b >> c >> d >> x >> y;
  // A turned baseline is a vertical line, so its x tells where it lies across the text.
  return label.IsVertical() ? x : y;
}

// An Illustrator file sets a label's text on the baseline the screen gives it, so that a line
// cut for the label (under the screen's text box) passes clear of the letters there too: at the
// anchor, an ascent below a top anchor, a descent above a bottom one (turned: to the right for
// the top, to the left for the bottom).
TEST(LabelTest, TheIllustratorTextSitsOnTheScreensBaseline) {
  Scaling scaling;
  scaling.xscale = scaling.yscale = 100;
  struct Case {
    unsigned vertical;
    bool turned;
    float lowest, highest;  // the baseline's distance from the anchor upwards (turned: leftwards), in font sizes
  };
  // With a font size of 3 output units, a top anchor must have the baseline between 1.8 and 3
  // below it, and a bottom anchor between 0.3 and 1.2 above it.
  for (const Case& c : {Case{draw::kAlignBaseline, false, 0, 0}, Case{draw::kAlignTop, false, -1.0f, -0.6f},
                        Case{draw::kAlignBottom, false, 0.1f, 0.4f}, Case{draw::kAlignBaseline, true, 0, 0},
                        Case{draw::kAlignTop, true, -1.0f, -0.6f}, Case{draw::kAlignBottom, true, 0.1f, 0.4f}}) {
    SCOPED_TRACE(std::to_string(c.vertical) + (c.turned ? " turned" : ""));
    const CGrLabel label = MakeLabel("Alopgeni", draw::kAlignCenter, c.vertical, c.turned);
    const float size = scaling.ScaleX(label.attributes.fontSize);
    const Position anchor = label.position.Transform(scaling);
    // Upwards is towards larger y but leftwards is towards smaller x, hence the two opposite
    // subtractions.
    const float above = c.turned ? anchor.x - AiBaseline(label, scaling) : AiBaseline(label, scaling) - anchor.y;
    // The slack is needed because the baseline cases have 0 for both limits, which would demand
    // exact equality.
    EXPECT_GE(above, c.lowest * size - 1e-3f);
    EXPECT_LE(above, c.highest * size + 1e-3f);
  }
}

TEST(FontInfoTest, PostScriptNames) {
  struct Case {
    const char* face;
    int weight;
    int italic;
    const char* ps;
  };
  for (const Case& c : {Case{"Arial", 400, 0, "Helvetica"}, Case{"Arial", 700, 0, "Helvetica-Bold"},
                        Case{"Times New Roman", 400, 1, "Times-Italic"}, Case{"Courier New", 700, 0, "Courier-Bold"},
                        Case{"Symbol", 400, 0, "SymbolMT"}}) {
    draw::LogFont f;
    f.SetFace(c.face);
    f.weight = c.weight;
    f.italic = static_cast<std::uint8_t>(c.italic);
    std::string ps;
    // The name comes back through the argument, while the returned FontInfo gives the measurements
    // used below.
    FontInfo::MapFontName(f, ps);
    EXPECT_EQ(ps, c.ps);
  }
  draw::LogFont arial;
  arial.SetFace("Arial");
  std::string ps;
  const FontInfo& helvetica = FontInfo::MapFontName(arial, ps);
  EXPECT_FLOAT_EQ(helvetica.GetTextWidth("aW", 256), 380);
  EXPECT_FLOAT_EQ(helvetica.GetHeight(256), 278);
  // Parentheses and backslashes have a meaning in PostScript strings and get a backslash; byte
  // 0xE9 becomes octal 351. The literal is split because the a after \xE9 would otherwise be read
  // as another hex digit.
  EXPECT_EQ(EscapeAIText("\xE9" "a(b)\\"), "\\351a\\(b\\)\\\\");
}

TEST(LabelTest, DrawsTransparentTextWithItsBox) {
  draw::FixedTextMeasurer measurer;
  draw::RecordingContext dc{draw::DeviceProfile{}, measurer};
  DrawingToolCache cache;
  cache.InitBkModeColor(dc);
  CGrLabel label = MakeLabel("ab", draw::kAlignLeft, draw::kAlignTop);
  label.attributes.fillType = 1;
  label.attributes.fillColor.SetRGB(draw::Rgb(255, 255, 0));
  Scaling s;
  s.xscale = s.yscale = 100;
  ASSERT_TRUE(label.Draw(dc, s, cache));
  ASSERT_EQ(dc.Commands().size(), 2u);
  // The box has to come first, or it would cover the text.
  EXPECT_EQ(dc.Commands()[0].kind, draw::DrawCommand::Kind::kFillRect);
  // The anchor 0.5 times 100 gives 50, and the font size 0.03 times 100 gives the 3 in the font.
  EXPECT_EQ(dc.Commands()[1].Describe(), "text 50,50 \"ab\" font(Arial -3 400 esc 0) align 0 #000000 transparent");
  label.attributes.drawColor.defined = false;
  dc.Clear();
  // The first Draw filled this rectangle; emptying it shows that the second sets it again even
  // with the text colour undefined.
  label.deviceRect = {};
  label.Draw(dc, s, cache);
  EXPECT_NE(label.deviceRect, (draw::Rect{}));
}

}  // namespace
}  // namespace graph
