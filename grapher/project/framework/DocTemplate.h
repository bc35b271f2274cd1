#pragma once
// Creates the documents of one kind and keeps the open ones: new, open (a document that fails
// to open is discarded whole) and close.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "project/framework/Document.h"

namespace grapher {

class CDocTemplate {
 public:
  using Factory = std::function<std::unique_ptr<CDocument>()>;

  CDocTemplate(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

  // A new document, or null when its OnNewDocument fails.
  CDocument* OpenNew();
  // The document of that path (the open one when there is one), or null when it fails to open.
  CDocument* OpenDocumentFile(const std::string& path);
  // Closes a document after SaveModified (unless forced); false when the user cancels.
  bool CloseDocument(CDocument* document, bool force = false);
  const std::vector<std::unique_ptr<CDocument>>& GetDocuments() const { return documents_; }
  const std::string& GetName() const { return name_; }

 private:
  std::string name_;
  Factory factory_;
  std::vector<std::unique_ptr<CDocument>> documents_;
};

}  // namespace grapher
