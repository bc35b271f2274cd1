#pragma once
// A name of 8 characters for a sample, species or variable, blank-padded. Files and the
// library entries carry it as two halves of 4 characters.
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/TextCuts.h"
#include "text/TextLetters.h"

namespace datafile {

struct Label {
  std::array<char, 8> chars{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

  // The first 8 bytes of text, or fewer where the 8th would split a character.
  static Label fromText(std::string_view text) {
    Label l;
    std::copy_n(text.begin(), platform::wholeLettersWithin(text, l.chars.size()), l.chars.begin());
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
  // As tables show it to people (screen, print file): padded to 8 cells of a fixed-pitch font,
  // so that the columns after it line up where its letters take several bytes, two cells (a
  // wide letter) or none (an accent).
  std::string shown() const { return platform::padToColumns(text(), chars.size()); }

  // The two halves in 9 columns with a blank between them, as the SOL file writes a species'
  // label: the blank after the 4th byte, or, where that byte is inside a whole letter (a
  // character with its marks, a cluster of text/TextLetters.h), before that letter. Text that is
  // no UTF-8 parts at its 4th byte.
  std::string halvesApart() const {
    const std::string_view t = text();
    std::size_t at = 4;
    if (platform::isUtf8(t)) {
      const std::vector<std::size_t> starts = platform::wholeLetterStarts(t);
      at = *std::prev(std::upper_bound(starts.begin(), starts.end(), std::size_t{4}));
    }
    return std::string(t.substr(0, at)) + ' ' + std::string(t.substr(at));
  }
  // The label of 9 columns that a SOL file holds, whichever version wrote it: each put the
  // blank at or before the 4th byte, before the unit that holds that byte, a whole letter as
  // halvesApart() does, a letter with the marks an earlier rule knew, a character alone, or the
  // byte itself. The columns that halvesApart() writes read back as written; of any other
  // layout the last blank up to the 5th column is the one put in, as a label's own blank there
  // would begin the unit the blank was put before. Only a blank is ever taken out: columns with
  // none there are no halves layout, and give nothing.
  static std::optional<Label> fromHalvesApart(std::string_view columns) {
    std::string s(columns.substr(0, std::min<std::size_t>(columns.size(), 9)));
    s.resize(9, ' ');
    const auto without = [&s](std::size_t blank) {
      std::string kept = s;
      kept.erase(blank, 1);
      Label l;
      std::copy_n(kept.begin(), l.chars.size(), l.chars.begin());
      return l;
    };
    for (std::size_t blank = 5; blank-- > 0;)
      if (s[blank] == ' ' && without(blank).halvesApart() == s) return without(blank);
    const std::size_t last = s.find_last_of(' ', 4);
    if (last == std::string::npos) return std::nullopt;
    return without(last);
  }
  // halvesApart() as tables show it to people: 9 cells.
  std::string shownHalvesApart() const { return platform::padToColumns(halvesApart(), chars.size() + 1); }
  bool operator==(const Label&) const = default;
};

// The label of the product of two variables: the first 3 bytes of the first label, "*" and
// the first 4 of the second, each ending between characters.
inline Label productLabel(const Label& first, const Label& second) {
  const std::string_view a = first.text(), b = second.text();
  return Label::fromText(std::string(a.substr(0, platform::wholeLettersWithin(a, 3))) + "*" +
                         std::string(b.substr(0, platform::wholeLettersWithin(b, 4))));
}

}  // namespace datafile
