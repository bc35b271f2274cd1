#include <gtest/gtest.h>

#include "draw/RecordingContext.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/objects/FontInfo.h"
#include "graph/objects/GrLabel.h"

namespace graph {
namespace {

CGrLabel MakeLabel(const std::string& text, unsigned h, unsigned v, bool vertical = false) {
  ObjectAttributes attr;
  attr.mask = kAllAttributes;
  return CGrLabel(nullptr, {0.5f, 0.5f}, text, -1, attr, h, v, vertical);
}

TEST(LabelTest, BoundingRectangleAndDescription) {
  const WorldRect r = MakeLabel("abcdefghij", draw::kAlignLeft, draw::kAlignTop).GetBoundingRect();
  EXPECT_FLOAT_EQ(r.left, 0.5f);
  EXPECT_FLOAT_EQ(r.right, 0.725f);
  EXPECT_FLOAT_EQ(r.bottom, 0.44f);
  EXPECT_FLOAT_EQ(r.top, 0.5f);
  EXPECT_EQ(MakeLabel(std::string(31, 'y'), 0, 0).Describe(), "Label:\"" + std::string(30, 'y') + "...\"");
}

TEST(LabelTest, MovingFurtherThanTheFontSizeMarksIt) {
  CGrLabel label = MakeLabel("a", 0, 0);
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
  EXPECT_EQ(label.Alignment(), unsigned(draw::kAlignLeft | draw::kAlignBaseline));
}

TEST(LabelTest, EnclosingRectangleFollowsTheAlignment) {
  draw::FixedTextMeasurer measurer;
  draw::RecordingContext dc{draw::DeviceProfile{}, measurer};
  draw::LogFont font;
  font.height = -20;
  dc.SelectFont(font);
  EXPECT_EQ(MakeLabel("abcd", draw::kAlignRight, draw::kAlignBaseline).CalcEnclosingRectangle(dc, {100, 100}),
            (draw::Rect{40, 84, 100, 104}));
  EXPECT_EQ(MakeLabel("abcd", draw::kAlignLeft, draw::kAlignTop, true).CalcEnclosingRectangle(dc, {100, 100}),
            (draw::Rect{100, 40, 120, 100}));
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
    FontInfo::MapFontName(f, ps);
    EXPECT_EQ(ps, c.ps);
  }
  draw::LogFont arial;
  arial.SetFace("Arial");
  std::string ps;
  const FontInfo& helvetica = FontInfo::MapFontName(arial, ps);
  EXPECT_FLOAT_EQ(helvetica.GetTextWidth("aW", 256), 380);
  EXPECT_FLOAT_EQ(helvetica.GetHeight(256), 278);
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
  EXPECT_EQ(dc.Commands()[0].kind, draw::DrawCommand::Kind::kFillRect);
  EXPECT_EQ(dc.Commands()[1].Describe(), "text 50,50 \"ab\" font(Arial -3 400 esc 0) align 0 #000000 transparent");
  label.attributes.drawColor.defined = false;
  dc.Clear();
  label.deviceRect = {};
  label.Draw(dc, s, cache);
  EXPECT_NE(label.deviceRect, (draw::Rect{}));
}

}  // namespace
}  // namespace graph
