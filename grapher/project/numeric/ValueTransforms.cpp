/*
 * Changes plotted values in place, by a chosen formula or by random noise. Both size their work
 * from the values or constant given, and a failed transform leaves the caller's data untouched.
 */
#include "project/numeric/ValueTransforms.h"

#include <cmath>

#include "project/numeric/MinimalStandardRandom.h"
#include "project/numeric/ValueScale.h"
#include "project/numeric/VectorStats.h"

namespace grapher {

double NearestWholeConstant(double c) {
  const double whole = std::round(c);
  return std::fabs(c - whole) <= 0.00001 ? whole : c;
}

bool TransformValues(std::vector<float>& values, int kind, double c) {
  if (kind < 0 || kind > 3) return false;
  c = NearestWholeConstant(c);
  // Works on a copy that is swapped in at the end, so a failure halfway changes nothing.
  std::vector<float> result(values);
  for (float& v : result) {
    double t = v;
    if (kind == 1) t = std::log(c + v);
    if (kind == 2) t = std::exp(static_cast<double>(v)) - c;
    if (kind == 3) t = std::pow(static_cast<double>(v), c);
    // Catches the logarithm of zero or less and a negative value raised to a fractional power.
    if (!std::isfinite(t)) return false;
    v = static_cast<float>(t);
  }
  values.swap(result);
  return true;
}

bool JitterValues(std::vector<float>& values, double amount) {
  if (values.empty()) return true;
  float minimum = 0;
  float maximum = 0;
  GetMinMax(values, minimum, maximum);
  double range = static_cast<double>(maximum) - minimum;
  // Equal values are jittered on their own scale (by 1 when they are all 0).
  const double magnitude = std::fmax(std::fabs(minimum), std::fabs(maximum));
  // Values all equal to 5 get a range of 5, so an amount of 0.02 moves them by up to 0.1 either
  // way.
  if (range <= SameValueTolerance(magnitude)) range = magnitude > 0 ? magnitude : 1;
  const double b = amount * range;
  MinimalStandardRandom random(MinimalStandardRandom::SeedFromClock());
  for (float& v : values) v = static_cast<float>(v + random.Uniform(-b, b));
  return true;
}

}  // namespace grapher
