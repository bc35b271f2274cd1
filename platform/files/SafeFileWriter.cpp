#include "files/SafeFileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/LockedTemporary.h"
#include "files/Outcome.h"
#include "files/RegularFile.h"
#include "files/SaveTarget.h"
#include "files/WritePlace.h"
#include "files/WriteTarget.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// ".<target name>" + kTemporaryMark + the unique letters: hidden, and a name no user gives a
// file of their own.
constexpr std::string_view kTemporaryMark = ".gradix-save-";

std::string temporaryPrefix(const std::string& targetName) { return "." + targetName + std::string(kTemporaryMark); }

}  // namespace

int SafeFileWriter::removeStaleTemporaries(const std::string& targetPath) {
  const SaveTarget saved = saveTargetOf(targetPath);
  if (saved.refused()) return 0;  // no save of it is ever made
  const fs::path target(saved.path);
  const std::string name = target.filename().string();
  if (name.empty()) return 0;
  return removeStaleTemporariesIn(target.parent_path().string(), temporaryPrefix(name));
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
  } else if (S_ISDIR(status.st_mode)) {
    createTemporary(nullptr);  // refused by the rename
  } else if (!S_ISREG(status.st_mode)) {
    // Opening a FIFO waits for a reader, and a device or a socket holds no saved file.
    error_ = "it is " + specialFileKind(status.st_mode) + ", not a regular file";
    failed_ = true;
  } else if (readOnlyFile(targetPath_, status)) {
    // The user's choice to keep the file as it is, which a rename would pass by.
    error_ = "it is read-only";
    failed_ = true;
  } else {
    createTemporary(&status);
  }
}

void SafeFileWriter::createTemporary(const struct stat* replaced) {
  removeStaleTemporaries(targetPath_);
  const fs::path target(targetPath_);
  lockDescriptor_ =
      lockedTemporary((target.parent_path() / temporaryPrefix(target.filename().string())).string(), temporaryPath_);
  if (lockDescriptor_ < 0) {
    fail(errno == EAGAIN ? "cannot lock a temporary file beside it" : "cannot create a temporary file beside it");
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
  if (!failed_ && fsync(fileno(file_)) != 0) fail("write error");
  if (std::fclose(file_) != 0) fail("close error");
  file_ = nullptr;
  if (!failed_ && std::rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0)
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
