// "XY Diagram Options" as the user works it, on a CCA of the bundled example: the trees refuse
// groups, the model radios follow the attribute, and OK refuses several responses with an
// attribute.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "forms/tests/CcaProjectTest.h"
#include "forms/trees/MultiSelectTree.h"
#include "forms/trees/TreeModel.h"
#include "forms/XYDiagramForm.h"
#include "project/tests/RecordingMessages.h"

namespace {

using XY = grapher::XYDiagramDlg;

// Opens the dialog's form over the project that CcaProjectTest sets up, with the messages recorded
// instead of shown. The form is declared after the model it is built on, so it is destroyed first.
class XYDiagramFormTest : public CcaProjectTest {
 protected:
  void SetUp() override {
    CcaProjectTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function. Without this check the
    // dialog would be built on a project that was not set up.
    if (HasFatalFailure()) return;
    dialog = std::make_unique<XY>(project, request, messages);
    form = std::make_unique<gradplot::XYDiagramForm>(*dialog, false);
    form->show();
    // The clicks below aim at item rectangles, which need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  // Finds a group by the texts of its root and itself. The item belongs to the tree's model, so
  // after a rebuild it has to be looked up again.
  static QStandardItem* Group(const QTreeView* tree, const char* root, const char* group) {
    return gradplot::TreeModel::Of(*tree).ItemAt({QString::fromLatin1(root), QString::fromLatin1(group)});
  }
  static QStandardItem* Current(const QTreeView* tree) { return gradplot::TreeModel::Of(*tree).ItemOf(tree->currentIndex()); }
  void ClickY(const QStandardItem* item, Qt::KeyboardModifiers keys = {}) {
    gradplot::MultiSelectTree* y = form->YTree();
    // visualRect is in viewport coordinates, so the item must be scrolled into view before a click
    // can hit it. The point lies right of the rectangle's centre, well clear of the branch button,
    // so the press selects instead of expanding or collapsing.
    y->scrollTo(item->index());
    QTest::mouseClick(y->viewport(), Qt::LeftButton, keys, y->visualRect(item->index()).center() + QPoint(20, 0));
  }
  QPushButton* Ok() { return form->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }

  RecordingMessages messages;
  std::unique_ptr<XY> dialog;
  std::unique_ptr<gradplot::XYDiagramForm> form;
};

TEST_F(XYDiagramFormTest, GroupsAreNeverTheChoiceAndTheModelFollowsTheAttribute) {
  QTreeView* x = form->XTree();
  QStandardItem* samples = Group(x, "Analysis Results", "Sample scores");
  ASSERT_TRUE(samples);
  x->setCurrentIndex(samples->child(0)->index());
  EXPECT_EQ(dialog->Caret(XY::kXTree)->text, samples->child(0)->text().toStdString());
  // Making a group current is turned back by the form: the choice returns to the variable chosen
  // before, the group's first child.
  x->setCurrentIndex(samples->index());
  EXPECT_EQ(Current(x), samples->child(0));

  // A Shift range across a group selects the variables only.
  QStandardItem* species = Group(form->YTree(), "Data Files", "Species data");
  QStandardItem* environmental = Group(form->YTree(), "Data Files", "Environmental data");
  ASSERT_TRUE(species && environmental);
  // The range runs over three rows: the last species, the header of the environmental group and
  // its first variable. The header is left out, so two responses remain.
  ClickY(species->child(species->rowCount() - 1));
  ClickY(environmental->child(0), Qt::ShiftModifier);
  EXPECT_FALSE(form->YTree()->IsSelected(environmental));
  ASSERT_EQ(dialog->YSelection().size(), 2u);
  EXPECT_TRUE(Ok()->isEnabled());
  EXPECT_FALSE(form->Supplement()->isEnabled());

  // An attribute makes "None" Symbol coding and disables it; taking it away enables it again.
  QTreeView* attribute = form->AttributeTree();
  attribute->setCurrentIndex(Group(attribute, "Data Files", "Environmental data")->child(1)->index());
  EXPECT_TRUE(form->Model(XY::kSymbolCoding)->isChecked());
  EXPECT_FALSE(form->Model(XY::kNoModel)->isEnabled());
  form->Model(XY::kGam)->click();
  // The Supplement button was disabled while no model was chosen, and choosing kGam with an
  // attribute enables it.
  EXPECT_TRUE(form->Supplement()->isEnabled());
  form->Model(XY::kSymbolCoding)->click();
  // The first top-level row stands for having no attribute.
  attribute->setCurrentIndex(attribute->model()->index(0, 0));
  EXPECT_TRUE(form->Model(XY::kNoModel)->isEnabled());
  // "None" becomes available again but is not chosen for the user. Symbol coding stays checked,
  // now without an attribute, and OK is disabled.
  EXPECT_TRUE(form->Model(XY::kSymbolCoding)->isChecked());
  EXPECT_FALSE(Ok()->isEnabled());
}

TEST_F(XYDiagramFormTest, OkWithSeveralResponsesAndAnAttributeStaysOpenWithoutResponses) {
  form->XTree()->setCurrentIndex(Group(form->XTree(), "Analysis Results", "Sample scores")->child(0)->index());
  QStandardItem* species = Group(form->YTree(), "Data Files", "Species data");
  ClickY(species->child(1));
  // Ctrl adds the second species to the first, which makes two responses.
  ClickY(species->child(2), Qt::ControlModifier);
  form->Labelling(XY::kValues)->click();
  EXPECT_TRUE(form->Labelling(XY::kLabels)->isChecked());  // values need an attribute
  QTreeView* attribute = form->AttributeTree();
  attribute->setCurrentIndex(Group(attribute, "Data Files", "Environmental data")->child(0)->index());
  // OK is still enabled with two responses and an attribute, as the refusal comes only when it is
  // pressed.
  ASSERT_TRUE(Ok()->isEnabled());
  Ok()->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].helpId, 719);
  EXPECT_TRUE(form->isVisible());
  // The refusal also clears the responses, which is why OK is disabled until one is chosen again.
  EXPECT_TRUE(form->YTree()->SelectedItems().empty());
  EXPECT_FALSE(Ok()->isEnabled());

  // One response: the request is filled and the dialog closes.
  ClickY(species->child(1));
  Ok()->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_TRUE(dialog->Filled());
  EXPECT_EQ(request.responseVariables.size(), 1u);
  // No model was clicked in this test. Choosing the attribute switched it from "None" to symbol
  // coding.
  EXPECT_EQ(request.modelType, XY::kSymbolCoding);
}

// A new X rebuilds the Y and attribute trees: each keeps the branches the user opened and
// closed, its choice and the item at its top, so the next click lands where it was aimed.
TEST_F(XYDiagramFormTest, ANewXKeepsTheOtherTreesAsTheUserLeftThem) {
  QTreeView* x = form->XTree();
  QStandardItem* sampleScores = Group(x, "Analysis Results", "Sample scores");
  // Two sample scores are needed, because the test chooses the first as X and then changes to the
  // second.
  ASSERT_TRUE(sampleScores && sampleScores->rowCount() > 1);
  x->setCurrentIndex(sampleScores->child(0)->index());

  gradplot::MultiSelectTree* y = form->YTree();
  QStandardItem* species = Group(y, "Data Files", "Species data");
  QStandardItem* yScores = Group(y, "Analysis Results", "Sample scores");
  ASSERT_TRUE(species && yScores && yScores->rowCount() > 1);
  y->collapse(species->index());
  ClickY(yScores->child(1));
  ASSERT_EQ(dialog->YSelection().size(), 1u);
  y->scrollTo(yScores->child(1)->index(), QAbstractItemView::PositionAtTop);
  // The text is kept rather than the item, since the rebuild replaces the items.
  const QString top = y->indexAt(QPoint(1, 1)).data().toString();
  const int scroll = y->verticalScrollBar()->value();
  // With a scroll position of 0 the later comparison would also pass if the rebuild had lost the
  // position.
  ASSERT_GT(scroll, 0);
  QTreeView* attribute = form->AttributeTree();
  QStandardItem* attributeGroup = Group(attribute, "Data Files", "Environmental data");
  ASSERT_TRUE(attributeGroup);
  attribute->collapse(attributeGroup->index());

  // This change of X sets off the rebuild; everything before it only prepares the state to be
  // kept.
  x->setCurrentIndex(sampleScores->child(1)->index());
  ASSERT_EQ(dialog->Caret(XY::kXTree)->text, sampleScores->child(1)->text().toStdString());
  // The earlier pointers refer to items from before the rebuild, so both groups are fetched anew.
  // The X tree is not rebuilt, so sampleScores stays usable.
  species = Group(y, "Data Files", "Species data");
  yScores = Group(y, "Analysis Results", "Sample scores");
  ASSERT_TRUE(species && yScores);
  EXPECT_FALSE(y->isExpanded(species->index()));
  EXPECT_TRUE(y->isExpanded(yScores->index()));
  EXPECT_EQ(y->indexAt(QPoint(1, 1)).data().toString(), top);
  EXPECT_EQ(y->verticalScrollBar()->value(), scroll);
  ASSERT_EQ(y->SelectedItems().size(), 1u);
  // The choice has moved to the new item at the same place, and the dialog still counts one
  // response.
  EXPECT_EQ(y->SelectedItems().front(), yScores->child(1));
  EXPECT_EQ(dialog->YSelection().size(), 1u);
  EXPECT_FALSE(attribute->isExpanded(Group(attribute, "Data Files", "Environmental data")->index()));
}

}  // namespace
