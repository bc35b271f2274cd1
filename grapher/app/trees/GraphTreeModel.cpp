/*
 * Turns the document's diagrams into a tree of nodes, and a set of selected nodes back into the
 * graph objects they stand for. The nodes only borrow pointers to the document's parts, so a tree
 * must be built again once parts are removed. The two move tests read a group's place from its
 * parent's list.
 */
#include "app/trees/GraphTreeModel.h"

#include <algorithm>

#include "graph/document/GraphDoc.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/parts/GrObject.h"
#include "project/numeric/FormatText.h"

namespace gradplot {

namespace {

// Recurses in the order of the composite's list. A part that yields no composite is cast to an
// object unchecked.
void AddChildren(GraphTreeNode& node, const graph::CDiagrComposite& composite) {
  for (graph::CDiagrPart* child : composite.Children()) {
    GraphTreeNode item;
    item.part = child;
    if (graph::CDiagrComposite* group = child->GetComposite()) {
      item.kind = GraphTreeNode::kComposite;
      item.text = group->GetName();
      if (!group->IsGroupLocked()) AddChildren(item, *group);
    } else {
      item.kind = GraphTreeNode::kObject;
      item.text = static_cast<graph::CGrObject*>(child)->Describe();
    }
    node.children.push_back(std::move(item));
  }
}

// A locked part ends its branch, so unlocked objects inside a locked composite are not reached.
// Null is accepted because a diagram may have no root.
void AddUnlocked(graph::CDiagrPart* part, std::vector<graph::CGrObject*>& out) {
  if (!part || part->IsLocked()) return;
  if (graph::CDiagrComposite* group = part->GetComposite()) {
    for (graph::CDiagrPart* child : group->Children()) AddUnlocked(child, out);
    return;
  }
  auto* object = static_cast<graph::CGrObject*>(part);
  // Selecting a diagram together with one of its objects would otherwise list that object twice.
  if (std::find(out.begin(), out.end(), object) == out.end()) out.push_back(object);
}

}  // namespace

std::string DiagramItemText(int index, int count) {
  return count == 1 ? std::string("Diagram") : grapher::Format("Diagram %i", index + 1);
}

std::vector<GraphTreeNode> BuildGraphTree(const graph::GraphDoc& doc) {
  std::vector<GraphTreeNode> roots;
  const int count = static_cast<int>(doc.Diagrams().size());
  for (int i = 0; i < count; ++i) {
    GraphTreeNode root;
    root.kind = GraphTreeNode::kDiagram;
    root.diagram = doc.Diagrams()[i].get();
    root.text = DiagramItemText(i, count);
    if (root.diagram->Root()) AddChildren(root, *root.diagram->Root());
    roots.push_back(std::move(root));
  }
  return roots;
}

// The diagram test comes first because a diagram's node has a null part.
bool MaySelect(const GraphTreeNode& node) { return node.kind == GraphTreeNode::kDiagram || !node.part->IsLocked(); }

std::vector<graph::CGrObject*> ObjectsOfItems(const std::vector<const GraphTreeNode*>& items) {
  std::vector<graph::CGrObject*> objects;
  for (const GraphTreeNode* item : items) {
    if (item->kind == GraphTreeNode::kDiagram)
      AddUnlocked(item->diagram->Root(), objects);
    else if (item->kind == GraphTreeNode::kComposite)
      AddUnlocked(item->part, objects);
    else if (std::find(objects.begin(), objects.end(), item->part) == objects.end())
      objects.push_back(static_cast<graph::CGrObject*>(item->part));
  }
  return objects;
}

bool CanMoveGroupUp(const graph::CDiagrPart& group) {
  const graph::CDiagrComposite* parent = group.GetParent();
  return parent && parent->IndexOf(&group) > 0;
}

bool CanMoveGroupDown(const graph::CDiagrPart& group) {
  const graph::CDiagrComposite* parent = group.GetParent();
  // IndexOf below 0 means the parent does not list the group. In a list of 3, index 1 can move
  // down and index 2 cannot.
  return parent && parent->IndexOf(&group) >= 0 && parent->IndexOf(&group) < parent->GetCount() - 1;
}

}  // namespace gradplot
