#include "project/CannotText.h"

#include <string_view>

#include "files/FailureText.h"

namespace grapher {

std::string CannotText(const std::string& action, const std::string& file, const std::string& reason) {
  // Readers pad their messages; the reason follows the colon directly, and a blank one is left out.
  const std::size_t start = reason.find_first_not_of(" \t\r\n");
  const std::string_view told =
      start == std::string::npos ? std::string_view() : std::string_view(reason).substr(start);
  return platform::cannotText(action, file, told);
}

}  // namespace grapher
