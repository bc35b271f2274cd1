/*
 * Joins strings into one phrase in a single pass; an empty list gives an empty string.
 */
#include "format/ListedItems.h"

#include <algorithm>

namespace fmtio {

std::string listed(const std::vector<std::string>& items, std::size_t limit, const std::string& more) {
  const std::size_t shown = std::min(items.size(), limit);
  std::string text;
  for (std::size_t i = 0; i < shown; ++i) {
    // Stays false when items are cut off, as the count then takes the "and": limit 2 of 5 gives
    // "a, b and 3 more".
    const bool last = i + 1 == shown && shown == items.size();
    text += i == 0 ? "" : last ? " and " : ", ";
    text += items[i];
  }
  if (shown < items.size()) text += " and " + std::to_string(items.size() - shown) + " more" + more;
  return text;
}

}  // namespace fmtio
