#include "dialogs/FileFilter.h"

#include <vector>

namespace platform {
namespace {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The description without a pattern list of its own at its end: the real patterns replace it.
std::string bareDescription(std::string description) {
  if (!description.empty() && description.back() == ')') {
    if (const auto open = description.rfind('('); open != std::string::npos) description.erase(open);
  }
  while (!description.empty() && description.back() == ' ') description.pop_back();
  return description;
}

std::string patternList(const std::string& patterns) {
  std::string list;
  for (const std::string& pattern : split(patterns, ';')) {
    if (pattern.empty()) continue;
    if (!list.empty()) list += ' ';
    list += pattern == "*.*" ? "*" : pattern;  // every file, with or without a dot
  }
  return list;
}

}  // namespace

std::string dialogFilter(std::string_view pairs) {
  const std::vector<std::string> parts = split(pairs, '|');
  std::string filter;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) break;  // the closing "||"
    if (!filter.empty()) filter += ";;";
    filter += bareDescription(parts[i]) + " (" + patternList(parts[i + 1]) + ")";
  }
  return filter;
}

}  // namespace platform
