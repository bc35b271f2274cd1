/*
 * Converts between the callers' fixed character areas and strings; both directions bound the
 * length through areaSize before they touch the area.
 */
#include "entries/CallerText.h"

#include <algorithm>
#include <cstring>

#include "text/TextCuts.h"

namespace readerentry {
namespace {

// A negative length counts as 0, and 600 is cut to 512.
std::size_t areaSize(int length) { return static_cast<std::size_t>(std::clamp(length, 0, kTextArea)); }

}  // namespace

std::string callerFileName(const char* area, int length) {
  if (area == nullptr) return {};
  const std::size_t size = areaSize(length);
  const auto* nul = static_cast<const char*>(std::memchr(area, '\0', size));
  std::string name(area, nul ? static_cast<std::size_t>(nul - area) : size);
  // For a name of blanks only, npos + 1 wraps to 0, so everything is erased.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

void putCallerMessage(char* area, int length, std::string_view text) {
  if (area == nullptr) return;
  const std::size_t size = areaSize(length);
  const std::string padded = platform::fixedField(" " + std::string(text), size);
  std::copy(padded.begin(), padded.end(), area);
}

}  // namespace readerentry
