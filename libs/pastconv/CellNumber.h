#pragma once
// The number a cell of a copied table holds, and whether the data file keeps it as copied.
#include <optional>
#include <string>
#include <string_view>

namespace pastconv {

struct CellNumber {
  double value = 0.0;
  // The value's text in the data file, and whether it is the cell's own number: false when the
  // cell has more digits than a double holds, or is too small for one (the value is then 0).
  std::string written;
  bool kept = true;
};

// The number of a trimmed cell in the C locale, with or without a leading "+", as
// platform::wholeNumber reads it; nothing when the cell is not a finite number.
std::optional<CellNumber> cellNumber(std::string_view text);

}  // namespace pastconv
