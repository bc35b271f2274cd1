#pragma once
// The project whose windows were activated last: its log takes the program's log messages,
// filtered by the workspace options.

#include "app/AppOptions.h"
#include "project/log/LogDoc.h"

namespace grapher {
class ProjectDoc;
}

namespace gradplot {

grapher::LogOptions logOptionsOf(const AppOptions& options);

class ActiveProject {
 public:
  ActiveProject() = default;
  ~ActiveProject();
  ActiveProject(const ActiveProject&) = delete;
  ActiveProject& operator=(const ActiveProject&) = delete;

  grapher::ProjectDoc* get() const { return project_; }
  // Makes the project (null for none) the active one and its log the readers' log.
  void activate(grapher::ProjectDoc* project);
  // A project that closes stops being active.
  void forget(grapher::ProjectDoc* project);

 private:
  grapher::ProjectDoc* project_ = nullptr;
};

}  // namespace gradplot
