#pragma once
// Whether a path names a file that can be opened as one: both programs refuse a named file with
// the same reasons.
#include <sys/stat.h>

#include <string>

#include "files/Outcome.h"

namespace platform {

// Succeeds for a regular file; otherwise the reason: "there is no such file", "it is a folder,
// not a file", "it is not a regular file", or the system's words when the path's status cannot
// be read (a folder on the way that may not be searched).
Outcome regularFile(const std::string& path);

// What a file that is neither a regular file nor a folder is: "a FIFO", "a character device",
// "a block device", "a socket". Opening one to write may wait for a reader for ever, and
// writing it is no save, so no program writes one.
std::string specialFileKind(mode_t mode);

// Whether a regular file of that status may not be written by this process: one without a write
// permission for anyone, which the user made read-only (root included), or one the system
// refuses this process.
bool readOnlyFile(const std::string& path, const struct stat& status);

}  // namespace platform
