#pragma once
// Why a lock file cannot be made, in the system's words: a lock class that keeps them to itself
// (QLockFile) leaves its caller only "unknown error".
#include <string>

namespace platform {

// Tries the making of the lock file at `path` once more (a new file, and a line in it) and undoes
// it: the system's error number of the step that fails, 0 when both work.
int lockFileCreationError(const std::string& path);

}  // namespace platform
