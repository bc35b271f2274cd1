/*
 * Owns the open documents and hands out plain pointers to them, which stay valid until
 * CloseDocument erases the document. A document joins the list after its own new or open step has
 * succeeded; on failure the unique_ptr destroys it.
 */
#include "project/framework/DocTemplate.h"

#include <algorithm>

namespace grapher {

Document* DocTemplate::OpenNew() {
  std::unique_ptr<Document> document = factory_();
  if (!document || !document->OnNewDocument()) return nullptr;
  documents_.push_back(std::move(document));
  return documents_.back().get();
}

Document* DocTemplate::OpenDocumentFile(const std::string& path) {
  for (const auto& open : documents_)
    if (open->GetPathName() == path) return open.get();
  std::unique_ptr<Document> document = factory_();
  if (!document || !document->OnOpenDocument(path)) return nullptr;
  document->SetPathName(path);
  document->SetModified(false);
  documents_.push_back(std::move(document));
  return documents_.back().get();
}

bool DocTemplate::CloseDocument(Document* document, bool force) {
  const auto at = std::find_if(documents_.begin(), documents_.end(), [document](const auto& d) { return d.get() == document; });
  if (at == documents_.end()) return false;
  if (!force && !document->SaveModified()) return false;
  // OnCloseDocument runs while the document is still alive and listed; the erase then destroys it.
  document->OnCloseDocument();
  documents_.erase(at);
  return true;
}

}  // namespace grapher
