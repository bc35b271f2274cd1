#include "project/numeric/Rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace grapher {

double RoundNearest(double x) {
  const double whole = std::trunc(x);
  const double fraction = x - whole;
  if (fraction >= 0.5) return whole + 1;
  if (fraction <= -0.5) return whole - 1;
  return whole;
}

double RoundSignificant(double x, int digits) {
  if (digits <= 0) digits = 1;
  if (x == 0 || !std::isfinite(x)) return x;
  // The decimal digits as the run-time library rounds them, then scaled back.
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, std::fabs(x));
  char* exponentMark = std::strchr(text, 'e');
  *exponentMark = '\0';
  const double mantissa = std::strtod(text, nullptr);
  const int exponent = std::atoi(exponentMark + 1);
  const double digitsValue = std::round(mantissa * std::pow(10.0, digits - 1));
  const int power = exponent - (digits - 1);
  // Dividing by an exact power of ten keeps 0.03 as close to 0.03 as a double gets.
  const double result = power >= 0 ? digitsValue * std::pow(10.0, power) : digitsValue / std::pow(10.0, -power);
  return x < 0 ? -result : result;
}

int RoundClamp(double x, int lo, int hi) {
  // Kept within the bounds before the conversion: a number beyond int's range, or no number
  // at all, has no int of its own.
  if (!(x > lo)) return lo;
  if (x >= hi) return hi;
  int value = static_cast<int>(x);
  if (x - value >= 0.5) ++value;
  if (value < lo) value = lo;
  if (value > hi) value = hi;
  return value;
}

}  // namespace grapher
