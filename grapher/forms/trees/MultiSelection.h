#pragma once
// Multiple selection in a tree: Ctrl toggles an item, Shift spans a range of visible items from
// an anchor, Shift with Up or Down grows or shrinks the range, and any other key clears it. The
// selection lives in the items' own selected state, apart from the caret.

#include <vector>

#include "forms/trees/TreeAccess.h"

namespace gradplot {

class MultiSelection {
 public:
  explicit MultiSelection(TreeAccess& tree) : tree_(tree) {}

  TreeItem Anchor() const { return anchor_; }
  void DeselectAll();
  TreeItem GetFirstSelectedItem() const;
  TreeItem GetNextSelectedItem(TreeItem item) const;
  int GetSelectedCount() const;
  std::vector<TreeItem> SelectedItems() const;

  // Depth first through every item, collapsed branches included; null after the last.
  TreeItem GetNextItemDeep(TreeItem item) const;
  int GetItemLevel(TreeItem item) const;
  bool IsAncestor(TreeItem ancestor, TreeItem item) const;
  std::vector<TreeItem> VisibleItems() const;

  // A left click on an item (null: beside every item) with the keys held.
  void Click(TreeItem item, bool ctrl, bool shift);
  // Exactly the visible items between the two ends are selected; collapsed ones keep their state.
  bool SelectRange(TreeItem anchor, TreeItem clicked);
  // A key press: Shift with Up or Down extends the range and the key is used up (false); any other
  // key of code 32 or more clears the selection; true when the key goes on to the tree.
  bool KeyDown(int keyCode, bool shift);

  // Key codes as the rules see them.
  static constexpr int kKeyUp = 0x26;
  static constexpr int kKeyDown = 0x28;

 private:
  TreeItem NextVisible(TreeItem item) const;
  TreeItem PreviousVisible(TreeItem item) const;

  TreeAccess& tree_;
  TreeItem anchor_ = nullptr;
};

}  // namespace gradplot
