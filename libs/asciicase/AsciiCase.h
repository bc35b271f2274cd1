#pragma once
// Letter case of the ASCII letters only, the same under every locale. Formats, keywords, option
// words, font faces, file names and their extensions compare so: the C library's toupper,
// tolower and strcasecmp follow the user's locale once a desktop program has taken it, and under
// a Turkish one "i" has no capital "I" (nor "I" a small "i"). Bytes other than A-Z and a-z,
// those of UTF-8 among them, stay as they are. Text a user searches folds by Unicode's rules
// instead.
#include <algorithm>
#include <string>
#include <string_view>

namespace asciicase {

constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string upper(std::string_view text) {
  std::string s(text);
  std::transform(s.begin(), s.end(), s.begin(), [](char c) { return upper(c); });
  return s;
}

inline std::string lower(std::string_view text) {
  std::string s(text);
  std::transform(s.begin(), s.end(), s.begin(), [](char c) { return lower(c); });
  return s;
}

inline bool equal(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

inline bool startsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equal(text.substr(0, prefix.size()), prefix);
}

}  // namespace asciicase
