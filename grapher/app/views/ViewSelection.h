#pragma once
// The objects selected in one view of a graph, in the order they were selected. The view does
// not own them; after every update of the document it drops the ones the document no longer
// holds, so nothing drawn or edited refers to a removed object.

#include <vector>

namespace graph {
class CDiagrPart;
class GraphDoc;
class CGrObject;
}  // namespace graph

namespace gradplot {

class ViewSelection {
 public:
  const std::vector<graph::CGrObject*>& Objects() const { return objects_; }
  std::vector<graph::CDiagrPart*> Parts() const;
  int Count() const { return static_cast<int>(objects_.size()); }
  bool Empty() const { return objects_.empty(); }
  bool Contains(const graph::CGrObject* object) const;
  void Clear() { objects_.clear(); }
  void SelectOnly(graph::CGrObject* object) { objects_.assign(1, object); }
  // Shift or Ctrl click: out when it was in, else appended.
  void Toggle(graph::CGrObject* object);
  void Assign(std::vector<graph::CGrObject*> objects) { objects_ = std::move(objects); }
  // Keeps only objects of the document's diagrams; true when any was dropped.
  bool DropRemoved(const graph::GraphDoc& doc);

 private:
  std::vector<graph::CGrObject*> objects_;
};

}  // namespace gradplot
