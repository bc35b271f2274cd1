/*
 * Formats through std::to_chars, which ignores the locale; a number too long for the 64 characters
 * gives an empty string, padded to width.
 */
#include "graph/attributes/AiFormat.h"

#include <charconv>

namespace graph {

std::string Fixed(double v, int decimals, int width) {
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string s(buf, result.ec == std::errc() ? result.ptr : buf);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

}  // namespace graph
