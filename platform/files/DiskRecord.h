#pragma once
// What a document's file was on disk when the document last read or wrote it (device, inode,
// size and modification time), so that a save can tell when something else (another instance,
// another program) has saved over the file since, and ask before it writes its own older state
// over that; and where its name led then, so that a save writes nothing through a link planted
// at the name since (or a file put in the place of the link it was opened through), nor into a
// FIFO, a device or a read-only file now there.
#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>

#include "files/WritePlace.h"

namespace platform {

struct DiskStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::time_t modifiedSeconds = 0;
  long modifiedNanoseconds = 0;
  bool operator==(const DiskStamp&) const = default;
};

// The file at `path` as it is now (a link's target); nothing when there is none or no regular
// file stands there.
std::optional<DiskStamp> diskStampOf(const std::string& path);

class DiskRecord {
 public:
  // After the document read or wrote `path`. Its place is also what the user agreed to have
  // written (WritePlace.h), so that every later save writes only while the name leads there.
  void remember(const std::string& path);
  // Why a save of `path` is refused, naming where it leads now: it is never written (a FIFO, a
  // device, a read-only file...) or, for the path the document last read or wrote, it leads
  // elsewhere than then. Empty when the save may go on.
  std::string saveRefusal(const std::string& path) const;
  // True when the document last read or wrote `path` and a file there is not that one now.
  // False for a path it never read or wrote (the file dialog asked about replacing it) and
  // for a file that is gone.
  bool changedSince(const std::string& path) const;

 private:
  std::string path_;
  std::optional<DiskStamp> stamp_;
  WritePlace place_;
  bool throughLink_ = false;  // the name was a link then
};

// The programs' question before a save over such a file, naming a link with its target: Yes
// writes over it; it is asked with No for its default.
std::string changedOnDiskQuestion(const std::string& path);

}  // namespace platform
