#pragma once
// Tables of letters as ranges of code points, looked up by halves.
#include <algorithm>
#include <cstddef>
#include <iterator>

namespace platform {

struct LetterRange {
  char32_t first, last;
};

// Whether `c` lies in one of `ranges`, which are sorted and apart.
template <std::size_t N>
bool inLetterRanges(char32_t c, const LetterRange (&ranges)[N]) {
  const LetterRange* after = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                              [](char32_t letter, const LetterRange& r) { return letter < r.first; });
  return after != std::begin(ranges) && c <= std::prev(after)->last;
}

}  // namespace platform
