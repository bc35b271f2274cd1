#pragma once
// A temporary file in the system's temporary folder, created exclusively (never an existing
// file of that name) and removed when the object goes.
#include <optional>
#include <string>
#include <string_view>

#include "files/Outcome.h"

namespace platform {

class TemporaryFile {
 public:
  // The folder of the temporary files: $TMPDIR, or /tmp.
  static std::string folder();
  // Makes `file` a new empty file named "<prefix>XXXXXX" in the folder; a failure leaves it
  // empty and carries the system's reason.
  static Outcome create(const std::string& prefix, std::optional<TemporaryFile>& file);
  ~TemporaryFile();
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }
  // Writes the whole text and closes the file; a failed write or close carries the reason.
  Outcome writeAndClose(std::string_view text);

 private:
  TemporaryFile(std::string path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

  std::string path_;
  int descriptor_ = -1;
};

}  // namespace platform
