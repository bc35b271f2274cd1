/*
 * Holds a borrowed pointer to one project, which forget must clear before that project is
 * destroyed, and forwards messages to its log.
 */
#include "app/ActiveProject.h"

#include "project/document/ProjectDoc.h"

namespace gradplot {

grapher::LogOptions logOptionsOf(const AppOptions& options) {
  return {options.logGraphs, options.logSettings, options.logProblems};
}

void ActiveProject::forget(grapher::ProjectDoc* project) {
  // Closing some other project leaves the active one in place.
  if (project_ == project) activate(nullptr);
}

bool ActiveProject::AddMessage(const std::string& text, grapher::LogType type, bool timeStamp) {
  return project_ && project_->GetLogDoc()->AddMessage(text, type, timeStamp);
}

}  // namespace gradplot
