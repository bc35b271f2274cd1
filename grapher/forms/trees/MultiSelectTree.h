#pragma once
// The tree window of the graphing program: a tree whose items can be selected several at a time
// (the rules of MultiSelection), dragged with their branches to another place (TreeDrag, with
// automatic scrolling at the edges), and which shows a tool tip per part of an item.

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <optional>

#include "forms/trees/MultiSelection.h"
#include "forms/trees/TreeDrag.h"
#include "forms/trees/TreeTips.h"

namespace gradplot {

// The window's items as the selection rules see them.
class TreeWidgetAccess : public TreeAccess {
 public:
  explicit TreeWidgetAccess(QTreeWidget& tree) : tree_(tree) {}
  static QTreeWidgetItem* Q(TreeItem item) { return const_cast<QTreeWidgetItem*>(static_cast<const QTreeWidgetItem*>(item)); }
  TreeItem FirstRoot() const override { return tree_.topLevelItem(0); }
  TreeItem Parent(TreeItem item) const override { return Q(item)->parent(); }
  TreeItem FirstChild(TreeItem item) const override { return Q(item)->child(0); }
  TreeItem NextSibling(TreeItem item) const override;
  bool IsExpanded(TreeItem item) const override { return Q(item)->isExpanded(); }
  bool IsSelected(TreeItem item) const override { return Q(item)->isSelected(); }
  // An item made unselectable (its flags) never shows as selected, whatever the rules say.
  void SetSelected(TreeItem item, bool selected) override {
    Q(item)->setSelected(selected && Q(item)->flags().testFlag(Qt::ItemIsSelectable));
  }
  TreeItem Caret() const override { return tree_.currentItem(); }
  void SetCaret(TreeItem item) override;

 private:
  QTreeWidget& tree_;
};

class MultiSelectTree : public QTreeWidget {
 public:
  explicit MultiSelectTree(QWidget* parent = nullptr);

  gradplot::MultiSelection& Rules() { return selection_; }
  std::vector<QTreeWidgetItem*> SelectedItems() const;
  // Finds or makes the root and group items and appends an item there with its data.
  QTreeWidgetItem* AddItemAtPath(const QString& root, const QString& group, const QString& text, quint32 data,
                                 int image);
  QTreeWidgetItem* FindRootItem(const QString& text) const;
  QTreeWidgetItem* FindChildItem(const QString& root, const QString& child) const;
  // A copy of the item and its branch under a new parent after an item (null: first).
  QTreeWidgetItem* CopyBranch(QTreeWidgetItem* item, QTreeWidgetItem* parent, QTreeWidgetItem* after);
  static quint32 ItemData(const QTreeWidgetItem* item);
  static QIcon Image(int index);
  bool Dragging() const { return drag_.Dragging(); }

 protected:
  virtual bool MaySelect(QTreeWidgetItem*) { return true; }
  virtual bool CanDrag(QTreeWidgetItem*) { return true; }
  virtual std::optional<QString> GetTipText(QTreeWidgetItem* item, ItemPart part);
  virtual void OnItemCopied(QTreeWidgetItem*, QTreeWidgetItem*) {}
  virtual void OnRightClickItem(QTreeWidgetItem*, const QPoint&) {}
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
  ItemPart PartAt(const QPoint& position, QTreeWidgetItem*& item) const;
  void EndDrag();
  void MoveBranch(QTreeWidgetItem* dragged, QTreeWidgetItem* target, DropPlace place);

  TreeWidgetAccess access_{*this};
  gradplot::MultiSelection selection_{access_};
  TreeDrag drag_{selection_};
  QBasicTimer scrollTimer_;
  unsigned ticks_ = 0;
  QPoint pressPosition_;
};

}  // namespace gradplot
