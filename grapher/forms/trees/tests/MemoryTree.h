/*
 * Implements TreeAccess over plain nodes that tests build with Add and may change directly through
 * the returned pointers. One deque owns the nodes, while parents and the root list only point to
 * them; a TreeItem is the address of a Node, which N and M cast back.
 */
#pragma once
// A tree in memory with the control's caret behaviour, for tests of the selection rules.

#include <deque>
#include <string>

#include "forms/trees/TreeAccess.h"

namespace gradplot::testing {

struct Node {
  std::string text;
  Node* parent = nullptr;
  std::deque<Node*> children;
  bool expanded = true;
  bool selected = false;
};

class MemoryTree : public TreeAccess {
 public:
  Node* Add(const std::string& text, Node* parent = nullptr) {
    // A deque keeps references to its elements valid when it grows at the end, so pointers handed
    // out earlier still hold.
    Node& n = nodes_.emplace_back();
    n.text = text;
    n.parent = parent;
    (parent ? parent->children : roots_).push_back(&n);
    return &n;
  }
  static const Node* N(TreeItem i) { return static_cast<const Node*>(i); }
  static Node* M(TreeItem i) { return const_cast<Node*>(N(i)); }
  TreeItem FirstRoot() const override { return roots_.empty() ? nullptr : roots_.front(); }
  TreeItem Parent(TreeItem i) const override { return N(i)->parent; }
  TreeItem FirstChild(TreeItem i) const override { return N(i)->children.empty() ? nullptr : N(i)->children.front(); }
  TreeItem NextSibling(TreeItem i) const override {
    const auto& list = N(i)->parent ? N(i)->parent->children : roots_;
    // Written as k + 1 < size so that an empty list does not wrap below zero.
    for (std::size_t k = 0; k + 1 < list.size(); ++k)
      if (list[k] == N(i)) return list[k + 1];
    return nullptr;
  }
  bool IsExpanded(TreeItem i) const override { return N(i)->expanded; }
  bool IsSelected(TreeItem i) const override { return N(i)->selected; }
  void SetSelected(TreeItem i, bool s) override { M(i)->selected = s; }
  TreeItem Caret() const override { return caret_; }
  void SetCaret(TreeItem i) override {
    // Deselecting first leaves the item selected when the caret is set to where it already is.
    if (caret_) M(caret_)->selected = false;
    caret_ = i;
    if (caret_) M(caret_)->selected = true;
  }
  // The selected texts in depth-first order, joined by blanks.
  std::string Selected() const {
    std::string out;
    for (const Node& n : nodes_)
      if (n.selected) out += (out.empty() ? "" : " ") + n.text;
    return out;
  }

 private:
  std::deque<Node> nodes_;
  std::deque<Node*> roots_;
  TreeItem caret_ = nullptr;
};

}  // namespace gradplot::testing
