#pragma once
// The layouts take their texts at fixed lengths: blank-padded, or cut.
#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

// Run titles and section titles are held at this length.
inline constexpr std::size_t kTitleLength = 80;

inline std::string fixedText(std::string_view text, std::size_t length) {
  std::string s(text.substr(0, std::min(text.size(), length)));
  s.resize(length, ' ');
  return s;
}

}  // namespace engine
