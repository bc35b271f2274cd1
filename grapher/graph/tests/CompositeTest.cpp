/*
 * Checks the composite tree: attributes shared by a group, child order, searches, locks, drawing
 * and archiving. Tests build small trees from test symbols and call the root, which passes the
 * work down to nested composites. A composite owns its children, so the tests keep raw pointers
 * for comparing and delete a part themselves only once it has been removed. Archive tests write a
 * tree, read it back with a class registry and compare structure or bytes.
 */
#include <gtest/gtest.h>

#include "draw/RecordingContext.h"
#include "graph/tests/TestParts.h"

namespace graph {
namespace {

using testing::TestSymbol;

// The composite takes over the new symbol; the returned pointer is for looking at it and changing
// it, and is valid as long as the tree keeps the part.
TestSymbol* AddSymbol(CDiagrComposite& c, draw::ColorRef colour, draw::Rect rect = {}) {
  auto* s = new TestSymbol(colour, rect);
  c.Add(s, true, true);
  return s;
}

TEST(CompositeTest, AnEmptyCompositeRefusesSetters) {
  CDiagrComposite empty("group", 1);
  EXPECT_FALSE(empty.SetDrawColor(Color()));
  EXPECT_FALSE(empty.SetSymbolSize(0.1f));
  EXPECT_EQ(empty.GetBoundingRect(), WorldRect(0, 0, 0, 0));
}

TEST(CompositeTest, DifferentColoursHaveNoCommonColour) {
  CDiagrComposite group("group", 1);
  TestSymbol* red = AddSymbol(group, draw::Rgb(255, 0, 0));
  TestSymbol* blue = AddSymbol(group, draw::Rgb(0, 0, 255));
  Color c;
  EXPECT_FALSE(group.GetDrawColor(c));
  EXPECT_TRUE(group.IsApplicable(kAttrDrawColor));
  EXPECT_FALSE(group.IsApplicable(kAttrFont));
  EXPECT_FALSE(group.SetFont(draw::LogFont{}));
  const Color green = Color::FromRGB(draw::Rgb(0, 255, 0));
  ASSERT_TRUE(group.SetDrawColor(green));
  EXPECT_EQ(red->attributes.drawColor, green);
  EXPECT_EQ(blue->attributes.drawColor, green);
  // The group answers from its stored summary, which a setter does not refresh. Both children are
  // green by now, yet the common colour appears only after RecomputeAttributes.
  EXPECT_FALSE(group.GetDrawColor(c));
  group.RecomputeAttributes();
  ASSERT_TRUE(group.GetDrawColor(c));
  EXPECT_EQ(c, green);
}

TEST(CompositeTest, OrderOperations) {
  CDiagrComposite group("group", 1);
  TestSymbol* a = AddSymbol(group, 0);
  TestSymbol* b = AddSymbol(group, 0);
  TestSymbol* c = AddSymbol(group, 0);
  EXPECT_TRUE(a->MoveUp());
  EXPECT_TRUE(c->MoveDown());
  // Up means towards the front of the list. Moving the first part up or the last one down succeeds
  // and changes nothing. Next, c to the top gives c, a, b, and a down gives c, b, a.
  EXPECT_EQ(group.Children(), (std::vector<CDiagrPart*>{a, b, c}));
  EXPECT_TRUE(c->MoveToTop());
  EXPECT_TRUE(group.MoveDown(a));
  EXPECT_EQ(group.Children(), (std::vector<CDiagrPart*>{c, b, a}));
  EXPECT_FALSE(group.MoveUp(&group));
  TestSymbol loose;
  EXPECT_FALSE(loose.MoveToTop());
  EXPECT_EQ(loose.GetRoot(), nullptr);
}

TEST(CompositeTest, SearchesWalkDepthFirstInListOrder) {
  CDiagrComposite root("root", 1);
  auto* inner = new CDiagrComposite("inner", 2);
  root.Add(inner, true, true);
  TestSymbol* low = AddSymbol(*inner, 0, {0, 0, 10, 10});
  TestSymbol* high = AddSymbol(root, 0, {5, 5, 15, 15});
  low->SetId(7);
  high->SetId(8);
  // Both symbols cover (6,6); the nested one wins because its composite comes first in the root's
  // list. Once it is locked, the search passes over it.
  EXPECT_EQ(root.FindHit({6, 6}), low);
  EXPECT_EQ(root.FindHit({12, 12}), high);
  EXPECT_EQ(root.FindHit({10, 10}), high);  // right and bottom edges are outside
  low->SetLocked(true);
  EXPECT_EQ(root.FindHit({6, 6}), high);
  EXPECT_EQ(root.FindById(7), low);
  EXPECT_EQ(root.FindById(2), inner);
  EXPECT_EQ(low->GetRoot(), &root);
  CDiagrComposite *found = nullptr, *parent = nullptr;
  ASSERT_TRUE(root.FindComposite("inner", found, parent));
  EXPECT_EQ(found, inner);
  EXPECT_EQ(root.DetachById(7), nullptr);  // deeper than a direct child
  EXPECT_EQ(inner->GetCount(), 1);
  int count = 0;
  std::vector<CGrObject*> inRect;
  // The corners are in reverse order and the search still finds what lies between them.
  root.CollectInRect({20, 20, 0, 0}, count, inRect);
  EXPECT_EQ(count, 1);  // the locked one is not picked
  // Remove reaches the symbol inside the inner composite and gives up ownership, which is why the
  // test deletes it below.
  EXPECT_TRUE(root.Remove(low));
  EXPECT_FALSE(root.ContainsDeep(low));
  delete low;
}

TEST(CompositeTest, GroupLockedSubtreesKeepTheirLocks) {
  CDiagrComposite root("root", 1);
  auto* legend = new CDiagrComposite("Legend", 2);
  legend->SetGroupLocked(true);
  root.Add(legend, true, true);
  AddSymbol(*legend, 0)->SetLocked(true);
  AddSymbol(root, 0)->SetLocked(true);
  int locked = 0;
  root.CountLocked(locked);
  EXPECT_EQ(locked, 1);
  root.UnlockAll();
  // CountLocked adds to the number passed in, so it is set back to 0. Called on the legend itself
  // it does count the symbol, since the group lock stops just the walks coming from above.
  locked = 0;
  legend->CountLocked(locked);
  EXPECT_EQ(locked, 1);
}

TEST(CompositeTest, LabelTextsSkipTheAxes) {
  CDiagrComposite root("GradPlot Diagram", 1);
  auto* axes = new CDiagrComposite("Axes", 2);
  root.Add(axes, true, true);
  // This symbol is marked as a label as well, so the expected text shows that the Axes branch is
  // left out.
  AddSymbol(*axes, 0)->label = true;
  auto* labels = new CDiagrComposite("Labels", 3);
  root.Add(labels, true, true);
  for (const char* text : {"A", "B", "C"}) {
    TestSymbol* s = AddSymbol(*labels, 0);
    s->SetName(text);
    s->label = true;
  }
  std::string text;
  root.CollectLabelTexts(text, 0);
  EXPECT_EQ(text, "A, B, C\r\n");
}

TEST(CompositeTest, DrawingTwiceRecordsTheSameList) {
  CDiagrComposite root("root", 1);
  AddSymbol(root, draw::Rgb(255, 0, 0))->position = {0.2f, 0.4f};
  AddSymbol(root, draw::Rgb(0, 0, 255))->attributes.fillType = 5;
  Scaling s;
  s.xscale = s.yscale = 100;
  draw::FixedTextMeasurer measurer;
  DrawingToolCache cache;
  auto draw = [&] {
    draw::RecordingContext dc{draw::DeviceProfile{}, measurer};
    // Both passes share the cache but each has a fresh context. Resetting it and setting the
    // background state again keeps the second list from depending on tools left over from the
    // first.
    cache.Reset();
    cache.InitBkModeColor(dc);
    EXPECT_TRUE(root.Draw(dc, s, cache));
    return dc.Commands();
  };
  const auto first = draw();
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(draw(), first);
}

TEST(CompositeTest, ArchiveRestoresParentsAndOrder) {
  const ClassRegistry classes = testing::TestClasses();
  CDiagrComposite root("root", 1);
  auto* inner = new CDiagrComposite("inner", 2);
  root.Add(inner, true, true);
  AddSymbol(*inner, draw::Rgb(1, 2, 3))->SetName("first");
  AddSymbol(root, draw::Rgb(4, 5, 6))->SetLocked(true);
  Archive out;
  out.WriteObject(&root);
  Archive in(out.Bytes(), &classes);
  const std::unique_ptr<CDiagrComposite> back = in.ReadOwned<CDiagrComposite>();
  ASSERT_TRUE(in.AtEnd());
  ASSERT_EQ(back->GetCount(), 2);
  CDiagrComposite* innerBack = back->GetHeadComposite();
  ASSERT_NE(innerBack, nullptr);
  // Parent links are set up again on reading, at both levels, and the root of the tree has none.
  // Writing the copy gives the same bytes, so nothing stored was lost or reordered.
  EXPECT_EQ(innerBack->GetParent(), back.get());
  EXPECT_EQ(innerBack->Children()[0]->GetParent(), innerBack);
  EXPECT_EQ(innerBack->Children()[0]->GetName(), "first");
  EXPECT_TRUE(back->Children()[1]->IsLocked());
  EXPECT_EQ(back->GetParent(), nullptr);
  Archive again;
  again.WriteObject(back.get());
  EXPECT_EQ(again.Bytes(), out.Bytes());
}

TEST(CompositeTest, ArchiveRefusesUnknownClassesAndTruncation) {
  const ClassRegistry classes = testing::TestClasses();
  CDiagrComposite root("root", 1);
  AddSymbol(root, 0);
  Archive out;
  out.WriteObject(&root);
  std::vector<std::uint8_t> bytes = out.Bytes();
  bytes.resize(bytes.size() - 3);
  Archive truncated(bytes, &classes);
  EXPECT_THROW(truncated.ReadOwned<CDiagrComposite>(), ArchiveError);
  ClassRegistry fewer;
  // This registry knows the composite but not the symbol inside it, so reading fails at the child.
  // The next one has the composite under 257 instead of 256 and is refused for that difference.
  fewer.Add<CDiagrComposite>(256);
  Archive unknown(out.Bytes(), &fewer);
  EXPECT_THROW(unknown.ReadOwned<CDiagrComposite>(), ArchiveError);
  ClassRegistry otherSchema;
  otherSchema.Add<CDiagrComposite>(257);
  Archive schema(out.Bytes(), &otherSchema);
  EXPECT_THROW(schema.ReadOwned<CDiagrComposite>(), ArchiveError);
}

TEST(CompositeTest, CopiesCloneChildren) {
  CDiagrComposite root("root", 1);
  AddSymbol(root, draw::Rgb(9, 9, 9));
  const CDiagrComposite copy(root);
  ASSERT_EQ(copy.GetCount(), 1);
  // The copy must hold its own clone with the parent link pointing to the copy; one child shared
  // by two owners would be freed twice.
  EXPECT_NE(copy.Children()[0], root.Children()[0]);
  EXPECT_EQ(copy.Children()[0]->GetParent(), &copy);
}

}  // namespace
}  // namespace graph
