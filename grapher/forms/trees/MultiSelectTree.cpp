/*
 * Turns Qt's tree view into a tree whose selection follows MultiSelection and whose branches are
 * dragged under TreeDrag. Mouse and key events are translated into calls on those two, and the
 * selection rules act back on the view through TreeViewAccess. A press notes its place and time, a
 * move far enough from it begins a drag and starts the scroll timer, and the release moves the
 * branch. The mouse handlers do not call QTreeView's own, so Qt never selects on a click by
 * itself. Subclasses decide through MaySelect and CanDrag and learn of selection input through
 * OnSelectionChanged.
 */
#include "forms/trees/MultiSelectTree.h"
#include "dialogs/DisplayText.h"
#include "dialogs/PlainText.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

namespace gradplot {

// A top-level item has no parent() in Qt, so its siblings are found through the model's invisible
// root.
TreeItem TreeViewAccess::NextSibling(TreeItem item) const {
  const QStandardItem* q = Q(item);
  const QStandardItem* parent = q->parent() ? q->parent() : model_.invisibleRootItem();
  return q->row() + 1 < parent->rowCount() ? parent->child(q->row() + 1) : nullptr;
}

bool TreeViewAccess::IsSelected(TreeItem item) const { return tree_.selectionModel()->isSelected(Q(item)->index()); }

void TreeViewAccess::SetSelected(TreeItem item, bool selected) {
  selected = selected && Q(item)->isSelectable();
  // Touching the selection model only on a real change spares its listeners needless signals.
  if (IsSelected(item) != selected)
    tree_.selectionModel()->select(Q(item)->index(), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

// Moves the caret and the selection together: the old caret is deselected and the new one
// selected. Callers that want the old caret to stay selected must restore it afterwards. NoUpdate
// keeps Qt from changing the selection on its own, and a null item leaves no current index.
void TreeViewAccess::SetCaret(TreeItem item) {
  if (TreeItem old = Caret()) SetSelected(old, false);
  tree_.selectionModel()->setCurrentIndex(item ? Q(item)->index() : QModelIndex(), QItemSelectionModel::NoUpdate);
  if (item) SetSelected(item, true);
}

// The model must exist before the body runs, because access_, selection_ and drag_ are declared
// after model_ and are built from it in turn.
MultiSelectTree::MultiSelectTree(QWidget* parent) : QTreeView(parent), model_(new TreeModel(this)) {
  setModel(model_);
  setHeaderHidden(true);
  // The selection is ours: the view neither selects nor drags by itself.
  setSelectionMode(QAbstractItemView::MultiSelection);
  setDragEnabled(false);
  setMouseTracking(true);
  setIconSize(QSize(13, 13));
  // Started here so that elapsed() has a valid start even before the first press.
  pressTime_.start();
}

std::vector<QStandardItem*> MultiSelectTree::SelectedItems() const {
  std::vector<QStandardItem*> items;
  for (TreeItem item : selection_.SelectedItems()) items.push_back(TreeViewAccess::Q(item));
  return items;
}

bool MultiSelectTree::IsSelected(const QStandardItem* item) const { return access_.IsSelected(item); }

// Returns kNone both for empty space, with item null, and for the area left of an item, with item
// set; callers tell the two apart by item. With the rectangle starting at 40 and icons 13 wide, x
// from 40 to 54 is the icon and from 55 on the label.
ItemPart MultiSelectTree::PartAt(const QPoint& position, QStandardItem*& item) const {
  item = ItemAt(position);
  if (!item) return ItemPart::kNone;
  // The item's rectangle starts after its indentation and the branch button, already scrolled.
  const int iconLeft = visualRect(item->index()).left();
  if (position.x() < iconLeft) return ItemPart::kNone;
  if (position.x() < iconLeft + iconSize().width() + 2) return ItemPart::kIcon;
  return ItemPart::kLabel;
}

std::optional<QString> MultiSelectTree::GetTipText(QStandardItem* item, ItemPart part) {
  const std::string text = BaseTipText(part, 0, 0, platform::bytesOf(item->text()));
  if (text.empty()) return std::nullopt;
  return platform::displayText(text);
}

bool MultiSelectTree::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    QStandardItem* item = nullptr;
    const ItemPart part = PartAt(help->pos(), item);
    const auto tip = item ? GetTipText(item, part) : std::nullopt;
    if (tip)
      QToolTip::showText(help->globalPos(), platform::plainToolTip(tip->left(79)), viewport());
    else
      QToolTip::hideText();
    // Reported as handled even without a tip, so that the base class does not put up one of its
    // own.
    return true;
  }
  return QTreeView::viewportEvent(event);
}

void MultiSelectTree::mousePressEvent(QMouseEvent* event) {
  setFocus();
  pressTime_.restart();
  pressPosition_ = event->position().toPoint();
  if (event->button() != Qt::LeftButton) return;
  QStandardItem* item = nullptr;
  // The whole indentation left of an item counts as its branch button, not just the drawn sign.
  if (PartAt(pressPosition_, item) == ItemPart::kNone && item) {
    setExpanded(item->index(), !isExpanded(item->index()));  // the branch button
    return;
  }
  // A refused item leaves the selection and the anchor alone. A press on empty space goes on to
  // Click with a null item.
  if (item && !MaySelect(item)) return;
  const auto keys = event->modifiers();
  selection_.Click(item, keys.testFlag(Qt::ControlModifier), keys.testFlag(Qt::ShiftModifier));
  OnSelectionChanged();
}

void MultiSelectTree::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!drag_.Dragging()) {
    // Mouse tracking also sends moves with no button down, so the button is checked here as well
    // as the distance.
    if (!(event->buttons() & Qt::LeftButton) || (at - pressPosition_).manhattanLength() < QApplication::startDragDistance())
      return;
    // The dragged item is the one under the press, as the pointer may already be over another row.
    QStandardItem* item = ItemAt(pressPosition_);
    if (!item || !drag_.Begin(item, static_cast<long>(pressTime_.elapsed()), CanDrag(item))) return;
    ticks_ = 0;
    scrollTimer_.start(TreeDrag::kTimerMs, this);
  }
  const bool target = drag_.Hover(ItemAt(at));
  viewport()->setCursor(target ? Qt::ArrowCursor : Qt::ForbiddenCursor);
}

void MultiSelectTree::EndDrag() {
  scrollTimer_.stop();
  viewport()->unsetCursor();
}

// Both items are read while the drag is still on, before Drop() settles the place. A release
// without a drag has nothing to do, since the press already made the selection.
void MultiSelectTree::mouseReleaseEvent(QMouseEvent*) {
  if (!drag_.Dragging()) return;
  const TreeItem dragged = drag_.Dragged(), target = drag_.DropTarget();
  EndDrag();
  const DropPlace place = drag_.Drop();
  MoveBranch(TreeViewAccess::Q(dragged), TreeViewAccess::Q(target), place);
}

void MultiSelectTree::MoveBranch(QStandardItem* dragged, QStandardItem* target, DropPlace place) {
  if (place == DropPlace::kNothing) return;
  const auto parentOf = [this](QStandardItem* item) { return item->parent() ? item->parent() : model_->invisibleRootItem(); };
  // The branch itself moves, so its items stay the ones the model's owner handed out.
  const QList<QStandardItem*> branch = parentOf(dragged)->takeRow(dragged->row());
  QStandardItem* parent = place == DropPlace::kAfterTarget ? parentOf(target) : target;
  // The row is worked out after the branch was taken out, so it already allows for the gap.
  // Dragging A behind C in A, B, C finds C at row 1 and inserts at 2, giving B, C, A.
  const int row = place == DropPlace::kAfterTarget ? target->row() + 1
                  : place == DropPlace::kFirstChild ? 0
                                                    : target->rowCount();
  if (parent != model_->invisibleRootItem()) setExpanded(parent->index(), true);
  parent->insertRow(row, branch);
  selectionModel()->setCurrentIndex(dragged->index(), QItemSelectionModel::NoUpdate);
}

void MultiSelectTree::timerEvent(QTimerEvent* event) {
  // QTreeView runs timers of its own, which must still reach it.
  if (event->timerId() != scrollTimer_.timerId()) {
    QTreeView::timerEvent(event);
    return;
  }
  ++ticks_;
  const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
  const AutoScroll scroll = TreeDrag::AutoScrollAt(at.y(), 0, viewport()->height());
  // Scrolls only on ticks that are a multiple of the period: with a period of 5, on ticks 5, 10
  // and so on.
  if (scroll.direction == 0 || ticks_ % static_cast<unsigned>(scroll.period) != 0) return;
  verticalScrollBar()->triggerAction(scroll.direction < 0 ? QAbstractSlider::SliderSingleStepSub
                                                          : QAbstractSlider::SliderSingleStepAdd);
  // Scrolling moves the rows under a resting pointer without a mouse move, so the drop target is
  // taken again from the row now at the edge.
  drag_.SetDropTarget(drag_.TargetFor(ItemAt(QPoint(at.x(), scroll.direction < 0 ? 1 : viewport()->height() - 2))));
}

void MultiSelectTree::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && drag_.Dragging()) {
    EndDrag();
    drag_.Cancel();
    return;
  }
  int code = event->key();
  // Qt's codes for the modifier keys are far above 32, and KeyDown clears the selection for codes
  // from 32 up. Mapped to 16, 17 and 18, holding Shift or Ctrl leaves the selection as it is.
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
  // After Shift with an arrow the rules have already moved the caret, and passing the key on would
  // move it a second time.
  if (passOn) {
    QTreeView::keyPressEvent(event);
    // A caret moved by a navigation key selects its item, as a plain click does; a letter only
    // finds an item and leaves the selection cleared.
    const bool navigation = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                            event->key() == Qt::Key_Home || event->key() == Qt::Key_End ||
                            event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (QStandardItem* caret = CurrentItem(); caret && navigation)
      access_.SetSelected(caret, MaySelect(caret));
    else if (code >= 32)
      selection_.DeselectAll();  // the widget's own search may have selected what it found
  }
  OnSelectionChanged();
}

// A right click leaves the selection unchanged, because mousePressEvent stops at any button but
// the left.
void MultiSelectTree::contextMenuEvent(QContextMenuEvent* event) {
  QStandardItem* item = nullptr;
  if (PartAt(event->pos(), item) != ItemPart::kNone && item) OnRightClickItem(item, event->globalPos());
}

}  // namespace gradplot
