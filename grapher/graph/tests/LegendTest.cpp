/*
 * Checks how a legend gathers items, measures itself, turns into drawn objects and goes through an
 * archive. SelectSection makes or picks the section that later Add calls fill, SetAttributes sets
 * the text size and SetLayout the arrangement. CalcWidth, CalcHeight and CreateComposite then work
 * from that state. Attributes may be set before or after the items are added, as the tests do
 * both. Expected sizes are multiples of the font size 0.02 set by TextAttributes.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "graph/archive/GraphObject.h"
#include "graph/geometry/WorldRect.h"
#include "graph/parts/GrObject.h"
#include "graph/legend/Legend.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {
namespace {

// The fixed measurer gives a text 0.75 of the font size a character.
ObjectAttributes TextAttributes() {
  ObjectAttributes a;
  a.mask = kAllAttributes;
  a.fontSize = 0.02f;
  return a;
}

TEST(LegendTest, ItemsCollectTheirKinds) {
  Legend legend;
  // The call returns true although the item is dropped, so the result does not tell whether an
  // item was added.
  EXPECT_TRUE(legend.AddSymbolItem(1, ObjectAttributes(), "lost"));  // no section yet
  EXPECT_EQ(legend.GetItemCount(), 0);
  legend.SelectSection("Classes");
  legend.SetAttributes(TextAttributes());
  ObjectAttributes first, second;
  first.symbolType = 3;
  second.symbolType = 4;
  // Key 1 names one item for all three calls: the first symbol and text stay, the second symbol is
  // ignored, and the line is added to the same item.
  legend.AddSymbolItem(1, first, "one");
  legend.AddSymbolItem(1, second, "other");
  legend.AddLineItem(1, second, "other");
  const LegendItem& item = *legend.Sections()[0]->Items()[0];
  EXPECT_EQ(item.symbolAttr.symbolType, 3);
  EXPECT_TRUE(item.hasLine);
  EXPECT_EQ(item.Text(), "one");
  EXPECT_TRUE(legend.SetItemColor(1, draw::Rgb(255, 0, 0)));
  EXPECT_FALSE(legend.SetItemColor(9, 0));
  EXPECT_EQ(legend.FindSection("Classes"), 0);
  // Section titles are matched with regard to case.
  EXPECT_EQ(legend.FindSection("classes"), -1);
}

TEST(LegendTest, ItemAndSectionMetrics) {
  Legend legend;
  legend.SelectSection("");
  legend.SetAttributes(TextAttributes());
  legend.AddSymbolItem(1, ObjectAttributes(), "abcd");
  legend.AddAreaItem(1, ObjectAttributes(), "abcd");
  const LegendItem& item = *legend.Sections()[0]->Items()[0];
  const float u = 1.2f * 0.02f;
  EXPECT_FLOAT_EQ(item.TextWidth(), 4 * 0.75f * 0.02f);
  // With u = 0.024 this is 0.144 for the part before the text, 0.06 for four characters and 0.012
  // after them, 0.216 in all.
  EXPECT_FLOAT_EQ(item.Width(), 6 * u + item.TextWidth() + 0.5f * u);
  EXPECT_FLOAT_EQ(item.Height(), 0.04f);
  legend.SetLayout(1, 0, LegendSection::kTitledColumns, 0);  // per-line counts become 1
  EXPECT_EQ(legend.SectionsPerLine(), 1);
  EXPECT_FLOAT_EQ(legend.Sections()[0]->Height(), 0.04f + 0.04f);  // the title line stays
  legend.SelectSection("empty");
  // A section without items takes no room, not even for its title line in this titled layout.
  EXPECT_FLOAT_EQ(legend.Sections()[1]->Height(), 0);
}

TEST(LegendTest, SevenSectionsAtSixPerLineMakeTwoColumns) {
  Legend legend;
  for (int s = 0; s < 7; ++s) {
    legend.SelectSection("S" + std::to_string(s));
    legend.AddSymbolItem(0, ObjectAttributes(), "x");
  }
  legend.SetAttributes(TextAttributes());
  legend.SetLayout(1, 6, LegendSection::kUntitledRows, 4);
  // The sections hold the same text and show no titles, so the size of the first serves for all
  // seven.
  const float w = legend.Sections()[0]->Width();
  const float h = legend.Sections()[0]->Height();
  // Orientation 1 fills a column of six and starts a second for the seventh. The extra 0.04 is
  // added once to the whole width, whatever the number of columns, and the height gets none.
  EXPECT_FLOAT_EQ(legend.CalcWidth(), 2 * w + 2 * 0.02f);
  EXPECT_FLOAT_EQ(legend.CalcHeight(), 6 * h);
  legend.SetLayout(0, 6, LegendSection::kUntitledRows, 4);
  // Orientation 0 fills rows instead: six sections across and two rows down.
  EXPECT_FLOAT_EQ(legend.CalcWidth(), 6 * w + 2 * 0.02f);
  EXPECT_FLOAT_EQ(legend.CalcHeight(), 2 * h);

  CDiagrComposite root("root", 1);
  ASSERT_TRUE(legend.CreateComposite(nullptr, &root, {0.1f, 0.9f}, ObjectAttributes()));
  auto* composite = root.GetTailComposite();
  ASSERT_NE(composite, nullptr);
  EXPECT_EQ(composite->GetId(), Legend::kCompositeId);
  EXPECT_EQ(composite->GetName(), "Legend");
  EXPECT_EQ(composite->GetCount(), 2);
  // The items sit in a locked group at the tail of the legend's composite, and the count below
  // goes through its contents.
  EXPECT_TRUE(composite->GetTailComposite()->IsGroupLocked());
  int locked = 0;
  composite->GetTailComposite()->CountLocked(locked);
  EXPECT_EQ(locked, 14);  // a symbol and a label for each of 7 items
  EXPECT_FALSE(legend.CreateComposite(nullptr, nullptr, {0, 0}, ObjectAttributes()));
}

// What a created legend shows: each object's class and place, and the texts.
std::string Drawn(const CDiagrComposite& legend) {
  std::ostringstream out;
  // The stream prints six significant digits, so tiny rounding differences between two layouts do
  // not make their texts differ.
  legend.ForEachLeaf([&out](CGrObject& object) {
    const WorldRect r = object.GetBoundingRect();
    out << object.ClassName() << ' ' << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom << '\n';
  });
  std::string texts;
  // Class and rectangle do not tell what a label says, so the texts are added after them.
  legend.CollectLabelTexts(texts, 0);
  return out.str() + texts;
}

// A section that got no item (its arrows were all too short to draw) is left out whole: its
// heading does not print over the next one, and the legend is laid out as if it were not there.
TEST(LegendTest, ASectionWithoutItemsIsLeftOutWhole) {
  for (int orientation : {1, 0}) {
    SCOPED_TRACE(orientation);
    Legend with, without;
    // Both legends come from one loop, so the empty section is their single difference.
    for (Legend* legend : {&with, &without}) {
      for (const std::string title : {"SPECIES", "ENV. VARIABLES", "SAMPLES"}) {
        const bool empty = title == "ENV. VARIABLES";
        // The skip has to come before SelectSection, because selecting a title is enough to make
        // the section.
        if (empty && legend == &without) continue;
        legend->SelectSection(title);
        if (!empty) legend->AddSymbolItem(0, ObjectAttributes(), title == "SPECIES" ? "Species" : "Samples");
      }
      legend->SetAttributes(TextAttributes());
      legend->SetLayout(orientation, 6, LegendSection::kTitledRows, 4);
    }
    EXPECT_FLOAT_EQ(with.CalcWidth(), without.CalcWidth());
    EXPECT_FLOAT_EQ(with.CalcHeight(), without.CalcHeight());
    CDiagrComposite withRoot("root", 1), withoutRoot("root", 1);
    ASSERT_TRUE(with.CreateComposite(nullptr, &withRoot, {0.1f, 0.9f}, ObjectAttributes()));
    ASSERT_TRUE(without.CreateComposite(nullptr, &withoutRoot, {0.1f, 0.9f}, ObjectAttributes()));
    const std::string drawn = Drawn(*withRoot.GetTailComposite());
    // Equal sizes could still hide shifted objects, so each object's place is compared too.
    EXPECT_EQ(drawn, Drawn(*withoutRoot.GetTailComposite()));
    EXPECT_EQ(drawn.find("ENV. VARIABLES"), std::string::npos);
  }
  Legend nothing;
  nothing.SelectSection("ENV. VARIABLES");
  CDiagrComposite root("root", 1);
  // When no section has an item there is nothing to create: the call fails and the root stays
  // empty.
  EXPECT_FALSE(nothing.CreateComposite(nullptr, &root, {0.1f, 0.9f}, ObjectAttributes()));
  EXPECT_EQ(root.GetCount(), 0);
}

TEST(LegendTest, ArchiveKeepsTheFrameAndReadsOlderFiles) {
  Legend legend;
  legend.SelectSection("Species");
  legend.SetAttributes(TextAttributes());
  legend.AddArrowItem(3, ObjectAttributes(), "Arrows");
  legend.frame = WorldRect(0.1f, 0.2f, 0.3f, 0.4f);
  legend.SetLayout(0, 2, LegendSection::kTitledColumns, 3);
  // Reading a legend back needs no registered class, so an empty registry will do.
  const ClassRegistry none;
  Archive out;
  // Serialize works both ways: an archive made empty is written to, and one made over bytes is
  // read from.
  legend.Serialize(out);
  Archive in(out.Bytes(), &none);
  Legend back;
  back.Serialize(in);
  // Reading must use up exactly what was written, or whatever follows the legend in an archive
  // would be read from the wrong place.
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(back.frame, legend.frame);
  EXPECT_EQ(back.Orientation(), 0);
  EXPECT_EQ(back.Sections()[0]->Items()[0]->Text(), "Arrows");
  // The width depends on the text size and the layout, so this also covers settings not compared
  // one by one.
  EXPECT_FLOAT_EQ(back.CalcWidth(), legend.CalcWidth());

  // An older file: the orientation where the mark stands, and no frame.
  std::vector<std::uint8_t> old(out.Bytes().begin(), out.Bytes().begin() + 12);
  // The first 12 bytes are kept from the new form. The eight zeros are two four-byte values, and
  // Serialize has to tell from the first of them that this is the older form.
  for (std::uint8_t b : {0, 0, 0, 0, 0, 0, 0, 0}) old.push_back(b);  // orientation 0, no sections
  Archive oldIn(old, &none);
  Legend older;
  older.Serialize(oldIn);
  EXPECT_EQ(older.Orientation(), 0);
  EXPECT_EQ(older.GetSectionCount(), 0);
}

}  // namespace
}  // namespace graph
