/*
 * Hands out a text's lines one at a time; both methods advance the same position, so lines that a
 * search passes over are gone.
 */
#include "run/LineCursor.h"

#include <algorithm>

namespace gradwin::run {

namespace {
constexpr std::size_t kLineLength = 1023;
}

std::optional<std::string> LineCursor::next() {
  if (at_ >= text_.size()) return std::nullopt;
  std::size_t end = text_.find('\n', at_);
  if (end == std::string_view::npos) end = text_.size();
  std::string_view line = text_.substr(at_, end - at_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Without a final newline this becomes size + 1, which the test at the top still takes as the
  // end.
  at_ = end + 1;
  return std::string(line.substr(0, kLineLength));
}

std::optional<std::string> LineCursor::find(std::string_view prefix) {
  while (auto line = next())
    if (startsWith(*line, prefix)) return line;
  return std::nullopt;
}

}  // namespace gradwin::run
