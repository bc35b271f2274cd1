#pragma once
// A graph's link to its project: the project file's path and, while the project is open, the
// project document.

#include "archive/GraphObject.h"
#include <string>
#include <utility>

namespace graph {

class CGraphProject;

class CPersLinkPD {
 public:
  const std::string& GetPath() const { return path_; }
  void SetPath(const std::string& path) { path_ = path; }
  bool SetLocateOnLoad(bool flag) { return std::exchange(locateOnLoad_, flag); }
  // The open project; with locate, opens the project file first (asking the shell for it
  // when it has moved).
  CGraphProject* GetDoc(bool locate);
  std::string Locate();
  void Attach(CGraphProject* project);
  void Detach(CGraphProject* project);
  void Serialize(Archive& ar);

 private:
  std::string path_;
  bool locateOnLoad_ = false;
  CGraphProject* project_ = nullptr;
};

}  // namespace graph
