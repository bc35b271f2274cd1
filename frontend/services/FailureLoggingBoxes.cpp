/*
 * Passes each box on to the wrapped boxes, first logging it as one line if it reports a failure.
 */
#include "services/FailureLoggingBoxes.h"

namespace gradwin {

int FailureLoggingBoxes::show(const std::string& text, unsigned style, int helpContext) {
  const bool failure = (style & 0xF) == kBoxOk && (style & 0xF0) == kBoxExclamation;
  if (failure && log_) log_(logLineOf(text));
  return shown_.show(text, style, helpContext);
}

std::string logLineOf(const std::string& boxText) {
  std::string line;
  bool lineEnd = false;
  for (char c : boxText) {
    if (c == '\r' || c == '\n') {
      lineEnd = true;
      continue;
    }
    // The blank waits for the next character, so leading and trailing line breaks add none.
    if (lineEnd && !line.empty() && line.back() != ' ') line += ' ';
    lineEnd = false;
    line += c;
  }
  return line + '\n';
}

}  // namespace gradwin
