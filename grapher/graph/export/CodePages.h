#pragma once
// The single-byte Windows code pages that a font's character set names, for the text records of
// the placeable metafile: a record's bytes are read in the code page of the font it is drawn in.

#include <cstdint>
#include <optional>
#include <span>

namespace graph {

struct CodePage {
  std::uint8_t charSet;
  char16_t high[128];  // the letters of bytes 128 to 255; 0 for none
};

// The code page of a character set; nothing for the symbol set and the sets of two-byte code
// pages. The default set (1) is taken as the Western one.
const CodePage* CodePageOf(std::uint8_t charSet);
// Every code page, the Western one first, then the others by how many users write in them.
std::span<const CodePage* const> CodePages();
// The byte of a letter in a code page; ASCII as itself.
std::optional<char> ByteIn(const CodePage& page, char32_t letter);

}  // namespace graph
