/*
 * Builds and searches a standard item model whose items hold a number and a node address under
 * their own roles. Lookup goes by text path, or by node through the list that Items collects; both
 * walk the tree anew on each call, so there is no index to keep in step when items move.
 */
#include "forms/trees/TreeModel.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <functional>

namespace gradplot {

// The cast to a reference throws std::bad_cast when the view shows another kind of model.
TreeModel& TreeModel::Of(const QAbstractItemView& view) { return dynamic_cast<TreeModel&>(*view.model()); }

QStandardItem* TreeModel::NewItem(const QString& text, int image) {
  auto* item = new QStandardItem(Image(image), text);
  item->setEditable(false);
  item->setData(0u, kItemDataRole);
  return item;
}

QStandardItem* TreeModel::AddItem(QStandardItem* parent, const QString& text, int image) {
  QStandardItem* item = NewItem(text, image);
  (parent ? parent : invisibleRootItem())->appendRow(item);
  return item;
}

QStandardItem* TreeModel::AddItemAtPath(const QString& root, const QString& group, const QString& text, quint32 data,
                                        int image) {
  QStandardItem* r = ItemAt({root});
  if (!r) r = AddItem(nullptr, root, 0);
  QStandardItem* g = ItemAt({root, group});
  if (!g) g = AddItem(r, group, 2);
  // Only root and group are shared; the item is appended even if its text is already there.
  QStandardItem* item = AddItem(g, text, image);
  item->setData(data, kItemDataRole);
  return item;
}

QStandardItem* TreeModel::ItemAt(const QStringList& path) const {
  QStandardItem* item = invisibleRootItem();
  for (const QString& text : path) {
    QStandardItem* next = nullptr;
    // Among siblings of equal text the first one wins.
    for (int row = 0; row < item->rowCount() && !next; ++row)
      if (item->child(row)->text() == text) next = item->child(row);
    if (!next) return nullptr;
    item = next;
  }
  // An empty path would otherwise hand out the invisible root.
  return path.isEmpty() ? nullptr : item;
}

std::vector<QStandardItem*> TreeModel::Items() const {
  std::vector<QStandardItem*> items;
  const std::function<void(QStandardItem*)> add = [&](QStandardItem* parent) {
    for (int row = 0; row < parent->rowCount(); ++row) {
      items.push_back(parent->child(row));
      add(parent->child(row));
    }
  };
  add(invisibleRootItem());
  return items;
}

quint32 TreeModel::ItemData(const QStandardItem* item) { return item ? item->data(kItemDataRole).toUInt() : 0; }

void TreeModel::SetNode(QStandardItem& item, const void* node) {
  // Only the address is kept, as an integer, so the item neither owns the node nor keeps it alive.
  item.setData(QVariant::fromValue(reinterpret_cast<quintptr>(node)), kNodeRole);
}

const void* TreeModel::NodeAddress(const QStandardItem* item) {
  return item ? reinterpret_cast<const void*>(item->data(kNodeRole).value<quintptr>()) : nullptr;
}

QStandardItem* TreeModel::ItemOfNode(const void* node) const {
  // Items without a node also read as null, so a null search would match the first of them.
  if (!node) return nullptr;
  for (QStandardItem* item : Items())
    if (NodeAddress(item) == node) return item;
  return nullptr;
}

QIcon TreeModel::Image(int index) {
  static const QColor kColours[] = {QColor(150, 110, 30), QColor(200, 150, 40), QColor(60, 110, 170), QColor(90, 150, 210),
                                    QColor(40, 140, 60),  QColor(120, 120, 120), QColor(170, 60, 140), QColor(200, 90, 30)};
  QPixmap pixmap(13, 13);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  // An index outside 0 to 7 takes the nearest colour; 9 is drawn like 7.
  painter.setBrush(kColours[std::clamp(index, 0, 7)]);
  if (index < 4)
    painter.drawRect(1, 3, 11, 8);
  else
    painter.drawEllipse(2, 2, 9, 9);
  return QIcon(pixmap);
}

}  // namespace gradplot
