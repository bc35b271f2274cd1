#include "TemporaryFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

namespace platform {

std::optional<TemporaryFile> TemporaryFile::create(const std::string& prefix) {
  const char* folder = std::getenv("TMPDIR");
  std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/" + prefix + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = mkstemp(name.data());  // creates with O_EXCL, readable by the user only
  if (descriptor < 0) return std::nullopt;
  return TemporaryFile(name.data(), descriptor);
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {
  other.path_.clear();
}

TemporaryFile::~TemporaryFile() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!path_.empty()) std::remove(path_.c_str());
}

bool TemporaryFile::writeAndClose(std::string_view text) {
  if (descriptor_ < 0) return false;
  bool written = true;
  while (!text.empty()) {
    const ssize_t count = ::write(descriptor_, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      written = false;
      break;
    }
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  const bool closed = close(descriptor_) == 0;
  descriptor_ = -1;
  return written && closed;
}

}  // namespace platform
