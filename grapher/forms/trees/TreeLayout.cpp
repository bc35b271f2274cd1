/*
 * Turns a tree view's open branches and scroll place into paths of item texts and back, so no
 * pointer or index of the old items is needed. The owner saves before rebuilding the model and
 * restores afterwards.
 */
#include "forms/trees/TreeLayout.h"

#include <QScrollBar>
#include <QStandardItem>
#include <QTreeView>

#include "forms/trees/TreeModel.h"

namespace gradplot {

namespace {

QStringList PathOf(const QStandardItem* item) {
  QStringList path;
  for (; item; item = item->parent()) path.prepend(item->text());
  return path;
}

}  // namespace

TreeLayout SaveTreeLayout(const QTreeView& tree) {
  TreeLayout layout;
  const TreeModel& model = TreeModel::Of(tree);
  for (const QStandardItem* item : model.Items())
    if (item->hasChildren()) layout.expanded[PathOf(item)] = tree.isExpanded(item->index());
  // Over an empty spot there is no item, the path stays empty and restoring falls back to the
  // scroll value.
  layout.top = PathOf(model.ItemOf(tree.indexAt(QPoint(1, 1))));
  layout.scroll = tree.verticalScrollBar()->value();
  return layout;
}

void RestoreTreeLayout(QTreeView& tree, const TreeLayout& layout) {
  const TreeModel& model = TreeModel::Of(tree);
  for (const QStandardItem* item : model.Items()) {
    if (!item->hasChildren()) continue;
    const auto found = layout.expanded.find(PathOf(item));
    if (found != layout.expanded.end()) tree.setExpanded(item->index(), found->second);
  }
  // The scroll range follows the branches just opened or closed only once laid out.
  tree.doItemsLayout();
  const QStandardItem* top = layout.top.isEmpty() ? nullptr : model.ItemAt(layout.top);
  // An item inside a closed branch has no valid rectangle and cannot be put at the top.
  if (top && tree.visualRect(top->index()).isValid())
    tree.scrollTo(top->index(), QAbstractItemView::PositionAtTop);
  else
    tree.verticalScrollBar()->setValue(layout.scroll);
}

}  // namespace gradplot
