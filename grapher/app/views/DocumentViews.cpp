/*
 * Keeps a list of attached views for each document and passes updates and selections on to them.
 * The views are not owned, so each must detach before it is destroyed.
 */
#include "app/views/DocumentViews.h"

#include <algorithm>
#include <map>

#include "graph/document/GraphDoc.h"

namespace gradplot {

namespace {
// Created on first use, whatever the order of static initialisation.
std::map<const graph::GraphDoc*, std::vector<DocumentView*>>& Registry() {
  static std::map<const graph::GraphDoc*, std::vector<DocumentView*>> views;
  return views;
}
}  // namespace

void AttachView(graph::GraphDoc& doc, DocumentView& view) {
  auto& list = Registry()[&doc];
  // Attaching twice has no effect.
  if (std::find(list.begin(), list.end(), &view) == list.end()) list.push_back(&view);
}

void DetachView(graph::GraphDoc& doc, DocumentView& view) {
  const auto it = Registry().find(&doc);
  if (it == Registry().end()) return;
  std::erase(it->second, &view);
  if (it->second.empty()) Registry().erase(it);
}

std::vector<DocumentView*> ViewsOf(const graph::GraphDoc& doc) {
  const auto it = Registry().find(&doc);
  return it == Registry().end() ? std::vector<DocumentView*>{} : it->second;
}

void UpdateAllViews(graph::GraphDoc& doc, long hint) {
  // A copy: a view may close while it updates.
  for (DocumentView* view : ViewsOf(doc)) {
    // Read again before each call, so that a view detached by an earlier one is skipped; its
    // pointer is only compared.
    const auto now = ViewsOf(doc);
    if (std::find(now.begin(), now.end(), view) != now.end()) view->OnDocumentUpdate(hint);
  }
}

void ShowSelectionInViews(const graph::GraphDoc& doc, const DocumentView& from,
                          const std::vector<graph::CGrObject*>& objects) {
  for (DocumentView* view : ViewsOf(doc))
    if (view != &from) view->OnSelectionShown(from, objects);
}

bool UndoInViews(graph::GraphDoc& doc) {
  const bool done = doc.OnEditUndo();
  // Views are updated even when nothing was undone.
  UpdateAllViews(doc, kHintObjectsChanged);
  return done;
}

bool RedoInViews(graph::GraphDoc& doc) {
  const bool done = doc.OnEditRedo();
  UpdateAllViews(doc, kHintObjectsChanged);
  return done;
}

}  // namespace gradplot
