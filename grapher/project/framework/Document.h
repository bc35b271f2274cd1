#pragma once
// The document side of the program's document framework, free of any window toolkit: a path and
// title, a modified flag, the views that show it, and the new, open, save, save-as and close
// steps that a document class fills in. Templates (DocTemplate) create and keep the documents.
#include <string>
#include <vector>

namespace grapher {

class Document;

// A view of a document; hint values tell views what changed.
class DocumentView {
 public:
  virtual ~DocumentView() = default;
  virtual void OnUpdate(Document& document, long hint) = 0;
};

// What the framework asks of the user while saving and closing.
class DocumentPrompts {
 public:
  virtual ~DocumentPrompts() = default;
  // The save-as file dialog; false on cancel.
  virtual bool AskSavePath(const Document& document, std::string& path) = 0;
  // "Save changes to ...?", followed by the note of what No would discard when there is one:
  // 1 yes, 0 no, -1 cancel.
  virtual int AskSaveChanges(const Document& document, const std::string& note) = 0;
};

class Document {
 public:
  explicit Document(DocumentPrompts* prompts = nullptr) : prompts_(prompts) {}
  virtual ~Document() = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  virtual bool OnNewDocument() { return true; }
  virtual bool OnOpenDocument(const std::string& path) = 0;
  virtual bool OnSaveDocument(const std::string& path) = 0;
  // Why the document is never saved as `path`, in words for the user; empty when it may be.
  // The save-as dialog asks it before any question about replacing the file.
  virtual std::string SaveRefusal(const std::string& path) const = 0;
  virtual void OnCloseDocument() {}

  // Saves under the path, or asks for one when it is empty or saveAs is set.
  bool DoSave(bool saveAs = false);
  // Before closing: asks about unsaved changes; false when the user cancels or a save fails.
  virtual bool SaveModified();
  // What No in that question would discard, in words for the user; empty when there is nothing
  // more to say than the question.
  virtual std::string UnsavedChangesNote() { return std::string(); }

  const std::string& GetPathName() const { return path_; }
  void SetPathName(std::string path) { path_ = std::move(path); }
  std::string GetTitle() const;
  bool IsModified() const { return modified_; }
  void SetModified(bool modified = true) { modified_ = modified; }

  void AddView(DocumentView* view);
  void RemoveView(DocumentView* view);
  void UpdateAllViews(long hint);

 protected:
  DocumentPrompts* prompts_;

 private:
  std::string path_;
  bool modified_ = false;
  std::vector<DocumentView*> views_;
};

}  // namespace grapher
