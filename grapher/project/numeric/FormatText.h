#pragma once
// printf-style formatting into a string of the exact length, for messages and labels.
#include <cstdio>
#include <string>

namespace grapher {

template <typename... Args>
std::string Format(const char* format, Args... args) {
  const int size = std::snprintf(nullptr, 0, format, args...);
  std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  std::snprintf(text.data(), text.size() + 1, format, args...);
  return text;
}

}  // namespace grapher
