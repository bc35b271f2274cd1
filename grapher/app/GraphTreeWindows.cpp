// The graph's tree view in the main window: View > Tree view opens it in a window of its own
// beside the graph and closes it again; it closes with the graph. Its group menu's commands act
// on the group whose item was right-clicked last in the active tree.
#include <algorithm>
#include <cstddef>
#include <iterator>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/GraphWindow.h"
#include "app/MainWindow.h"
#include "app/trees/GraphTreeView.h"
#include "app/views/PropertiesSheetLink.h"
#include "app/WindowTitles.h"
#include "dialogs/DisplayText.h"
#include "graph/document/GraphDoc.h"
#include "project/CommandIds.h"

namespace gradplot {
namespace cmd = grapher::cmd;

void MainWindow::buildTreeCommands(QMenu* view) {
  QAction* tree = addCommand(view, cmd::kTreeView, QStringLiteral("T&ree view"), {}, [this] {
    graph::GraphDoc* doc = activeGraphDocument();
    if (!doc) return;
    if (!closeTreeView(*doc)) openTreeView(*doc);
    updateTreeCommands();
  });
  tree->setCheckable(true);
  const char* const kTexts[] = {"Move group to &top", "Move group &upwards", "Move group &downwards",
                                "Move group to &bottom"};
  for (std::size_t i = 0; i < std::size(kGroupMoveCommands); ++i) {
    const auto& [id, where] = kGroupMoveCommands[i];
    addCommand(nullptr, id, QString::fromLatin1(kTexts[i]), {}, [this, where = where] {
      if (GraphTreeView* active = activeTreeView()) active->MoveRememberedGroup(where);
    });
  }
  connect(view, &QMenu::aboutToShow, this, &MainWindow::updateTreeCommands);
  updateTreeCommands();
}

void MainWindow::updateTreeCommands() {
  graph::GraphDoc* doc = activeGraphDocument();
  action(cmd::kTreeView)->setEnabled(doc != nullptr);
  action(cmd::kTreeView)->setChecked(doc && treeView(*doc));
  GraphTreeView* tree = activeTreeView();
  for (const auto& [id, where] : kGroupMoveCommands) action(id)->setEnabled(tree && tree->CanMoveGroup(where));
  // The tree's title follows its graph's, which changes when the graph is saved under a name.
  for (const auto& [shown, frame] : treeFrames_)
    if (frame) frame->setWindowTitle(platform::displayText(graphContentsWindowTitle(graphTitle(*shown))));
}

GraphTreeView* MainWindow::openTreeView(graph::GraphDoc& doc) {
  if (GraphTreeView* open = treeView(doc)) return open;
  const std::vector<graph::GraphDoc*> open = graphs();
  if (std::find(open.begin(), open.end(), &doc) == open.end()) return nullptr;
  auto* tree = new GraphTreeView(doc, propertiesLink_.get());
  tree->SetCommandSource(viewCommandSource());
  QMdiSubWindow* frame = area_->addSubWindow(tree);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowTitle(platform::displayText(graphContentsWindowTitle(graphTitle(doc))));
  frame->resize(std::max(240, area_->width() / 3), area_->height() * 2 / 3);
  frame->move(std::max(0, area_->width() - frame->width()), 0);
  treeFrames_[&doc] = frame;
  doc.treeViewOpen = true;
  // Closed by the user: the graph no longer has a tree.
  connect(frame, &QObject::destroyed, this, [this, shown = &doc] {
    const auto found = treeFrames_.find(shown);
    if (found == treeFrames_.end() || found->second) return;
    treeFrames_.erase(found);
    shown->treeViewOpen = false;
  });
  frame->show();
  area_->setActiveSubWindow(frame);
  return tree;
}

bool MainWindow::closeTreeView(graph::GraphDoc& doc) {
  const auto found = treeFrames_.find(&doc);
  if (found == treeFrames_.end()) return false;
  QMdiSubWindow* frame = found->second;
  treeFrames_.erase(found);
  doc.treeViewOpen = false;
  // The tree goes before its document: it holds the document's objects.
  delete frame;
  return frame != nullptr;
}

GraphTreeView* MainWindow::treeView(graph::GraphDoc& doc) const {
  const auto found = treeFrames_.find(&doc);
  return found != treeFrames_.end() && found->second ? static_cast<GraphTreeView*>(found->second->widget()) : nullptr;
}

GraphTreeView* MainWindow::activeTreeView() const {
  QMdiSubWindow* active = area_->activeSubWindow();
  for (const auto& [doc, frame] : treeFrames_)
    if (frame && frame == active) return static_cast<GraphTreeView*>(frame->widget());
  return nullptr;
}

graph::GraphDoc* MainWindow::activeGraphDocument() const {
  if (GraphWindow* window = activeGraphWindow()) return &window->document();
  if (GraphTreeView* tree = activeTreeView()) return &tree->Document();
  return nullptr;
}

void MainWindow::activateGraphViews(QMdiSubWindow* window) {
  if (auto* graph = qobject_cast<GraphWindow*>(window->widget())) graph->view().Activate();
  if (GraphTreeView* tree = activeTreeView()) tree->Activate();
  updateTreeCommands();
  updatePrintCommands();
}

}  // namespace gradplot
