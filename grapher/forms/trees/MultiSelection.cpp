/*
 * Holds the rules for selecting several tree items, written against TreeAccess alone so that they
 * know nothing of the widget. Click and KeyDown turn input into a new caret, selection and
 * anchor_, the fixed end of a Shift range that both share. Ranges and arrow steps run over the
 * visible rows, while clearing and collecting the selection also reach into collapsed branches.
 */
#include "forms/trees/MultiSelection.h"

#include <algorithm>

namespace gradplot {

// Steps in depth-first order: the first child, else the next sibling of the item or of its nearest
// ancestor that has one. With A holding a1 and a2, and B after A, the step from a2 goes up to A
// and gives B.
TreeItem MultiSelection::GetNextItemDeep(TreeItem item) const {
  if (TreeItem child = tree_.FirstChild(item)) return child;
  for (TreeItem at = item; at; at = tree_.Parent(at))
    if (TreeItem next = tree_.NextSibling(at)) return next;
  return nullptr;
}

void MultiSelection::DeselectAll() {
  for (TreeItem item = tree_.FirstRoot(); item; item = GetNextItemDeep(item)) tree_.SetSelected(item, false);
}

TreeItem MultiSelection::GetFirstSelectedItem() const {
  TreeItem item = tree_.FirstRoot();
  return item && tree_.IsSelected(item) ? item : GetNextSelectedItem(item);
}

TreeItem MultiSelection::GetNextSelectedItem(TreeItem item) const {
  if (!item) return nullptr;
  for (item = GetNextItemDeep(item); item; item = GetNextItemDeep(item))
    if (tree_.IsSelected(item)) return item;
  return nullptr;
}

int MultiSelection::GetSelectedCount() const { return static_cast<int>(SelectedItems().size()); }

// The items come in tree order, whatever order they were selected in.
std::vector<TreeItem> MultiSelection::SelectedItems() const {
  std::vector<TreeItem> items;
  for (TreeItem item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item)) items.push_back(item);
  return items;
}

int MultiSelection::GetItemLevel(TreeItem item) const {
  int level = 0;
  for (TreeItem p = tree_.Parent(item); p; p = tree_.Parent(p)) ++level;
  return level;
}

// An item does not count as its own ancestor.
bool MultiSelection::IsAncestor(TreeItem ancestor, TreeItem item) const {
  for (TreeItem p = tree_.Parent(item); p; p = tree_.Parent(p))
    if (p == ancestor) return true;
  return false;
}

TreeItem MultiSelection::NextVisible(TreeItem item) const {
  if (tree_.IsExpanded(item))
    if (TreeItem child = tree_.FirstChild(item)) return child;
  for (TreeItem at = item; at; at = tree_.Parent(at))
    if (TreeItem next = tree_.NextSibling(at)) return next;
  return nullptr;
}

std::vector<TreeItem> MultiSelection::VisibleItems() const {
  std::vector<TreeItem> items;
  for (TreeItem item = tree_.FirstRoot(); item; item = NextVisible(item)) items.push_back(item);
  return items;
}

// Gives null for the first row and also for an item hidden in a collapsed branch.
TreeItem MultiSelection::PreviousVisible(TreeItem item) const {
  const auto visible = VisibleItems();
  const auto at = std::find(visible.begin(), visible.end(), item);
  return at == visible.end() || at == visible.begin() ? nullptr : *(at - 1);
}

void MultiSelection::Click(TreeItem item, bool ctrl, bool shift) {
  if (ctrl) {
    if (!item) return;
    // A toggle of the clicked item that leaves every other selection as it was.
    const bool newState = !tree_.IsSelected(item);
    const TreeItem caret = tree_.Caret();
    // Noted beforehand, because moving the caret deselects the item it leaves.
    const bool caretSelected = caret && tree_.IsSelected(caret);
    if (caret == item) tree_.SetCaret(nullptr);
    tree_.SetCaret(item);
    // SetCaret has just selected the item, so the toggled state has to be applied after it.
    tree_.SetSelected(item, newState);
    if (caret && caret != item) tree_.SetSelected(caret, caretSelected);
    anchor_ = nullptr;
  } else if (shift) {
    // The first Shift click takes the caret as the anchor. Later ones keep it, so the range turns
    // about the same item.
    if (!anchor_) anchor_ = tree_.Caret();
    if (item && tree_.Caret() == item) tree_.SetCaret(nullptr);
    if (item) tree_.SetCaret(item);
    if (anchor_) SelectRange(anchor_, item);
  } else {
    DeselectAll();
    anchor_ = nullptr;
    // A click on empty space thus leaves just the caret selected. When an item was hit, SetCaret
    // below moves the selection on to it.
    if (TreeItem caret = tree_.Caret()) tree_.SetSelected(caret, true);
    if (item) tree_.SetCaret(item);
  }
}

// Selects the visible rows between the two items in either direction and deselects the other
// visible rows. For rows A to E with anchor D and a click on B, the walk meets B first, so other
// is D: A is cleared, B to D are selected and E is cleared.
bool MultiSelection::SelectRange(TreeItem anchor, TreeItem clicked) {
  const auto visible = VisibleItems();
  if (visible.empty()) return false;
  const auto first = std::find_if(visible.begin(), visible.end(), [&](TreeItem i) { return i == anchor || i == clicked; });
  if (first == visible.end()) return false;
  tree_.SetCaret(clicked);
  const TreeItem other = *first == clicked ? anchor : clicked;
  for (auto it = visible.begin(); it != first; ++it) tree_.SetSelected(*it, false);
  bool inRange = true;
  for (auto it = first; it != visible.end(); ++it) {
    tree_.SetSelected(*it, inRange);
    if (*it == other) inRange = false;
  }
  return true;
}

// Returns true when the view should still handle the key itself.
bool MultiSelection::KeyDown(int keyCode, bool shift) {
  if (shift && (keyCode == kKeyUp || keyCode == kKeyDown)) {
    const TreeItem caret = tree_.Caret();
    if (!anchor_) {
      anchor_ = caret;
      DeselectAll();
    }
    const TreeItem next = keyCode == kKeyUp ? PreviousVisible(caret) : NextVisible(caret);
    if (!caret || !next) return false;
    // Read before the caret moves, as SetCaret selects the new item. From anchor B, Down gives B
    // and C. Up then finds B already selected, so C is dropped and B remains.
    const bool wasSelected = tree_.IsSelected(next);
    tree_.SetCaret(next);
    // Growing away from the anchor keeps the former caret; moving back towards it drops it.
    if (!wasSelected) tree_.SetSelected(caret, true);
    return false;
  }
  // Lower codes, such as those for Shift and Ctrl, keep the selection and the anchor.
  if (keyCode >= 32) {
    anchor_ = nullptr;
    DeselectAll();
  }
  return true;
}

}  // namespace gradplot
