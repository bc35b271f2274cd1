#pragma once
// A temporary file in the system's temporary folder, created exclusively (never an existing
// file of that name) and removed when the object goes.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TemporaryFile {
 public:
  // A new empty file named "<prefix>XXXXXX" in $TMPDIR (or /tmp); nothing when it cannot be made.
  static std::optional<TemporaryFile> create(const std::string& prefix);
  ~TemporaryFile();
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }
  // Writes the whole text and closes the file; false when a write or the close failed.
  bool writeAndClose(std::string_view text);

 private:
  TemporaryFile(std::string path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

  std::string path_;
  int descriptor_ = -1;
};

}  // namespace platform
