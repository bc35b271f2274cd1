/*
 * Finds or makes a folder that passes one shared check of type, owner and mode. Results carry
 * either a path or an error, so callers test the path for being empty.
 */
#include "instance/PrivateFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {
namespace {

std::string privateFolderProblem(const std::string& path, const struct stat& info, unsigned userId) {
  if (S_ISLNK(info.st_mode)) return path + " is a symbolic link";
  if (!S_ISDIR(info.st_mode)) return path + " is not a folder";
  if (info.st_uid != userId) return path + " belongs to another user";
  // The mask covers group and others: 0750 leaves 050 and is refused, 0700 leaves 0.
  if ((info.st_mode & 077) != 0) return path + " can be reached by other users";
  return {};
}

}  // namespace

PrivateFolder checkPrivateFolder(const std::string& path, unsigned userId) {
  struct stat info {};
  if (path.empty()) return {{}, "no folder was named"};
  // lstat looks at a link itself; stat would follow it, and the link test could never match.
  if (::lstat(path.c_str(), &info) != 0) return {{}, path + ": " + std::strerror(errno)};
  std::string problem = privateFolderProblem(path, info, userId);
  if (!problem.empty()) return {{}, std::move(problem)};
  return {path, {}};
}

PrivateFolder makePrivateFolder(const std::string& path, unsigned userId) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, error);
  if (error) return {{}, parent.string() + ": " + error.message()};
  // An existing entry is no failure here: the checks below decide whether it will do.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return {{}, path + ": " + std::strerror(errno)};
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {{}, path + ": " + std::strerror(errno)};
  // Our own folder made by hand or by an older version: narrowed, never someone else's.
  if (S_ISDIR(info.st_mode) && info.st_uid == userId && (info.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) == 0)
    info.st_mode &= ~static_cast<mode_t>(077);
  // The mode in info was narrowed together with the folder's, so no second lstat is needed. After
  // a failed chmod it still holds the wide mode, which is reported here.
  std::string problem = privateFolderProblem(path, info, userId);
  if (!problem.empty()) return {{}, std::move(problem)};
  return {path, {}};
}

PrivateFolder instanceFolder(const std::string& runtimeFolder, const std::string& cacheFolder, unsigned userId) {
  if (!runtimeFolder.empty()) {
    PrivateFolder runtime = checkPrivateFolder(runtimeFolder, userId);
    // An unsuitable runtime folder is not an error: its reason is dropped and the cache folder is
    // tried.
    if (!runtime.path.empty()) return runtime;
  }
  if (cacheFolder.empty()) return {{}, "the user has no cache folder"};
  return makePrivateFolder((std::filesystem::path(cacheFolder) / "gradix" / "instances").string(), userId);
}

}  // namespace platform
