#include "app/ActiveProject.h"

#include "project/ProjectLog.h"
#include "project/document/ProjectDoc.h"

namespace gradplot {

grapher::LogOptions logOptionsOf(const AppOptions& options) {
  return {options.logGraphs, options.logSettings, options.logProblems};
}

ActiveProject::~ActiveProject() {
  if (project_) grapher::SetProjectLogSink(nullptr);
}

void ActiveProject::activate(grapher::CProjectDoc* project) {
  project_ = project;
  grapher::SetProjectLogSink(project ? project->GetLogDoc() : nullptr);
}

void ActiveProject::forget(grapher::CProjectDoc* project) {
  if (project_ == project) activate(nullptr);
}

bool ActiveProject::addToLog(const std::string& text, int type, bool timeStamp) const {
  if (type < 1 || type > 4 || !project_) return false;
  grapher::CLogDoc* log = project_->GetLogDoc();
  return log && log->AddMessage(text, type, timeStamp);
}

}  // namespace gradplot
