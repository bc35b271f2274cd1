/*
 * Checks the attribute record that graph objects carry, the record merged from several of them,
 * and their colour and line types. Serialisation is tested by writing to an Archive, reading the
 * bytes through a second one and comparing fields. Masks decide which fields take part, so the
 * copy and compare tests set them first. The colour and line tests also pin the Illustrator text,
 * which is written into a string the caller owns.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "graph/archive/GraphObject.h"
#include "graph/attributes/CompAttributes.h"
#include "graph/geometry/Scaling.h"

namespace graph {
namespace {

const ClassRegistry kNoClasses;

TEST(AttributesTest, Defaults) {
  const ObjectAttributes a;
  EXPECT_EQ(a.mask, 1u);
  EXPECT_EQ(a.fillType, 0);
  EXPECT_EQ(a.symbolSize, 0.02f);
  EXPECT_EQ(a.fontSize, 0.03f);
  EXPECT_EQ(a.size, WorldSize(0.01f, 0.01f));
  EXPECT_EQ(a.GetSymbolTypeName(), "empty");
  EXPECT_EQ(a.font.weight, 400);
  EXPECT_EQ(a.font.Face(), "Arial");
  EXPECT_TRUE(a.lineAttr.IsSolid());
  EXPECT_EQ(a.lineAttr.width, 0.002f);
  EXPECT_EQ(a.drawColor, Color());
  EXPECT_TRUE(a.fillColor.defined);
}

TEST(AttributesTest, RecordsHaveTheirSizesAndRoundTrip) {
  CompAttributes c;
  c.mask = 0x2FF;
  c.uniform = 5;
  c.fillType = 7;
  c.font.height = -13;
  c.SetFaceName("Courier New");
  c.lineAttr.SetStyle(2, 0.004f);
  c.fillColor.SetRGB(draw::Rgb(255, 0, 0));
  c.drawColor.defined = false;
  Archive plain;
  // Through the base reference the base version runs and writes 120 bytes; the full record is 4
  // longer and also brings uniform back.
  static_cast<ObjectAttributes&>(c).Serialize(plain);
  EXPECT_EQ(plain.Bytes().size(), 120u);
  Archive out;
  c.Serialize(out);
  ASSERT_EQ(out.Bytes().size(), 124u);
  CompAttributes back;
  Archive in(out.Bytes(), &kNoClasses);
  back.Serialize(in);
  EXPECT_EQ(back.mask, c.mask);
  EXPECT_EQ(back.uniform, 5u);
  EXPECT_EQ(back.font, c.font);
  EXPECT_EQ(back.lineAttr, c.lineAttr);
  EXPECT_EQ(back.fillColor, c.fillColor);
  EXPECT_EQ(back.drawColor, c.drawColor);
}

TEST(AttributesTest, FaceNamesReadFromFilesEndWithANul) {
  ObjectAttributes a;
  Archive out;
  a.Serialize(out);
  std::vector<std::uint8_t> bytes = out.Bytes();
  ASSERT_EQ(bytes.size(), 120u);
  // The field covers bytes 56 to 87 of the 120. With 32 letters and no end mark, reading has to
  // give up the last one, which leaves 31.
  const auto faceName = bytes.begin() + 56;
  std::fill(faceName, faceName + 32, std::uint8_t{'x'});  // the face name field, without its end
  Archive in(bytes, &kNoClasses);
  a.Serialize(in);
  EXPECT_EQ(a.font.Face(), std::string(31, 'x'));
}

TEST(AttributesTest, CopyAndCompareFollowTheMask) {
  ObjectAttributes source;
  source.mask = kAllAttributes;
  source.font.height = 99;
  source.font.weight = 700;
  source.SetFaceName("Times");
  ObjectAttributes target;
  target.mask = kAttrFont;
  // The call asks for font and font size, but the target's own mask has just the font bit, so
  // weight and face arrive while height stays 0.
  target.CopyMasked(source, kAttrFont | kAttrFontSize);
  EXPECT_EQ(target.font.weight, 700);
  EXPECT_EQ(target.font.Face(), "Times");
  EXPECT_EQ(target.font.height, 0);

  ObjectAttributes a, b;
  a.mask = b.mask = kAttrFont | kAttrFontSize;
  a.SetFaceName("ARIAL");
  // A size difference of 0.000001 counts as equal, whereas face names are compared with case, so
  // the result is the font bit alone.
  b.fontSize = 0.030001f;
  EXPECT_EQ(a.CompareMasked(b), unsigned(kAttrFont));
}

TEST(CompAttributesTest, MergingFindsWhatIsUniform) {
  ObjectAttributes red, blue;
  red.drawColor.SetRGB(draw::Rgb(255, 0, 0));
  blue.drawColor.SetRGB(draw::Rgb(0, 0, 255));
  CompAttributes c;
  c.Merge(red);
  c.Merge(blue);
  EXPECT_EQ(c.drawColor, red.drawColor);
  EXPECT_FALSE(c.uniform & kAttrDrawColor);
  // The first colour stays as the value and the uniform bit goes at the first mismatch; a later
  // match must not set it again.
  c.Merge(red);
  EXPECT_FALSE(c.uniform & kAttrDrawColor);
  EXPECT_EQ(c.mask, 1u);
}

TEST(ColorTest, RgbAndCmyk) {
  struct Case {
    draw::ColorRef rgb;
    int c, m, y, k;
  };
  for (const Case& t : {Case{draw::Rgb(255, 255, 255), 0, 0, 0, 0}, Case{draw::Rgb(0, 0, 0), 0, 0, 0, 100},
                        Case{draw::Rgb(128, 128, 128), 0, 0, 0, 50}, Case{draw::Rgb(255, 0, 0), 0, 100, 100, 0}}) {
    Color c;
    c.defined = false;
    c.SetRGB(t.rgb);
    EXPECT_TRUE(c.defined);
    EXPECT_EQ((std::vector<int>{c.cyan, c.magenta, c.yellow, c.black}), (std::vector<int>{t.c, t.m, t.y, t.k}));
    if (t.k != 50) {
      EXPECT_EQ(c.GetRGB(), t.rgb);
    }
  }
  EXPECT_EQ(Color::FromRGB(draw::Rgb(128, 128, 128)).GetRGB(), draw::Rgb(128, 128, 128));
  EXPECT_TRUE(Color::FromRGB(draw::Rgb(10, 10, 10)).IsNearRGB(draw::Rgb(12, 9, 10)));
}

TEST(ColorTest, IllustratorOperators) {
  std::string out;
  Color undefined;
  undefined.defined = false;
  undefined.WriteAI(out, false);
  Color::FromRGB(draw::Rgb(255, 0, 0)).WriteAI(out, true);
  // The flag picks the operator: k sets the fill colour, K the stroke. An undefined colour is
  // written as four zeros.
  EXPECT_EQ(out, "0 0 0 0 k\n0.00 1.00 1.00 0.00 K\n");
}

TEST(LineAttrTest, StylesAndIllustratorOperators) {
  LineAttr line;
  line.SetDash(0.004f, 0.004f);
  EXPECT_EQ(line.GetStyle(), 0);
  std::string out;
  Scaling s;
  s.xscale = 100;
  line.WriteAI(out, s);
  EXPECT_EQ(out, "[] 0 d\n0.20 w\n");
  for (int style : {0, 1, 2, 5}) {
    line.SetStyle(style, 0.002f);
    EXPECT_EQ(line.GetStyle(), style);
  }
  // The loop leaves style 5 set, so [0 2] is that style's pattern. The width is 0.002 times the
  // scale of 100.
  out.clear();
  line.WriteAI(out, s);
  EXPECT_EQ(out, "[0 2] 0 d\n0.20 w\n");
  line.width = 0.0001f;
  EXPECT_EQ(line.GetDeviceWidth(s), 0);
}

TEST(LineAttrTest, Equality) {
  LineAttr a, b;
  a.SetStyle(5, 0.001f);
  // Style 5 ignores the width, so 0.001 and 0.009 are equal. Style 0 allows a small gap: 0.00005
  // passes, 0.0002 does not.
  b.SetStyle(5, 0.009f);
  EXPECT_TRUE(a.IsEqual(b));
  a.SetStyle(0, 0.002f);
  b.SetStyle(0, 0.00205f);
  EXPECT_TRUE(a.IsEqual(b));
  b.width = 0.0022f;
  EXPECT_FALSE(a.IsEqual(b));
  b.SetStyle(1, 0.002f);
  EXPECT_FALSE(a.IsEqual(b));
}

}  // namespace
}  // namespace graph
