#include "pastconv/CellNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "datafilewriter/ReadBackText.h"
#include "dialogs/FieldValidation.h"

namespace pastconv {
namespace {

// A decimal number as its significant digits, without leading or trailing zeros, and the
// place of its decimal point: 0.digits times ten to the power `point`. No digits is zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  long long point = 0;

  bool operator==(const Decimal& other) const {
    if (digits.empty() || other.digits.empty()) return digits.empty() && other.digits.empty();
    return negative == other.negative && digits == other.digits && point == other.point;
  }
};

// `text` is a number that from_chars took whole: a sign, digits with a point, an exponent.
Decimal decimalOf(std::string_view text) {
  Decimal decimal;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) decimal.negative = text[at++] == '-';
  bool inFraction = false;
  for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
    if (text[at] == '.') {
      inFraction = true;
    } else if (decimal.digits.empty() && text[at] == '0') {
      if (inFraction) --decimal.point;  // a leading zero after the point
    } else {
      decimal.digits += text[at];
      if (!inFraction) ++decimal.point;
    }
  }
  while (!decimal.digits.empty() && decimal.digits.back() == '0') decimal.digits.pop_back();
  if (at < text.size()) {
    std::string_view exponent = text.substr(at + 1);
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    // An exponent beyond an int's range is held at its end: no double comes near it.
    constexpr long long kFar = std::numeric_limits<int>::max();
    long long power = 0;
    if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), power).ec != std::errc())
      power = exponent.front() == '-' ? -kFar : kFar;
    decimal.point += std::clamp(power, -kFar, kFar);
  }
  return decimal;
}

// Out of a double's range: too small is 0, too large is no number a data file can hold.
bool tooSmall(std::string_view text) {
  const std::size_t exponent = text.find_first_of("eE");
  return exponent != std::string_view::npos && exponent + 1 < text.size() && text[exponent + 1] == '-';
}

}  // namespace

std::optional<CellNumber> cellNumber(std::string_view cell) {
  // Read as every pasted number is: the blanks and minus sign of a spreadsheet's copy taken.
  const std::string plain = platform::wholeNumberText(std::string(cell));
  std::string_view text = plain;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  CellNumber number;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number.value);
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range && tooSmall(text))
    number.value = 0.0;
  else if (error != std::errc() || !std::isfinite(number.value))
    return std::nullopt;
  number.written = datafile::readBackText(number.value, 0);
  number.kept = decimalOf(text) == decimalOf(number.written);
  return number;
}

}  // namespace pastconv
