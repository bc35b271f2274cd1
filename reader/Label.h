#pragma once
// A name of 8 characters for a sample, species or variable, blank-padded. Files and the
// library entries carry it as two halves of 4 characters.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "CharacterBoundary.h"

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

}  // namespace datafile
