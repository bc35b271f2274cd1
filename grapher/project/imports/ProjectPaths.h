#pragma once
// Names the user types in a project's dialogs are taken beside the project, never in the
// folder the program was started from: a relative name resolves against the folder of the
// project's CON file, an absolute path stays as it is.
#include <string>

namespace grapher {

std::string ProjectFolderOf(const std::string& conPath);
std::string ResolveBesideProject(const std::string& name, const std::string& conPath);

}  // namespace grapher
