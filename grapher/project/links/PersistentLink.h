#pragma once
// A reference from one document to another by file path, with a pointer to the other document
// while it is open. The shell supplies how a file is found again and opened (LinkOpener).
#include <string>

namespace grapher {

class Archive;

// How a link finds and opens its file: the file dialog when it has moved, the question about a
// different name, and the document template's open.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual bool FileExists(const std::string& path) = 0;
  // The file dialog with its title and filter, starting at the stored path; false on cancel.
  virtual bool FindFile(const std::string& title, const std::string& filter, const std::string& start,
                        std::string& chosen) = 0;
  virtual bool AskYesNo(const std::string& text, int helpId) = 0;
  // Opens the file as a document of the link's kind; null when it cannot be opened.
  virtual void* OpenDocument(const std::string& path) = 0;
  // The path name of an open document.
  virtual std::string PathOf(const void* document) = 0;
};

class PersistentLink {
 public:
  virtual ~PersistentLink() = default;
  // Opens the linked file (asking for it when it has moved); returns the path, empty when lost.
  virtual std::string Locate();
  virtual void* GetDocument(bool locate);
  virtual void Attach(void* document);
  virtual void Detach(void* document);

  std::string GetPath() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  bool SetLocateOnLoad(bool flag);
  void SetOpener(LinkOpener* opener) { opener_ = opener; }
  void Serialize(Archive& archive);

 protected:
  virtual const char* DialogTitle() const = 0;
  virtual const char* DialogFilter() const = 0;
  // Links to projects ask before taking a file of another name.
  virtual bool AsksAboutNewName() const = 0;

  std::string path_;
  bool locateOnLoad_ = false;
  void* document_ = nullptr;
  LinkOpener* opener_ = nullptr;
};

// The project's link to a graph made from it.
class ProjectToGraphLink : public PersistentLink {
 protected:
  const char* DialogTitle() const override { return "Find GradPlot Graph File"; }
  const char* DialogFilter() const override { return "GradPlot Graph Files (*.gph)|*.gph||"; }
  bool AsksAboutNewName() const override { return false; }
};

// A graph's link to its project.
class GraphToProjectLink : public PersistentLink {
 protected:
  const char* DialogTitle() const override { return "Find GradPlot Project File"; }
  const char* DialogFilter() const override { return "GradPlot Project Files (*.gpw)|*.gpw||"; }
  bool AsksAboutNewName() const override { return true; }
};

}  // namespace grapher
