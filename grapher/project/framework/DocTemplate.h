#pragma once
// Creates the documents of one kind and keeps the open ones: new, open (a document that fails
// to open is discarded whole) and close.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "project/framework/Document.h"

namespace grapher {

class DocTemplate {
 public:
  using Factory = std::function<std::unique_ptr<Document>()>;

  DocTemplate(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

  // A new document, or null when its OnNewDocument fails.
  Document* OpenNew();
  // The document of that path (the open one when there is one), or null when it fails to open.
  Document* OpenDocumentFile(const std::string& path);
  // Closes a document after SaveModified (unless forced); false when the user cancels.
  bool CloseDocument(Document* document, bool force = false);
  const std::vector<std::unique_ptr<Document>>& GetDocuments() const { return documents_; }
  const std::string& GetName() const { return name_; }

 private:
  std::string name_;
  Factory factory_;
  std::vector<std::unique_ptr<Document>> documents_;
};

}  // namespace grapher
