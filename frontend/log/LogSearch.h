#pragma once
// Find, Replace and Next over the log's text. Without "Match case" letters match as Unicode's
// case folding pairs them (ICU's, the same under every locale): "STRASSE" finds "Straße",
// "ISTANBUL" finds "istanbul" under a Turkish locale too, and a match covers whole characters.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gradwin {

struct SearchRequest {
  std::string what;
  bool matchCase = false;
};

// Where a match stands in the searched text, in bytes; folding may make it longer or shorter
// than what was asked for ("ﬁ" for "FI").
struct SearchMatch {
  std::size_t at = 0;
  std::size_t length = 0;
  bool operator==(const SearchMatch&) const = default;
};

// The first match at or after `from`; nothing when there is none (or nothing to find).
std::optional<SearchMatch> findNext(std::string_view text, const SearchRequest& request, std::size_t from);

// Replaces every match; the number of replacements.
std::size_t replaceAll(std::string& text, const SearchRequest& request, std::string_view with);

}  // namespace gradwin
