#pragma once
// Writes a file through a temporary file beside it: the target is replaced only by `commit`,
// after every write, the flush to disk and the close succeeded, so a failed save leaves the
// old file (or none).
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

class SafeFileWriter {
 public:
  // Creates the temporary file; `isOpen` says whether that worked.
  explicit SafeFileWriter(std::string targetPath);
  // Removes the temporary file unless it was committed.
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  void write(std::string_view text);
  // Closes the temporary file and renames it over the target; false when any write, the
  // close or the rename failed (the temporary file is then removed).
  bool commit();
  // The reason of the last failure, for messages.
  const std::string& error() const { return error_; }

 private:
  void fail(const char* what);
  void discard();

  std::string targetPath_;
  std::string temporaryPath_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::string error_;
};

}  // namespace platform
