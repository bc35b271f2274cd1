#include "SafeFileWriter.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// New files get the permissions an ordinary create would give them.
mode_t creationMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

SafeFileWriter::SafeFileWriter(std::string targetPath) : targetPath_(std::move(targetPath)) {
  std::vector<char> pattern(targetPath_.begin(), targetPath_.end());
  const char suffix[] = ".tmp-XXXXXX";
  pattern.insert(pattern.end(), suffix, suffix + sizeof suffix);
  const int descriptor = mkstemp(pattern.data());
  if (descriptor < 0) {
    fail("cannot create a temporary file beside it");
    return;
  }
  temporaryPath_ = pattern.data();
  fchmod(descriptor, creationMode());
  file_ = fdopen(descriptor, "w");
  if (!file_) {
    close(descriptor);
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
  return true;
}

}  // namespace platform
