/*
 * Turns floats and doubles into their shortest fixed-notation decimals, then counts the decimals
 * or pads them with zeros. Counting and writing both go through shortestFixed, so they agree on
 * what a value needs. It expects finite values, as it takes the text apart at the exponent.
 */
#include "datafilewriter/ReadBackText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace datafile {
namespace {

// The shortest digits that identify the value, in fixed notation; built from the scientific
// form, because the fixed form of a large value spells out its binary expansion
// (100000002004087734272 for 1e20).
template <class Value>
std::string shortestFixed(Value value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t exponentAt = text.find('e');
  std::string_view mantissa = text.substr(0, exponentAt);
  const int exponent = std::atoi(std::string(text.substr(exponentAt + 1)).c_str());
  std::string sign;
  if (mantissa.front() == '-') {
    sign = "-";
    mantissa.remove_prefix(1);
  }
  std::string digits;
  for (const char c : mantissa)
    if (c != '.') digits += c;
  // 139.9 arrives as 1.399e+02: digits 1399 with point 3 give 139.9. For 1e20 the point is 21 and
  // 20 zeros follow the one digit; for 1.5e-30 it is -29, so 29 zeros stand before 15.
  const int point = 1 + exponent;  // digits before the decimal point
  const int count = static_cast<int>(digits.size());
  if (point <= 0) return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  if (point >= count) return sign + digits + std::string(static_cast<std::size_t>(point - count), '0');
  return sign + digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
}

int decimalsIn(const std::string& text) {
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

template <class Value>
std::string paddedText(Value value, int decimals) {
  std::string text = shortestFixed(value == Value(0) ? Value(0) : value);  // no "-0"
  const int own = decimalsIn(text);
  // Only adds: a value needing more decimals than asked keeps them. A whole number has no point
  // yet, so it gets one first.
  if (decimals > own) text += (own == 0 ? "." : "") + std::string(static_cast<std::size_t>(decimals - own), '0');
  return text;
}

}  // namespace

int decimalsToReadBack(float value) { return decimalsIn(shortestFixed(value)); }
int decimalsToReadBack(double value) { return decimalsIn(shortestFixed(value)); }

std::string readBackText(float value, int decimals) { return paddedText(value, decimals); }
std::string readBackText(double value, int decimals) { return paddedText(value, decimals); }

double typedValue(float value) {
  if (!std::isfinite(value)) return value;
  char buffer[32];
  // to_chars writes no terminator, but strtod needs one.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

}  // namespace datafile
