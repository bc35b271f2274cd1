#pragma once
// What the "Visual Attributes Settings" dialog edits: a working copy of a diagram attribute
// table, shown as a tree of elements whose leaves carry the records. The caller's table changes
// only when the edit is committed.

#include <array>
#include <string>
#include <vector>

#include "graph/attributes/DiagrAttributes.h"
#include "project/UserMessages.h"

namespace graph {

class DiagrAttributesTree {
 public:
  struct Node {
    std::string label;
    ObjectAttributes* record = nullptr;  // null for a group
    std::vector<Node> children;
  };

  explicit DiagrAttributesTree(const CDiagrAttributes& table);
  DiagrAttributesTree(const DiagrAttributesTree&) = delete;
  DiagrAttributesTree& operator=(const DiagrAttributesTree&) = delete;

  const std::vector<Node>& Roots() const { return roots_; }
  // The node at a path of child indices from the roots; null when there is none.
  const Node* At(const std::vector<int>& path) const;
  const CDiagrAttributes& Working() const { return working_; }

  // Takes the curve colours back and copies the working table into the caller's; a pie
  // symbol other than a circle is set back with a message.
  void Commit(CDiagrAttributes& table, grapher::UserMessages& messages);

 private:
  void Build();

  CDiagrAttributes working_;
  // The response colours, as records whose only attribute is the draw colour.
  std::array<ObjectAttributes, CDiagrAttributes::kClasses> curves_;
  std::vector<Node> roots_;
};

}  // namespace graph
