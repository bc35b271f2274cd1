#include "log/LogSearch.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "text/TextLetters.h"

namespace gradwin {
namespace {

// A byte that is no part of a UTF-8 character stands for itself, apart from every character.
constexpr UChar32 kLoneByte = 0x110000;

// The text's characters case-folded in full, each folded character with the byte at which its
// source character begins and whether it is the first of that source's folding.
struct Folded {
  std::vector<UChar32> letters;
  std::vector<std::size_t> sourceAt;
  std::vector<bool> opensSource;
};

void appendFolding(UChar32 c, std::size_t at, Folded& out) {
  const auto add = [&](UChar32 letter, bool opens) {
    out.letters.push_back(letter);
    out.sourceAt.push_back(at);
    out.opensSource.push_back(opens);
  };
  if (c < 0x80) {
    add(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c, true);
    return;
  }
  UChar source[U16_MAX_LENGTH];
  int32_t sourceLength = 0;
  UBool unfit = false;
  U16_APPEND(source, sourceLength, U16_MAX_LENGTH, c, unfit);
  UChar folded[8];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_strFoldCase(folded, 8, source, sourceLength, U_FOLD_CASE_DEFAULT, &status);
  if (unfit || U_FAILURE(status)) {
    add(c, true);
    return;
  }
  for (int32_t i = 0; i < length;) {
    const bool opens = i == 0;
    UChar32 letter = 0;
    U16_NEXT(folded, i, length, letter);
    add(letter, opens);
  }
}

Folded folded(std::string_view text) {
  Folded out;
  out.letters.reserve(text.size());
  out.sourceAt.reserve(text.size());
  out.opensSource.reserve(text.size());
  // The text module decodes; a letter of one byte past ASCII is a byte of no UTF-8 sequence.
  const std::u32string letters = platform::textLetters(text);
  const std::vector<std::size_t> starts = platform::letterStarts(text);
  for (std::size_t k = 0; k < letters.size(); ++k) {
    const auto letter = static_cast<UChar32>(letters[k]);
    const bool lone = letter >= 0x80 && starts[k + 1] - starts[k] == 1;
    appendFolding(lone ? kLoneByte + letter : letter, starts[k], out);
  }
  return out;
}

// The matches of the folded `what` in the folded `text` from byte `from` (where a character
// begins) on, each at whole source characters; all of them, or only the first.
std::vector<SearchMatch> foldedMatches(std::string_view text, const std::string& what, std::size_t from, bool first) {
  const Folded haystack = folded(text.substr(from));
  const std::vector<UChar32> needle = folded(what).letters;
  std::vector<SearchMatch> matches;
  const std::size_t count = haystack.letters.size();
  const auto begin = haystack.letters.begin();
  for (std::size_t i = 0; i + needle.size() <= count;) {
    const std::size_t end = i + needle.size();
    const bool whole = haystack.opensSource[i] && (end == count || haystack.opensSource[end]);
    if (whole && std::equal(needle.begin(), needle.end(), begin + static_cast<std::ptrdiff_t>(i))) {
      const std::size_t after = end == count ? text.size() - from : haystack.sourceAt[end];
      matches.push_back({from + haystack.sourceAt[i], after - haystack.sourceAt[i]});
      if (first) break;
      i = end;
    } else {
      ++i;
    }
  }
  return matches;
}

std::vector<SearchMatch> matches(std::string_view text, const SearchRequest& request, std::size_t from, bool first) {
  if (request.what.empty() || from > text.size()) return {};
  if (!request.matchCase) return foldedMatches(text, request.what, from, first);
  std::vector<SearchMatch> found;
  for (std::size_t at = text.find(request.what, from); at != std::string_view::npos; at = text.find(request.what, at + request.what.size())) {
    found.push_back({at, request.what.size()});
    if (first) break;
  }
  return found;
}

}  // namespace

std::optional<SearchMatch> findNext(std::string_view text, const SearchRequest& request, std::size_t from) {
  const std::vector<SearchMatch> found = matches(text, request, from, true);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::size_t replaceAll(std::string& text, const SearchRequest& request, std::string_view with) {
  const std::vector<SearchMatch> found = matches(text, request, 0, false);
  std::string replaced;
  std::size_t kept = 0;
  for (const SearchMatch& match : found) {
    replaced.append(text, kept, match.at - kept);
    replaced.append(with);
    kept = match.at + match.length;
  }
  if (found.empty()) return 0;
  replaced.append(text, kept);
  text = std::move(replaced);
  return found.size();
}

}  // namespace gradwin
