#pragma once
// Whether a path names a file that can be opened as one: both programs refuse a named file with
// the same reasons.
#include <string>

#include "files/Outcome.h"

namespace platform {

// Succeeds for a regular file; otherwise the reason: "there is no such file", "it is a folder,
// not a file", "it is not a regular file", or the system's words when the path's status cannot
// be read (a folder on the way that may not be searched).
Outcome regularFile(const std::string& path);

}  // namespace platform
