/*
 * Compares files by the device and inode that stat reports, and tells beforehand why a name cannot
 * be read or written, as text that is empty when nothing stands in the way. stat follows links, so
 * a link and its target count as one file. An answer holds only for the moment of the check, so a
 * later open can still fail.
 */
#include "io/FileIdentity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <tuple>

#include "files/SaveTarget.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  std::string leaf;  // the own name of a file that does not exist yet
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> statIdentity(const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return std::nullopt;
  return Identity{info.st_dev, info.st_ino, {}};
}

std::string folderOf(const std::string& name) {
  const fs::path parent = fs::path(name).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// While run.out does not exist, "./run.out" and "run.out" both yield the current folder's device
// and inode with the leaf run.out, so they match. An existing file keeps an empty leaf.
std::optional<Identity> identity(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (auto own = statIdentity(name)) return own;
  const auto folder = folderIdentity(name);
  if (!folder) return std::nullopt;
  return Identity{folder->device, folder->inode, fs::path(name).filename().string()};
}

}  // namespace

std::optional<FolderIdentity> folderIdentity(const std::string& name) {
  const auto folder = statIdentity(folderOf(name));
  if (!folder) return std::nullopt;
  return FolderIdentity{folder->device, folder->inode};
}

bool sameFile(const std::string& first, const std::string& second) {
  // Two empty optionals compare equal, so without the test of a, two names that cannot be looked
  // up would pass as one file.
  const auto a = identity(first);
  return a && a == identity(second);
}

std::string readProblem(const std::string& name, bool regularOnly) {
  struct stat info {};
  if (name.empty()) return std::strerror(ENOENT);
  if (::stat(name.c_str(), &info) != 0) return std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (regularOnly && !S_ISREG(info.st_mode)) return "Not a regular file";
  return ::access(name.c_str(), R_OK) == 0 ? std::string() : std::strerror(errno);
}

std::string writeProblem(const std::string& name) {
  if (name.empty()) return std::strerror(ENOENT);
  const platform::SaveTarget saved = platform::saveTargetOf(name);
  if (saved.refused()) return saved.refusal;
  struct stat info {};
  if (::stat(saved.path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
    return ::access(saved.path.c_str(), W_OK) == 0 ? std::string() : std::strerror(errno);
  }
  // Making a new file takes write and search permission on its folder; a missing folder fails here
  // too.
  return ::access(folderOf(saved.path).c_str(), W_OK | X_OK) == 0 ? std::string() : std::strerror(errno);
}

}  // namespace engine
