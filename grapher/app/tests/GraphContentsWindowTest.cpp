// A graph's tree window and its printed page, reached through the main window's commands.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTest>

#include "app/GraphWindow.h"
#include "app/QtShell.h"
#include "app/tests/WindowTestSupport.h"
#include "app/trees/GraphTreeView.h"
#include "app/views/GraphPrinting.h"
#include "app/views/GraphView.h"
#include "forms/settings/AttributeSheetForms.h"
#include "graph/document/GraphDoc.h"
#include "graph/objects/GrLabel.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/parts/GrObject.h"
#include "graph/services/ShellServices.h"
#include "project/CommandIds.h"

namespace {

namespace cmd = grapher::cmd;
using gradplottest::WindowFixture;

class GradPlotGraphContents : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { projectFile_ = new std::string(WindowFixture::makeProjectFile()); }
  static void TearDownTestSuite() { delete projectFile_; }
  void SetUp() override {
    ASSERT_FALSE(projectFile_->empty());
    ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
    ASSERT_TRUE(f.window.runPlotCommand(cmd::kOrdinationSamples));
    ASSERT_EQ(f.window.graphs().size(), 1u);
    doc = f.window.graphs().front();
    ASSERT_TRUE(f.window.activeGraphWindow());
  }

  // The tree item of the first object the graph view hits at an object's centre.
  static QStandardItem* ItemOf(gradplot::GraphTreeView& tree, const graph::CGrObject* object) {
    for (QStandardItem* item : tree.Model().Items())
      if (const gradplot::GraphTreeNode* node = tree.NodeOf(item); node && node->part == object) return item;
    return nullptr;
  }
  // The item of the first graph object in the tree that is not locked.
  static QStandardItem* FirstUnlockedObject(gradplot::GraphTreeView& tree) {
    for (QStandardItem* item : tree.Model().Items())
      if (const gradplot::GraphTreeNode* node = tree.NodeOf(item);
          node->kind == gradplot::GraphTreeNode::kObject && !node->part->IsLocked())
        return item;
    return nullptr;
  }
  static QPoint LabelOf(QTreeView& tree, const QStandardItem* item) {
    tree.scrollTo(item->index());
    return tree.visualRect(item->index()).center() + QPoint(20, 0);
  }

  static std::string* projectFile_;
  WindowFixture f;
  graph::GraphDoc* doc = nullptr;
};
std::string* GradPlotGraphContents::projectFile_ = nullptr;

TEST_F(GradPlotGraphContents, TreeViewOpensFromTheViewMenuAndFollowsTheSelectionBothWays) {
  gradplot::GraphWindow* window = f.window.activeGraphWindow();
  QAction* treeCommand = f.window.action(cmd::kTreeView);
  ASSERT_TRUE(treeCommand);
  EXPECT_TRUE(treeCommand->isEnabled());
  EXPECT_FALSE(treeCommand->isChecked());
  treeCommand->trigger();
  gradplot::GraphTreeView* tree = f.window.activeTreeView();
  ASSERT_TRUE(tree);
  EXPECT_EQ(&tree->Document(), doc);
  EXPECT_EQ(f.window.mdiArea()->activeSubWindow()->windowTitle(), "Graph Contents <Graph1>");
  EXPECT_TRUE(treeCommand->isChecked());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tree));
  ASSERT_EQ(tree->Model().item(0)->text(), "Diagram");

  // An object picked in the tree is selected in the graph view and shown in the sheet.
  QStandardItem* picked = FirstUnlockedObject(*tree);
  ASSERT_TRUE(picked);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, LabelOf(*tree, picked));
  const auto* object = static_cast<graph::CGrObject*>(tree->NodeOf(picked)->part);
  EXPECT_EQ(window->view().Editor().Selection().Objects(), std::vector<graph::CGrObject*>{const_cast<graph::CGrObject*>(object)});
  EXPECT_EQ(f.window.propertiesSheet()->Model().Owner(), tree);

  // A click in the graph view selects there and marks the object's item in the tree.
  f.window.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
  window->view().grab();
  graph::CGrObject* clicked = nullptr;
  QPoint at;
  for (QStandardItem* item : tree->Model().Items()) {
    if (clicked) break;
    const gradplot::GraphTreeNode* node = tree->NodeOf(item);
    if (node->kind != gradplot::GraphTreeNode::kObject || node->part == object || node->part->IsLocked()) continue;
    const draw::Rect r = static_cast<graph::CGrObject*>(node->part)->deviceRect;
    at = QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    graph::CGrObject* hit = doc->HitTest({at.x(), at.y()});
    if (hit && hit != object && !hit->IsLocked() && window->view().viewport()->rect().contains(at)) clicked = hit;
  }
  ASSERT_TRUE(clicked);
  QTest::mouseClick(window->view().viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(f.window.propertiesSheet()->Model().Owner(), &window->view().Editor());
  EXPECT_EQ(tree->Selection().Objects(), std::vector<graph::CGrObject*>{clicked});
  EXPECT_TRUE(tree->IsSelected(ItemOf(*tree, clicked)));
  EXPECT_FALSE(tree->IsSelected(picked));

  // The command closes the tree from the graph window; closing the graph closes an open tree.
  treeCommand->trigger();
  EXPECT_FALSE(f.window.treeView(*doc));
  EXPECT_FALSE(treeCommand->isChecked());
  ASSERT_TRUE(f.window.openTreeView(*doc));
  EXPECT_EQ(f.window.mdiArea()->subWindowList().size(), 4);  // the project's two, the graph's and its tree
  delete window->parentWidget();
  EXPECT_TRUE(f.window.graphs().empty());
  EXPECT_EQ(f.window.mdiArea()->subWindowList().size(), 2);
  EXPECT_TRUE(gradplottest::waitFor([treeCommand] { return !treeCommand->isEnabled(); }));
}

// Right-clicks the item and triggers the popup's entry with the text.
void ChooseFromPopup(QTreeView& tree, const QStandardItem* item, const QString& text, QStringList& texts) {
  QTimer::singleShot(50, [&texts, text] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      texts << action->text();
      if (action->text() == text && action->isEnabled()) chosen = action;
    }
    menu->close();
    if (chosen) chosen->trigger();
  });
  tree.scrollTo(item->index());
  const QPoint at = tree.visualRect(item->index()).center() + QPoint(20, 0);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
  QApplication::sendEvent(tree.viewport(), &event);
}

TEST_F(GradPlotGraphContents, AGroupsMenuMovesItWithinItsParentAndKeysActOnTheTree) {
  gradplot::GraphTreeView* tree = f.window.openTreeView(*doc);
  ASSERT_TRUE(tree);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tree));
  QStandardItem* diagram = tree->Model().item(0);
  ASSERT_GE(diagram->rowCount(), 2);
  QStandardItem* first = diagram->child(0);
  const QString firstName = first->text();
  ASSERT_EQ(tree->NodeOf(first)->kind, gradplot::GraphTreeNode::kComposite);

  // The first group cannot move up; to the bottom it goes last.
  QStringList texts;
  ChooseFromPopup(*tree, first, "Move group &upwards", texts);
  EXPECT_EQ(texts, (QStringList{"Move group to &top", "Move group &upwards", "Move group &downwards", "Move group to &bottom"}));
  EXPECT_EQ(tree->Model().item(0)->child(0)->text(), firstName);
  texts.clear();
  ChooseFromPopup(*tree, tree->Model().item(0)->child(0), "Move group to &bottom", texts);
  diagram = tree->Model().item(0);
  EXPECT_EQ(diagram->child(diagram->rowCount() - 1)->text(), firstName);
  EXPECT_NE(diagram->child(0)->text(), firstName);
  EXPECT_TRUE(doc->IsModified());
  // The group menu's commands wait for the next right-click on a group.
  EXPECT_TRUE(gradplottest::waitFor([&] { return !f.window.action(cmd::kMoveGroupToTop)->isEnabled(); }));

  // Ctrl+I in the tree selects every object of the picked one's kind, in the graph view too.
  QStandardItem* picked = FirstUnlockedObject(*tree);
  ASSERT_TRUE(picked);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, LabelOf(*tree, picked));
  ASSERT_EQ(tree->Selection().Count(), 1);
  QTest::keyClick(tree, Qt::Key_I, Qt::ControlModifier);
  std::vector<graph::CGrObject*> similar;
  doc->SelectSimilar(*static_cast<graph::CGrObject*>(tree->NodeOf(picked)->part), similar);
  EXPECT_GT(similar.size(), 1u);
  EXPECT_EQ(tree->Selection().Objects(), similar);
  gradplot::GraphWindow* window = nullptr;
  for (QMdiSubWindow* frame : f.window.mdiArea()->subWindowList())
    if (auto* graph = qobject_cast<gradplot::GraphWindow*>(frame->widget())) window = graph;
  ASSERT_TRUE(window);
  EXPECT_EQ(window->view().Editor().Selection().Objects(), similar);
  // Ctrl+L locks them; Ctrl+U unlocks all again.
  const int locked = doc->LockedCount();
  QTest::keyClick(tree, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(doc->LockedCount(), locked + static_cast<int>(similar.size()));
  EXPECT_TRUE(window->view().Editor().Selection().Empty());
  QTest::keyClick(tree, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(doc->LockedCount(), 0);
}

// The extent of what was drawn, in pixels.
QRect DrawnArea(const QImage& image) {
  QRect drawn;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) drawn |= QRect(x, y, 1, 1);
  return drawn;
}

// The graph's labels say nothing: the extent of text changes with the fonts a system has and the
// pixel sizes they are hinted to, what is left (axes, symbols, lines) is drawn to size.
void EmptyEveryLabel(graph::CDiagrComposite& composite) {
  for (graph::CDiagrPart* part : composite.Children())
    if (graph::CDiagrComposite* inner = part->GetComposite())
      EmptyEveryLabel(*inner);
    else if (auto* label = dynamic_cast<graph::CGrLabel*>(part))
      label->SetText("");
}

TEST_F(GradPlotGraphContents, PrintingPutsTheGraphsOwnPageOnPaperAtItsTrueSize) {
  // An A5 page with 5 mm margins.
  doc->page = {1480, 2100, 1380, 2000, 50, 50};
  for (const auto& diagram : doc->Diagrams()) EmptyEveryLabel(*diagram->Root());
  // On A3 paper at 100 and 200 DPI the drawing keeps its size in millimetres and stays within
  // the graph's page: printing does not fit the picture to the paper.
  QRectF drawnMm[2];
  for (int i = 0; i < 2; ++i) {
    const int dpi = 100 * (i + 1);
    QImage paper(2970 * dpi / 254, 4200 * dpi / 254, QImage::Format_RGB32);
    paper.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    paper.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    paper.fill(Qt::white);
    {
      QPainter painter(&paper);
      gradplot::DrawPageAtTrueSize(*doc, painter, paper);
    }
    const QRect drawn = DrawnArea(paper);
    ASSERT_FALSE(drawn.isEmpty());
    drawnMm[i] = QRectF(drawn.left() * 25.4 / dpi, drawn.top() * 25.4 / dpi, drawn.width() * 25.4 / dpi,
                        drawn.height() * 25.4 / dpi);
  }
  // Within a pixel or two at 100 DPI, where a pixel is a quarter of a millimetre.
  EXPECT_NEAR(drawnMm[0].width(), drawnMm[1].width(), 0.6);
  EXPECT_NEAR(drawnMm[0].height(), drawnMm[1].height(), 0.6);
  EXPECT_LE(drawnMm[1].right(), 138.5);
  EXPECT_LE(drawnMm[1].bottom(), 200.5);
  EXPECT_GT(drawnMm[1].width(), 138.0 / 2);

  // File > Print writes one page of the graph's own paper, which the graph keeps.
  const QString path = f.folder.filePath("graph.pdf");
  QPrinter printer(QPrinter::HighResolution);
  gradplot::PreparePrinter(*doc, printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  EXPECT_TRUE(f.window.action(cmd::kPrint)->isEnabled());
  EXPECT_TRUE(f.window.action(cmd::kPrintPreview)->isEnabled());
  ASSERT_TRUE(f.window.printActiveGraph(printer));
  EXPECT_EQ(doc->page, (draw::PageSetup{1480, 2100, 1380, 2000, 50, 50}));
  const gradplottest::PdfPages pdf = gradplottest::readPdfPages(path);
  EXPECT_EQ(pdf.count, 1);
  EXPECT_NEAR(pdf.width, 148 / 25.4 * 72, 1.0);
  EXPECT_NEAR(pdf.height, 210 / 25.4 * 72, 1.0);
}

}  // namespace
