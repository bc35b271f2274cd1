#pragma once
// The open views of each graph document, so that an edit made in one of them reaches all: the
// graph views, the tree view and whatever else shows the document.

#include <vector>

namespace graph {
class GraphDoc;
class CGrObject;
}  // namespace graph

namespace gradplot {

// Objects were added to or removed from the graph; trees rebuild on it.
inline constexpr long kHintObjectsChanged = 0x10000;

class DocumentView {
 public:
  virtual ~DocumentView() = default;
  virtual void OnDocumentUpdate(long hint) = 0;
  // Another view of the document selected these objects. A view that follows it shows them
  // selected too, without handing them to the Properties sheet: the active view does that.
  virtual void OnSelectionShown(const DocumentView& /*from*/, const std::vector<graph::CGrObject*>& /*objects*/) {}
};

// Registers a view for the document's updates until it detaches.
void AttachView(graph::GraphDoc& doc, DocumentView& view);
void DetachView(graph::GraphDoc& doc, DocumentView& view);
std::vector<DocumentView*> ViewsOf(const graph::GraphDoc& doc);
void UpdateAllViews(graph::GraphDoc& doc, long hint = 0);
// Tells the document's other views what one of them selected.
void ShowSelectionInViews(const graph::GraphDoc& doc, const DocumentView& from,
                          const std::vector<graph::CGrObject*>& objects);
// Undo and redo of the document's last edit, with every view updated after it.
bool UndoInViews(graph::GraphDoc& doc);
bool RedoInViews(graph::GraphDoc& doc);

}  // namespace gradplot
