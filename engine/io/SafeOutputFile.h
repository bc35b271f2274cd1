#pragma once
// A file of the run written through a temporary file beside it: the file it replaces stays
// whole until `commit` renames the complete temporary over it, so a run that is killed or
// crashes leaves the earlier file as it was. The temporary is named "<file>.gradix-tmp-" and
// six letters or digits and stays locked while it is written; only unlocked files of that
// name (left by a killed run) are ever cleaned up. A symbolic link is written through to the
// file it names where the system would follow it (SaveTarget.h; a refused link is a failure);
// the replaced file's owner, group and mode carry over as a save's do (LockedTemporary.h); a
// device, a FIFO or a socket, and a read-only file, are refused, never opened.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

#include "files/WritePlace.h"

namespace engine {

class SafeOutputFile {
 public:
  // Makes the temporary file, after removing the stale
  // temporaries of the same file; `isOpen` says whether that worked. With `checked`, a name
  // that no longer leads to that place is a failure that names where it leads now.
  explicit SafeOutputFile(const std::string& name,
                          const std::optional<platform::WritePlace>& checked = std::nullopt);
  // Removes the temporary file unless it was committed.
  ~SafeOutputFile();
  SafeOutputFile(const SafeOutputFile&) = delete;
  SafeOutputFile& operator=(const SafeOutputFile&) = delete;

  bool isOpen() const { return descriptor_ >= 0; }
  bool write(const char* text, std::size_t count);
  // Puts a complete copy of what was written so far in the file's place, while the writing
  // goes on: for a program that waits for its user with results on the screen. The first
  // call replaces the earlier file. Later ones add what is new to that copy where the system
  // writes it in one step (within the copy's last page), else put a new complete copy in its
  // place: a failure or a kill at any moment leaves a complete copy there.
  bool publish();
  // The same in two steps, so that several files are put in place together: `stagePublish`
  // makes the new copy (or adds what is new to the copy in place, which `unstagePublish` takes
  // back); `finishPublish` puts a new copy in place. Without a failure, a staged publish is
  // either finished or taken back before anything else is done with the file.
  bool stagePublish();
  void finishPublish();
  void unstagePublish();
  // Puts everything written so far on the disk, the file's only sync (again only if more is
  // written afterwards); false, with the failure, when the file cannot take its place.
  bool prepare();
  // Prepares the file and puts it in its place. On any failure the temporary goes and the
  // earlier file (or the last copy published) stays.
  bool commit();
  // The system's reason of the first failure ("No space left on device"), empty if none.
  const std::string& failure() const { return failure_; }

 private:
  bool fail();
  // Why the temporary's folder is no longer at the target's folder path (moved, replaced or
  // removed while the run went on), or empty.
  std::string folderChange() const;
  // The temporary `path` removed from the folder it was made in, wherever that is now.
  void removeTemporary(const std::string& path) const;
  void discard();
  void closePublished();
  // Adds what is new to the copy in the file's place; false, that copy as it was, when it
  // cannot be added in one step or fails.
  bool addedInPlace();
  // A complete copy of what was written, made beside the target and kept in `staged_`.
  bool stageCopy();
  // A new locked temporary beside the target with the replaced file's owner, group and mode (a
  // new file's the usual ones); -1 (with errno) when none can be made.
  int newTemporary(std::string& path) const;

  std::string target_;     // the file named, its links followed
  std::string temporary_;  // empty when the target is written directly
  std::optional<struct stat> replaced_;  // the file replaced, nothing for a new one
  int descriptor_ = -1;
  int folder_ = -1;        // the folder the temporaries are made in, held from the start
  off_t writtenSize_ = 0;
  int published_ = -1;     // the copy now in the file's place, while it is there
  off_t publishedSize_ = 0;
  off_t preparedSize_ = -1;  // what was on the disk at the last prepare
  // A publish begun and not yet finished or taken back.
  struct Staged {
    off_t addedFrom = -1;  // the size of the copy in place before the addition, or -1
    int copy = -1;         // a new complete copy not yet in place, or -1
    std::string copyName;
  } staged_;
  std::string failure_;
};

}  // namespace engine
