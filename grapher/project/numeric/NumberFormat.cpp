#include "project/numeric/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "project/numeric/Rounding.h"

namespace grapher {
namespace {

std::string FixedFormat(int decimals) { return "%#." + std::to_string(decimals) + "f"; }

}  // namespace

std::string GetTickLabelFormat(const std::vector<float>& values, const std::vector<float>* more) {
  if (values.empty()) return "%G";
  double gap = 1e12;
  double minimum = values[0];
  double maximum = values[0];
  auto follow = [&](const std::vector<float>& v) {
    for (std::size_t i = 0; i < v.size(); ++i) {
      minimum = std::min<double>(minimum, v[i]);
      maximum = std::max<double>(maximum, v[i]);
      if (i > 0) gap = std::min(gap, std::fabs(static_cast<double>(v[i]) - v[i - 1]));
    }
  };
  if (values.size() < 2) {
    // A whole number, but for rounding of its own size, is labelled with one decimal.
    gap = std::fabs(std::fmod(static_cast<double>(values[0]), 1.0));
    if (gap <= 1e-5 * std::fabs(static_cast<double>(values[0]))) gap = 0.1;
  } else {
    follow(values);
  }
  if (more) follow(*more);
  if (minimum < -10 || maximum > 10) return "%G";
  const double l = std::log10(gap);
  const int e = static_cast<int>(l < 0 ? std::floor(l + 0.01) : std::ceil(l - 0.01));
  if (e > 0 || e < -3) return "%G";
  if (e == 0) return "%.0f";
  return FixedFormat(-e);
}

std::string GetValueFormat(const std::vector<float>& values) {
  if (values.empty()) return "%G";
  const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  const double m = std::max(std::fabs(*lowest), std::fabs(*highest));
  if (m < 0.001 || m > 10000) return "%G";
  const int e = static_cast<int>(RoundNearest(std::log10(m)));
  int d = 0;
  if (e < 0) {
    d = 2 - e;
  } else {
    d = 3 - e;
    // A fraction is judged by its size, so -0.5 needs a decimal as much as 0.5 does.
    double largestFraction = 0;
    for (float v : values) largestFraction = std::max(largestFraction, std::fabs(std::fmod(static_cast<double>(v), 1.0)));
    // The values' largest lies between 0.3 and 10,000 here, so this bound is on numbers of a
    // known size, not on the data's units.
    if (largestFraction < 1e-5) d = 0;
  }
  return d > 0 ? FixedFormat(d) : "%.0f";
}

bool TrimTrailingZeros(std::string& text) {
  const auto point = text.find('.');
  if (point == std::string::npos) return false;
  const auto lastKept = text.find_last_not_of('0');
  text.erase(lastKept + 1);
  if (text.size() == point + 1) text.erase(point);
  return true;
}

std::string FormatTrimmed(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  std::string result = text;
  TrimTrailingZeros(result);
  // A small negative value rounds to zero, which has no sign.
  if (result == "-0") result = "0";
  return result;
}

}  // namespace grapher
