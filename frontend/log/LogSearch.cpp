#include "log/LogSearch.h"

#include <algorithm>
#include <cctype>

namespace gradwin {
namespace {

bool sameChar(char a, char b, bool matchCase) {
  if (matchCase) return a == b;
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

std::optional<std::size_t> findNext(std::string_view text, const SearchRequest& request, std::size_t from) {
  if (request.what.empty() || from > text.size()) return std::nullopt;
  const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), request.what.begin(),
                                 request.what.end(), [&](char a, char b) { return sameChar(a, b, request.matchCase); });
  if (found == text.end()) return std::nullopt;
  return static_cast<std::size_t>(found - text.begin());
}

std::size_t replaceAll(std::string& text, const SearchRequest& request, std::string_view with) {
  std::size_t count = 0;
  std::size_t from = 0;
  while (const auto at = findNext(text, request, from)) {
    text.replace(*at, request.what.size(), with);
    from = *at + with.size();
    ++count;
  }
  return count;
}

}  // namespace gradwin
