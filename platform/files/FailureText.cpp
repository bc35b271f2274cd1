/*
 * Joins an action, a file and the first non-empty of two reasons into one line, with no colon when
 * both are empty.
 */
#include "files/FailureText.h"

namespace platform {

std::string cannotText(std::string_view action, std::string_view file, std::string_view reason,
                       std::string_view whenNoReason) {
  std::string text = "Cannot ";
  text += action;
  text += ' ';
  text += file;
  const std::string_view why = reason.empty() ? whenNoReason : reason;
  if (!why.empty()) {
    text += ": ";
    text += why;
  }
  return text;
}

}  // namespace platform
