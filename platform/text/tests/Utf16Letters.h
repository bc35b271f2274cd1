#pragma once
// Letters in UTF-16, as a toolkit's string holds them; a surrogate letter stays a unit alone.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The units of the letters, and in `unitOfLetter` where each letter begins and the size after
// the last.
inline std::u16string utf16Of(std::u32string_view letters, std::vector<std::size_t>& unitOfLetter) {
  std::u16string units;
  for (const char32_t c : letters) {
    unitOfLetter.push_back(units.size());
    if (c < 0x10000) {
      units += static_cast<char16_t>(c);
    } else {
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  unitOfLetter.push_back(units.size());
  return units;
}

}  // namespace platform
