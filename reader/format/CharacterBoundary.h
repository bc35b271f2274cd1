#pragma once
// Cutting text held in fixed byte widths (labels of 8 bytes) without splitting a character
// that UTF-8 writes in several bytes: the reader, the engine and the file writer cut alike.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/TextLetters.h"

namespace fmtio {

// A byte that continues a character begun by an earlier byte.
inline bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes of the character that a UTF-8 lead byte begins; 1 for any other byte.
inline std::size_t characterBytes(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  if (b >= 0xF0 && b <= 0xF7) return 4;
  if (b >= 0xE0) return b <= 0xEF ? 3 : 1;
  return b >= 0xC0 ? 2 : 1;
}

// The length of the longest start of text of at most maxBytes that does not end inside a
// UTF-8 character. Bytes that are no UTF-8 (Latin-1 text) are cut where they stand.
inline std::size_t wholeUtf8Characters(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  std::size_t lead = maxBytes;
  while (lead > 0 && maxBytes - lead < 3 && isContinuationByte(text[lead])) --lead;
  if (lead == maxBytes || lead + characterBytes(text[lead]) <= maxBytes) return maxBytes;
  // The character from lead on would be split: it is left out, with the bytes after it that
  // continue it.
  for (std::size_t k = lead + 1; k < lead + characterBytes(text[lead]); ++k)
    if (k >= text.size() || !isContinuationByte(text[k])) return maxBytes;
  return lead;
}

// The same, ending between whole letters: a letter is not parted from its marks (a combining
// accent, a vowel sign) but left out with them.
inline std::size_t wholeCharacters(std::string_view text, std::size_t maxBytes) {
  const std::size_t cut = wholeUtf8Characters(text, maxBytes);
  if (cut == text.size()) return cut;
  const std::vector<std::size_t> starts = platform::wholeLetterStarts(text.substr(0, std::min(text.size(), cut + 4)));
  std::size_t whole = 0;
  for (const std::size_t start : starts)
    if (start <= cut) whole = start;
  return whole;
}

// Where each character of UTF-8 text begins, by byte; nothing when the text is no UTF-8
// (Latin-1 text, or a character whose bytes are cut short).
inline std::optional<std::vector<std::size_t>> characterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t bytes = characterBytes(text[i]);
    if (bytes == 1 && (static_cast<unsigned char>(text[i]) & 0x80) != 0) return std::nullopt;
    if (i + bytes > text.size()) return std::nullopt;
    for (std::size_t k = i + 1; k < i + bytes; ++k)
      if (!isContinuationByte(text[k])) return std::nullopt;
    starts.push_back(i);
    i += bytes;
  }
  return starts;
}

// How many characters the text holds: one a character of UTF-8 text, and one a byte of other
// text. Tools that pad a data file's labels by characters count them so.
inline std::size_t characterCount(std::string_view text) {
  const auto starts = characterStarts(text);
  return starts ? starts->size() : text.size();
}

// How many columns the text takes where it is shown in a fixed-pitch font: the cells of its
// letters, by the one rule of every program (two for a wide letter, none for an accent drawn
// over the letter before it, one for a byte that is no UTF-8, shown as Latin-1).
inline std::size_t shownColumns(std::string_view text) { return platform::textColumns(text); }

// The text with the blanks after it that make it `columns` columns wide where it is shown, so
// that what follows it lines up by cells; text as wide or wider is left as it is.
inline std::string padToColumns(std::string_view text, std::size_t columns) {
  std::string padded(text);
  if (const std::size_t shown = shownColumns(text); shown < columns) padded.append(columns - shown, ' ');
  return padded;
}

}  // namespace fmtio
