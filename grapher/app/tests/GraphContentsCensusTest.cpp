// The census of the graph's tree window and of printing: View > Tree view, the tree's group menu
// and File > Print and Print Preview.
#include <QPrinterInfo>

#include "app/tests/CommandCensus.h"
#include "testing/SaveDialogAnswers.h"
#include "app/trees/GraphTreeView.h"
#include "graph/parts/DiagrComposite.h"

namespace {

using namespace gradplottest;

// Runs the command twice: the first run adds the tree window and makes it active, the second
// starts from that tree and removes it. The document's treeViewOpen flag has to change along with
// the window both times.
CensusEffect togglesTheTree() {
  return [](CensusSession& session, QAction& action) {
    graph::GraphDoc* doc = session.graph();
    ASSERT_TRUE(doc);
    changesWindowCount(1)(session, action);
    gradplot::GraphTreeView* tree = session.window().activeTreeView();
    ASSERT_TRUE(tree);
    EXPECT_EQ(session.window().mdiArea()->activeSubWindow()->windowTitle(), "Graph Contents <Graph1>");
    EXPECT_TRUE(action.isChecked());
    EXPECT_TRUE(doc->treeViewOpen);
    // From the tree itself the command closes it.
    changesWindowCount(-1)(session, action);
    EXPECT_FALSE(session.window().treeView(*doc));
    EXPECT_FALSE(doc->treeViewOpen);
  };
}

// The group menu of the tree's first group that can move so offers the command, which moves it.
CensusEffect movesTheGroup(int where) {
  // The sign of where picks the direction and its size the distance: -1 and 1 move by one place,
  // -2 and 2 go to the top and the bottom. The group must be able to move that way, or the menu
  // would not offer the command enabled.
  return [where](CensusSession& session, QAction& action) {
    graph::GraphDoc* doc = session.graph();
    ASSERT_TRUE(doc);
    gradplot::GraphTreeView* tree = session.window().openTreeView(*doc);
    ASSERT_TRUE(tree);
    tree->grab();
    const QStandardItem* group = nullptr;
    for (const QStandardItem* item : tree->Model().Items()) {
      const gradplot::GraphTreeNode* node = tree->NodeOf(item);
      if (!group && node->kind == gradplot::GraphTreeNode::kComposite &&
          (where < 0 ? gradplot::CanMoveGroupUp(*node->part) : gradplot::CanMoveGroupDown(*node->part)))
        group = item;
    }
    ASSERT_TRUE(group);
    // The part and its parent are taken from the tree item before the move, so that the check
    // afterwards reads the graph's own order and does not need the item again.
    graph::CDiagrPart* part = tree->NodeOf(group)->part;
    const graph::CDiagrComposite* parent = part->GetParent();
    const int before = parent->IndexOf(part);
    bool offered = false;
    // The timer is set before the right-click is sent because the popup is open while that event
    // is handled, and only then can its entries be read. The menu is closed before the command is
    // triggered. Without a popup, offered stays false and the assertion below fails.
    QTimer::singleShot(50, [&offered, &action] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      offered = menu->actions().contains(&action) && action.isEnabled();
      menu->close();
      if (offered) action.trigger();
    });
    tree->scrollTo(group->index());
    const QPoint at = tree->visualRect(group->index()).center() + QPoint(20, 0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    ASSERT_TRUE(offered) << "not an enabled entry of the group's menu";
    // For a group at index 1 of 4, -2 expects 0, -1 expects 0, 1 expects 2 and 2 expects 3.
    const int expected = where == -2 ? 0 : where == 2 ? parent->GetCount() - 1 : before + where;
    EXPECT_EQ(parent->IndexOf(part), expected);
    EXPECT_TRUE(doc->IsModified());
  };
}

// Without a printer the page goes to a PDF file of the graph's paper; with one, the print
// dialog opens and is cancelled here.
CensusEffect printsThePage() {
  return [](CensusSession& session, QAction& action) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
      EXPECT_FALSE(triggerAnswering(action, Reply::kCancel).isEmpty()) << "no print dialog";
      return;
    }
    const QString path = session.folder().filePath("Graph1.pdf");
    // A file left by an earlier print would otherwise pass for this one's output.
    QFile::remove(path);
    triggerAnswering(action, Reply::kOk, session.folder().path(), "Graph1.pdf");
    const PdfPages pdf = readPdfPages(path);
    EXPECT_EQ(pdf.count, 1) << "not written, or not one page";
    const draw::PageSetup& page = session.graph()->page;
    // Page sizes are in tenths of a millimetre, 254 to the inch, and PDF sizes in points, 72 to
    // the inch. A width of 2100 gives 2100 / 254 * 72, about 595 points; one point of difference
    // is allowed for rounding.
    EXPECT_NEAR(pdf.width, page.pageWidth / 254.0 * 72, 1.0);
    EXPECT_NEAR(pdf.height, page.pageHeight / 254.0 * 72, 1.0);
  };
}

// The preview opens; without a printer its Print asks for the PDF file as File > Print does,
// prints the page there and closes the preview.
CensusEffect previewPrintsThePage() {
  return [](CensusSession& session, QAction& action) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) return opensDialog("Print Preview")(session, action);
    const QString path = session.folder().filePath("Graph1.pdf");
    QFile::remove(path);
    // Both helpers must exist before the trigger, since the preview and the file dialog open and
    // are answered while it runs. The counts they gathered are checked once it returns.
    platformtest::SaveDialogAnswers answers(path);
    PreviewPrintPresser preview;
    action.trigger();
    EXPECT_EQ(preview.pressed, 1) << "no preview";
    EXPECT_EQ(preview.leftOpen, 0) << "the preview stayed open after its print";
    EXPECT_TRUE(preview.title.contains("Print Preview")) << "opened \"" << preview.title.toStdString() << "\"";
    EXPECT_EQ(answers.dialogsShown, 1) << "not one Print to PDF File dialog";
    // Without a printer the preview's Print has to go to the PDF file dialog and never to Qt's own
    // print dialog.
    EXPECT_EQ(preview.qtPrintDialogs, 0);
    EXPECT_EQ(readPdfPages(path).count, 1) << "not written, or not one page";
  };
}

// The four move commands are listed as never enabled because they wait for a right-click on a
// group; their effect is therefore tried with a graph through the tree's popup, and they name no
// menu. The number given to movesTheGroup must match the command's direction. The table is built
// once, at the first call.
const std::vector<CensusRow>& treeAndPrintRows() {
  static const std::vector<CensusRow> rows = {
      {.id = cmd::kTreeView, .name = "Tree view", .menu = "&View", .enabledIn = kWithGraph, .effect = togglesTheTree()},
      {.id = cmd::kMoveGroupToTop, .name = "Move group to top", .enabledIn = kNever, .effect = movesTheGroup(-2),
       .effectIn = kGraph},
      {.id = cmd::kMoveGroupUp, .name = "Move group upwards", .enabledIn = kNever, .effect = movesTheGroup(-1),
       .effectIn = kGraph},
      {.id = cmd::kMoveGroupDown, .name = "Move group downwards", .enabledIn = kNever, .effect = movesTheGroup(1),
       .effectIn = kGraph},
      {.id = cmd::kMoveGroupToBottom, .name = "Move group to bottom", .enabledIn = kNever, .effect = movesTheGroup(2),
       .effectIn = kGraph},
      {.id = cmd::kPrint, .name = "Print", .menu = "&File", .toolBar = kMainBar, .keys = {QKeySequence(Qt::CTRL | Qt::Key_P)},
       .enabledIn = kWithGraph, .effect = printsThePage()},
      {.id = cmd::kPrintPreview, .name = "Print Preview", .menu = "&File", .enabledIn = kWithGraph,
       .effect = previewPrintsThePage()},
  };
  return rows;
}

TEST(GradPlotCommandCensus, GraphContentsAndPrintCommands) { checkCensusRows(treeAndPrintRows()); }

}  // namespace
