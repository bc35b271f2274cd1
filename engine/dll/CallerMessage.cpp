/*
 * Writes a message into a caller-owned area as a fixed-length field; a null area is left alone and
 * a negative length counts as zero.
 */
#include "dll/CallerMessage.h"

#include <algorithm>
#include <string>

#include "entries/CallerText.h"
#include "text/TextCuts.h"

namespace engine {

void putCallerMessage(char* area, int length, std::string_view message) {
  if (area == nullptr) return;
  const auto size = static_cast<std::size_t>(std::clamp(length, 0, readerentry::kTextArea));
  const std::string padded = platform::fixedField(message, size);
  std::copy(padded.begin(), padded.end(), area);
}

}  // namespace engine
