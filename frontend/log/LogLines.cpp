/*
 * Cuts a text at its line feeds into views of the caller's text, which must therefore outlive
 * them.
 */
#include "log/LogLines.h"

namespace gradwin {

std::vector<std::string_view> logLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (;;) {
    const auto lineFeed = text.find('\n', start);
    std::string_view line = text.substr(start, lineFeed == std::string_view::npos ? text.size() - start : lineFeed - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Added before the end test, so "a\n" gives "a" and "".
    lines.push_back(line);
    if (lineFeed == std::string_view::npos) return lines;
    start = lineFeed + 1;
  }
}

}  // namespace gradwin
