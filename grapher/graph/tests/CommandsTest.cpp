/*
 * Runs undoable commands through an executor and checks the state after do, undo and redo. A
 * command is first set up with its objects and values, then handed over by unique_ptr, and from
 * there the executor keeps it for undo or frees it. Describe and Log are read before that
 * hand-over, while the test still holds the command. A fixture supplies a root composite with
 * three symbols for the object commands; the menu texts and the diagram swap go through a GraphDoc
 * instead.
 */
#include <gtest/gtest.h>

#include "graph/commands/CmdAxesRange.h"
#include "graph/commands/GraphCommands.h"
#include "graph/legend/Legend.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrPlanar.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"

namespace graph {
namespace {

// Counts how many of its kind are alive; its undo can be made to fail.
class CountedCommand final : public Command {
 public:
  explicit CountedCommand(int n, bool undoFails = false) : n_(n), undoFails_(undoFails) { ++alive; }
  ~CountedCommand() override { --alive; }
  bool Do() override { return true; }
  bool Undo() override { return !undoFails_; }
  std::string Describe() const override { return "Step " + std::to_string(n_); }
  bool Log(std::string&) const override { return true; }
  // Shared by all instances, so a test that checks an exact count relies on earlier ones having
  // freed theirs.
  static inline int alive = 0;

 private:
  int n_;
  bool undoFails_;
};

TEST(ExecutorTest, KeepsTheNewestThirtyTwo) {
  {
    CommandExecutor executor(32);
    for (int i = 1; i <= 33; ++i) ASSERT_TRUE(executor.Execute(std::make_unique<CountedCommand>(i)));
    EXPECT_EQ(executor.UndoCount(), 32u);
    // With room for 32, the 33rd command pushes out step 1, which must be destroyed and not just
    // unlinked: 33 were made and 32 live.
    EXPECT_EQ(CountedCommand::alive, 32);
    std::string text;
    ASSERT_TRUE(executor.GetUndoDescription(text));
    EXPECT_EQ(text, "Step 33");
  }
  EXPECT_EQ(CountedCommand::alive, 0);
}

TEST(ExecutorTest, UndoRedoAndTheMenuTexts) {
  GraphDoc doc{graph::StubShell()};
  bool enabled = true;
  EXPECT_EQ(doc.UndoMenuText(enabled), "Can't undo");
  EXPECT_FALSE(enabled);
  EXPECT_FALSE(doc.OnEditUndo());
  doc.Execute(std::make_unique<CountedCommand>(1));
  EXPECT_EQ(doc.UndoMenuText(enabled), "Undo Step 1\tCtrl+Z");
  EXPECT_TRUE(enabled);
  ASSERT_TRUE(doc.OnEditUndo());
  EXPECT_EQ(doc.RedoMenuText(enabled), "Redo Step 1\tCtrl+Y");
  // A new command after an undo discards what could be redone, so step 1 is gone for good.
  doc.Execute(std::make_unique<CountedCommand>(2));
  EXPECT_EQ(doc.RedoMenuText(enabled), "Can't redo");
  EXPECT_FALSE(enabled);

  doc.Execute(std::make_unique<CountedCommand>(3, true));
  EXPECT_FALSE(doc.OnEditUndo());  // its own undo failed: dropped, and said so
  // After its failed undo step 3 is in neither list; the one left is step 2.
  EXPECT_EQ(doc.Executor().UndoCount(), 1u);
  EXPECT_EQ(doc.Executor().RedoCount(), 0u);
}

// Three symbols stand at x 0, 0.1 and 0.2 with y 0.1. The root takes them over, and the raw
// pointers in symbols keep their original order for comparing with Children().
class GraphCommandsTest : public ::testing::Test {
 protected:
  GraphCommandsTest() {
    attr.mask = kAllAttributes & ~kAttrSize;
    for (int i = 0; i < 3; ++i) {
      auto s = std::make_unique<CGrSymbol>(nullptr, Position(0.1f * i, 0.1f), attr);
      symbols.push_back(s.get());
      root.Add(std::move(s));
    }
  }
  ObjectAttributes attr;
  CDiagrComposite root{"GradPlot Diagram", 0};
  std::vector<CGrSymbol*> symbols;
  // Declared last, so it is destroyed first: commands that refer to the root or its symbols go
  // while those still exist.
  CommandExecutor executor;
};

TEST_F(GraphCommandsTest, AttributeChangesAreNamedByWhatTheyChange) {
  auto fill = std::make_unique<CmdAttrChange>();
  fill->SetObjects({symbols[0], symbols[1]});
  fill->SetFillColor(Color::FromRGB(draw::Rgb(255, 0, 0)));
  fill->SetFillType(1);
  // Fill colour and fill type belong to one group, which gives the name; a line colour with a font
  // has no common group and falls back to the general text.
  EXPECT_EQ(fill->Describe(), "Set Fill Attributes");
  CmdAttrChange mixed;
  mixed.SetDrawColor(Color());
  mixed.SetFont(draw::LogFont{});
  EXPECT_EQ(mixed.Describe(), "Change Attributes");
  std::string log;
  fill->Log(log);
  EXPECT_EQ(log, "[AttrChange]: 2 object(s)\n  Attributes: FillCol FillType\n\n");

  symbols[0]->attributes.mask &= ~kAttrFillType;  // not this one's attribute
  ASSERT_TRUE(executor.Execute(std::move(fill)));
  // The bit was cleared after SetObjects, so the mask that counts is the one at execution: symbol
  // 0 skips the fill type but still takes the fill colour.
  EXPECT_EQ(symbols[0]->attributes.fillType, 0);
  EXPECT_EQ(symbols[1]->attributes.fillType, 1);
  EXPECT_EQ(symbols[0]->attributes.fillColor.GetRGB(), draw::Rgb(255, 0, 0));
  ASSERT_TRUE(executor.Undo());
  EXPECT_EQ(symbols[0]->attributes.fillColor, Color());
  EXPECT_EQ(symbols[1]->attributes.fillType, 0);
}

// An arrow is one colour: a new line colour takes its head along, unless the head has a colour of
// its own or the change gives it one; undo brings both back.
TEST_F(GraphCommandsTest, AnArrowsHeadFollowsItsLineColourUnlessSetApart) {
  const Color black = Color::FromRGB(draw::Rgb(0, 0, 0));
  const Color red = Color::FromRGB(draw::Rgb(255, 0, 0));
  const Color blue = Color::FromRGB(draw::Rgb(0, 0, 255));
  struct Case {
    const char* name;
    Color head;        // before the change
    bool changeHead;   // the change sets the head blue as well
    Color headAfter;
  };
  for (const Case& c : {Case{"one colour", black, false, red}, Case{"head set apart", blue, false, blue},
                        Case{"both set", black, true, blue}}) {
    SCOPED_TRACE(c.name);
    ObjectAttributes a;
    a.mask = kAllAttributes;
    a.drawColor = black;
    // In an arrow fillColor is the head and drawColor the line; whether the head follows depends
    // on the two being equal before the change.
    a.fillColor = c.head;
    CGrArrow arrow(nullptr, Position(0, 0), Position(1, 1), a);
    auto change = std::make_unique<CmdAttrChange>();
    change->SetObjects({&arrow});
    change->SetDrawColor(red);
    if (c.changeHead) change->SetFillColor(blue);
    ASSERT_TRUE(executor.Execute(std::move(change)));
    EXPECT_EQ(arrow.attributes.drawColor, red);
    EXPECT_EQ(arrow.attributes.fillColor, c.headAfter);
    ASSERT_TRUE(executor.Undo());
    EXPECT_EQ(arrow.attributes.drawColor, black);
    EXPECT_EQ(arrow.attributes.fillColor, c.head);
  }
}

// Setting what objects already have changes nothing and leaves no undo step.
TEST_F(GraphCommandsTest, AnAttributeChangeThatChangesNothingIsNoUndoStep) {
  auto same = std::make_unique<CmdAttrChange>();
  same->SetObjects({symbols[0], symbols[1]});
  // This sets the value the symbols already have, and the second command below has no setter
  // called at all. Execute returns false for both and keeps neither.
  same->SetFillColor(symbols[0]->attributes.fillColor);
  EXPECT_FALSE(executor.Execute(std::move(same)));
  auto nothing = std::make_unique<CmdAttrChange>();
  nothing->SetObjects({symbols[0]});
  EXPECT_FALSE(executor.Execute(std::move(nothing)));
  EXPECT_EQ(executor.UndoCount(), 0u);
}

// Undo has to put each part back at its old index; appending them would give 1, 0, 2 in place of
// 0, 1, 2.
TEST_F(GraphCommandsTest, UndoingADeletionRestoresThePlaces) {
  auto del = std::make_unique<CmdDeleteGraphObject>();
  del->SetObjects({symbols[0], symbols[2]});
  EXPECT_EQ(del->Describe(), "Delete Objects");
  ASSERT_TRUE(executor.Execute(std::move(del)));
  EXPECT_EQ(root.Children(), (std::vector<CDiagrPart*>{symbols[1]}));
  ASSERT_TRUE(executor.Undo());
  EXPECT_EQ(root.Children(), (std::vector<CDiagrPart*>{symbols[0], symbols[1], symbols[2]}));
  ASSERT_TRUE(executor.Redo());
  EXPECT_EQ(root.GetCount(), 1);
}

TEST_F(GraphCommandsTest, AddingAndMoving) {
  auto add = std::make_unique<CmdAddGraphObject>();
  auto line = std::make_unique<CGrLine>(nullptr, Position(0, 0), Position(1, 1), attr);
  // Taken before the move, which leaves line empty, so that the object can still be recognised at
  // the end of the root's list.
  CGrLine* added = line.get();
  add->Init(std::move(line), &root);
  EXPECT_EQ(add->Describe(), "Add Line");
  ASSERT_TRUE(executor.Execute(std::move(add)));
  EXPECT_EQ(root.Children().back(), added);
  ASSERT_TRUE(executor.Undo());
  EXPECT_EQ(root.GetCount(), 3);

  auto move = std::make_unique<CmdMoveGraphObject>();
  // The two numbers are offsets, not a target: x goes from 0.1 to 0.6.
  move->SetObject(symbols[1], 0.5f, 0.25f);
  EXPECT_EQ(move->Describe(), "Move Symbol");
  ASSERT_TRUE(executor.Execute(std::move(move)));
  EXPECT_FLOAT_EQ(symbols[1]->position.x, 0.6f);
  ASSERT_TRUE(executor.Undo());
  EXPECT_FLOAT_EQ(symbols[1]->position.x, 0.1f);
  EXPECT_FLOAT_EQ(symbols[1]->position.y, 0.1f);
}

TEST_F(GraphCommandsTest, LockingIsUndoneObjectByObject) {
  symbols[0]->SetLocked(true);
  auto lock = std::make_unique<CmdLockGraphObject>();
  ASSERT_TRUE(lock->SetObjects({symbols[0], symbols[1]}));
  EXPECT_EQ(lock->Describe(), "Lock Objects");
  ASSERT_TRUE(executor.Execute(std::move(lock)));
  EXPECT_TRUE(symbols[1]->IsLocked());
  ASSERT_TRUE(executor.Undo());
  EXPECT_TRUE(symbols[0]->IsLocked());  // locked before: stays locked
  EXPECT_FALSE(symbols[1]->IsLocked());
  ASSERT_TRUE(executor.Redo());
  EXPECT_TRUE(symbols[1]->IsLocked());
  // An empty selection is refused at set-up, before there is anything to execute.
  EXPECT_FALSE(CmdLockGraphObject().SetObjects({}));
}

TEST_F(GraphCommandsTest, UndoingAPolylineMoveRestoresItsPoints) {
  // Coordinates and offsets are binary fractions, so shifting and shifting back loses no bits and
  // the points can be compared exactly. Redo takes the second point to 0.75 + 0.5 and 1.5 - 0.25,
  // both 1.25.
  const std::vector<Position> points = {{0.25f, 0.5f}, {0.75f, 1.5f}, {1.25f, 0.125f}};
  auto owned = std::make_unique<CGrPolyLine>(nullptr, points, attr);
  CGrPolyLine* line = owned.get();
  root.Add(std::move(owned));
  auto move = std::make_unique<CmdMoveGraphObject>();
  move->SetObject(line, 0.5f, -0.25f);
  ASSERT_TRUE(executor.Execute(std::move(move)));
  ASSERT_TRUE(executor.Undo());
  EXPECT_EQ(line->Points(), points);
  ASSERT_TRUE(executor.Redo());
  EXPECT_FLOAT_EQ(line->Points()[1].x, 1.25f);
  EXPECT_FLOAT_EQ(line->Points()[1].y, 1.25f);
}

TEST_F(GraphCommandsTest, ASelectionHoldsEachPartOnce) {
  std::vector<CGrObject*> selection;
  root.FindSameClass(*symbols[0], selection);
  root.FindSameClass(*symbols[0], selection);
  root.FindSimilar(*symbols[0], selection);
  // These give the rectangle search something to hit. Its count goes up for parts newly added, and
  // the three are already selected, so it stays 0.
  for (CGrSymbol* s : symbols) s->deviceRect = {0, 0, 10, 10};
  int count = 0;
  root.CollectInRect({-1000000, -1000000, 1000000, 1000000}, count, selection);
  EXPECT_EQ(selection.size(), 3u);
  EXPECT_EQ(count, 0);

  // A selection that names a part twice still deletes, restores and frees it once.
  auto del = std::make_unique<CmdDeleteGraphObject>();
  del->SetObjects({symbols[0], symbols[0], symbols[2]});
  ASSERT_TRUE(executor.Execute(std::move(del)));
  EXPECT_EQ(root.Children(), (std::vector<CDiagrPart*>{symbols[1]}));
  ASSERT_TRUE(executor.Undo());
  EXPECT_EQ(root.Children(), (std::vector<CDiagrPart*>{symbols[0], symbols[1], symbols[2]}));
  ASSERT_TRUE(executor.Redo());  // the executor's end frees the two parts
}

TEST_F(GraphCommandsTest, ALockedLegendGoesWithItsFrame) {
  Legend legend;
  legend.SelectSection("Classes");
  legend.AddSymbolItem(1, attr, "one");
  legend.SetAttributes(attr);
  ASSERT_TRUE(legend.CreateComposite(nullptr, &root, {0.1f, 0.9f}, attr));
  // The new legend is the last composite under the root. Its children are the frame and then the
  // content, which holds the items two composites further down.
  CDiagrComposite* legendComposite = root.GetTailComposite();
  CDiagrPart* frame = legendComposite->Children()[0];
  CDiagrComposite* content = legendComposite->GetTailComposite();
  auto* firstItem = static_cast<CGrObject*>(content->GetHeadComposite()->GetTailComposite()->Children()[0]);
  const Position itemBefore = firstItem->position;

  auto move = std::make_unique<CmdMoveGraphObject>();
  move->SetObject(frame, 0.1f, 0);
  ASSERT_TRUE(executor.Execute(std::move(move)));
  // Moving the frame of a group-locked legend carries the content along, so the item gains 0.1 as
  // well.
  EXPECT_FLOAT_EQ(firstItem->position.x, itemBefore.x + 0.1f);
  ASSERT_TRUE(executor.Undo());
  EXPECT_FLOAT_EQ(firstItem->position.x, itemBefore.x);
  EXPECT_FLOAT_EQ(static_cast<CGrObject*>(frame)->position.x, 0.1f);

  auto del = std::make_unique<CmdDeleteGraphObject>();
  del->SetObjects({frame});
  EXPECT_EQ(del->Describe(), "Delete legend");
  ASSERT_TRUE(executor.Execute(std::move(del)));
  // Frame and content leave together, though just the frame was named; the emptied legend
  // composite stays, and undo refills it in the old order.
  EXPECT_EQ(legendComposite->GetCount(), 0);
  ASSERT_TRUE(executor.Undo());
  EXPECT_EQ(legendComposite->Children(), (std::vector<CDiagrPart*>{frame, content}));

  // Unlocked after the move: undo still brings the content back with the frame.
  auto locked = std::make_unique<CmdMoveGraphObject>();
  locked->SetObject(frame, 0.1f, 0);
  ASSERT_TRUE(executor.Execute(std::move(locked)));
  // Do and redo go by the lock as it stands when they run, while undo reverts what the last run
  // moved. If undo looked at the lock too, the content would stay 0.1 to the right here.
  content->SetGroupLocked(false);
  ASSERT_TRUE(executor.Undo());
  EXPECT_FLOAT_EQ(static_cast<CGrObject*>(frame)->position.x, 0.1f);
  EXPECT_FLOAT_EQ(firstItem->position.x, itemBefore.x);
  ASSERT_TRUE(executor.Redo());  // now unlocked: the frame moves alone
  EXPECT_FLOAT_EQ(firstItem->position.x, itemBefore.x);
  ASSERT_TRUE(executor.Undo());
  EXPECT_FLOAT_EQ(static_cast<CGrObject*>(frame)->position.x, 0.1f);

  // an unlocked legend's frame moves alone
  auto alone = std::make_unique<CmdMoveGraphObject>();
  alone->SetObject(frame, 0.1f, 0);
  ASSERT_TRUE(executor.Execute(std::move(alone)));
  EXPECT_FLOAT_EQ(firstItem->position.x, itemBefore.x);
}

TEST(AxesRangeTest, UndoAndRedoSwapTheDiagramSets) {
  GraphDoc doc{graph::StubShell()};
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "old"));
  GraphDoc rebuilt{graph::StubShell()};
  rebuilt.AppendDiagram(testing::HandBuiltDiagram(rebuilt, "new"));
  rebuilt.AppendDiagram(testing::HandBuiltDiagram(rebuilt, "newer"));
  auto command = std::make_unique<CmdAxesRange>();
  // The rebuilt document is the source of the new set; executing swaps it into doc, and undo and
  // redo swap the two sets again.
  ASSERT_TRUE(command->Init(&doc, &rebuilt));
  ASSERT_TRUE(doc.Execute(std::move(command)));
  auto titles = [&] {
    std::vector<std::string> t;
    // Besides collecting titles, this checks at each step that the diagrams have a root and point
    // back to doc. The new ones were built for another document, so the swap has to redirect them.
    for (const auto& d : doc.Diagrams()) {
      EXPECT_NE(d->Root(), nullptr);
      EXPECT_EQ(d->GetDocument(), &doc);
      t.push_back(d->Request().horizontalTitle);
    }
    return t;
  };
  EXPECT_EQ(titles(), (std::vector<std::string>{"new", "newer"}));
  EXPECT_EQ(doc.Layout().GetCount(), 2);
  ASSERT_TRUE(doc.OnEditUndo());
  EXPECT_EQ(titles(), (std::vector<std::string>{"old"}));
  EXPECT_EQ(doc.Layout().GetCount(), 1);
  ASSERT_TRUE(doc.OnEditRedo());
  EXPECT_EQ(titles(), (std::vector<std::string>{"new", "newer"}));
  EXPECT_FALSE(CmdAxesRange().Init(&doc, nullptr));
}

}  // namespace
}  // namespace graph
