#include "SaveTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

SaveTarget refusedAt(const fs::path& link, const std::string& reason) {
  return {link.string(), "cannot follow the link " + link.string() + ": " + reason};
}

}  // namespace

bool systemFollowsLink(uid_t linkOwner, mode_t folderMode, uid_t folderOwner, uid_t follower) {
  const bool shared = (folderMode & S_ISVTX) != 0 && (folderMode & S_IWOTH) != 0;
  return !shared || linkOwner == follower || linkOwner == folderOwner;
}

SaveTarget saveTargetOf(const std::string& name) {
  fs::path current(name);
  for (int hop = 0;; ++hop) {
    struct stat link {};
    if (::lstat(current.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return {current.string(), {}};
    if (hop == kMostLinksFollowed) return refusedAt(current, std::strerror(ELOOP));
    const fs::path folder = current.has_parent_path() ? current.parent_path() : fs::path(".");
    struct stat shared {};
    if (::stat(folder.c_str(), &shared) != 0) return refusedAt(current, std::strerror(errno));
    if (!systemFollowsLink(link.st_uid, shared.st_mode, shared.st_uid, ::geteuid()))
      return refusedAt(current, "it is another user's link in a shared folder");
    std::error_code error;
    const fs::path target = fs::read_symlink(current, error);
    if (error) return refusedAt(current, error.message());
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
}

}  // namespace platform
