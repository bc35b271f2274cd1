#pragma once
// Moving an item with its branch by dragging it in a tree: when a drag may start, which item it
// may drop onto, where the branch goes, and how fast the tree scrolls while the pointer is held
// above or below it.

#include "forms/trees/MultiSelection.h"

namespace gradplot {

enum class DropPlace { kNothing, kAfterTarget, kFirstChild, kLastChild };

// One scroll step every `period` timer ticks (75 ms), up (-1) or down (+1); direction 0: none.
struct AutoScroll {
  int direction = 0;
  int period = 0;
};

class TreeDrag {
 public:
  static constexpr long kMinimumPressMs = 80;
  static constexpr int kTimerMs = 75;

  explicit TreeDrag(const MultiSelection& selection) : selection_(selection) {}

  bool Dragging() const { return dragging_; }
  TreeItem Dragged() const { return dragged_; }
  TreeItem DropTarget() const { return target_; }
  // A drag notified sooner than 80 ms after the button went down never starts.
  bool Begin(TreeItem item, long msSincePress, bool canDrag = true);
  // The pointer over an item (or none); false when there is nothing to drop onto (no-drop cursor).
  bool Hover(TreeItem item);
  void SetDropTarget(TreeItem item) { target_ = item; }
  // The button went up: where the dragged branch goes, and the drag ends.
  DropPlace Drop(bool levelRule = true);
  // Escape: the drag ends and nothing moves.
  void Cancel() { dragging_ = false, target_ = nullptr, dragged_ = nullptr; }

  // The item under the pointer as a drop target: not the dragged item or its parent.
  TreeItem TargetFor(TreeItem hovered) const;
  static AutoScroll AutoScrollAt(int y, int top, int bottom);

 private:
  const MultiSelection& selection_;
  bool dragging_ = false;
  TreeItem dragged_ = nullptr;
  TreeItem target_ = nullptr;
};

}  // namespace gradplot
