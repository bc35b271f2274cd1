#pragma once
// Number formatting for picture files, independent of the user's locale: a point is always
// the decimal separator.

#include <string>

namespace graph {

// v with the given decimals, right-aligned in at least width characters ("%*.*f").
std::string Fixed(double v, int decimals, int width = 0);

}  // namespace graph
