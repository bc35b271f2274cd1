/*
 * Shows the node tree as items and keeps the view's selection in step with the document, the
 * Properties sheet and the graph views. A change made here goes from the items to selection_ and
 * then through SelectionMade to the sheet and the other views; one made elsewhere arrives in
 * OnSelectionShown and is only marked. The items point into tree_, and tree_ points into the
 * document, so Rebuild must run after parts are removed or reordered. Menu entries and Ctrl keys
 * end in the same command methods.
 */
#include "app/trees/GraphTreeView.h"

#include <unordered_set>

#include <QAction>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMenu>

#include "dialogs/DisplayText.h"
#include "graph/commands/GraphCommands.h"
#include "graph/document/GraphDoc.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/parts/GrObject.h"

namespace gradplot {

namespace {

// The object commands the tree answers with Ctrl and a letter, as the graph view does.
bool IsObjectCommandKey(const QKeyEvent& key) {
  // The modifiers must be Ctrl alone: Ctrl+Shift+H is not taken.
  if (key.modifiers() != Qt::ControlModifier) return false;
  return key.key() == Qt::Key_H || key.key() == Qt::Key_I || key.key() == Qt::Key_L || key.key() == Qt::Key_U;
}

}  // namespace

// The view registers with the document here and leaves it in the destructor, so the document must
// outlive the view.
GraphTreeView::GraphTreeView(graph::GraphDoc& doc, SelectionSheet* sheet, QWidget* parent)
    : MultiSelectTree(parent), doc_(doc), sheetLink_(sheet, *this) {
  AttachView(doc_, *this);
  Rebuild();
}

GraphTreeView::~GraphTreeView() { DetachView(doc_, *this); }

// The item keeps the node's address, so the node must not move while the item exists. The caller
// has to put the returned item into a model, which then owns it.
QStandardItem* GraphTreeView::NewBranch(const GraphTreeNode& node) {
  QStandardItem* item =
      TreeModel::NewItem(platform::displayText(node.text), node.kind == GraphTreeNode::kObject ? kGraphObjectImage : 2);
  TreeModel::SetNode(*item, &node);
  for (const GraphTreeNode& child : node.children) item->appendRow(NewBranch(child));
  return item;
}

void GraphTreeView::Rebuild() {
  // The items hold the nodes, so the old items go before the nodes they hold.
  Model().setRowCount(0);
  // The whole tree is stored before the first item is made, because growing or replacing tree_
  // later would leave the items with dangling node pointers.
  tree_ = BuildGraphTree(doc_);
  for (const GraphTreeNode& root : tree_) Model().appendRow(NewBranch(root));
  expandAll();
  MarkSelection();
}

void GraphTreeView::MarkSelection() {
  // A set, and one selection of all items in runs of siblings: a rubber band in a large graph
  // selects thousands of objects, and the view asks of every item whether it is selected.
  const std::unordered_set<const graph::CDiagrPart*> selected(selection_.Objects().begin(), selection_.Objects().end());
  QItemSelection items;
  for (const QStandardItem* item : Model().Items()) {
    const GraphTreeNode* node = NodeOf(item);
    if (node->kind != GraphTreeNode::kObject || selected.count(node->part) == 0) continue;
    // An item right below the last range, under the same parent, extends that range instead of
    // starting another. Selected rows 2, 3 and 5 give two ranges, 2 to 3 and 5.
    if (!items.isEmpty() && items.back().parent() == item->index().parent() && items.back().bottom() + 1 == item->row())
      items.back() = QItemSelectionRange(items.back().topLeft(), item->index());
    else
      items.select(item->index(), item->index());
  }
  // ClearAndSelect also unmarks whatever was selected before, so an empty list leaves nothing
  // marked.
  selectionModel()->select(items, QItemSelectionModel::ClearAndSelect);
}

bool GraphTreeView::MaySelect(QStandardItem* item) {
  const GraphTreeNode* node = NodeOf(item);
  return node && gradplot::MaySelect(*node);
}

// Diagram and composite items are resolved to their unlocked objects here, so selection_ holds
// objects and not groups.
void GraphTreeView::OnSelectionChanged() {
  std::vector<const GraphTreeNode*> items;
  for (QStandardItem* item : SelectedItems())
    if (const GraphTreeNode* node = NodeOf(item)) items.push_back(node);
  selection_.Assign(ObjectsOfItems(items));
  SelectionMade();
}

void GraphTreeView::SelectionMade() {
  RefreshSheet();
  ShowSelectionInViews(doc_, *this, selection_.Objects());
}

void GraphTreeView::OnSelectionShown(const DocumentView&, const std::vector<graph::CGrObject*>& objects) {
  // Objects without an item, such as those in a group-locked composite, stay in the selection
  // though nothing is marked for them. SelectionMade is not called, as it would send the selection
  // back out to the views.
  selection_.Assign(objects);
  MarkSelection();
}

void GraphTreeView::RefreshSheet() {
  // The views are updated only when the sheet link reports true.
  if (sheetLink_.Update(selection_.Parts())) UpdateAllViews(doc_);
}

// The remembered group is dropped first, as the change may have removed it. Removed objects leave
// the selection before Rebuild, because Rebuild marks the items from that selection.
void GraphTreeView::OnDocumentUpdate(long hint) {
  group_ = nullptr;
  const bool dropped = selection_.DropRemoved(doc_);
  // The items hold the document's parts: a tree that may show removed ones is built again.
  if ((hint & kHintObjectsChanged) || dropped) Rebuild();
  if (dropped) RefreshSheet();
  viewport()->update();
}

// Locks the objects and then empties the selection, in selection_ and in the tree alike, before
// the sheet and views are told. Returns false and changes nothing when no object is selected.
bool GraphTreeView::LockSelected() {
  if (selection_.Empty()) return false;
  for (graph::CGrObject* object : selection_.Objects()) object->SetLocked(true);
  // Ctrl+U asks LockedCount before it unlocks, so the count is renewed once the locks are set.
  doc_.CountLockedObjects();
  selection_.Clear();
  Rules().DeselectAll();
  doc_.SetModifiedFlag();
  SelectionMade();
  UpdateAllViews(doc_);
  return true;
}

bool GraphTreeView::SelectSimilar(bool suchlike) {
  if (selection_.Empty()) return false;
  // This refers to the object itself and not to the selection's list, so replacing the list below
  // does not affect it.
  const graph::CGrObject& model = *selection_.Objects().front();
  std::vector<graph::CGrObject*> found;
  if (suchlike)
    doc_.SelectSuchlike(model, found);
  else
    doc_.SelectSimilar(model, found);
  selection_.Assign(std::move(found));
  MarkSelection();
  SelectionMade();
  return true;
}

bool GraphTreeView::ChangeText() {
  if (selection_.Count() != 1) return false;
  return ChangeLabelText(doc_, selection_.Objects().front(),
                         [this](const std::string& title, const std::string& prompt, const std::string& initial) {
                           return textPrompt ? textPrompt(title, prompt, initial)
                                             : AskTextInDialog(this, title, prompt, initial);
                         });
}

// Top and up share one test, as do bottom and down: a group at index 0 can do neither of the first
// two.
bool GraphTreeView::CanMoveGroup(int where) const {
  return group_ && (where < 0 ? CanMoveGroupUp(*group_) : CanMoveGroupDown(*group_));
}

// A null group is refused, so MoveRememberedGroup does nothing after a document update has cleared
// group_. A move that the group's place rules out, such as -1 at index 0, returns before anything
// changes.
bool GraphTreeView::MoveGroup(graph::CDiagrPart* group, int where) {
  if (!group || ((where < 0 && !CanMoveGroupUp(*group)) || (where > 0 && !CanMoveGroupDown(*group)))) return false;
  const bool moved = where == -2   ? group->MoveToTop()
                     : where == -1 ? group->MoveUp()
                     : where == 1  ? group->MoveDown()
                                   : group->MoveToBottom();
  if (!moved) return false;
  // The selection is emptied and announced before the update below makes the tree rebuild, so no
  // old objects are marked again.
  Rules().DeselectAll();
  selection_.Clear();
  SelectionMade();
  doc_.SetModifiedFlag();
  // The graph draws in the new order; this tree rebuilds and forgets the group it moved.
  UpdateAllViews(doc_, kHintObjectsChanged);
  return true;
}

void GraphTreeView::OnRightClickItem(QStandardItem* item, const QPoint&) {
  const GraphTreeNode* node = NodeOf(item);
  if (!node) return;
  QMenu menu(this);
  if (node->kind == GraphTreeNode::kComposite) {
    // Stored before the commands are enabled, because CanMoveGroup reads it, and kept after the
    // menu closes for MoveRememberedGroup.
    group_ = node->part;
    // The commands are the program's; they say now what this group can do.
    if (commands_)
      for (const auto& [id, where] : kGroupMoveCommands)
        if (QAction* command = commands_->Command(id)) {
          command->setEnabled(CanMoveGroup(where));
          menu.addAction(command);
        }
  } else if (auto* object = static_cast<graph::CGrObject*>(node->part);
             node->kind == GraphTreeNode::kObject && selection_.Contains(object)) {
    // The text after the tab is only shown beside the entry; keyPressEvent handles the keys
    // themselves.
    menu.addAction("Select Suc&hlike\tCtrl+H", [this] { SelectSimilar(true); });
    menu.addAction("Select S&imilar\tCtrl+I", [this] { SelectSimilar(false); });
    menu.addAction("&Lock selected\tCtrl+L", [this] { LockSelected(); });
    // The item found is copied into the menu action. Without a command source there is nobody to
    // show the summary, so the entry is left out.
    const GraphItem found = FindGraphItem(doc_, object);
    if (found.kind != GraphItem::Kind::kNone && commands_)
      menu.addAction(platform::displayText(SummaryMenuText(found)),
                     [this, found] { commands_->ShowSummary(found, false); });
    if (selection_.Count() == 1 && IsLabel(object)) menu.addAction("Change text", [this] { ChangeText(); });
  } else {
    // A diagram, or an object outside the selection, gets no menu.
    return;
  }
  // The menu opens at the item's top left corner, not where the pointer is.
  if (!menu.isEmpty()) menu.exec(viewport()->mapToGlobal(visualRect(item->index()).topLeft()));
}

bool GraphTreeView::event(QEvent* event) {
  // These keys are the tree's own while it has the focus, not the main window's shortcuts.
  if (event->type() == QEvent::ShortcutOverride && IsObjectCommandKey(*static_cast<QKeyEvent*>(event))) {
    // Accepting the override makes Qt deliver the key to this widget as a normal key press, which
    // keyPressEvent then handles.
    event->accept();
    return true;
  }
  return MultiSelectTree::event(event);
}

void GraphTreeView::keyPressEvent(QKeyEvent* event) {
  if (!IsObjectCommandKey(*event)) {
    MultiSelectTree::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_H: SelectSimilar(true); break;
    case Qt::Key_I: SelectSimilar(false); break;
    case Qt::Key_L: LockSelected(); break;
    // Only Ctrl+U is left here, since IsObjectCommandKey has let through just four keys. With
    // nothing locked the document is not marked as modified.
    default:
      if (doc_.LockedCount() > 0) {
        doc_.UnlockAll();
        doc_.SetModifiedFlag();
        UpdateAllViews(doc_);
      }
  }
}

// The view owns the returned command. The pointer is valid until CommitAttrChange or the next call
// here, which replaces a command still pending. Null means that nothing is selected.
graph::CmdAttrChange* GraphTreeView::BeginAttrChange() {
  if (selection_.Empty()) return nullptr;
  pending_ = std::make_unique<graph::CmdAttrChange>();
  pending_->SetObjects(selection_.Objects());
  return pending_.get();
}

void GraphTreeView::CommitAttrChange() {
  // The command is handed over to the document, and the views are updated only if it was executed.
  // The reset leaves PendingAttrChange null in either case.
  if (pending_ && doc_.Execute(std::move(pending_))) UpdateAllViews(doc_);
  pending_.reset();
}

}  // namespace gradplot
