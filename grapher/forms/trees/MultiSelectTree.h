#pragma once
// The tree window of the graphing program: a view of a tree model whose items can be selected
// several at a time (the rules of MultiSelection), dragged with their branches to another place
// (TreeDrag, with automatic scrolling at the edges), and which shows a tool tip per part of an item.

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTreeView>
#include <optional>
#include <vector>

#include "forms/trees/MultiSelection.h"
#include "forms/trees/TreeDrag.h"
#include "forms/trees/TreeModel.h"
#include "forms/trees/TreeTips.h"

namespace gradplot {

// The view's items as the selection rules see them: the model's items, with the view's
// expansion, selection and current item.
class TreeViewAccess : public TreeAccess {
 public:
  TreeViewAccess(QTreeView& tree, TreeModel& model) : tree_(tree), model_(model) {}
  static QStandardItem* Q(TreeItem item) { return const_cast<QStandardItem*>(static_cast<const QStandardItem*>(item)); }
  TreeItem FirstRoot() const override { return model_.item(0); }
  TreeItem Parent(TreeItem item) const override { return Q(item)->parent(); }
  TreeItem FirstChild(TreeItem item) const override { return Q(item)->child(0); }
  TreeItem NextSibling(TreeItem item) const override;
  bool IsExpanded(TreeItem item) const override { return tree_.isExpanded(Q(item)->index()); }
  bool IsSelected(TreeItem item) const override;
  // An item made unselectable (its flags) never shows as selected, whatever the rules say.
  void SetSelected(TreeItem item, bool selected) override;
  TreeItem Caret() const override { return model_.ItemOf(tree_.currentIndex()); }
  void SetCaret(TreeItem item) override;

 private:
  QTreeView& tree_;
  TreeModel& model_;
};

class MultiSelectTree : public QTreeView {
 public:
  explicit MultiSelectTree(QWidget* parent = nullptr);

  TreeModel& Model() const { return *model_; }
  gradplot::MultiSelection& Rules() { return selection_; }
  std::vector<QStandardItem*> SelectedItems() const;
  bool IsSelected(const QStandardItem* item) const;
  QStandardItem* CurrentItem() const { return model_->ItemOf(currentIndex()); }
  bool Dragging() const { return drag_.Dragging(); }

 protected:
  virtual bool MaySelect(QStandardItem*) { return true; }
  virtual bool CanDrag(QStandardItem*) { return true; }
  virtual std::optional<QString> GetTipText(QStandardItem* item, ItemPart part);
  virtual void OnRightClickItem(QStandardItem*, const QPoint&) {}
  virtual void OnSelectionChanged() {}
  // A drag starts once the pointer left the pressed item; tests lower the delay check with it.
  QElapsedTimer pressTime_;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  QStandardItem* ItemAt(const QPoint& position) const { return model_->ItemOf(indexAt(position)); }
  ItemPart PartAt(const QPoint& position, QStandardItem*& item) const;
  void EndDrag();
  void MoveBranch(QStandardItem* dragged, QStandardItem* target, DropPlace place);

  TreeModel* model_;
  TreeViewAccess access_{*this, *model_};
  gradplot::MultiSelection selection_{access_};
  TreeDrag drag_{selection_};
  QBasicTimer scrollTimer_;
  unsigned ticks_ = 0;
  QPoint pressPosition_;
};

}  // namespace gradplot
