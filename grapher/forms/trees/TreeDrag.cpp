/*
 * Decides when a press becomes a drag, what it may drop onto and where the branch goes; it moves
 * no item itself. Begin stores the item, Hover refreshes the target through TargetFor, and Drop
 * answers from both and ends the drag.
 */
#include "forms/trees/TreeDrag.h"

#include <algorithm>

namespace gradplot {

bool TreeDrag::Begin(TreeItem item, long msSincePress, bool canDrag) {
  if (msSincePress < kMinimumPressMs || !item) return false;
  dragged_ = item;
  target_ = nullptr;
  dragging_ = canDrag;
  return dragging_;
}

TreeItem TreeDrag::TargetFor(TreeItem hovered) const {
  if (!hovered || hovered == dragged_) return nullptr;
  // The parent of the dragged item is refused; its level test below would move nothing anyway.
  if (selection_.GetItemLevel(dragged_) > 0 && selection_.IsAncestor(hovered, dragged_) &&
      selection_.GetItemLevel(hovered) + 1 == selection_.GetItemLevel(dragged_))
    return nullptr;
  return hovered;
}

bool TreeDrag::Hover(TreeItem item) {
  if (!dragging_) return false;
  target_ = TargetFor(item);
  return target_ != nullptr;
}

DropPlace TreeDrag::Drop(bool levelRule) {
  if (!dragging_) return DropPlace::kNothing;
  const TreeItem dragged = dragged_, target = target_;
  // Cancel clears both fields, hence the copies; a refused drop ends the drag too.
  Cancel();
  if (!target || target == dragged || selection_.IsAncestor(dragged, target)) return DropPlace::kNothing;
  if (!levelRule) return DropPlace::kLastChild;
  const int difference = selection_.GetItemLevel(dragged) - selection_.GetItemLevel(target);
  if (difference == 0) return DropPlace::kAfterTarget;
  if (difference == 1) return DropPlace::kFirstChild;
  return DropPlace::kNothing;
}

AutoScroll TreeDrag::AutoScrollAt(int y, int top, int bottom) {
  // Scrolling quickens further out: a distance of 45 gives 6 - 2 = 4 ticks, and from 100 on it
  // stays at 1.
  const auto period = [](int distance) { return std::max(1, 6 - distance / 20); };
  if (y < top + 10) return {-1, period(top + 10 - y)};
  if (y > bottom - 10) return {1, period(y - bottom + 10)};
  return {};
}

}  // namespace gradplot
