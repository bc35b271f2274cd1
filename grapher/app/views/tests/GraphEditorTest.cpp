/*
 * Drives the editor with presses, moves, releases and keys in device pixels, and checks the
 * selection, the objects, the undo stack and the drag feedback that result. Where several editors
 * share the document, small views are attached that pass document updates on to their editor, as
 * it is through them that selections lose removed objects. Such views are locals and are detached
 * before the test ends, since the document outlives them. Additions, deletions and label changes
 * are checked in the document itself, not by what is drawn.
 */
#include <gtest/gtest.h>

#include "app/views/DocumentViews.h"
#include "app/views/tests/EditorFixture.h"
#include "graph/objects/GrLine.h"

namespace gradplot {
namespace {

using GraphEditorTest = testing::EditorTest;

// A view that only keeps its selection in step with the document.
class PruningView : public DocumentView {
 public:
  explicit PruningView(GraphEditor& editor) : editor_(editor) {}
  void OnDocumentUpdate(long hint) override {
    // The selection is put right first; the hint is only kept for the test to compare.
    editor_.OnDocumentUpdate();
    hints.push_back(hint);
  }
  std::vector<long> hints;

 private:
  GraphEditor& editor_;
};

// Press and release fall on the same point with no move between, so this never counts as a drag.
void Click(GraphEditor& editor, draw::Point p, Modifiers keys = {}) {
  editor.ButtonDown(p, keys);
  editor.ButtonUp(p, keys);
}

// The first modifier is Shift, the second Ctrl. The count goes 1, 2, 1, 2 as objects are toggled,
// and back to 1 with a plain click, which replaces the whole selection.
TEST_F(GraphEditorTest, ClicksSelectAndShiftOrCtrlToggles) {
  Click(editor, Centre(*symbol));
  ASSERT_EQ(editor.Selection().Count(), 1);
  Click(editor, Centre(*label), {true, false});
  EXPECT_EQ(editor.Selection().Count(), 2);
  Click(editor, Centre(*symbol), {true, false});  // Shift-click removes
  ASSERT_EQ(editor.Selection().Count(), 1);
  EXPECT_EQ(editor.Selection().Objects().front(), label);
  Click(editor, Centre(*symbol), {false, true});  // Ctrl-click adds back
  EXPECT_EQ(editor.Selection().Count(), 2);
  Click(editor, Centre(*fixed));
  ASSERT_EQ(editor.Selection().Count(), 1);
  EXPECT_EQ(editor.Selection().Objects().front(), fixed);
  // A rubber band over an empty corner clears the selection.
  editor.ButtonDown({2, 2}, {});
  editor.MouseMove({6, 6}, {});
  EXPECT_EQ(editor.Feedback().kind, DragFeedback::kRect);
  editor.ButtonUp({6, 6}, {});
  EXPECT_TRUE(editor.Selection().Empty());
  EXPECT_EQ(editor.Feedback().kind, DragFeedback::kNone);
}

TEST_F(GraphEditorTest, AnUnselectedLabelMovesOnlyBeyondAThirdOfItsSize) {
  const draw::Rect r = label->deviceRect;
  // For a label 60 pixels wide a third is 20: a drag of 19 leaves it in place, one of 22 moves it.
  const int third = (r.right - r.left) / 3;
  const graph::Position before = label->position;
  draw::Point p = Centre(*label);
  editor.ButtonDown(p, {});
  editor.MouseMove({p.x + third - 1, p.y}, {});
  editor.ButtonUp({p.x + third - 1, p.y}, {});
  EXPECT_FLOAT_EQ(label->position.x, before.x);
  EXPECT_EQ(doc.Executor().UndoCount(), 0u);

  // The press above may have selected the label, and the threshold is tested for an unselected
  // one.
  editor.Selection().Clear();
  editor.ButtonDown(p, {});
  editor.MouseMove({p.x + third + 2, p.y}, {});
  editor.ButtonUp({p.x + third + 2, p.y}, {});
  EXPECT_GT(label->position.x, before.x);
  EXPECT_EQ(doc.Executor().UndoCount(), 1u);
  EXPECT_TRUE(doc.IsModified());

  // A plot symbol is not movable: dragging it does nothing but select it.
  const graph::Position symbolAt = symbol->position;
  editor.Selection().Clear();
  p = Centre(*symbol);
  editor.ButtonDown(p, {});
  editor.MouseMove({p.x + 40, p.y + 40}, {});
  editor.ButtonUp({p.x + 40, p.y + 40}, {});
  EXPECT_FLOAT_EQ(symbol->position.x, symbolAt.x);
}

TEST_F(GraphEditorTest, NudgesStepByTheKeysAndStopAtThePageEdge) {
  editor.Selection().SelectOnly(label);
  struct Case {
    NudgeKey key;
    bool shift;
    int repeat;
    float dx, dy;
  };
  // A plain step is 0.001 and a Shift step 0.05. Three repeats give 3 * 0.001 = 0.003, while six
  // give a single 0.001 again.
  const Case cases[] = {
      {NudgeKey::kRight, false, 1, 0.001f, 0},
      {NudgeKey::kLeft, true, 1, -0.05f, 0},
      {NudgeKey::kUp, false, 3, 0, 0.003f},
      {NudgeKey::kDown, true, 1, 0, -0.05f},
      {NudgeKey::kDown, false, 6, 0, -0.001f},  // long repeats use the plain step
  };
  for (const Case& c : cases) {
    // Read anew for each case, because the label keeps the place that the earlier nudges gave it.
    const graph::Position before = label->position;
    ASSERT_TRUE(editor.Nudge(c.key, c.shift, c.repeat));
    EXPECT_NEAR(label->position.x - before.x, c.dx, 1e-5);
    EXPECT_NEAR(label->position.y - before.y, c.dy, 1e-5);
    // Brings the label's rectangle up to date before the next nudge.
    Redraw();
  }
  // Nothing is nudged without exactly one movable object.
  editor.Selection().SelectOnly(symbol);
  EXPECT_FALSE(editor.Nudge(NudgeKey::kLeft, false, 1));
}

// The figure is laid out by what it draws: a label carried up by large steps stays on the page,
// the drawing shrinking to hold it.
TEST_F(GraphEditorTest, ALabelNudgedUpStaysOnThePage) {
  editor.Selection().SelectOnly(label);
  // Forty steps of 0.05 would add 2.0 to a label that starts at 0.5, far beyond the figure; the
  // loop also ends when a nudge is refused.
  for (int i = 0; i < 40 && editor.Nudge(NudgeKey::kUp, true, 1); ++i) Redraw();
  EXPECT_GE(label->deviceRect.top, 0);
}

TEST_F(GraphEditorTest, ToolsAddLabelsArrowsAndLinesToAddedObjects) {
  PruningView view(editor);
  AttachView(doc, view);
  graph::CDiagrComposite& root = *doc.GetFirstDiagram()->Root();
  const int children = root.GetCount();
  editor.SetTool(kToolLabel);
  host.answers.push_back(std::nullopt);  // Escape: no label, no empty composite
  editor.ButtonDown({100, 100}, {});
  EXPECT_EQ(root.GetCount(), children);
  EXPECT_EQ(host.asked.back(), "LABEL|Type text for the new label:");
  host.answers.push_back("new label");
  editor.ButtonDown({100, 100}, {});
  ASSERT_EQ(root.GetCount(), children + 1);
  graph::CDiagrComposite* added = root.GetTailComposite();
  ASSERT_TRUE(added);
  EXPECT_EQ(added->GetName(), "AddedObjects");
  ASSERT_EQ(added->GetCount(), 1);

  editor.SetTool(kToolArrow);
  editor.ButtonDown({50, 50}, {});
  EXPECT_TRUE(editor.Capturing());
  editor.MouseMove({120, 80}, {});
  EXPECT_EQ(editor.Feedback().kind, DragFeedback::kLine);
  // While a line is pending a press ends it, so arrow and line here need two presses and no
  // release.
  editor.ButtonDown({120, 80}, {});
  editor.SetTool(kToolLine);
  editor.ButtonDown({10, 300}, {});
  editor.ButtonDown({200, 300}, {});
  ASSERT_EQ(added->GetCount(), 3);  // one composite takes them all
  EXPECT_EQ(root.GetCount(), children + 1);
  EXPECT_NE(dynamic_cast<graph::CGrArrow*>(added->Children()[1]), nullptr);
  EXPECT_TRUE(added->Children()[2]->IsMovable());
  // One hint for each object added; the cancelled label sent none.
  EXPECT_EQ(view.hints, (std::vector<long>{kHintObjectsChanged, kHintObjectsChanged, kHintObjectsChanged}));
  // The view is a local, so the document must let go of it first.
  DetachView(doc, view);
}

TEST_F(GraphEditorTest, UndoingAnAdditionDropsTheAddedObjectFromEverySelection) {
  GraphEditor second(doc, host);
  PruningView first(editor), other(second);
  AttachView(doc, first);
  AttachView(doc, other);
  editor.SetTool(kToolLine);
  editor.ButtonDown({10, 10}, {});
  editor.ButtonDown({90, 90}, {});
  graph::CGrObject* line = static_cast<graph::CGrObject*>(doc.GetFirstDiagram()->Root()->GetTailComposite()->Children()[0]);
  editor.Selection().SelectOnly(line);
  // Holds one object that the undo removes and one that stays, to show that only the removed one
  // is dropped.
  second.Selection().Assign({line, symbol});
  ASSERT_TRUE(UndoInViews(doc));
  EXPECT_TRUE(editor.Selection().Empty());
  ASSERT_EQ(second.Selection().Count(), 1);
  EXPECT_EQ(second.Selection().Objects().front(), symbol);
  ASSERT_TRUE(RedoInViews(doc));
  // Deleting in one view clears that view's selection and drops it from the other's.
  editor.Selection().SelectOnly(symbol);
  ASSERT_TRUE(editor.DeleteSelection());
  // The symbol was all this selection held, so being empty also shows that redo did not select the
  // line again.
  EXPECT_TRUE(second.Selection().Empty());
  DetachView(doc, first);
  DetachView(doc, other);
}

TEST_F(GraphEditorTest, ChangingALabelsTextOrTurningItMarksTheGraphModified) {
  editor.Selection().SelectOnly(label);
  ASSERT_TRUE(editor.CanChangeText());
  host.answers.push_back("wet");
  ASSERT_TRUE(editor.ChangeLabelText());
  EXPECT_EQ(host.asked.back(), "Label object \"moist\"|Specify new label text:");
  EXPECT_EQ(label->Label().GetText(), "wet");
  EXPECT_TRUE(doc.IsModified());

  // Reset so that the check below sees the effect of the rotation and not that of the text change.
  doc.SetModifiedFlag(false);
  bool enabled = false;
  EXPECT_EQ(editor.RotateMenuText(enabled), "Make label vertical");
  ASSERT_TRUE(editor.RotateLabels());
  EXPECT_TRUE(label->IsVertical());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(editor.RotateMenuText(enabled), "Make label horizontal");
  // The wording depends on the whole selection: one label is offered its other direction, several
  // labels a common rotation, and a single object of another kind among them disables the command.
  editor.Selection().Assign({label, fixed});
  EXPECT_EQ(editor.RotateMenuText(enabled), "Rotate selected labels");
  editor.Selection().Assign({label, symbol});
  EXPECT_EQ(editor.RotateMenuText(enabled), "Not a label");
  EXPECT_FALSE(enabled);
}

TEST_F(GraphEditorTest, SimilarObjectsAndLocking) {
  editor.Selection().SelectOnly(label);
  editor.SelectSimilar(false);
  // The symbol is left out, as it is of another kind.
  EXPECT_EQ(editor.Selection().Count(), 2);  // both labels
  ASSERT_TRUE(editor.LockSelection());
  EXPECT_EQ(doc.LockedCount(), 2);
  EXPECT_TRUE(editor.Selection().Empty());
  // A locked object is no longer picked by a rubber band.
  editor.ButtonDown({0, 0}, {});
  // The band covers the page from its corner to the far end, so all three objects lie in it, yet
  // only the unlocked symbol is picked.
  editor.ButtonUp({host.mapping.ToDevice({1000, 1000}).x, host.mapping.ToDevice({1000, 1000}).y}, {});
  ASSERT_EQ(editor.Selection().Count(), 1);
  EXPECT_EQ(editor.Selection().Objects().front(), symbol);
}

TEST_F(GraphEditorTest, AnObjectAndItsLabelSelectEachOther) {
  graph::ObjectAttributes attr = label->attributes;
  // The symbol's id ties the new label to it; the labels of the fixture carry -1 there and so name
  // nothing.
  auto naming = std::make_unique<graph::CGrLabel>(doc.GetFirstDiagram(), graph::Position(0.3f, 0.45f), "Spec1",
                                                  symbol->GetId(), attr, draw::kAlignCenter, draw::kAlignBaseline, false);
  graph::CGrLabel* named = naming.get();
  doc.GetFirstDiagram()->Root()->Add(std::move(naming));
  editor.Selection().SelectOnly(symbol);
  EXPECT_FALSE(editor.CanSelectLabelledObject());
  ASSERT_TRUE(editor.SelectObjectsLabel());
  EXPECT_EQ(editor.Selection().Objects(), std::vector<graph::CGrObject*>{named});
  EXPECT_FALSE(editor.CanSelectObjectsLabel());
  ASSERT_TRUE(editor.SelectLabelledObject());
  EXPECT_EQ(editor.Selection().Objects(), std::vector<graph::CGrObject*>{symbol});
  // A label of nothing, or two objects, offer neither.
  editor.Selection().SelectOnly(label);
  EXPECT_FALSE(editor.CanSelectLabelledObject());
  editor.Selection().Assign({symbol, named});
  EXPECT_FALSE(editor.CanSelectObjectsLabel());
  EXPECT_FALSE(editor.CanSelectLabelledObject());
}

TEST_F(GraphEditorTest, ALineIsDrawnByDraggingButNotByAClick) {
  editor.SetTool(kToolLine);
  editor.ButtonDown({10, 300}, {});
  // One pixel of movement still passes for a click, so no object and no composite is made.
  editor.ButtonUp({11, 301}, {});  // a click: the line waits for its end
  EXPECT_EQ(doc.GetFirstDiagram()->Root()->GetTailComposite(), nullptr);
  editor.SetTool(kToolLine);
  editor.ButtonDown({10, 300}, {});
  editor.MouseMove({100, 250}, {});
  editor.ButtonUp({200, 200}, {});
  graph::CDiagrComposite* added = doc.GetFirstDiagram()->Root()->GetTailComposite();
  ASSERT_TRUE(added);
  ASSERT_EQ(added->GetCount(), 1);
  EXPECT_FALSE(editor.Capturing());
  // The line tool stays active after a line is done, but a press alone adds nothing yet.
  editor.ButtonDown({300, 300}, {});  // the next press starts a new line
  EXPECT_EQ(added->GetCount(), 1);
}

}  // namespace
}  // namespace gradplot
