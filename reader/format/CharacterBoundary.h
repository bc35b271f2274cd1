#pragma once
// Cutting text held in fixed byte widths (labels of 8 bytes) without splitting a character
// that UTF-8 writes in several bytes: the reader, the engine and the file writer cut alike.
#include <cstddef>
#include <string_view>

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
inline std::size_t wholeCharacters(std::string_view text, std::size_t maxBytes) {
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

}  // namespace fmtio
