/*
 * These tests pin down the attribute table of a diagram: its default values, the byte layout it is
 * stored in, and the tree through which a user edits it. Store turns a table into bytes, and
 * several tests treat equal bytes as proof that two tables are equal. The tree works on a copy of
 * the table, so an edit reaches the table through Commit and is lost when the tree goes away
 * without it. Literal numbers are used on purpose, so a changed default or record order shows up
 * as a failure here.
 */
#include <gtest/gtest.h>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/attributes/DiagrAttributesTree.h"
#include "project/tests/RecordingMessages.h"

namespace graph {
namespace {

using draw::Rgb;

// Takes a non-const table because the same Serialize both writes and reads, depending on the
// archive it is given. An archive made without bytes is one to write to.
std::vector<std::uint8_t> Store(CDiagrAttributes& table) {
  Archive out;
  table.Serialize(out);
  return out.Bytes();
}

// Colours are compared by nearness, since a Color need not give back the exact RGB it was set
// from. A failure prints both values in hexadecimal.
void ExpectColour(const Color& c, draw::ColorRef rgb) {
  EXPECT_TRUE(c.defined);
  EXPECT_TRUE(c.IsNearRGB(rgb)) << std::hex << c.GetRGB() << " " << rgb;
}

TEST(DiagrAttributesTest, DefaultsOfTheSingleRecords) {
  const CDiagrAttributes t;
  // The version is also the first thing stored, as the bytes 02 01 00 00 that
  // StoredOrderAndRoundTrip expects.
  EXPECT_EQ(t.version, 0x102u);
  EXPECT_EQ(t.frameLines.mask, 5u);
  EXPECT_EQ(t.zeroLines.lineAttr.GetStyle(), 2);
  EXPECT_EQ(t.zeroLines.lineAttr.width, 0.0f);
  EXPECT_EQ(t.extrapolatedContours[3].lineAttr.GetStyle(), 1);
  EXPECT_EQ(t.contours[0].mask, 5u);
  EXPECT_EQ(t.axisLabels.mask, 159u);
  EXPECT_EQ(t.axisLabels.fontSize, 0.04f);
  EXPECT_EQ(t.plotTitle.fontSize, 0.06f);
  EXPECT_EQ(t.legendText.mask, 159u);
  EXPECT_EQ(t.legendFrame.mask, 7u);
  EXPECT_EQ(t.legendFrame.fillType, 1);
  ExpectColour(t.legendFrame.fillColor, Rgb(65, 171, 196));
  EXPECT_EQ(t.legendFrame.lineAttr.width, 0.003f);
  // Symbol type 2 is the circle. Commit lets pies have no other type, so this default must stay in
  // step with that rule.
  for (const ObjectAttributes* pie : {&t.samplePies, &t.speciesPies}) {
    EXPECT_EQ(pie->mask, 101u);
    EXPECT_EQ(pie->symbolType, 2);
    EXPECT_EQ(pie->symbolSize, 0.05f);
  }
  EXPECT_EQ(t.itemLabels[0].font.Face(), "Times New Roman");
  EXPECT_TRUE(t.itemLabels[0].font.italic);
  EXPECT_EQ(t.itemLabels[1].fontSize, 0.025f);
  EXPECT_EQ(t.itemLabels[2].font.weight, 700);
  ExpectColour(t.itemLabels[2].drawColor, Rgb(227, 61, 58));
  ExpectColour(t.itemLabels[3].drawColor, Rgb(11, 0, 126));
  for (const auto& pair : t.colourPairs) EXPECT_EQ(pair, (std::array<draw::ColorRef, 2>{Rgb(255, 0, 0), Rgb(0, 0, 255)}));
}

// Spot checks of each class list: leading entries, then the first entry copied past them.
TEST(DiagrAttributesTest, DefaultClassLists) {
  const CDiagrAttributes t;
  // Here cls counts from 1, as the class labels in the tree do, while the arrays count from 0. The
  // row for kind 1, class 17 therefore checks symbols[1][16].
  struct Symbol {
    int kind, cls, type;
    draw::ColorRef colour;
    bool hollow;
    float size;
  };
  for (const Symbol& s : std::vector<Symbol>{
           {0, 1, 7, Rgb(11, 0, 126), true, 0.008f},      {0, 2, 6, Rgb(65, 171, 196), false, 0.008f},
           {0, 6, 2, Rgb(65, 171, 196), true, 0.008f},    {0, 9, 7, Rgb(11, 0, 126), false, 0.008f},
           {0, 16, 3, Rgb(0, 165, 128), true, 0.008f},    {0, 17, 7, Rgb(14, 21, 28), false, 0.008f},
           {1, 1, 2, Rgb(14, 21, 28), true, 0.008f},      {1, 6, 3, Rgb(129, 55, 13), false, 0.008f},
           {1, 12, 12, Rgb(255, 188, 0), false, 0.008f},  {1, 16, 12, Rgb(116, 106, 96), true, 0.008f},
           {1, 17, 2, Rgb(38, 169, 19), false, 0.008f},   {2, 2, 7, Rgb(223, 0, 36), true, 0.015f},
           {1, 18, 2, Rgb(11, 0, 126), false, 0.008f},    {1, 22, 2, Rgb(38, 169, 19), true, 0.008f},
           {1, 27, 3, Rgb(14, 21, 28), false, 0.008f},    {2, 17, 7, Rgb(14, 21, 28), false, 0.015f},
           {2, 7, 10, Rgb(141, 23, 53), false, 0.015f},   {2, 9, 3, Rgb(223, 0, 36), false, 0.015f},
           {3, 4, 9, Rgb(113, 114, 118), true, 0.015f},   {3, 5, 8, Rgb(237, 96, 0), false, 0.015f},
           {4, 3, 4, Rgb(113, 114, 118), false, 0.008f},  {4, 16, 12, Rgb(11, 0, 126), true, 0.008f}}) {
    SCOPED_TRACE(testing::Message() << "kind " << s.kind << " class " << s.cls);
    const ObjectAttributes& a = t.symbols[s.kind][s.cls - 1];
    EXPECT_EQ(a.mask, 231u);
    EXPECT_EQ(a.fillType, 1);
    EXPECT_EQ(a.symbolType, s.type);
    EXPECT_EQ(a.symbolSize, s.size);
    ExpectColour(a.drawColor, s.colour);
    // A hollow symbol keeps fill type 1 and differs by having an undefined fill colour. Testing
    // fillType alone would not tell hollow symbols from filled ones.
    EXPECT_EQ(a.fillColor.defined, !s.hollow);
  }
  // The classes past the leading sixteen take a colour alone, the response's too.
  ExpectColour(t.symbols[4][20].drawColor, Rgb(157, 0, 174));
  ExpectColour(t.symbols[4][20].fillColor, Rgb(157, 0, 174));

  EXPECT_EQ(t.arrows[0][0].mask, 7u);
  EXPECT_EQ(t.arrows[0][40].lineAttr.width, 0.0f);
  ExpectColour(t.arrows[0][3].drawColor, Rgb(0, 165, 128));
  ExpectColour(t.arrows[0][4].drawColor, Rgb(11, 0, 126));
  ExpectColour(t.arrows[1][1].drawColor, Rgb(157, 0, 174));
  ExpectColour(t.arrows[1][2].drawColor, Rgb(0, 0, 0));
  ExpectColour(t.arrows[3][1].fillColor, Rgb(237, 96, 0));

  EXPECT_EQ(t.series[3][0].mask, 5u);
  ExpectColour(t.series[3][0].drawColor, Rgb(11, 0, 126));
  ExpectColour(t.series[0][11].drawColor, Rgb(14, 21, 28));
  ExpectColour(t.series[2][12].drawColor, Rgb(237, 96, 0));
  EXPECT_EQ(t.series[2][12].lineAttr.width, 0.003f);
  EXPECT_EQ(t.responseColours[1], Rgb(223, 0, 36));
  EXPECT_EQ(t.responseColours[12], Rgb(14, 21, 28));

  // Wedge 0 is white, and the entries checked after it fit a cycle of eight colours for each fill
  // type. Wedge 9 has the colour of wedge 1 with the next fill type, and wedge 63 gives 1 + 62 / 8
  // = 8 in whole numbers.
  for (const auto* wedges : {&t.speciesWedges, &t.sampleWedges}) {
    EXPECT_EQ((*wedges)[0].mask, 130u);
    EXPECT_EQ((*wedges)[0].fillType, 1);
    ExpectColour((*wedges)[0].fillColor, Rgb(255, 255, 255));
    EXPECT_EQ((*wedges)[1].fillType, 1);
    ExpectColour((*wedges)[1].fillColor, Rgb(14, 21, 28));
    EXPECT_EQ((*wedges)[9].fillType, 2);
    ExpectColour((*wedges)[9].fillColor, Rgb(14, 21, 28));
    EXPECT_EQ((*wedges)[10].fillType, 2);
    ExpectColour((*wedges)[10].fillColor, Rgb(223, 0, 36));
    EXPECT_EQ((*wedges)[63].fillType, 8);
    ExpectColour((*wedges)[63].fillColor, Rgb(65, 171, 196));
  }
}

// However many classes a classification has, no class of a kind from the 17th on looks like
// another (the same shape and fill in a colour hard to tell apart), while settings stored before
// keep the symbols they hold.
TEST(DiagrAttributesTest, ClassesPastSixteenEachHaveASymbolOfTheirOwn) {
  const CDiagrAttributes t;
  // Two symbols look the same when their shapes match, both are filled or both hollow, and their
  // drawing colours lie less than 80 apart in RGB space. The distance is left squared to avoid a
  // root: (11, 0, 126) and (14, 21, 28) give 9 + 441 + 9604 = 10054, which is above 6400, so they
  // count as different.
  const auto same = [](const ObjectAttributes& a, const ObjectAttributes& b) {
    const int dr = a.drawColor.GetRed() - b.drawColor.GetRed();
    const int dg = a.drawColor.GetGreen() - b.drawColor.GetGreen();
    const int db = a.drawColor.GetBlue() - b.drawColor.GetBlue();
    return a.symbolType == b.symbolType && dr * dr + dg * dg + db * db < 80 * 80 &&
           a.fillColor.defined == b.fillColor.defined;
  };
  // Index 16 is class 17. Each later class is compared with all the classes of its kind, the first
  // sixteen included, but the first sixteen are not compared with one another.
  for (int kind = 0; kind < CDiagrAttributes::kKinds; ++kind)
    for (int c = 16; c < CDiagrAttributes::kClasses; ++c)
      for (int other = 0; other < CDiagrAttributes::kClasses; ++other)
        EXPECT_TRUE(other == c || !same(t.symbols[kind][c], t.symbols[kind][other]))
            << "kind " << kind << ": class " << c + 1 << " looks like class " << other + 1;

  CDiagrAttributes stored;
  // Gives the later classes of kind 1 the look of class 9, which the defaults checked above do not
  // allow. If reading put defaults back in place of stored symbols, the check on class 30 below
  // would fail.
  for (int c = 16; c < CDiagrAttributes::kClasses; ++c) stored.symbols[1][c] = stored.symbols[1][8];
  const std::vector<std::uint8_t> bytes = Store(stored);
  CDiagrAttributes read;
  Archive in(bytes);
  read.Serialize(in);
  EXPECT_TRUE(same(read.symbols[1][29], t.symbols[1][8]));
  EXPECT_EQ(Store(read), bytes);
}

TEST(DiagrAttributesTest, StoredOrderAndRoundTrip) {
  CDiagrAttributes t;
  // The three bytes differ, so the stored form shows the byte order: 0x010203 must appear as 03 02
  // 01 00 right after the version.
  t.colourPairs[0][0] = 0x010203;
  t.plotTitle.fontSize = 0.07f;
  t.samplePies.symbolSize = 0.09f;
  t.responseColours[63] = 0x0A0B0C;
  const std::vector<std::uint8_t> bytes = Store(t);
  // The frame record starts at byte 44, after the version and forty bytes that begin with the
  // colour pairs. This must be an ASSERT, because the iterators below would run past a shorter
  // buffer.
  ASSERT_GE(bytes.size(), 44u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
            (std::vector<std::uint8_t>{0x02, 0x01, 0, 0, 0x03, 0x02, 0x01, 0}));
  // Frame, zero, ticks, axis labels, then the plot title.
  Archive titleFirst;
  // Writing the five records one after another into an archive of their own gives the run of bytes
  // expected at offset 44. Swapping two differing records in the table's Serialize would break the
  // match.
  for (ObjectAttributes* a : {&t.frameLines, &t.zeroLines, &t.tickMarks, &t.axisLabels, &t.plotTitle}) a->Serialize(titleFirst);
  EXPECT_TRUE(std::equal(titleFirst.Bytes().begin(), titleFirst.Bytes().end(), bytes.begin() + 44));

  CDiagrAttributes back;
  // Neither the default 0.06 nor the stored 0.07, so the check below can pass only if reading
  // replaces the value.
  back.plotTitle.fontSize = 1;
  Archive in(bytes);
  back.Serialize(in);
  // Reading must use up exactly what writing produced. A field written but not read would leave
  // bytes over.
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(Store(back), bytes);
  EXPECT_EQ(back.plotTitle.fontSize, 0.07f);
  EXPECT_EQ(back.responseColours[63], 0x0A0B0Cu);

  // One missing byte at the very end is enough to make reading throw. The contents of the table
  // after such a failure are not checked.
  std::vector<std::uint8_t> shorter(bytes.begin(), bytes.end() - 1);
  Archive damaged(shorter);
  EXPECT_THROW(back.Serialize(damaged), ArchiveError);
}

TEST(DiagrAttributesTest, TreeLabelsAndRecords) {
  const CDiagrAttributes table;
  DiagrAttributesTree tree(table);
  const auto& roots = tree.Roots();
  std::vector<std::string> labels;
  for (const auto& n : roots) labels.push_back(n.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Axes", "Plot Title", "Legend", "Species", "Samples",
                                              "Environmental variables", "Passive variables", "Response", "Pie Wedges",
                                              "Color of multiple responses"}));
  // A path lists child positions counted from 0: root 4 is Samples, then its child 1, then child
  // 2, which is labelled Class 3. Its record points into the tree's working copy, not into the
  // table the tree was made from.
  const auto* samples3 = tree.At({4, 1, 2});
  ASSERT_NE(samples3, nullptr);
  EXPECT_EQ(samples3->label, "Class 3");
  EXPECT_EQ(samples3->record, &tree.Working().symbols[1][2]);
  // Nodes that merely group others have no record, so code that walks the tree must test for null
  // before editing.
  EXPECT_EQ(tree.At({4, 1})->record, nullptr);
  EXPECT_EQ(tree.At({7})->children.size(), 5u);
  EXPECT_EQ(tree.At({6, 5, 15})->label, "Series 16");
  EXPECT_EQ(tree.At({8, 0, 0})->label, "Size and outline");
  EXPECT_EQ(tree.At({8, 0, 0})->record, &tree.Working().samplePies);
  // The first child of each pie node holds the size and outline, which shifts the wedges by one:
  // child 64 is wedge 63. Samples come before species here.
  EXPECT_EQ(tree.At({8, 1, 64})->record, &tree.Working().speciesWedges[63]);
  EXPECT_EQ(tree.At({9, 4})->label, "Curve  5");
  // The table keeps response colours as bare RGB values, so the tree offers each as a record whose
  // mask allows the drawing colour alone. There are 64 curves, and a path past the last one gives
  // null.
  EXPECT_EQ(tree.At({9, 4})->record->mask, kAttrDrawColor);
  EXPECT_EQ(tree.At({9, 64}), nullptr);
}

TEST(DiagrAttributesTest, CommitCopiesTheEditsAndKeepsPiesCircular) {
  CDiagrAttributes table;
  const std::vector<std::uint8_t> before = Store(table);
  ::RecordingMessages messages;
  {
    // This tree is destroyed at the end of the block without Commit, and the table must then store
    // the same bytes as before.
    DiagrAttributesTree cancelled(table);
    cancelled.At({4, 1, 2})->record->symbolType = 3;
  }
  EXPECT_EQ(Store(table), before);

  DiagrAttributesTree tree(table);
  tree.At({4, 1, 2})->record->symbolType = 3;
  tree.At({9, 1})->record->drawColor.SetRGB(Rgb(1, 2, 3));
  tree.Commit(table, messages);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(table.symbols[1][2].symbolType, 3);
  EXPECT_TRUE(Color::FromRGB(table.responseColours[1]).IsNearRGB(Rgb(1, 2, 3)));
  EXPECT_EQ(table.responseColours[0], Rgb(11, 0, 126));  // untouched curves keep their exact RGB
  // Putting the two edited values back by hand and comparing all the bytes shows that Commit
  // changed nothing else in the table.
  table.symbols[1][2].symbolType = 4;
  table.responseColours[1] = Rgb(223, 0, 36);
  EXPECT_EQ(Store(table), before);

  DiagrAttributesTree pies(table);
  // One record gets both a forbidden change and an allowed one. Commit drops the type, which stays
  // 2, keeps the size of 0.07, and shows a single message.
  pies.At({8, 1, 0})->record->symbolType = 3;
  pies.At({8, 1, 0})->record->symbolSize = 0.07f;
  pies.Commit(table, messages);
  EXPECT_EQ(table.speciesPies.symbolType, 2);
  EXPECT_EQ(table.speciesPies.symbolSize, 0.07f);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Pie symbol type must be a circle!\r\nChange of this type will be ignored!");
  EXPECT_EQ(messages.shown[0].helpId, 543);
  EXPECT_EQ(messages.shown[0].icon, grapher::UserMessages::Icon::Information);
}

}  // namespace
}  // namespace graph
