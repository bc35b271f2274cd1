#pragma once
// The one form in which the front-end tells of a file operation that failed: what it could not
// do, to which file, and why, in the lower layer's words.
#include <string>
#include <string_view>

#include "files/Outcome.h"
#include "files/FailureText.h"

namespace gradwin {

// "Cannot <action> <file>: <reason>", e.g. "Cannot save /data/valley.log: write error: No space
// left on device"; a failure that gave no reason says so.
inline std::string cannotText(std::string_view action, std::string_view file, const platform::Outcome& failed) {
  return platform::cannotText(action, file, failed.reason(), "unknown reason");
}

}  // namespace gradwin
