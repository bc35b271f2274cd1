#pragma once
// A number or a few set in a line by a printf pattern, for the run's dialogs and summaries.
#include <cstdio>
#include <string>

namespace gradwin::run {

template <typename... Args>
std::string printfText(const char* pattern, Args... args) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, pattern, args...);
  return buffer;
}

}  // namespace gradwin::run
