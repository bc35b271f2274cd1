#include "forms/trees/MultiSelectTree.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace gradplot {

TreeItem TreeWidgetAccess::NextSibling(TreeItem item) const {
  QTreeWidgetItem* q = Q(item);
  if (QTreeWidgetItem* parent = q->parent()) return parent->child(parent->indexOfChild(q) + 1);
  return tree_.topLevelItem(tree_.indexOfTopLevelItem(q) + 1);
}

void TreeWidgetAccess::SetCaret(TreeItem item) {
  if (QTreeWidgetItem* old = tree_.currentItem()) old->setSelected(false);
  tree_.setCurrentItem(Q(item), 0, QItemSelectionModel::NoUpdate);
  if (item) SetSelected(item, true);
}

MultiSelectTree::MultiSelectTree(QWidget* parent) : QTreeWidget(parent) {
  header()->hide();
  setColumnCount(1);
  // The selection is ours: the widget neither selects nor drags by itself.
  setSelectionMode(QAbstractItemView::MultiSelection);
  setDragEnabled(false);
  setMouseTracking(true);
  setIconSize(QSize(13, 13));
  pressTime_.start();
}

std::vector<QTreeWidgetItem*> MultiSelectTree::SelectedItems() const {
  std::vector<QTreeWidgetItem*> items;
  for (TreeItem item : const_cast<gradplot::MultiSelection&>(selection_).SelectedItems())
    items.push_back(TreeWidgetAccess::Q(item));
  return items;
}

quint32 MultiSelectTree::ItemData(const QTreeWidgetItem* item) {
  return item ? item->data(0, Qt::UserRole).toUInt() : 0;
}

QIcon MultiSelectTree::Image(int index) {
  // Roots (0, 1), groups (2, 3), results, indices, labels and values (4 to 7).
  static const QColor kColours[] = {QColor(150, 110, 30), QColor(200, 150, 40), QColor(60, 110, 170), QColor(90, 150, 210),
                                    QColor(40, 140, 60),  QColor(120, 120, 120), QColor(170, 60, 140), QColor(200, 90, 30)};
  QPixmap pixmap(13, 13);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.setBrush(kColours[std::clamp(index, 0, 7)]);
  if (index < 4)
    painter.drawRect(1, 3, 11, 8);
  else
    painter.drawEllipse(2, 2, 9, 9);
  return QIcon(pixmap);
}

QTreeWidgetItem* MultiSelectTree::FindRootItem(const QString& text) const {
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (topLevelItem(i)->text(0) == text) return topLevelItem(i);
  return nullptr;
}

QTreeWidgetItem* MultiSelectTree::FindChildItem(const QString& root, const QString& child) const {
  QTreeWidgetItem* r = FindRootItem(root);
  for (int i = 0; r && i < r->childCount(); ++i)
    if (r->child(i)->text(0) == child) return r->child(i);
  return nullptr;
}

QTreeWidgetItem* MultiSelectTree::AddItemAtPath(const QString& root, const QString& group, const QString& text,
                                                quint32 data, int image) {
  QTreeWidgetItem* r = FindRootItem(root);
  if (!r) {
    r = new QTreeWidgetItem(this, QStringList(root));
    r->setIcon(0, Image(0));
    r->setData(0, Qt::UserRole, 0u);
  }
  QTreeWidgetItem* g = FindChildItem(root, group);
  if (!g) {
    g = new QTreeWidgetItem(r, QStringList(group));
    g->setIcon(0, Image(2));
    g->setData(0, Qt::UserRole, 0u);
  }
  auto* item = new QTreeWidgetItem(g, QStringList(text));
  item->setIcon(0, Image(image));
  item->setData(0, Qt::UserRole, data);
  return item;
}

QTreeWidgetItem* MultiSelectTree::CopyBranch(QTreeWidgetItem* item, QTreeWidgetItem* parent, QTreeWidgetItem* after) {
  auto* copy = new QTreeWidgetItem(QStringList(item->text(0)));
  copy->setIcon(0, item->icon(0));
  copy->setData(0, Qt::UserRole, item->data(0, Qt::UserRole));
  if (parent)
    parent->insertChild(after ? parent->indexOfChild(after) + 1 : 0, copy);
  else
    insertTopLevelItem(after ? indexOfTopLevelItem(after) + 1 : 0, copy);
  OnItemCopied(item, copy);
  for (int i = 0; i < item->childCount(); ++i) CopyBranch(item->child(i), copy, copy->child(copy->childCount() - 1));
  return copy;
}

ItemPart MultiSelectTree::PartAt(const QPoint& position, QTreeWidgetItem*& item) const {
  item = itemAt(position);
  if (!item) return ItemPart::kNone;
  // The item's rectangle starts after its indentation and the branch button, already scrolled.
  const int iconLeft = visualItemRect(item).left();
  if (position.x() < iconLeft) return ItemPart::kNone;
  if (position.x() < iconLeft + iconSize().width() + 2) return ItemPart::kIcon;
  return ItemPart::kLabel;
}

std::optional<QString> MultiSelectTree::GetTipText(QTreeWidgetItem* item, ItemPart part) {
  const std::string text = BaseTipText(part, 0, 0, item->text(0).toStdString());
  if (text.empty()) return std::nullopt;
  return QString::fromStdString(text);
}

bool MultiSelectTree::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    QTreeWidgetItem* item = nullptr;
    const ItemPart part = PartAt(help->pos(), item);
    const auto tip = item ? GetTipText(item, part) : std::nullopt;
    if (tip)
      QToolTip::showText(help->globalPos(), tip->left(79), viewport());
    else
      QToolTip::hideText();
    return true;
  }
  return QTreeWidget::viewportEvent(event);
}

void MultiSelectTree::mousePressEvent(QMouseEvent* event) {
  setFocus();
  pressTime_.restart();
  pressPosition_ = event->position().toPoint();
  if (event->button() != Qt::LeftButton) return;
  QTreeWidgetItem* item = nullptr;
  if (PartAt(pressPosition_, item) == ItemPart::kNone && item) {
    item->setExpanded(!item->isExpanded());  // the branch button
    return;
  }
  if (item && !MaySelect(item)) return;
  const auto keys = event->modifiers();
  selection_.Click(item, keys.testFlag(Qt::ControlModifier), keys.testFlag(Qt::ShiftModifier));
  OnSelectionChanged();
}

void MultiSelectTree::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!drag_.Dragging()) {
    if (!(event->buttons() & Qt::LeftButton) || (at - pressPosition_).manhattanLength() < QApplication::startDragDistance())
      return;
    QTreeWidgetItem* item = itemAt(pressPosition_);
    if (!item || !drag_.Begin(item, static_cast<long>(pressTime_.elapsed()), CanDrag(item))) return;
    ticks_ = 0;
    scrollTimer_.start(TreeDrag::kTimerMs, this);
  }
  const bool target = drag_.Hover(itemAt(at));
  viewport()->setCursor(target ? Qt::ArrowCursor : Qt::ForbiddenCursor);
}

void MultiSelectTree::EndDrag() {
  scrollTimer_.stop();
  viewport()->unsetCursor();
}

void MultiSelectTree::mouseReleaseEvent(QMouseEvent*) {
  if (!drag_.Dragging()) return;
  const TreeItem dragged = drag_.Dragged(), target = drag_.DropTarget();
  EndDrag();
  const DropPlace place = drag_.Drop();
  MoveBranch(TreeWidgetAccess::Q(dragged), TreeWidgetAccess::Q(target), place);
}

void MultiSelectTree::MoveBranch(QTreeWidgetItem* dragged, QTreeWidgetItem* target, DropPlace place) {
  QTreeWidgetItem* parent = nullptr;
  QTreeWidgetItem* after = nullptr;
  switch (place) {
    case DropPlace::kNothing: return;
    case DropPlace::kAfterTarget: parent = target->parent(), after = target; break;
    case DropPlace::kFirstChild: parent = target; break;
    case DropPlace::kLastChild: parent = target, after = target->child(target->childCount() - 1); break;
  }
  if (parent) parent->setExpanded(true);
  QTreeWidgetItem* copy = CopyBranch(dragged, parent, after);
  delete dragged;
  setCurrentItem(copy, 0, QItemSelectionModel::NoUpdate);
}

void MultiSelectTree::timerEvent(QTimerEvent* event) {
  if (event->timerId() != scrollTimer_.timerId()) {
    QTreeWidget::timerEvent(event);
    return;
  }
  ++ticks_;
  const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
  const AutoScroll scroll = TreeDrag::AutoScrollAt(at.y(), 0, viewport()->height());
  if (scroll.direction == 0 || ticks_ % static_cast<unsigned>(scroll.period) != 0) return;
  verticalScrollBar()->triggerAction(scroll.direction < 0 ? QAbstractSlider::SliderSingleStepSub
                                                          : QAbstractSlider::SliderSingleStepAdd);
  drag_.SetDropTarget(drag_.TargetFor(itemAt(QPoint(at.x(), scroll.direction < 0 ? 1 : viewport()->height() - 2))));
}

void MultiSelectTree::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && drag_.Dragging()) {
    EndDrag();
    drag_.Cancel();
    return;
  }
  int code = event->key();
  switch (code) {
    case Qt::Key_Shift: code = 16; break;
    case Qt::Key_Control: code = 17; break;
    case Qt::Key_Alt: code = 18; break;
    case Qt::Key_Up: code = gradplot::MultiSelection::kKeyUp; break;
    case Qt::Key_Down: code = gradplot::MultiSelection::kKeyDown; break;
    default: break;
  }
  const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
  const bool passOn = selection_.KeyDown(code, shift);
  if (passOn) {
    QTreeWidget::keyPressEvent(event);
    // A caret moved by a navigation key selects its item, as a plain click does; a letter only
    // finds an item and leaves the selection cleared.
    const bool navigation = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                            event->key() == Qt::Key_Home || event->key() == Qt::Key_End ||
                            event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (QTreeWidgetItem* caret = currentItem(); caret && navigation)
      caret->setSelected(MaySelect(caret));
    else if (code >= 32)
      selection_.DeselectAll();  // the widget's own search may have selected what it found
  }
  OnSelectionChanged();
}

void MultiSelectTree::contextMenuEvent(QContextMenuEvent* event) {
  QTreeWidgetItem* item = nullptr;
  if (PartAt(event->pos(), item) != ItemPart::kNone && item) OnRightClickItem(item, event->globalPos());
}

}  // namespace gradplot
