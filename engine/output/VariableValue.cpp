#include "output/VariableValue.h"

#include <cmath>
#include <string>

#include "format/NumericEdit.h"

namespace engine {

std::string editVariableValue(double value, double largest, int width) {
  constexpr int kDecimals = 4;
  // Four decimals give four significant digits from 0.1 up; a sign and the point leave
  // width - 6 digits before it.
  // A zero reads as the zeros of every other row.
  const bool fixed =
      value == 0.0 || largest == 0.0 || (largest >= 0.1 && largest < std::pow(10.0, width - kDecimals - 2));
  return fixed ? fmtio::editFixed(value, width, kDecimals) : fmtio::editExponent(value, width, kDecimals);
}

}  // namespace engine
