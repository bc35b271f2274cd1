#pragma once
// What a document's file was on disk when the document last read or wrote it (device, inode,
// size and modification time), so that a save can tell when something else (another instance,
// another program) has saved over the file since, and ask before it writes its own older state
// over that.
#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>

namespace platform {

struct DiskStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::time_t modifiedSeconds = 0;
  long modifiedNanoseconds = 0;
  bool operator==(const DiskStamp&) const = default;
};

// The file at `path` as it is now (a link's target); nothing when there is none or a folder
// stands there.
std::optional<DiskStamp> diskStampOf(const std::string& path);

class DiskRecord {
 public:
  // After the document read or wrote `path`.
  void remember(const std::string& path);
  // True when the document last read or wrote `path` and a file there is not that one now.
  // False for a path it never read or wrote (the file dialog asked about replacing it) and
  // for a file that is gone.
  bool changedSince(const std::string& path) const;

 private:
  std::string path_;
  std::optional<DiskStamp> stamp_;
};

// The programs' question before a save over such a file: Yes writes over it.
std::string changedOnDiskQuestion(const std::string& path);

}  // namespace platform
