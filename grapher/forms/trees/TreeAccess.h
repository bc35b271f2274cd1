#pragma once
// What the multi-selection rules need of a tree control: its structure, which items are
// expanded and selected, and its caret (the one "current" item). Items are opaque handles, null
// for none, so the same rules serve the window's tree and the tests' in-memory tree.

namespace gradplot {

using TreeItem = const void*;

class TreeAccess {
 public:
  virtual ~TreeAccess() = default;
  virtual TreeItem FirstRoot() const = 0;
  virtual TreeItem Parent(TreeItem item) const = 0;
  virtual TreeItem FirstChild(TreeItem item) const = 0;
  virtual TreeItem NextSibling(TreeItem item) const = 0;
  virtual bool IsExpanded(TreeItem item) const = 0;
  virtual bool IsSelected(TreeItem item) const = 0;
  virtual void SetSelected(TreeItem item, bool selected) = 0;
  virtual TreeItem Caret() const = 0;
  // Moving the caret selects the new caret item and deselects the old one, as tree controls do.
  virtual void SetCaret(TreeItem item) = 0;
};

}  // namespace gradplot
