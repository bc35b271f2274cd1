/*
 * Reduces Student's t quantile and the F test to the regularized incomplete beta function, the
 * first through its inverse, the second directly. The inverse takes a normal approximation as its
 * start, brackets the root and narrows the bracket by evaluating the function again. The error of
 * the normal quantile therefore affects only where that search begins.
 */
#include "models/numerics/Distributions.h"

#include <cmath>

#include "models/numerics/LogGamma.h"

namespace models {

namespace {

constexpr double kEpsilon = 2.22e-16;

}  // namespace

double NormalQuantile(double p) {
  if (p == 0.5) return 0;
  // Works in the smaller tail and restores the sign at the end: p = 0.975 gives q = 0.025, t =
  // 2.716, r = 0.756 and the result 1.960.
  const double q = std::fmin(p, 1 - p);
  const double t = std::sqrt(-2 * std::log(q));
  const double r = (2.515517 + 0.802853 * t + 0.010328 * t * t) / (1 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
  return p > 0.5 ? t - r : r - t;
}

double IncompleteBeta(double x, double a, double b) {
  if (!(x > 0)) return 0;
  if (x >= 1) return 1;
  // The fraction converges fast only for smaller x, so larger x uses the symmetry of the function.
  // The swapped call cannot swap again: both conditions together would need a + b + 2 < a + b + 1.
  if (a + 1 < x * (a + b + 1)) return 1 - IncompleteBeta(1 - x, b, a);
  const double y = x / (1 - x);
  double a0 = 0, a1 = 1, b0 = 1, b1 = 1;
  double previous = 1;
  double convergent = 1;
  // Far more rounds than any argument needs; the bound only guards against a stalled fraction.
  for (int n = 2; n < 100000; ++n) {
    const double m = std::floor(n / 2.0);
    const double t = n % 2 == 0 ? -y * (b - m) * (a + m - 1) / ((a + 2 * m - 2) * (a + 2 * m - 1))
                                : y * m * (a + b + m - 1) / ((a + 2 * m) * (a + 2 * m - 1));
    const double an = t * a0 + a1;
    const double bn = t * b0 + b1;
    a0 = a1;
    b0 = b1;
    a1 = an;
    b1 = bn;
    // One factor for all four terms leaves a1 / b1 unchanged and keeps them within range.
    if (std::fabs(a1) >= 1e30) {
      a0 *= 1e-30, a1 *= 1e-30, b0 *= 1e-30, b1 *= 1e-30;
    } else if (std::fabs(a1) <= 1e-30) {
      a0 *= 1e30, a1 *= 1e30, b0 *= 1e30, b1 *= 1e30;
    }
    convergent = a1 / b1;
    if (std::fabs(convergent - previous) <= kEpsilon * std::fabs(previous)) break;
    previous = convergent;
  }
  return convergent *
         std::exp(a * std::log(x) + (b - 1) * std::log(1 - x) - (lgamma(a + 1) + lgamma(b) - lgamma(a + b)));
}

double InverseIncompleteBeta(double p, double a, double b) {
  if (p <= 0 || p >= 1) return p <= 0 ? 0 : 1;
  const double sum = a + b;
  double x0 = a / sum + NormalQuantile(p) * std::sqrt(a * b / (sum * sum * (sum + 1)));
  x0 = std::fmin(std::fmax(x0, 0.0), 1.0);
  const double f0 = IncompleteBeta(x0, a, b);
  if (f0 == p) return x0;
  double lower = x0, upper = x0, fLower = f0, fUpper = f0;
  if (p < f0) {
    double x = x0;
    for (;;) {
      if (x - 0.05 <= 0) {
        lower = 0, fLower = 0;
        break;
      }
      x -= 0.05;
      const double f = IncompleteBeta(x, a, b);
      if (f == p) return x;
      if (f < p) {
        lower = x, fLower = f;
        break;
      }
    }
  } else {
    double x = x0;
    for (;;) {
      if (x + 0.05 >= 1) {
        upper = 1, fUpper = 1;
        break;
      }
      x += 0.05;
      const double f = IncompleteBeta(x, a, b);
      if (f == p) return x;
      if (f > p) {
        upper = x, fUpper = f;
        break;
      }
    }
  }
  // Five halvings shrink the bracket to 1/32 before the interpolation below, which keeps p between
  // fLower and fUpper.
  for (int step = 0; step < 5; ++step) {
    const double m = (lower + upper) / 2;
    const double f = IncompleteBeta(m, a, b);
    if (upper - lower < kEpsilon * m || std::fabs(f - p) < kEpsilon) return m;
    if (f >= p) {
      upper = m, fUpper = f;
    } else {
      lower = m, fLower = f;
    }
  }
  double x = lower;
  for (int step = 0; step < 40; ++step) {
    if (fUpper == fLower) break;
    x = lower + (p - fLower) * (upper - lower) / (fUpper - fLower);
    const double f = IncompleteBeta(x, a, b);
    if (upper - lower < 2 * kEpsilon * x || std::fabs(f - p) < 2 * kEpsilon) break;
    if (f >= p) {
      upper = x, fUpper = f;
    } else {
      lower = x, fLower = f;
    }
  }
  return x;
}

// |2p - 1| is the probability of |T| <= t, which is I_x(1/2, df/2) at x = t^2 / (df + t^2);
// solving for t gives the root below.
double TQuantile(double p, double df) {
  const double x = InverseIncompleteBeta(std::fabs(2 * p - 1), 0.5, df / 2);
  const double t = std::sqrt(df * x / (1 - x));
  return p > 0.5 ? t : -t;
}

double FTestProbability(double f, float df1, float df2) {
  if (!(f > 0) || !(df1 > 0) || !(df2 > 0)) return 1;
  const double d1 = df1, d2 = df2;
  // Gets the upper tail without subtracting from 1. With f = 1 and 2 and 2 degrees of freedom, x
  // is 0.5 and so is the result.
  return IncompleteBeta(d2 / (d2 + d1 * f), d2 / 2, d1 / 2);
}

}  // namespace models
