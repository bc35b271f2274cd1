#pragma once
// Find, Replace and Next over the log's text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gradwin {

struct SearchRequest {
  std::string what;
  bool matchCase = false;
};

// The first match at or after `from`; nothing when there is none (or nothing to find).
std::optional<std::size_t> findNext(std::string_view text, const SearchRequest& request, std::size_t from);

// Replaces every match; the number of replacements.
std::size_t replaceAll(std::string& text, const SearchRequest& request, std::string_view with);

}  // namespace gradwin
