#include "text/TextCuts.h"

#include <algorithm>
#include <vector>

#include "text/TextLetters.h"

namespace platform {
namespace {

// Whether a cluster ends at a place depends on no letter past the one after it, which begins
// within 3 bytes of the place and ends within 4 more.
constexpr std::size_t kDecidingBytes = 8;

}  // namespace

std::size_t wholeLettersWithin(std::string_view bytes, std::size_t maxBytes) {
  if (bytes.size() <= maxBytes) return bytes.size();
  const std::vector<std::size_t> starts = wholeLetterStarts(bytes.substr(0, maxBytes + kDecidingBytes));
  return *std::prev(std::upper_bound(starts.begin(), starts.end(), maxBytes));
}

std::string padToColumns(std::string_view bytes, std::size_t columns) {
  std::string padded(bytes);
  if (const std::size_t shown = textColumns(bytes); shown < columns) padded.append(columns - shown, ' ');
  return padded;
}

}  // namespace platform
