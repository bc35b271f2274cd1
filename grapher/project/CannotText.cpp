#include "project/CannotText.h"

namespace grapher {

std::string CannotText(const std::string& action, const std::string& file, const std::string& reason) {
  std::string text = "Cannot " + action + " " + file;
  // Readers pad their messages; the reason follows the colon directly.
  const std::size_t start = reason.find_first_not_of(" \t\r\n");
  if (start != std::string::npos) text += ": " + reason.substr(start);
  return text;
}

}  // namespace grapher
