#include "SafeFileWriter.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "Outcome.h"
#include "SaveTarget.h"
#include "WritePlace.h"
#include "WriteTarget.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// New files get the permissions an ordinary create would give them.
mode_t creationMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// ".<target name>" + kTemporaryMark + what mkstemp puts in place of its X's: hidden, and a
// name no user gives a file of their own.
constexpr std::string_view kTemporaryMark = ".gradix-save-";
constexpr std::size_t kUniqueLetters = 6;

std::string temporaryPrefix(const std::string& targetName) { return "." + targetName + std::string(kTemporaryMark); }

bool isTemporaryOf(std::string_view name, const std::string& targetName) {
  const std::string prefix = temporaryPrefix(targetName);
  if (name.size() != prefix.size() + kUniqueLetters || name.substr(0, prefix.size()) != prefix) return false;
  for (char c : name.substr(prefix.size()))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Whether the descriptor is still the file at the path (a cleaner may have removed it meanwhile).
bool stillAt(int descriptor, const char* path) {
  struct stat opened {}, named {};
  return fstat(descriptor, &opened) == 0 && lstat(path, &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// A temporary file goes when no save holds its lock: its writer was killed.
bool removeIfStale(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status {};
  const bool stale = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                     flock(descriptor, LOCK_EX | LOCK_NB) == 0 && stillAt(descriptor, path.c_str());
  const bool removed = stale && unlink(path.c_str()) == 0;
  close(descriptor);
  return removed;
}

// The new file takes the replaced one's owner and group as far as the system allows (only the
// superuser gives a file away; a user may still keep its group), then its permissions.
void takeOwnerAndMode(int descriptor, const struct stat& replaced) {
  struct stat created {};
  const bool sameOwner =
      fstat(descriptor, &created) == 0 && created.st_uid == replaced.st_uid && created.st_gid == replaced.st_gid;
  if (!sameOwner && fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0) {
    const int groupKept = fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid);
    (void)groupKept;  // when not, the file stays the writer's own
  }
  fchmod(descriptor, replaced.st_mode & 07777);
}

}  // namespace

int SafeFileWriter::removeStaleTemporaries(const std::string& targetPath) {
  const SaveTarget saved = saveTargetOf(targetPath);
  if (saved.refused()) return 0;  // no save of it is ever made
  const fs::path target(saved.path);
  const std::string name = target.filename().string();
  if (name.empty()) return 0;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code error;
  int removed = 0;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (isTemporaryOf(it->path().filename().string(), name) && removeIfStale(it->path().string())) ++removed;
  return removed;
}

SafeFileWriter::SafeFileWriter(const std::string& targetPath) {
  const SaveTarget saved = saveTargetOf(targetPath);
  targetPath_ = saved.path;
  if (saved.refused()) {
    error_ = saved.refusal;
    failed_ = true;
    return;
  }
  // A name the user agreed to in a question is written only where it led then.
  if (const auto agreed = agreedPlaceOf(targetPath)) {
    error_ = placeChange(targetPath, *agreed);
    failed_ = !error_.empty();
    if (failed_) return;
  }
  struct stat status {};
  if (lstat(targetPath_.c_str(), &status) != 0) {
    if (targetPath_ == targetPath) {
      createTemporary(nullptr);
      return;
    }
    // A link that leads to no file would have the save make one wherever it points.
    error_ = writeRefusal(writeTargetOf(targetPath));
    failed_ = true;
  } else if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) {
    createTemporary(S_ISREG(status.st_mode) ? &status : nullptr);  // a folder is refused by the rename
  } else {
    openDirectly();
  }
}

void SafeFileWriter::createTemporary(const struct stat* replaced) {
  removeStaleTemporaries(targetPath_);
  const fs::path target(targetPath_);
  // Another program's cleaner may take a new file in the instant before it is locked; another
  // name is then tried.
  for (int attempt = 0; attempt < 3 && lockDescriptor_ < 0; ++attempt) {
    std::string pattern =
        (target.parent_path() / temporaryPrefix(target.filename().string())).string() + std::string(kUniqueLetters, 'X');
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
      fail("cannot create a temporary file beside it");
      return;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 && stillAt(descriptor, pattern.c_str())) {
      lockDescriptor_ = descriptor;
      temporaryPath_ = pattern;
    } else {
      close(descriptor);
    }
  }
  if (lockDescriptor_ < 0) {
    errno = EAGAIN;
    fail("cannot lock a temporary file beside it");
    return;
  }
  if (replaced)
    takeOwnerAndMode(lockDescriptor_, *replaced);
  else
    fchmod(lockDescriptor_, creationMode());
  // The stream has a descriptor of its own, so closing it keeps the lock until the rename.
  const int descriptor = dup(lockDescriptor_);
  file_ = descriptor < 0 ? nullptr : fdopen(descriptor, "w");
  if (!file_) {
    if (descriptor >= 0) close(descriptor);
    fail("cannot open the temporary file");
    discard();
  }
}

void SafeFileWriter::openDirectly() {
  direct_ = true;
  // A link put in the file's place since it was looked at is not followed.
  const int descriptor = open(targetPath_.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  file_ = descriptor < 0 ? nullptr : fdopen(descriptor, "w");
  if (!file_) {
    if (descriptor >= 0) close(descriptor);
    fail("cannot open the file");
  }
}

SafeFileWriter::~SafeFileWriter() { discard(); }

void SafeFileWriter::fail(const char* what) {
  if (!failed_) error_ = std::string(what) + ": " + std::strerror(errno);
  failed_ = true;
}

void SafeFileWriter::discard() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (!temporaryPath_.empty()) std::remove(temporaryPath_.c_str());
  temporaryPath_.clear();
  releaseLock();
}

void SafeFileWriter::releaseLock() {
  if (lockDescriptor_ >= 0) close(lockDescriptor_);
  lockDescriptor_ = -1;
}

void SafeFileWriter::write(std::string_view text) {
  if (!file_ || failed_ || text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) fail("write error");
}

Outcome SafeFileWriter::commit() {
  if (!file_) return Outcome::failure(failed_ ? error_ : "the file is not open");
  if (std::fflush(file_) != 0) fail("write error");
  // On the disk before the rename, so a crash cannot leave an empty file in the old one's place.
  // A device or a pipe written in place has no such step.
  if (!failed_ && !direct_ && fsync(fileno(file_)) != 0) fail("write error");
  if (std::fclose(file_) != 0) fail("close error");
  file_ = nullptr;
  if (!failed_ && !direct_ && std::rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0)
    fail("cannot replace the file");
  if (failed_) {
    discard();
    return Outcome::failure(error_);
  }
  temporaryPath_.clear();
  releaseLock();
  return Outcome::success();
}

Outcome writeWholeFile(const std::string& path, std::string_view bytes) {
  SafeFileWriter file(path);
  file.write(bytes);
  return file.commit();
}

}  // namespace platform
