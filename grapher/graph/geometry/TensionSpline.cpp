#include "graph/geometry/TensionSpline.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/ValueScale.h"

namespace graph {

namespace {

// Tension below this makes the hyperbolic terms cancel to nothing; it is raised to it.
constexpr double kLeastTension = 0.001;

// Second-derivative coefficients of one coordinate as a function of arc length.
std::vector<double> FitCoefficients(const std::vector<double>& s, const std::vector<double>& v,
                                    double sigma) {
  const std::size_t m = s.size();
  std::vector<double> diag(m - 1), off(m - 1), g(m - 1), yp(m), w(m);
  for (std::size_t j = 0; j + 1 < m; ++j) {
    const double h = s[j + 1] - s[j];
    g[j] = (v[j + 1] - v[j]) / h;
    // cosh/sinh and z/sinh by exp(-z) and exp(-2z), which stay finite however long the
    // interval is against the mean one.
    const double z = sigma * h;
    const double oneLessE2 = -std::expm1(-2 * z);
    const double coth = (2 - oneLessE2) / oneLessE2;
    const double zOverSinh = 2 * z * std::exp(-z) / oneLessE2;
    diag[j] = (z * coth - 1) / h;
    off[j] = (1 - zOverSinh) / h;
  }
  yp[0] = g[0] / diag[0];
  w[0] = off[0] / diag[0];
  for (std::size_t i = 1; i + 1 < m; ++i) {
    const double q = 1 / (diag[i - 1] + diag[i] - off[i - 1] * w[i - 1]);
    yp[i] = q * (g[i] - g[i - 1] - off[i - 1] * yp[i - 1]);
    w[i] = q * off[i];
  }
  yp[m - 1] = (-g[m - 2] - off[m - 2] * yp[m - 2]) / (diag[m - 2] - off[m - 2] * w[m - 2]);
  for (std::size_t i = m - 1; i-- > 0;) yp[i] -= w[i] * yp[i + 1];
  return yp;
}

// sinh(a) / sinh(b) for 0 <= a <= b, b > 0, without forming either.
double SinhRatio(double a, double b) { return std::exp(a - b) * std::expm1(-2 * a) / std::expm1(-2 * b); }

double Evaluate(double t, const std::vector<double>& s, const std::vector<double>& v,
                const std::vector<double>& yp, double sigma) {
  const std::size_t m = s.size();
  std::size_t i = 1;
  while (i < m - 1 && !(t < s[i])) ++i;
  const double d1 = t - s[i - 1];
  const double d2 = s[i] - t;
  const double h = s[i] - s[i - 1];
  return yp[i] * SinhRatio(sigma * d1, sigma * h) + yp[i - 1] * SinhRatio(sigma * d2, sigma * h) +
         ((v[i] - yp[i]) * d1 + (v[i - 1] - yp[i - 1]) * d2) / h;
}

}  // namespace

std::vector<Position> TensionSpline(const std::vector<Position>& points, float tension,
                                     int pointsPerSegment) {
  std::vector<double> x, y;
  // A point equal to the last one kept, up to rounding of the line's own magnitude, is left out.
  double magnitudeX = 0, magnitudeY = 0;
  for (const Position& p : points) {
    magnitudeX = std::fmax(magnitudeX, std::fabs(p.x));
    magnitudeY = std::fmax(magnitudeY, std::fabs(p.y));
  }
  const double sameX = grapher::SameValueTolerance(magnitudeX), sameY = grapher::SameValueTolerance(magnitudeY);
  for (const Position& p : points) {
    if (!x.empty() && std::fabs(p.x - x.back()) <= sameX && std::fabs(p.y - y.back()) <= sameY) continue;
    x.push_back(p.x);
    y.push_back(p.y);
  }
  const std::size_t m = x.size();
  if (m < 2) return {};

  std::vector<double> s(m, 0.0);
  for (std::size_t i = 1; i < m; ++i) s[i] = s[i - 1] + std::hypot(x[i] - x[i - 1], y[i] - y[i - 1]);
  const double sigma =
      std::max(kLeastTension, std::fabs(double(tension))) * double(m - 1) / (s[m - 1] - s[0]);
  const std::vector<double> xp = FitCoefficients(s, x, sigma);
  const std::vector<double> ypc = FitCoefficients(s, y, sigma);

  const std::size_t n = static_cast<std::size_t>(pointsPerSegment) * points.size();
  std::size_t total = n - 1;
  if (m >= n - 1) total = m + 1;
  std::vector<Position> out;
  out.reserve(total + 1);
  double t = s[0];
  std::size_t previousEnd = 0;
  for (std::size_t k = 0; k + 1 < m; ++k) {
    const std::size_t end = total * (k + 1) / (m - 1);
    const std::size_t count = end - previousEnd;
    const double h = (s[k + 1] - s[k]) / double(count);
    for (std::size_t i = 0; i < count; ++i) {
      out.emplace_back(static_cast<float>(Evaluate(t, s, x, xp, sigma)),
                       static_cast<float>(Evaluate(t, s, y, ypc, sigma)));
      t += h;
    }
    previousEnd = end;
  }
  out.emplace_back(static_cast<float>(x.back()), static_cast<float>(y.back()));
  // A curve that left the floats is no smoothing: the caller keeps its points.
  const bool finite = std::all_of(out.begin(), out.end(),
                                  [](const Position& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
  if (!finite) return {};
  return out;
}

}  // namespace graph
