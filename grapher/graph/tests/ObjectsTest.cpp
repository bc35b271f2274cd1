/*
 * Builds graph objects in memory and checks what comes out of them as recorded drawing commands,
 * as Illustrator text and as archive bytes that are read back. Screen checks in the fixture go
 * through DrawOn, which draws a part into a fresh recording context at 100 device units per world
 * unit. Illustrator checks call WriteAI or WriteAiHatch and compare the text, and partly the
 * extent gathered in an AiExtent. Archive checks store a whole composite, reload it through
 * GraphClasses, and either compare it or damage single fields first. Pies take their class fills
 * from GreyFills or from StubShell, whose log outlives a test and so is cleared before it is
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "draw/RecordingContext.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/objects/AiHatch.h"
#include "graph/objects/DashedLine.h"
#include "graph/objects/GraphClasses.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrPieSymbol.h"
#include "graph/objects/GrPlanar.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"

namespace graph {
namespace {

// An A4 page in points, which Illustrator writers keep their hatches to.
const WorldRect kObjectsTestPage(0, 0, 595, 842);

// GoogleTest builds a new fixture for each test, so a test may change attr or scaling, even to
// not-a-number, without affecting the next one.
class ObjectsTest : public ::testing::Test {
 protected:
  // With 100 device units per world unit the expected pixels can be read off the world values: a
  // line width of 0.03 becomes 3 units and a symbol size of 0.1 becomes 10.
  ObjectsTest() { scaling.xscale = scaling.yscale = 100; }
  // The returned reference points into dc, which the next call replaces. Finish checking one
  // drawing before starting another, or copy the commands. The call also expects Draw to return
  // true, so a test that ignores the result still checks that.
  const std::vector<draw::DrawCommand>& DrawOn(CDiagrPart& part, draw::DeviceProfile profile = {}) {
    dc = std::make_unique<draw::RecordingContext>(profile, measurer);
    // The tools cached for the previous context are dropped before the cache is set up for the new
    // one; a drawing then doesn't depend on what was drawn before it in the same test.
    cache.Reset();
    cache.InitBkModeColor(*dc);
    EXPECT_TRUE(part.Draw(*dc, scaling, cache));
    return dc->Commands();
  }
  // Declared before dc, so it is destroyed after the context that was given it.
  draw::FixedTextMeasurer measurer;
  std::unique_ptr<draw::RecordingContext> dc;
  DrawingToolCache cache;
  Scaling scaling;
  ObjectAttributes attr;
};

// Fixes the attribute bits that each default-constructed object starts with. Lines and polylines
// share 0x205; arrows, bars and bitmaps share 0x287, which is 0x205 with the bits 0x82 added. A
// new attribute bit for a class has to be entered here too.
TEST_F(ObjectsTest, ApplicableMasks) {
  const std::pair<std::unique_ptr<CGrObject>, unsigned> cases[] = {
      {std::make_unique<CGrLine>(), 0x205u},   {std::make_unique<CGrArrow>(), 0x287u},
      {std::make_unique<CGrPlanar>(), 0x87u},  {std::make_unique<CGrBar>(), 0x287u},
      {std::make_unique<CGrBitmap>(), 0x287u}, {std::make_unique<CGrSymbol>(), 0xE7u},
      {std::make_unique<CGrLabel>(), 0x9Fu},   {std::make_unique<CGrPolyLine>(), 0x205u}};
  for (const auto& [object, mask] : cases) EXPECT_EQ(object->attributes.mask, mask) << object->ClassName();
}

TEST_F(ObjectsTest, ArrowHeads) {
  // A width of 0 still gives a head, sized as if the width were 0.001: 7.5 widths long puts the
  // corners at x = 1 - 0.0075 = 0.9925, and 2.5 widths to either side puts them at y = -0.0025 and
  // 0.0025.
  const auto [a, b] = CGrArrow::HeadCorners({0, 0}, {1, 0}, 0);
  EXPECT_NEAR(a.x, 0.9925, 1e-6);
  EXPECT_NEAR(a.y, -0.0025, 1e-6);
  EXPECT_NEAR(b.x, 0.9925, 1e-6);
  EXPECT_NEAR(b.y, 0.0025, 1e-6);
  // Both ends coincide, so there is no direction to derive the head from; shaft and head must come
  // out as two commands all the same.
  CGrArrow still(nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, attr);
  const auto& commands = DrawOn(still);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[1].kind, draw::DrawCommand::Kind::kPolygon);

  // A wide shaft ends under the head's base; the head keeps a thin outline.
  attr.mask = kAllAttributes & ~kAttrSize;
  attr.lineAttr.SetStyle(0, 0.03f);  // 3 device units
  // The head is 7.5 * 0.03 = 0.225 long, so the shaft stops at 0.775, which is 77.5 device units
  // and rounds to 78. Drawn on to the tip, a shaft 3 units wide would be broader than the point of
  // the head.
  CGrArrow wide(nullptr, {0, 0}, {1, 0}, attr);
  const auto& drawn = DrawOn(wide);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].points.back(), (draw::Point{78, 0}));  // 7.5 widths behind the tip
  EXPECT_EQ(drawn[0].pen.width, 3);
  EXPECT_EQ(drawn[1].pen.width, 0);
  EXPECT_EQ(drawn[1].points.front(), (draw::Point{100, 0}));
  draw::Rect device;
  wide.GetDeviceRect(device);
  EXPECT_EQ(device.right, 100);  // picked by the whole line
}

TEST_F(ObjectsTest, WideDashedLinesAreEmulated) {
  attr.mask = kAllAttributes & ~kAttrSize;
  // Dash lengths grow with the pen: at width 3, style 1 gives a dash of three widths and a gap of
  // one, style 2 a dot and a gap of one width each. Entries alternate between drawn and skipped
  // lengths.
  EXPECT_EQ(MakeDashPattern(false, 3, 1), (std::vector<int>{9, 3}));
  EXPECT_EQ(MakeDashPattern(false, 3, 2), (std::vector<int>{3, 3}));
  EXPECT_EQ(MakeDashPattern(true, 3, 8), (std::vector<int>{6, 12, 1, 12}));
  attr.lineAttr.SetStyle(1, 0.03f);  // 3 device units
  // The line is 24 device units long and the pattern {9, 3} repeats every 12, so it is drawn from
  // 0 to 9 and from 12 to 21, and the last 3 units fall into a gap.
  CGrLine line(nullptr, {0, 0}, {0.24f, 0}, attr);
  const auto& commands = DrawOn(line);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].Describe(),
            "strokepath [0,0 9,0] [12,0 21,0] pen(0 3 #000000 geometric)");
  attr.lineAttr.SetStyle(1, 0.01f);  // one unit: the cached dashed pen
  CGrLine thin(nullptr, {0, 0}, {0.24f, 0}, attr);
  EXPECT_EQ(DrawOn(thin)[0].pen.style, draw::kPenDash);
}

TEST_F(ObjectsTest, DottedPolylinesCarryThePatternRoundCorners) {
  attr.mask = kAllAttributes;
  attr.lineAttr.SetStyle(2, 0.03f);
  // In device units the path runs from (0,0) to (4,0) and on to (4,5), with dots and gaps of 3.
  // The first dot covers 0 to 3; its gap uses the 1 unit left before the corner and 2 units after
  // it, so the next dot starts at (4,2). Restarting the pattern at the corner would start it at
  // (4,0).
  CGrPolyLine line(nullptr, {{0, 0}, {0.04f, 0}, {0.04f, 0.05f}}, attr);
  const auto& commands = DrawOn(line);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].Describe(),
            "strokepath [0,0 3,0] [4,2 4,5] pen(0 3 #000000 geometric)");
  // The emulated dots go only into the recorded command. The object keeps its three vertices as
  // device points, and hit testing answers for the line after it has been drawn.
  EXPECT_EQ(line.DevicePoints().size(), 3u);
  EXPECT_TRUE(line.HitTest({2, 0}));
}

// A polyline without points and a default planar object have nothing to draw. Were either to
// report failure or end the traversal, the symbols after it, in its own group and in the parent,
// would be lost and fewer than three commands recorded.
TEST_F(ObjectsTest, ShapelessObjectsLetTheDiagramGoOn) {
  ObjectAttributes symbolAttr;
  symbolAttr.mask = kAllAttributes;
  symbolAttr.symbolType = 3;
  std::unique_ptr<CGrObject> shapeless[] = {std::make_unique<CGrPolyLine>(), std::make_unique<CGrPlanar>()};
  for (auto& object : shapeless) {
    // Inside a nested group, between two symbols, with a symbol after the group.
    CDiagrComposite root("root", 1);
    auto group = std::make_unique<CDiagrComposite>("group", 2);
    group->Add(std::make_unique<CGrSymbol>(nullptr, Position(0.1f, 0.1f), symbolAttr));
    // Read before the move below, which leaves object null.
    const char* name = object->ClassName();
    group->Add(std::move(object));
    group->Add(std::make_unique<CGrSymbol>(nullptr, Position(0.2f, 0.1f), symbolAttr));
    root.Add(std::move(group));
    root.Add(std::make_unique<CGrSymbol>(nullptr, Position(0.3f, 0.1f), symbolAttr));
    EXPECT_EQ(DrawOn(root).size(), 3u) << name;
    std::string ai;
    AiExtent bounds(kObjectsTestPage);
    EXPECT_TRUE(root.WriteAI(ai, scaling, bounds)) << name;
  }
  // Without vertices and without an earlier drawing there are no device points to measure against,
  // and the answer must be a plain miss.
  CGrPolyLine never;
  EXPECT_FALSE(never.HitTest({0, 0}));
}

TEST_F(ObjectsTest, SymbolShapes) {
  attr.mask = kAllAttributes;
  attr.symbolSize = 0.1f;
  attr.symbolType = 7;
  // The corners lie 10 units from the centre (100,100). The lower two are 10 * sin 60 = 8.66 to
  // each side and 5 below, giving 91.34 and 108.66, rounded to 91 and 109, at y = 105; the tip is
  // at y = 90, since device y grows downwards. The device rectangle spans the full size, 90 to
  // 110, not just the triangle.
  CGrSymbol up(nullptr, {1, 1}, attr);
  const auto& commands = DrawOn(up);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].points, (std::vector<draw::Point>{{91, 105}, {109, 105}, {100, 90}}));
  EXPECT_EQ(up.deviceRect, (draw::Rect{90, 90, 110, 110}));
  // Type 0 and the values just outside the shapes, 13 and -1, record nothing, yet Draw still
  // succeeds, as DrawOn expects.
  for (int type : {0, 13, -1}) {
    up.attributes.symbolType = type;
    EXPECT_TRUE(DrawOn(up).empty()) << type;
  }
  // Type 1 depends on the device: one command where bits can be copied, none where they can't. The
  // last check goes back to the default profile, so there the undefined draw colour alone
  // suppresses the symbol.
  up.attributes.symbolType = 1;
  EXPECT_EQ(DrawOn(up).size(), 1u);
  draw::DeviceProfile plotter;
  plotter.canCopyBits = false;
  EXPECT_TRUE(DrawOn(up, plotter).empty());
  up.attributes.drawColor.defined = false;
  EXPECT_TRUE(DrawOn(up).empty());
}

TEST_F(ObjectsTest, Descriptions) {
  attr.mask = kAllAttributes & ~kAttrSize;  // a record with a size would replace the vectors
  // The second pair is the opposite corner, not the size: 0.1 + 0.05 = 0.150 and 0.2 + 0.4 =
  // 0.600.
  EXPECT_EQ(CGrBar(nullptr, {0.1f, 0.2f}, {0.05f, 0.4f}, attr).Describe(), "Bar at [0.100,0.200] ; [0.150,0.600]");
  CDiagrComposite root("root", 1);
  auto* arrow = new CGrArrow(nullptr, {0, 0}, {1, 0}, attr);
  // The arrow is described by the label whose tag equals its id, here 5, so both must be in the
  // same composite before Describe is called. The label's 31 characters are one over the limit and
  // are cut to 30 with dots added.
  arrow->SetId(5);
  root.Add(arrow, true, true);
  root.Add(std::make_unique<CGrLabel>(nullptr, Position(1, 0), std::string(31, 'x'), 5, attr, 0, 24, false));
  EXPECT_EQ(arrow->Describe(), "Arrow for \"" + std::string(30, 'x') + "...\"");
  EXPECT_EQ(CGrLine(nullptr, {0, 0}, {1, 0.5f}, attr).Describe(), "Line from [0.000,0.000] to [1.000,0.500]");
  EXPECT_EQ(CGrBitmap().Describe(), "Bitmap");
}

TEST_F(ObjectsTest, SimilarityIgnoresSizes) {
  attr.mask = kAllAttributes;
  CGrSymbol a(nullptr, {0, 0}, attr);
  CGrSymbol b = a;
  b.attributes.symbolSize = 0.5f;
  EXPECT_TRUE(a.IsSimilar(b));
  // b keeps its different size here, so the comparison that now fails can only do so because of
  // the fill colour.
  b.attributes.fillColor.SetRGB(draw::Rgb(1, 2, 3));
  EXPECT_FALSE(a.IsSimilar(b));
}

TEST_F(ObjectsTest, EveryClassRoundTripsWithItsParent) {
  attr.mask = kAllAttributes;
  attr.symbolType = 4;
  // The order of these Add calls matters: the checks after loading pick the label as child 6 and
  // the pie as child 8.
  CDiagrComposite root("GradPlot Diagram", 1);
  root.Add(std::make_unique<CGrLine>(nullptr, Position(0, 0), Position(1, 1), attr));
  root.Add(std::make_unique<CGrArrow>(nullptr, Position(0, 0), Position(1, 0), attr));
  root.Add(std::make_unique<CGrPlanar>());
  root.Add(std::make_unique<CGrBar>(nullptr, Position(0.1f, 0.2f), WorldSize(0.1f, 0.3f), attr));
  root.Add(std::make_unique<CGrBitmap>());
  root.Add(std::make_unique<CGrSymbol>(nullptr, Position(0.3f, 0.3f), attr));
  auto label = std::make_unique<CGrLabel>(nullptr, Position(0.3f, 0.3f), "sp1", 7, attr, 2, 8, true);
  label->Move(0.1f, 0);
  root.Add(std::move(label));
  root.Add(std::make_unique<CGrPolyLine>(nullptr, std::vector<Position>{{0, 0}, {1, 1}, {2, 0}}, attr));
  std::vector<float> values{1, 2};
  root.Add(std::make_unique<CGrPieSymbol>(nullptr, Position(0.5f, 0.5f), attr, 2, std::vector<int>{0, 1}, values,
                                          false, StubShell()));
  Archive out;
  out.WriteObject(&root);
  // The registry lets the archive create the stored classes again while reading; the loop below
  // then checks that each child has its old class and points to the new parent, not the old one.
  Archive in(out.Bytes(), &GraphClasses());
  const auto back = in.ReadOwned<CDiagrComposite>();
  ASSERT_EQ(back->GetCount(), root.GetCount());
  for (int i = 0; i < root.GetCount(); ++i) {
    EXPECT_STREQ(back->Children()[i]->ClassName(), root.Children()[i]->ClassName());
    EXPECT_EQ(back->Children()[i]->GetParent(), back.get());
  }
  const auto* pieBack = dynamic_cast<const CGrPieSymbol*>(back->Children()[8]);
  // The values 1 and 2 add up to 3, so the second slice holds 2/3 of the circle.
  ASSERT_EQ(pieBack->Slices().size(), 2u);
  EXPECT_FLOAT_EQ(pieBack->Slices()[1].fraction, 2.0f / 3);
  const auto* labelBack = dynamic_cast<const CGrLabel*>(back->Children()[6]);
  EXPECT_EQ(labelBack->GetMovedFlag(), 1);
  // The two alignment arguments come back as one word: 2 | 8 = 10.
  EXPECT_EQ(labelBack->Alignment(), 10u);
  EXPECT_EQ(labelBack->Label().GetTag(), 7);
  // Storing the loaded copy again has to give identical bytes. This also covers the fields that
  // aren't compared one by one above, as a field lost or altered in loading would change them.
  Archive again;
  again.WriteObject(back.get());
  EXPECT_EQ(again.Bytes(), out.Bytes());
}

// The bytes of a few stored fields in file order, to find them in an archive and to damage them.
template <class... T>
std::vector<std::uint8_t> Stored(T... values) {
  // The argument types decide the layout: an int, unsigned or float gives 4 bytes and a
  // std::uint16_t gives 2, in the machine's byte order and without padding. The comma fold runs
  // from left to right, so the bytes keep the order of the arguments.
  std::vector<std::uint8_t> bytes;
  auto append = [&](auto v) {
    const std::size_t at = bytes.size();
    bytes.resize(at + sizeof v);
    std::memcpy(bytes.data() + at, &v, sizeof v);
  };
  (append(values), ...);
  return bytes;
}

// Values a damaged file could hold and drawing would trust: each stored field is replaced in
// turn, and the value is refused when loading.
TEST_F(ObjectsTest, StoredValuesOutOfRangeAreRefused) {
  // The values are picked so that their bytes can be found: 0.0031 for the line width, 77 for the
  // label's tag, 0.625 for the pie's y, and values 1 and 3 for fractions of exactly 0.25 and 0.75.
  // Changing one means changing the matching search pattern in the table.
  attr.mask = kAllAttributes;
  attr.fillType = 3;
  attr.symbolType = 7;
  attr.lineAttr.SetStyle(2, 0.0031f);
  std::vector<float> values{1, 3};
  CDiagrComposite root("GradPlot Diagram", 1);
  auto pie = std::make_unique<CGrPieSymbol>(nullptr, Position(0.5f, 0.625f), attr, 2, std::vector<int>{0, 1}, values,
                                            false, StubShell());
  // Taken while pie still owns the object, as the Add below moves it away. It is 32 bits wide to
  // match the stored field in the search.
  const std::int32_t sliceFill = pie->Slices()[1].fillType;
  root.Add(std::move(pie));
  root.Add(std::make_unique<CGrSymbol>(nullptr, Position(0.3f, 0.3f), attr));
  root.Add(std::make_unique<CGrLabel>(nullptr, Position(0.3f, 0.3f), "sp1", 77, attr, draw::kAlignRight,
                                      draw::kAlignBottom, false));
  Archive out;
  out.WriteObject(&root);
  // Works on a fresh copy of the archive, so damages don't add up, and overwrites the first match
  // in place. Both byte strings must have the same length, or neighbouring fields would be hit. A
  // pattern that isn't found fails the test, instead of passing off an undamaged archive as a
  // damaged one.
  auto replaced = [&](const std::vector<std::uint8_t>& from, const std::vector<std::uint8_t>& to) {
    std::vector<std::uint8_t> bytes = out.Bytes();
    const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    EXPECT_NE(at, bytes.end());
    if (at != bytes.end()) std::copy(to.begin(), to.end(), at);
    return bytes;
  };
  // Ordered comparisons with not-a-number are false, so a range check that only asks whether a
  // value is too small or too large would let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::uint16_t reserved = 0, patterned = 2;  // a line's reserved word precedes its kind
  // Where a value alone could match elsewhere, the pattern includes a stored neighbour: the fill
  // type stands just before the symbol size, the symbol type just after it, and the alignment just
  // after the label's tag. In the last case 0x10A keeps the valid 10 and adds the bit 0x100.
  const struct {
    std::vector<std::uint8_t> stored, damaged;
    const char* what;
  } cases[] = {
      {Stored(0.75f), Stored(4.8e37f), "a pie fraction: drawing looped without end"},
      {Stored(0.25f), Stored(-0.5f), "a negative fraction"},
      {Stored(0.625f), Stored(nan), "a position"},
      {Stored(0.625f), Stored(3e38f), "far outside any page"},
      {Stored(attr.symbolSize), Stored(inf), "a symbol size"},
      {Stored(3, attr.symbolSize), Stored(13, attr.symbolSize), "a fill type past the hatches"},
      {Stored(3, attr.symbolSize), Stored(-1, attr.symbolSize), "a negative fill type"},
      {Stored(attr.symbolSize, 7), Stored(attr.symbolSize, 13), "a symbol type past the shapes"},
      {Stored(attr.symbolSize, 7), Stored(attr.symbolSize, INT32_MIN), "a negative symbol type"},
      {Stored(reserved, patterned, 0.0031f), Stored(reserved, std::uint16_t{3}, 0.0031f), "a line kind"},
      {Stored(reserved, patterned, 0.0031f), Stored(reserved, std::uint16_t{0xFFFF}, 0.0031f), "a negative line kind"},
      {Stored(sliceFill, 0.75f), Stored(99, 0.75f), "a slice's fill type"},
      {Stored(77, 10u), Stored(77, 4u), "a horizontal alignment that is none"},
      {Stored(77, 10u), Stored(77, 16u), "a vertical alignment that is none"},
      {Stored(77, 10u), Stored(77, 0x10Au), "alignment flags beyond the anchor's"},
  };
  {
    // The undamaged archive must load, otherwise the exceptions expected below would prove nothing
    // about the changed fields.
    Archive in(out.Bytes(), &GraphClasses());
    EXPECT_NO_THROW(in.ReadOwned<CDiagrComposite>());
  }
  for (const auto& c : cases) {
    Archive in(replaced(c.stored, c.damaged), &GraphClasses());
    EXPECT_THROW(in.ReadOwned<CDiagrComposite>(), ArchiveError) << c.what;
  }
}

// Sizes and positions that load but lie far outside the page are drawn at the device limits,
// never through an int overflow (found by fuzzing the graph file).
TEST_F(ObjectsTest, FarValuesDrawWithinTheDeviceRange) {
  // At this scale 1e12 becomes 1e14 device units, far more than an int holds, and converting such
  // a floating-point value to int is undefined in C++. The values must therefore be limited before
  // they are converted.
  attr.mask = kAllAttributes;
  attr.fontSize = 3.6e9f;
  attr.symbolSize = 1e12f;
  CGrLabel label(nullptr, Position(1e12f, -1e12f), "far", 0, attr, 0, 8, false);
  EXPECT_FALSE(DrawOn(label).empty());
  // For the symbol and the pie nothing is asked of the commands; it is enough that Draw returns
  // true and no conversion overflows.
  CGrSymbol symbol(nullptr, Position(-1e12f, 1e12f), attr);
  DrawOn(symbol);
  std::vector<float> values{1, 2};
  CGrPieSymbol pie(nullptr, Position(1e12f, 1e12f), attr, 2, {0, 1}, values, false, StubShell());
  DrawOn(pie);  // A diagram whose axes have no extent scales by not-a-number.
  scaling.xscale = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(DrawOn(label).empty());
}

// A dashed polyline with a vertex far off the page is walked only where a page could be
// (pixel by pixel to the vertex it took 20 s and 2.6 GB).
TEST_F(ObjectsTest, DashedSegmentsAreClippedBeforeTheyAreWalked) {
  attr.mask = kAllAttributes;
  attr.lineAttr.SetStyle(1, 0.03f);
  // All three segments have one end far away. The last alone is about 3e8 device units long, which
  // at a dash period of 12 would make some 25 million dashes; the limit on the number of points
  // below holds only if the segments are cut first.
  CGrPolyLine line(nullptr, {{0, 0}, {3e6f, 1e6f}, {0.4f, 0}, {-3e6f, 0}}, attr);
  const auto& commands = DrawOn(line);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_LT(commands[0].points.size(), 400000u);
}

}  // namespace
}  // namespace graph

namespace graph {
namespace {

// Level k is filled with grey k and fill type k % 13.
class GreyFills final : public ClassFillSource {
 public:
  // The remainder keeps the fill type between 0 and 12 for levels from 0 up, and the grey tells a
  // test which level the pie asked for.
  void GetClassFill(int level, bool, Color& colour, int& fillType) const override {
    colour.SetRGB(draw::Rgb(level, level, level));
    fillType = level % 13;
  }
};

TEST(PieTest, SlicesShareTheCircleByLevel) {
  ObjectAttributes attr;
  attr.mask = kAllAttributes;
  attr.symbolSize = 0.1f;
  // The negative value counts as 0 and is changed in the caller's own vector. Level 0 then gets 1
  // + 0 and level 1 gets 1 + 2 of a total of 4, which makes 0.25 and 0.75: values of one level are
  // merged into one slice.
  std::vector<float> values{1, 1, 2, -5};
  CGrPieSymbol pie(nullptr, {1, 1}, attr, 2, {0, 1, 1, 0}, values, false, GreyFills());
  EXPECT_EQ(values[3], 0);
  ASSERT_EQ(pie.Slices().size(), 2u);
  EXPECT_FLOAT_EQ(pie.Slices()[0].fraction, 0.25f);
  EXPECT_FLOAT_EQ(pie.Slices()[1].fraction, 0.75f);
  draw::FixedTextMeasurer measurer;
  draw::RecordingContext dc{draw::DeviceProfile{}, measurer};
  DrawingToolCache cache;
  cache.InitBkModeColor(dc);
  Scaling s;
  s.xscale = s.yscale = 100;
  ASSERT_TRUE(pie.Draw(dc, s, cache));
  ASSERT_EQ(dc.Commands().size(), 2u);
  // The wedge starts with its centre, then follows the rim; the end of the arc is the last point
  // but one. A quarter circle of radius 10 runs from (110,100) to (100,90).
  const auto& first = dc.Commands()[0].points;
  EXPECT_EQ(first[0], (draw::Point{100, 100}));
  EXPECT_EQ(first[1], (draw::Point{110, 100}));  // 0 degrees: to the right
  EXPECT_EQ(first[first.size() - 2], (draw::Point{100, 90}));  // up to 90 degrees: exactly the top

  std::vector<float> far{1, 1};
  // Slices are ordered by level, not by value, so 65 comes second though it was given first. Its
  // fill is that of level 1, the grey (1,1,1), while classIndex keeps the real 65.
  CGrPieSymbol cyclic(nullptr, {1, 1}, attr, 70, {65, 3}, far, false, GreyFills());
  EXPECT_EQ(cyclic.Slices()[1].classIndex, 65);
  EXPECT_EQ(cyclic.Slices()[1].fillColor, Color::FromRGB(draw::Rgb(1, 1, 1)));
}

TEST(PieTest, EmptyPiesAreHatchedInRed) {
  ObjectAttributes attr;
  // With a sum of zero no fraction can be formed, so the pie has no slices and is drawn as one
  // whole ellipse with a fixed pattern and colour. That keeps it visible even with default
  // attributes.
  std::vector<float> zeros{0, 0};
  CGrPieSymbol pie(nullptr, {0.5f, 0.5f}, attr, 2, {0, 1}, zeros, true, GreyFills());
  EXPECT_TRUE(pie.Slices().empty());
  draw::FixedTextMeasurer measurer;
  draw::RecordingContext dc{draw::DeviceProfile{}, measurer};
  DrawingToolCache cache;
  cache.InitBkModeColor(dc);
  pie.Draw(dc, Scaling(), cache);
  ASSERT_EQ(dc.Commands().size(), 1u);
  EXPECT_EQ(dc.Commands()[0].kind, draw::DrawCommand::Kind::kEllipse);
  EXPECT_EQ(dc.Commands()[0].brush.pattern, DrawingToolCache::Pattern(12));
  EXPECT_TRUE(Color::FromRGB(draw::Rgb(223, 0, 36)).IsNearRGB(dc.Commands()[0].textColor));
}

}  // namespace
}  // namespace graph

namespace graph {
namespace {

TEST(PieTest, IllustratorSlicesAndTheirProblems) {
  ObjectAttributes attr;
  attr.mask = kAllAttributes;
  attr.symbolSize = 0.1f;
  std::vector<float> values{1, 3};
  CGrPieSymbol pie(nullptr, {1, 1}, attr, 2, {0, 1}, values, false, GreyFills());  // level 1 hatched
  StubShell().log.clear();
  std::string out;
  AiExtent bounds(kObjectsTestPage);
  Scaling s;
  s.xscale = s.yscale = 100;
  ASSERT_TRUE(pie.WriteAI(out, s, bounds));
  // The centre is at 100 and the radius is 0.1 * 100 = 10, so the extent runs from 90 to 110 both
  // ways.
  EXPECT_EQ(bounds.Written(), WorldRect(90, 90, 110, 110));
  EXPECT_TRUE(out.starts_with("% Pie\nu\n"));
  EXPECT_TRUE(out.ends_with(" b\nU\n"));
  ASSERT_EQ(StubShell().log.size(), 0u);  // fill types 0 and 1 are plain
}

// Every fill style is written as the screen draws it, at the screen's size on paper: each ink
// pixel of the pattern a square of 0.75 points (a 96th of an inch), laid from the page's top left
// corner, so that the styles keep their spacing, direction and dots or lines, and differ.
TEST(AiHatchTest, EveryFillStyleIsTheScreensPatternAtPaperScale) {
  constexpr double kPixel = 0.75;
  const WorldRect box(99.75f, 500.25f, 159.75f, 560.25f);  // 80 pixels square, on pixel edges
  const std::string square = " 99.750 500.250 m 159.750 500.250 L 159.750 560.250 L 99.750 560.250 L";
  const auto pixelOf = [](double points) { return static_cast<int>(std::lround(points / kPixel)); };
  const int left = pixelOf(box.left), top = pixelOf(kObjectsTestPage.top - box.top);
  // Starts at 2 because fill types 0 and 1 are plain and have no pattern to compare.
  for (int fillType = 2; fillType < DrawingToolCache::kPatternCount; ++fillType) {
    SCOPED_TRACE(fillType);
    std::string out;
    WriteAiHatch(out, square, box, kObjectsTestPage, fillType, Color::FromRGB(draw::Rgb(0, 0, 200)));
    // One flag for each screen pixel of the box; the rectangles in the text are painted back into
    // this grid so that it can be compared with the pattern bit by bit.
    std::vector<std::vector<bool>> ink(80, std::vector<bool>(80, false));
    std::istringstream lines(out);
    bool paper = false;  // the paper under the pattern is no ink
    for (std::string line; std::getline(lines, line);) {
      // A line ending in " k" sets the fill colour, which holds until the next such line.
      // Rectangles filled while it is all zeros are paper and are skipped below.
      if (line.size() > 2 && line.substr(line.size() - 2) == " k") paper = line == "0.00 0.00 0.00 0.00 k";
      if (paper || line.size() < 4 || line.substr(line.size() - 4) != " L f") continue;
      double x0, y0, x1, y1, x2, y2, x3, y3;
      char m, l1, l2, l3;
      ASSERT_TRUE(std::istringstream(line) >> x0 >> y0 >> m >> x1 >> y1 >> l1 >> x2 >> y2 >> l2 >> x3 >> y3 >> l3) << line;
      // A rectangle on pixel edges.
      for (const double v : {x0, x2, kObjectsTestPage.top - y0, kObjectsTestPage.top - y2})
        EXPECT_NEAR(v / kPixel, std::round(v / kPixel), 1e-3) << line;
      EXPECT_TRUE(x1 == x2 && y1 == y0 && x3 == x0 && y3 == y2) << line;
      // A rectangle may cover a run of pixels or reach past the box. Only the part inside is
      // recorded, as the grid has no cells for the rest.
      for (int row = pixelOf(kObjectsTestPage.top - y0); row < pixelOf(kObjectsTestPage.top - y2); ++row)
        for (int column = pixelOf(x0); column < pixelOf(x1); ++column)
          if (row >= top && row < top + 80 && column >= left && column < left + 80)
            ink[static_cast<std::size_t>(row - top)][static_cast<std::size_t>(column - left)] = true;
    }
    const draw::PatternBits& bits = DrawingToolCache::Pattern(fillType);
    // A clear bit is ink, and the highest bit is the leftmost pixel. Rows and columns count from
    // the page's corner, not the box's: the box starts at column 99.75 / 0.75 = 133, and 133 % 16
    // = 5 selects bit 10. Differences are summed so that a wrong pattern gives one failure, not
    // thousands.
    int unlike = 0;
    for (int row = top; row < top + 80; ++row)
      for (int column = left; column < left + 80; ++column)
        unlike += (((bits[static_cast<std::size_t>(row % 16)] >> (15 - column % 16)) & 1) == 0) !=
                  ink[static_cast<std::size_t>(row - top)][static_cast<std::size_t>(column - left)];
    EXPECT_EQ(unlike, 0);
  }
}

// A hatched bar, wedge or symbol is its own path painted in the paper's colour, as the screen
// paints a pattern's gaps, with its pattern's ink clipped to that path over it, then its outline
// alone; so nothing behind it shows through.
TEST(PieTest, HatchedFillsAreClippedPatternInkOverPaperUnderTheOutline) {
  ObjectAttributes attr;
  attr.mask = kAllAttributes;
  attr.symbolSize = 0.1f;
  attr.size = WorldSize(0.2f, 0.1f);
  attr.fillType = 3;
  std::vector<float> values{1, 3};
  const CGrPieSymbol pie(nullptr, {1, 1}, attr, 3, {0, 2}, values, false, GreyFills());  // level 2 hatched
  const CGrBar bar(nullptr, {1, 1}, attr.size, attr);
  attr.symbolType = 3;  // a square
  const CGrSymbol square(nullptr, {1, 1}, attr);
  StubShell().log.clear();
  Scaling s;
  s.xscale = s.yscale = 100;
  for (const CGrObject* object : {static_cast<const CGrObject*>(&pie), static_cast<const CGrObject*>(&bar),
                                  static_cast<const CGrObject*>(&square)}) {
    std::string out;
    AiExtent bounds(kObjectsTestPage);
    ASSERT_TRUE(object->WriteAI(out, s, bounds));
    // A missing text gives npos, the largest size, so the comparisons below also fail when the
    // group start or the clip isn't there.
    const std::size_t group = out.find("q\n");
    const std::size_t clip = out.find(" W n\n");
    const std::size_t end = out.find("Q\n");
    ASSERT_LT(group, clip) << object->ClassName();
    ASSERT_LT(clip, end) << object->ClassName();
    const std::string ink = out.substr(clip, end - clip);
    const std::string path = out.substr(group + 2, clip - group - 2);
    // The object's path is taken from the text itself, between the group start and the clip, and
    // must be repeated right after the clip in the paper's colour. A result of 0 means that
    // nothing is painted before it.
    EXPECT_EQ(ink.find(" W n\n0.00 0.00 0.00 0.00 k\n" + path + " f\n"), 0u) << object->ClassName() << ink;
    std::size_t fills = 0;
    for (std::size_t at = ink.find(" L f\n"); at != std::string::npos; at = ink.find(" L f\n", at + 1)) ++fills;
    EXPECT_GE(fills, 3u) << object->ClassName();
    // The hatched area is not filled solid afterwards: its outline is stroked alone.
    const std::string after = out.substr(end);
    // The first painting after the hatch must be a stroke. An absent " b" or " f" is found at
    // npos, which is greater than any position, so these checks pass without them too.
    const std::size_t stroked = after.find(" s\n");
    ASSERT_NE(stroked, std::string::npos) << object->ClassName();
    EXPECT_GT(after.find(" b\n"), stroked) << object->ClassName();
    EXPECT_GT(after.find(" f\n"), stroked) << object->ClassName();
  }
  EXPECT_TRUE(StubShell().log.empty());
}

}  // namespace
}  // namespace graph

namespace graph {
namespace {

TEST(IllustratorTest, SymbolsAndLines) {
  ObjectAttributes attr;
  attr.mask = kAllAttributes & ~kAttrSize;
  attr.symbolType = 7;
  attr.symbolSize = 0.1f;
  Scaling s;
  s.xscale = s.yscale = 100;
  std::string out;
  AiExtent bounds(kObjectsTestPage);
  CGrSymbol(nullptr, {1, 1}, attr).WriteAI(out, s, bounds);
  EXPECT_EQ(out,
            "% Symbol\nu\n[] 0 d\n0.20 w\n0.00 0.00 0.00 1.00 K\n0.00 0.00 0.00 1.00 k\n"
            "  91.340  95.000 m\n 108.660  95.000 L 100.000 110.000 L\n  91.340  95.000 L s\nU\n");
  out.clear();
  // Type 0 still writes the group and its line and colour settings, but no path between them.
  attr.symbolType = 0;
  CGrSymbol(nullptr, {1, 1}, attr).WriteAI(out, s, bounds);
  EXPECT_EQ(out, "% Symbol\nu\n[] 0 d\n0.20 w\n0.00 0.00 0.00 1.00 K\n0.00 0.00 0.00 1.00 k\nU\n");
  out.clear();
  CGrLine(nullptr, {0, 0}, {0.5f, 0.25f}, attr).WriteAI(out, s, bounds);
  EXPECT_EQ(out, "[] 0 d\n0.20 w\n0.00 0.00 0.00 1.00 K\n\n% Single line\n u\n  0.000   0.000 m\n 50.000  25.000 L\n S\n U\n");
  // The same bounds went through all three calls and only grow: 0 comes from the start of the
  // line, 110 from the symbol, as the line itself ends at (50,25).
  EXPECT_EQ(bounds.Written(), WorldRect(0, 0, 110, 110));
}

TEST(IllustratorTest, AHairlineArrowKeepsTheHeadItIsDrawnWith) {
  ObjectAttributes attr;
  attr.mask = kAllAttributes & ~kAttrSize;
  attr.lineAttr.SetStyle(0, 0);
  Scaling s;
  s.xscale = s.yscale = 100;
  std::string out;
  AiExtent bounds(kObjectsTestPage);
  CGrArrow(nullptr, {0, 0}, {1, 0}, attr).WriteAI(out, s, bounds);
  // 0.001 diagram units make a head 0.75 long and 0.5 wide at this scale, as on the screen.
  const std::string head = "  u\n0.000 w\n 100.000   0.000 m  99.250  -0.250 L\n  99.250   0.250 L 100.000   0.000 L\n b\n U\n";
  EXPECT_NE(out.find(head), std::string::npos) << out;
  // The shaft lies on y = 0, so an extent of 0.25 to either side shows that the corners of the
  // head were counted.
  EXPECT_NEAR(bounds.Written().bottom, -0.25f, 1e-5);
  EXPECT_NEAR(bounds.Written().top, 0.25f, 1e-5);
}

}  // namespace
}  // namespace graph
