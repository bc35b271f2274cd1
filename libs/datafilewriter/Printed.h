#pragma once
// printf-style formatting into a string of the length the values need.
#include <cstdio>
#include <string>

namespace formatting {

template <class... Values>
std::string printed(const char* pattern, Values... values) {
  const int length = std::snprintf(nullptr, 0, pattern, values...);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), pattern, values...);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace formatting
