#pragma once
// What the user made of a tree view whose owner rebuilds its items: which branches are open and
// which item is at the top, each known by the texts on its path, so that a rebuilt tree shows
// the same place wherever its items are still there.
#include <QStringList>
#include <map>

class QTreeView;

namespace gradplot {

struct TreeLayout {
  std::map<QStringList, bool> expanded;  // branches by path: open or not
  QStringList top;                       // the item at the top of the view
  int scroll = 0;                        // where no such item is left
};

TreeLayout SaveTreeLayout(const QTreeView& tree);
// Branches found again open or close as before, new ones keep their state; the former top item
// comes back to the top (the former scroll position when it is gone).
void RestoreTreeLayout(QTreeView& tree, const TreeLayout& layout);

}  // namespace gradplot
