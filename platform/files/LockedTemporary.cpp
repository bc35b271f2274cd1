/*
 * Makes temporaries whose flock marks them as in use, and clears away those nobody locks. The lock
 * lives with the open file, so the kernel drops it once a killed writer's descriptors are closed.
 * Writer and cleaner both lock first and then check that the name still leads to the locked file,
 * since either may act between the other's steps.
 */
#include "files/LockedTemporary.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A temporary goes when no writer holds its lock.
bool removeIfStale(const std::string& path) {
  // O_NONBLOCK keeps a FIFO of that name from blocking the open, and O_NOFOLLOW makes a link fail.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status {};
  const bool stale = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                     ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && stillAt(descriptor, path.c_str());
  // The lock is still held here, so a writer that has just made this file fails its own flock and
  // tries another name.
  const bool removed = stale && ::unlink(path.c_str()) == 0;
  ::close(descriptor);
  return removed;
}

}  // namespace

bool isTemporaryName(std::string_view leaf, std::string_view prefix) {
  if (leaf.size() != prefix.size() + kTemporaryUniqueLetters || !leaf.starts_with(prefix)) return false;
  for (const char c : leaf.substr(prefix.size()))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool stillAt(int descriptor, const char* path) {
  struct stat opened {}, named {};
  // Device and inode together identify a file; lstat makes a link put at the name compare as
  // different.
  return ::fstat(descriptor, &opened) == 0 && ::lstat(path, &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

int removeStaleTemporariesIn(const std::string& folder, std::string_view prefix) {
  std::error_code error;
  int removed = 0;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end; !error && it != end;
       it.increment(error))
    if (isTemporaryName(it->path().filename().string(), prefix) && removeIfStale(it->path().string())) ++removed;
  return removed;
}

int lockedTemporary(const std::string& pathPrefix, std::string& path) {
  // Another program's cleaner may take a new file in the instant before it is locked; another
  // name is then tried.
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::string pattern = pathPrefix + std::string(kTemporaryUniqueLetters, 'X');
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) return -1;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && stillAt(descriptor, pattern.c_str())) {
      path = pattern;
      return descriptor;
    }
    ::close(descriptor);
  }
  // EAGAIN tells the caller that names were made but none could be kept locked.
  errno = EAGAIN;
  return -1;
}

mode_t creationMode() {
  // umask gives the old mask only by setting a new one, hence the second call; a mask of 022
  // yields 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

void takeOwnerAndMode(int descriptor, const struct stat& replaced) {
  struct stat created {};
  const bool sameOwner =
      ::fstat(descriptor, &created) == 0 && created.st_uid == replaced.st_uid && created.st_gid == replaced.st_gid;
  // The owner goes before the mode, because a change of owner may clear set-user-ID and
  // set-group-ID bits that fchmod then sets again.
  if (!sameOwner && ::fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0) {
    const int groupKept = ::fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid);
    (void)groupKept;  // when not, the file stays the writer's own
  }
  ::fchmod(descriptor, replaced.st_mode & 07777);
}

}  // namespace platform
