#pragma once
// One run of the library build: the opening dialogue from the caller's CON file, the work
// array, the analyses, the closing of the files. Every run starts from a new engine, so two
// runs in one process know nothing of each other.
#include <iosfwd>
#include <string>

#include "core/CallerBridge.h"

namespace engine {

// The status of a failure that set no code of its own.
inline constexpr int kNoCodeStatus = 999;

struct LibraryOutcome {
  int status = 0;       // 0 after a complete run
  std::string message;  // the failure's text, as its site wrote it
};

LibraryOutcome runLibrary(const std::string& conFile, CallerBridge& caller, std::ostream& screen);

}  // namespace engine
