#pragma once
// The graph's tree view: one item per diagram with its composites and objects beneath. The
// objects of the selected items are this view's selection, which feeds the Properties sheet as a
// graph view's does and which the document's graph views show; a selection made in a graph view
// shows here. Groups are reordered and objects locked or chosen alike from the item menus.

#include <memory>
#include <utility>

#include "app/trees/GraphTreeModel.h"
#include "app/views/DocumentViews.h"
#include "app/views/GraphView.h"
#include "app/views/SheetLink.h"
#include "app/views/ViewSelection.h"
#include "forms/trees/MultiSelectTree.h"
#include "project/CommandIds.h"

namespace graph {
class GraphDoc;
}

namespace gradplot {

// The group menu's commands and where each moves the group: -2 to the top, -1 up, 1 down, 2 to
// the bottom.
inline constexpr std::pair<int, int> kGroupMoveCommands[] = {{grapher::cmd::kMoveGroupToTop, -2},
                                                             {grapher::cmd::kMoveGroupUp, -1},
                                                             {grapher::cmd::kMoveGroupDown, 1},
                                                             {grapher::cmd::kMoveGroupToBottom, 2}};

class GraphTreeView : public MultiSelectTree, public DocumentView, public graph::AttrChangeOwner {
 public:
  GraphTreeView(graph::GraphDoc& doc, SelectionSheet* sheet, QWidget* parent = nullptr);
  ~GraphTreeView() override;

  graph::GraphDoc& Document() const { return doc_; }
  const ViewSelection& Selection() const { return selection_; }
  void Rebuild();
  void Activate() { RefreshSheet(); }
  void OnDocumentUpdate(long hint) override;
  void OnSelectionShown(const DocumentView& from, const std::vector<graph::CGrObject*>& objects) override;
  static const GraphTreeNode* NodeOf(const QStandardItem* item) { return TreeModel::NodeOf<GraphTreeNode>(item); }
  // The item menus take the program's commands and summaries from here.
  void SetCommandSource(ViewCommandSource* commands) { commands_ = commands; }

  // The item menus' commands.
  bool LockSelected();
  // Every unlocked object of the first selected one's class; suchlike ones only when `suchlike`.
  bool SelectSimilar(bool suchlike);
  // The one selected object's text, when it is a label.
  bool ChangeText();
  // Moves a group: -2 to the top, -1 up, 1 down, 2 to the bottom.
  bool MoveGroup(graph::CDiagrPart* group, int where);
  // Moving the group whose item was right-clicked last, until the document changes.
  bool CanMoveGroup(int where) const;
  bool MoveRememberedGroup(int where) { return MoveGroup(group_, where); }

  // Asks the user for a text; tests put their answer here instead of a dialog.
  TextQuestion textPrompt;

  graph::CmdAttrChange* BeginAttrChange() override;
  graph::CmdAttrChange* PendingAttrChange() override { return pending_.get(); }
  void CommitAttrChange() override;

 protected:
  bool MaySelect(QStandardItem* item) override;
  bool CanDrag(QStandardItem*) override { return false; }
  void OnSelectionChanged() override;
  void OnRightClickItem(QStandardItem* item, const QPoint& at) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The item of a node with the items of its branch, not yet in the tree.
  static QStandardItem* NewBranch(const GraphTreeNode& node);
  void RefreshSheet();
  // The items of the selection's objects marked selected, every other item not.
  void MarkSelection();
  // The selection changed here: the sheet and the graph views follow.
  void SelectionMade();

  graph::GraphDoc& doc_;
  std::vector<GraphTreeNode> tree_;
  ViewSelection selection_;
  SheetLink sheetLink_;
  std::unique_ptr<graph::CmdAttrChange> pending_;
  ViewCommandSource* commands_ = nullptr;
  graph::CDiagrPart* group_ = nullptr;
};

}  // namespace gradplot
