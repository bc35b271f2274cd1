#include "SafeFileWriter.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

// New files get the permissions an ordinary create would give them.
mode_t creationMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kUniqueLetters = 6;  // what mkstemp puts in place of its X's

bool isTemporaryOf(std::string_view name, std::string_view target) {
  if (name.size() != target.size() + kTemporaryMark.size() + kUniqueLetters) return false;
  if (name.substr(0, target.size()) != target || name.substr(target.size(), kTemporaryMark.size()) != kTemporaryMark)
    return false;
  for (char c : name.substr(target.size() + kTemporaryMark.size()))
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

}  // namespace

int SafeFileWriter::removeStaleTemporaries(const std::string& targetPath) {
  namespace fs = std::filesystem;
  const fs::path target(targetPath);
  const std::string name = target.filename().string();
  if (name.empty()) return 0;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code error;
  int removed = 0;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (isTemporaryOf(it->path().filename().string(), name) && removeIfStale(it->path().string())) ++removed;
  return removed;
}

SafeFileWriter::SafeFileWriter(std::string targetPath) : targetPath_(std::move(targetPath)) {
  removeStaleTemporaries(targetPath_);
  // Another program's cleaner may take a new file in the instant before it is locked; another
  // name is then tried.
  for (int attempt = 0; attempt < 3 && lockDescriptor_ < 0; ++attempt) {
    std::string pattern = targetPath_ + std::string(kTemporaryMark) + std::string(kUniqueLetters, 'X');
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

bool SafeFileWriter::commit() {
  if (!file_) {
    if (!failed_) error_ = "the file is not open";
    return false;
  }
  if (std::fflush(file_) != 0) fail("write error");
  // On the disk before the rename, so a crash cannot leave an empty file in the old one's place.
  if (!failed_ && fsync(fileno(file_)) != 0) fail("write error");
  if (std::fclose(file_) != 0) fail("close error");
  file_ = nullptr;
  if (!failed_ && std::rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0) fail("cannot replace the file");
  if (failed_) {
    discard();
    return false;
  }
  temporaryPath_.clear();
  releaseLock();
  return true;
}

}  // namespace platform
