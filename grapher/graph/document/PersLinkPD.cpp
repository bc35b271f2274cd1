/*
 * Moves between a stored project path and a live project pointer, which it does not own.
 */
#include "PersLinkPD.h"

#include <utility>

#include "archive/GraphObject.h"
#include "GraphProject.h"
#include "services/ShellServices.h"

namespace graph {

CGraphProject* CPersLinkPD::GetDoc(bool locate) {
  if (!project_ && locate) Locate();
  return project_;
}

std::string CPersLinkPD::Locate() {
  project_ = Shell().OpenProject(path_);
  // A failed open forgets the path.
  if (!project_) path_.clear();
  return path_;
}

void CPersLinkPD::Attach(CGraphProject* project) {
  project_ = project;
  if (project) path_ = project->GetPathName();
}

void CPersLinkPD::Detach(CGraphProject* project) {
  if (!project) return;
  // The path is taken while the project is still at hand, so it can be reopened later.
  path_ = project->GetPathName();
  project_ = nullptr;
}

void CPersLinkPD::Serialize(Archive& ar) {
  ar.Io(path_);
  if (ar.IsLoading()) GetDoc(locateOnLoad_);
}

}  // namespace graph
