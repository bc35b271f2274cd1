#include "GraphTreeView.h"

#include <QMenu>

#include "commands/GraphCommands.h"
#include "document/GraphDoc.h"
#include "parts/DiagrComposite.h"
#include "parts/grobject.h"

namespace gradplot {

GraphTreeView::GraphTreeView(graph::CGraphDoc& doc, SelectionSheet* sheet, QWidget* parent)
    : MultiSelectTree(parent), doc_(doc), sheetLink_(sheet, *this) {
  AttachView(doc_, *this);
  Rebuild();
}

GraphTreeView::~GraphTreeView() { DetachView(doc_, *this); }

void GraphTreeView::AddItems(QTreeWidgetItem* parent, const GraphTreeNode& node) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, QString::fromLatin1(node.text.c_str()));
  item->setIcon(0, Image(node.kind == GraphTreeNode::kObject ? kGraphObjectImage : 2));
  nodes_[item] = &node;
  for (const GraphTreeNode& child : node.children) AddItems(item, child);
}

void GraphTreeView::Rebuild() {
  clear();
  nodes_.clear();
  tree_ = BuildGraphTree(doc_);
  for (const GraphTreeNode& root : tree_) AddItems(nullptr, root);
  expandAll();
  // Items of objects still selected show so again.
  for (auto [item, node] : nodes_)
    if (node->kind == GraphTreeNode::kObject && selection_.Contains(static_cast<graph::CGrObject*>(node->part)))
      const_cast<QTreeWidgetItem*>(item)->setSelected(true);
}

const GraphTreeNode* GraphTreeView::NodeOf(const QTreeWidgetItem* item) const {
  const auto it = nodes_.find(item);
  return it == nodes_.end() ? nullptr : it->second;
}

bool GraphTreeView::MaySelect(QTreeWidgetItem* item) {
  const GraphTreeNode* node = NodeOf(item);
  return node && gradplot::MaySelect(*node);
}

void GraphTreeView::OnSelectionChanged() {
  std::vector<const GraphTreeNode*> items;
  for (QTreeWidgetItem* item : SelectedItems())
    if (const GraphTreeNode* node = NodeOf(item)) items.push_back(node);
  selection_.Assign(ObjectsOfItems(items));
  RefreshSheet();
}

void GraphTreeView::RefreshSheet() {
  if (sheetLink_.Update(selection_.Parts())) UpdateAllViews(doc_);
}

void GraphTreeView::OnDocumentUpdate(long hint) {
  const bool dropped = selection_.DropRemoved(doc_);
  // The items hold the document's parts: a tree that may show removed ones is built again.
  if ((hint & kHintObjectsChanged) || dropped) Rebuild();
  if (dropped) RefreshSheet();
  viewport()->update();
}

bool GraphTreeView::LockSelected() {
  if (selection_.Empty()) return false;
  for (graph::CGrObject* object : selection_.Objects()) object->SetLocked(true);
  doc_.CountLockedObjects();
  selection_.Clear();
  Rules().DeselectAll();
  doc_.SetModifiedFlag();
  RefreshSheet();
  UpdateAllViews(doc_);
  return true;
}

bool GraphTreeView::MoveGroup(graph::CDiagrPart* group, int where) {
  if (!group || ((where < 0 && !CanMoveGroupUp(*group)) || (where > 0 && !CanMoveGroupDown(*group)))) return false;
  const bool moved = where == -2   ? group->MoveToTop()
                     : where == -1 ? group->MoveUp()
                     : where == 1  ? group->MoveDown()
                                   : group->MoveToBottom();
  if (!moved) return false;
  Rules().DeselectAll();
  selection_.Clear();
  Rebuild();
  RefreshSheet();
  doc_.SetModifiedFlag();
  return true;
}

void GraphTreeView::OnRightClickItem(QTreeWidgetItem* item, const QPoint& at) {
  const GraphTreeNode* node = NodeOf(item);
  if (!node) return;
  QMenu menu(this);
  if (node->kind == GraphTreeNode::kComposite) {
    graph::CDiagrPart* group = node->part;
    menu.addAction("Move group to &top", [this, group] { MoveGroup(group, -2); })->setEnabled(CanMoveGroupUp(*group));
    menu.addAction("Move group &upwards", [this, group] { MoveGroup(group, -1); })->setEnabled(CanMoveGroupUp(*group));
    menu.addAction("Move group &downwards", [this, group] { MoveGroup(group, 1); })->setEnabled(CanMoveGroupDown(*group));
    menu.addAction("Move group to &bottom", [this, group] { MoveGroup(group, 2); })->setEnabled(CanMoveGroupDown(*group));
  } else if (node->kind == GraphTreeNode::kObject && selection_.Contains(static_cast<graph::CGrObject*>(node->part))) {
    menu.addAction("&Lock selected\tCtrl+L", [this] { LockSelected(); });
  } else {
    return;
  }
  menu.exec(at);
}

graph::CCmdAttrChange* GraphTreeView::BeginAttrChange() {
  if (selection_.Empty()) return nullptr;
  pending_ = std::make_unique<graph::CCmdAttrChange>();
  pending_->SetObjects(selection_.Objects());
  return pending_.get();
}

void GraphTreeView::CommitAttrChange() {
  if (pending_ && doc_.Execute(std::move(pending_))) UpdateAllViews(doc_);
  pending_.reset();
}

}  // namespace gradplot
