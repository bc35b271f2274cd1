#pragma once
// The graph's tree view: one item per diagram with its composites and objects beneath. The
// objects of the selected items are this view's selection, which feeds the Properties sheet as a
// graph view's does; groups are reordered and objects locked from the item menus.

#include <map>
#include <memory>

#include "DocumentViews.h"
#include "GraphTreeModel.h"
#include "MultiSelectTree.h"
#include "SheetLink.h"
#include "ViewSelection.h"

namespace graph {
class CGraphDoc;
}

namespace gradplot {

class GraphTreeView : public MultiSelectTree, public DocumentView, public graph::AttrChangeOwner {
 public:
  GraphTreeView(graph::CGraphDoc& doc, SelectionSheet* sheet, QWidget* parent = nullptr);
  ~GraphTreeView() override;

  graph::CGraphDoc& Document() const { return doc_; }
  const ViewSelection& Selection() const { return selection_; }
  void Rebuild();
  void Activate() { RefreshSheet(); }
  void OnDocumentUpdate(long hint) override;
  const GraphTreeNode* NodeOf(const QTreeWidgetItem* item) const;

  // The item menus' commands.
  bool LockSelected();
  // Moves a group: -2 to the top, -1 up, 1 down, 2 to the bottom.
  bool MoveGroup(graph::CDiagrPart* group, int where);

  graph::CCmdAttrChange* BeginAttrChange() override;
  graph::CCmdAttrChange* PendingAttrChange() override { return pending_.get(); }
  void CommitAttrChange() override;

 protected:
  bool MaySelect(QTreeWidgetItem* item) override;
  bool CanDrag(QTreeWidgetItem*) override { return false; }
  void OnSelectionChanged() override;
  void OnRightClickItem(QTreeWidgetItem* item, const QPoint& at) override;

 private:
  void AddItems(QTreeWidgetItem* parent, const GraphTreeNode& node);
  void RefreshSheet();

  graph::CGraphDoc& doc_;
  std::vector<GraphTreeNode> tree_;
  std::map<const QTreeWidgetItem*, const GraphTreeNode*> nodes_;
  ViewSelection selection_;
  SheetLink sheetLink_;
  std::unique_ptr<graph::CCmdAttrChange> pending_;
};

}  // namespace gradplot
