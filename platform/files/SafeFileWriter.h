#pragma once
// Writes a file through a temporary file beside it: the target is replaced only by `commit`,
// after every write, the flush to disk and the close succeeded, so a failed save leaves the
// old file (or none). The replaced file's permissions (and, where allowed, its owner) carry
// over; a symbolic link is saved through to the file it names, which the temporary file sits
// beside, where the system would follow it (SaveTarget.h; a refused link is an error), and only
// to a file that exists (a link that leads to no file is refused, WriteTarget.h). Anything that is
// not a regular file (a device, a FIFO, a socket) is refused, naming its kind: opening a FIFO
// would wait for a reader for ever, and replacing one would destroy it; so is a read-only file.
// A name the user agreed to in a question (WritePlace.h) is written only while it leads where
// it led then.
//
// The temporary file is hidden and named ".<target name>.gradix-save-" and six letters or
// digits, a name of the writer's own, and stays locked while it is written, so the temporaries
// of a save that was killed can be told from those of a save still running and from the user's
// own files.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "files/Outcome.h"

namespace platform {

class SafeFileWriter {
 public:
  // Creates the temporary file, after removing the stale ones of the same target; `isOpen`
  // says whether that worked.
  explicit SafeFileWriter(const std::string& targetPath);
  // Removes the temporary file unless it was committed.
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  // Why the file could not be opened, while `isOpen` is false.
  const std::string& error() const { return error_; }
  void write(std::string_view text);
  // The file that a writer which opens files by name (a print engine) writes in place of
  // `write`: the temporary file.
  const std::string& pathToWrite() const { return temporaryPath_; }
  // Closes the temporary file and renames it over the target. A failure of the opening, of any
  // write, of the close or of the rename carries its reason; the temporary file is then removed.
  Outcome commit();

  // Removes the temporary files that earlier saves of the target left behind when they were
  // killed: only files of the writer's own naming that no running save holds. Returns how
  // many went.
  static int removeStaleTemporaries(const std::string& targetPath);

 private:
  // `replaced` is the regular file the save replaces, nothing for a new file.
  void createTemporary(const struct stat* replaced);
  void fail(const char* what);
  void discard();
  void releaseLock();

  std::string targetPath_;  // the file written: a link's target, not the link
  std::string temporaryPath_;
  std::FILE* file_ = nullptr;
  int lockDescriptor_ = -1;  // holds the temporary file's lock until the rename is done
  bool failed_ = false;
  std::string error_;
};

// Saves `bytes` as the whole of the file at `path` through a SafeFileWriter; a failure carries
// the writer's reason.
Outcome writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace platform
