/*
 * Owns a mkstemp file by path and descriptor: create makes both, writeAndClose gives up the
 * descriptor, and the destructor closes what is still open and removes the path. A moved-from
 * object holds an empty path and -1, so the file has one owner. Text goes in by a single call, as
 * a second finds the descriptor closed.
 */
#include "files/TemporaryFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {

std::string TemporaryFile::folder() {
  const char* folder = std::getenv("TMPDIR");
  return folder && *folder ? folder : "/tmp";
}

Outcome TemporaryFile::create(const std::string& prefix, std::optional<TemporaryFile>& file) {
  file.reset();
  const std::string pattern = folder() + "/" + prefix + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = mkstemp(name.data());  // creates with O_EXCL, readable by the user only
  if (descriptor < 0) return Outcome::failure(std::strerror(errno));
  file.emplace(TemporaryFile(name.data(), descriptor));
  return Outcome::success();
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {
  // A moved-from string may keep its text, and the destructor would then remove the new owner's
  // file.
  other.path_.clear();
}

TemporaryFile::~TemporaryFile() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!path_.empty()) std::remove(path_.c_str());
}

Outcome TemporaryFile::writeAndClose(std::string_view text) {
  if (descriptor_ < 0) return Outcome::failure("the file is closed");
  std::string failure;
  while (!text.empty()) {
    const ssize_t count = ::write(descriptor_, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      failure = std::string("write error: ") + (count < 0 ? std::strerror(errno) : "nothing written");
      break;
    }
    // A write may take only part: 4 of 10 bytes leave 6 for the next round.
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  if (close(descriptor_) != 0 && failure.empty()) failure = std::string("close error: ") + std::strerror(errno);
  // Cleared even when close failed, so the destructor does not close the number again.
  descriptor_ = -1;
  return failure.empty() ? Outcome::success() : Outcome::failure(failure);
}

}  // namespace platform
