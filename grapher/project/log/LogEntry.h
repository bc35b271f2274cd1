#pragma once
// One piece of the activity log: its text (line ends included) and its message type, which
// fixes its face, effects and colour (0 for text without a type, such as the user's edits).
#include <string>

namespace grapher {

struct LogEntry {
  std::string text;
  int type = 0;
  bool operator==(const LogEntry&) const = default;
};

}  // namespace grapher
