#include "output/SignificantValue.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "format/NumericEdit.h"

namespace engine {
namespace {

constexpr int kSignificant = 4;
// Four decimals give four significant digits from 0.1 up; below, the exponent form does.
constexpr int kMostDecimals = 4;

int significantDigits(const std::string& text) {
  const std::size_t first = text.find_first_of("123456789");
  if (first == std::string::npos) return 0;
  return static_cast<int>(std::count_if(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }));
}

// "0.2799E-04", with three exponent digits where two do not hold it (the letter is kept, so
// that every reader of a real takes it); right-justified in `width` or as wide as it is.
std::string exponentText(double value, int width) {
  std::string text;
  for (int digits : {2, 3}) {
    text = fmtio::editExponent(value, 16, kSignificant, digits);
    if (text.find('*') == std::string::npos) break;
  }
  text.erase(0, text.find_first_not_of(' '));
  if (text.size() < static_cast<std::size_t>(width)) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace

std::string editSignificantWhole(double value, int width, int decimals) {
  if (value == 0.0 || !std::isfinite(value)) return fmtio::editFixedWhole(value, width, decimals);
  for (int d = decimals; d <= std::max(decimals, kMostDecimals); ++d) {
    std::string text = fmtio::editFixedWhole(value, width, d);
    if (significantDigits(text) >= kSignificant) return text;
  }
  return exponentText(value, width);
}

}  // namespace engine
