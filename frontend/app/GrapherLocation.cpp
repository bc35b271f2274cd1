/*
 * Tries the remembered program path first, then scans folders in order and returns the first
 * candidate that the caller's isExecutable accepts. The find is written back through `location`,
 * so the next call can skip the scan.
 */
#include "app/GrapherLocation.h"

#include <filesystem>
#include <sstream>
#include <vector>

namespace gradwin {

std::optional<std::string> locateGrapher(std::string& location, const std::string& programFolder,
                                         const std::string& searchPath,
                                         const std::function<bool(const std::string&)>& isExecutable) {
  if (!location.empty() && isExecutable(location)) return location;
  // Cleared before the search, so a failed search leaves no stale path behind.
  location.clear();
  std::vector<std::string> folders{programFolder};
  std::istringstream path(searchPath);
  for (std::string folder; std::getline(path, folder, ':');) folders.push_back(folder);
  for (const std::string& folder : folders) {
    // An empty or relative entry would mean the current folder.
    if (folder.empty() || !std::filesystem::path(folder).is_absolute()) continue;
    const std::string candidate = (std::filesystem::path(folder) / kGrapherProgram).string();
    if (!isExecutable(candidate)) continue;
    location = candidate;
    return candidate;
  }
  return std::nullopt;
}

}  // namespace gradwin
