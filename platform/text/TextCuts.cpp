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

std::size_t lastWholeLettersFrom(std::string_view bytes, std::size_t maxBytes) {
  if (bytes.size() <= maxBytes) return 0;
  // Where a cluster begins may hang on every letter before it (a flag's pairs, an emoji sequence).
  const std::vector<std::size_t> starts = wholeLetterStarts(bytes);
  return *std::lower_bound(starts.begin(), starts.end(), bytes.size() - maxBytes);
}

std::string fixedField(std::string_view bytes, std::size_t width) {
  std::string field(bytes.substr(0, wholeLettersWithin(bytes, width)));
  field.resize(width, ' ');
  return field;
}

std::string padToColumns(std::string_view bytes, std::size_t columns) {
  std::string padded(bytes);
  if (const std::size_t shown = textColumns(bytes); shown < columns) padded.append(columns - shown, ' ');
  return padded;
}

}  // namespace platform
