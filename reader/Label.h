#pragma once
// A name of 8 characters for a sample, species or variable, blank-padded. Files and the
// library entries carry it as two halves of 4 characters.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "format/CharacterBoundary.h"

namespace datafile {

struct Label {
  std::array<char, 8> chars{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

  // The first 8 bytes of text, or fewer where the 8th would split a character.
  static Label fromText(std::string_view text) {
    Label l;
    std::copy_n(text.begin(), fmtio::wholeCharacters(text, l.chars.size()), l.chars.begin());
    return l;
  }
  std::string_view text() const { return std::string_view(chars.data(), chars.size()); }
  std::string_view half(int which) const { return text().substr(which == 0 ? 0 : 4, 4); }
  // Without the trailing blanks, for display.
  std::string trimmed() const {
    std::string s(text());
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  bool operator==(const Label&) const = default;
};

// The label of the product of two variables: the first 3 bytes of the first label, "*" and
// the first 4 of the second, each ending between characters.
inline Label productLabel(const Label& first, const Label& second) {
  const std::string_view a = first.text(), b = second.text();
  return Label::fromText(std::string(a.substr(0, fmtio::wholeCharacters(a, 3))) + "*" +
                         std::string(b.substr(0, fmtio::wholeCharacters(b, 4))));
}

}  // namespace datafile
