/*
 * Resolves file names against the folder of the project's CON file.
 */
#include "project/imports/ProjectPaths.h"

#include <filesystem>

namespace grapher {

std::string ProjectFolderOf(const std::string& conPath) {
  return std::filesystem::path(conPath).parent_path().string();
}

std::string ResolveBesideProject(const std::string& name, const std::string& conPath) {
  const std::filesystem::path typed(name);
  if (name.empty() || typed.is_absolute()) return name;
  // With /p/x/run.con, the name ../a.dat becomes /p/a.dat.
  return (std::filesystem::path(ProjectFolderOf(conPath)) / typed).lexically_normal().string();
}

}  // namespace grapher
