#pragma once
// What the graph tree shows: one item per diagram, under it the composites and objects of its
// object tree (a group-locked composite without its children), and which objects a selection of
// items stands for.

#include <string>
#include <vector>

namespace graph {
class CDiagram;
class CDiagrPart;
class GraphDoc;
class CGrObject;
}  // namespace graph

namespace gradplot {

struct GraphTreeNode {
  enum Kind { kDiagram, kComposite, kObject } kind = kObject;
  graph::CDiagram* diagram = nullptr;  // the diagram item's
  graph::CDiagrPart* part = nullptr;   // composites and objects
  std::string text;
  std::vector<GraphTreeNode> children;
};

inline constexpr int kGraphObjectImage = 4;

// "Diagram" for the only diagram, else "Diagram %i" from 1.
std::string DiagramItemText(int index, int count);
std::vector<GraphTreeNode> BuildGraphTree(const graph::GraphDoc& doc);
// A locked object's item cannot be selected; diagrams and unlocked objects can.
bool MaySelect(const GraphTreeNode& node);
// The objects of the selected items in order, each once: a diagram or composite stands for its
// unlocked objects (not those inside locked composites), an object for itself.
std::vector<graph::CGrObject*> ObjectsOfItems(const std::vector<const GraphTreeNode*>& items);
// Whether a group can move towards the head (up) or tail (down) of its parent's list.
bool CanMoveGroupUp(const graph::CDiagrPart& group);
bool CanMoveGroupDown(const graph::CDiagrPart& group);

}  // namespace gradplot
