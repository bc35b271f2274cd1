/*
 * Derives title and summary from the path alone; the other summary values keep their defaults.
 */
#include "app/PathOnlyProject.h"

#include <filesystem>

namespace gradwin {

std::string PathOnlyProject::title() const { return std::filesystem::path(path_).filename().string(); }

ProjectSummaryInput PathOnlyProject::summaryInput() const {
  ProjectSummaryInput in;
  in.hasPath = !path_.empty();
  return in;
}

}  // namespace gradwin
