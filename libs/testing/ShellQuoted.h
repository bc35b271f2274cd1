#pragma once
// A word for a shell command line that stays one word whatever it holds: the paths of a clone,
// a temporary folder or a build may hold blanks, quotes and non-ASCII letters.
#include <string>
#include <string_view>

namespace testfolder {

inline std::string shellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1);
  return quoted + "'";
}

}  // namespace testfolder
