/*
 * Scans the text once from left to right and stops at the first character that does not fit, so "
 * 16px" gives 16.
 */
#include "settings/LeadingInteger.h"

#include <algorithm>
#include <climits>

namespace platform {

int leadingInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                             text[i] == '\f' || text[i] == '\v'))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  // The cap of INT_MAX + 1 at each digit keeps a long run from overflowing, yet leaves room for
  // -2147483648 once the sign is applied.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
  value = negative ? -value : value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace platform
