#pragma once
// The project whose windows were activated last: as the program's project log it passes the
// graphs' log messages on to that project's log, filtered by the workspace options.

#include <string>

#include "app/AppOptions.h"
#include "project/log/LogDoc.h"
#include "project/ProjectLog.h"

namespace grapher {
class ProjectDoc;
}

namespace gradplot {

grapher::LogOptions logOptionsOf(const AppOptions& options);

class ActiveProject final : public grapher::ProjectLogSink {
 public:
  ActiveProject() = default;
  ActiveProject(const ActiveProject&) = delete;
  ActiveProject& operator=(const ActiveProject&) = delete;

  grapher::ProjectDoc* get() const { return project_; }
  // Makes the project (null for none) the active one.
  void activate(grapher::ProjectDoc* project) { project_ = project; }
  // A project that closes stops being active.
  void forget(grapher::ProjectDoc* project);
  // False while no project is active.
  bool AddMessage(const std::string& text, grapher::LogType type, bool timeStamp) override;

 private:
  grapher::ProjectDoc* project_ = nullptr;
};

}  // namespace gradplot
