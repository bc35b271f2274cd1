/*
 * Keeps the selection as a list of plain pointers, searched from front to back by address.
 * Removing an object leaves the order of the others as it was.
 */
#include "app/views/ViewSelection.h"

#include <algorithm>

#include "graph/document/GraphDoc.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/parts/GrObject.h"

namespace gradplot {

std::vector<graph::CDiagrPart*> ViewSelection::Parts() const { return {objects_.begin(), objects_.end()}; }

bool ViewSelection::Contains(const graph::CGrObject* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void ViewSelection::Toggle(graph::CGrObject* object) {
  const auto at = std::find(objects_.begin(), objects_.end(), object);
  if (at != objects_.end())
    objects_.erase(at);
  else
    objects_.push_back(object);
}

bool ViewSelection::DropRemoved(const graph::GraphDoc& doc) {
  const auto inDocument = [&doc](const graph::CGrObject* object) {
    // A diagram without a root holds no objects, so it cannot keep one selected.
    for (const auto& diagram : doc.Diagrams())
      if (diagram->Root() && diagram->Root()->ContainsObject(object)) return true;
    return false;
  };
  const auto before = objects_.size();
  std::erase_if(objects_, [&](const graph::CGrObject* o) { return !inDocument(o); });
  // The step above can only remove, so a different size means that something was dropped.
  return objects_.size() != before;
}

}  // namespace gradplot
