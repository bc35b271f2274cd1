#pragma once
// The items of the program's trees (the project's variables, a graph's contents, the variables a
// diagram is made of): one item model whose items carry what they stand for under named roles,
// so views and their owners read an item's data by name instead of by a bare role number.

#include <QAbstractItemView>
#include <QStandardItemModel>
#include <QStringList>
#include <vector>

class QAbstractItemView;

namespace gradplot {

// What an item carries besides its text and image.
enum TreeRole : int {
  // quint32: a variable's id, or the code of the group it belongs to (0 for none).
  kItemDataRole = Qt::UserRole + 1,
  // The address of the content node the item shows, for trees built from a tree of nodes.
  kNodeRole,
};

class TreeModel : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;

  // The model a tree view shows; every tree of the program has one.
  static TreeModel& Of(const QAbstractItemView& view);

  // An item of no tree yet; a branch built so joins the tree at once when its top is added.
  static QStandardItem* NewItem(const QString& text, int image);
  // A new item under a parent (null: a root) with its text and image.
  QStandardItem* AddItem(QStandardItem* parent, const QString& text, int image);
  // Finds or makes the root and group items and appends an item there with its data.
  QStandardItem* AddItemAtPath(const QString& root, const QString& group, const QString& text, quint32 data, int image);
  // The item at a path of texts from the top; null when there is none.
  QStandardItem* ItemAt(const QStringList& path) const;
  // Every item, depth first, collapsed branches included.
  std::vector<QStandardItem*> Items() const;
  QStandardItem* ItemOf(const QModelIndex& index) const { return itemFromIndex(index); }

  static quint32 ItemData(const QStandardItem* item);
  static void SetNode(QStandardItem& item, const void* node);
  template <class Node>
  static const Node* NodeOf(const QStandardItem* item) {
    return static_cast<const Node*>(NodeAddress(item));
  }
  // The item that shows a node; null when none does.
  QStandardItem* ItemOfNode(const void* node) const;
  // The trees' images: roots (0, 1), groups (2, 3), results, indices, labels and values (4 to 7).
  static QIcon Image(int index);

 private:
  static const void* NodeAddress(const QStandardItem* item);
};

}  // namespace gradplot
