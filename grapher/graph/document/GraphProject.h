#pragma once
// What a graph asks of the project document it was made from.

#include <string>

namespace graph {

class CGraphDoc;

class CGraphProject {
 public:
  virtual std::string GetPathName() const = 0;
  virtual std::string GetConFilePath() const = 0;
  virtual std::string GetAnalysisTypeName() const = 0;
  virtual void AttachGraph(CGraphDoc* graph) = 0;
  virtual void DetachGraph(CGraphDoc* graph) = 0;
  virtual void OnGraphRenamed(CGraphDoc* graph, const std::string& path) = 0;
  // The project's own enabling rule and handler of a command the graph forwards.
  virtual bool IsCommandEnabled(int commandId) const = 0;
  virtual void OnCommand(int commandId) = 0;

 protected:
  ~CGraphProject() = default;
};

}  // namespace graph
