#pragma once
// Writes a file through a temporary file beside it: the target is replaced only by `commit`,
// after every write, the flush to disk and the close succeeded, so a failed save leaves the
// old file (or none). The temporary file is named "<target>.tmp-" and six letters or digits,
// and stays locked while it is written, so the temporaries of a save that was killed can be
// told from those of a save still running.
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

class SafeFileWriter {
 public:
  // Creates the temporary file, after removing the stale ones of the same target; `isOpen`
  // says whether that worked.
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

  // Removes the temporary files that earlier saves of the target left behind when they were
  // killed: only files of the writer's own naming that no running save holds. Returns how
  // many went.
  static int removeStaleTemporaries(const std::string& targetPath);

 private:
  void fail(const char* what);
  void discard();
  void releaseLock();

  std::string targetPath_;
  std::string temporaryPath_;
  std::FILE* file_ = nullptr;
  int lockDescriptor_ = -1;  // holds the temporary file's lock until the rename is done
  bool failed_ = false;
  std::string error_;
};

}  // namespace platform
