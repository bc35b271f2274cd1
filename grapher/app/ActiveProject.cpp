#include "app/ActiveProject.h"

#include "project/document/ProjectDoc.h"
#include "project/ProjectLog.h"

namespace gradplot {

grapher::LogOptions logOptionsOf(const AppOptions& options) {
  return {options.logGraphs, options.logSettings, options.logProblems};
}

ActiveProject::~ActiveProject() {
  if (project_) grapher::SetProjectLogSink(nullptr);
}

void ActiveProject::activate(grapher::ProjectDoc* project) {
  project_ = project;
  grapher::SetProjectLogSink(project ? project->GetLogDoc() : nullptr);
}

void ActiveProject::forget(grapher::ProjectDoc* project) {
  if (project_ == project) activate(nullptr);
}

}  // namespace gradplot
