/*
 * Computes log |Gamma(x)| by choosing a method from the size and sign of x. Positive arguments go
 * straight to the series or the rational approximation; negative ones are reflected to a positive
 * argument first, so both paths end in the same positive-argument routine.
 */
#include "models/numerics/LogGamma.h"

#include <cmath>
#include <limits>

namespace models {

namespace {

constexpr double kPi = 3.141592653589793;

double Horner(const double (&c)[8], double t) {
  double s = c[7];
  for (int i = 6; i >= 0; --i) s = s * t + c[i];
  return s;
}

// Gamma(x) for 0 < x <= 8 by recursion onto [2, 3].
double GammaSmall(double x) {
  static const double P[8] = {-42353.68950974409, -20886.861789269886, -8762.710297852149, -2008.5274013072792,
                              -439.3304440600257, -50.10869375297095,  -6.744950724592529, 0.0};
  static const double Q[8] = {-42353.68950974409, -2980.385330925665, 9940.30741508277,    -1528.607273779522,
                              -499.028526621439,  189.498234157028,   -23.081551524580124, 1.0};
  // Collects the factors of Gamma(x + 1) = x Gamma(x): x = 5 steps down to 3 with factor 4 * 3 =
  // 12, and 12 * Gamma(3) = 24.
  double factor = 1.0;
  while (x < 2) {
    factor /= x;
    x += 1;
  }
  while (x > 3) {
    x -= 1;
    factor *= x;
  }
  return factor * Horner(P, x - 2) / Horner(Q, x - 2);
}

double LogGammaPositive(double x) {
  if (x > 8) {
    const double y = 1.0 / (x * x);
    const double s = ((((( -0.001633436431 * y + 0.00083645878922) * y - 0.0005951896861197) * y +
                        0.000793650576493454) * y - 0.00277777777735865) * y + 0.0833333333333331);
    return (x - 0.5) * std::log(x) - x + s / x + 0.9189385332046728;
  }
  return std::log(GammaSmall(x));
}

}  // namespace

double lgamma(double x) {
  if (std::isnan(x)) return x;
  if (x > 0) return LogGammaPositive(x);
  const double c = -x;
  const double floorC = std::floor(c);
  // m is the integer nearest c, so r is at most 0.5 and sin(pi r) equals |sin(pi c)| without the
  // rounding of a large angle.
  const double m = c - floorC > 0.5 ? floorC + 1 : floorC;
  const double r = std::fabs(c - m);
  if (c == 0 || r == 0) return std::numeric_limits<double>::infinity();
  // In logarithms, so that large arguments do not overflow Gamma(c).
  return -(std::log(c) + LogGammaPositive(c) + std::log(std::sin(kPi * r) / kPi));
}

}  // namespace models
