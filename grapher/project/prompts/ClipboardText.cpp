/*
 * Fills a caller's buffer from a string by byte count, so a length of 5 takes at most 4 bytes and
 * the NUL.
 */
#include "project/prompts/ClipboardText.h"

#include <algorithm>
#include <cstring>

namespace grapher {

int CopyClipboardText(const std::string& text, char* buffer, int length) {
  if (!buffer || length < 1) return 0;
  const int copied = static_cast<int>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(length - 1)));
  std::memcpy(buffer, text.data(), static_cast<std::size_t>(copied));
  buffer[copied] = '\0';
  return copied;
}

}  // namespace grapher
