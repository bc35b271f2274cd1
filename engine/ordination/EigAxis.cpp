#include "ordination/EigAxis.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine.h"
#include "format/FormatWriter.h"
#include "ordination/IterStep.h"

namespace engine {
namespace {

// Of normalised vectors and of eigenvalues, which are shares of the total (1 in a linear
// analysis) or inertia: neither has units of the data.
constexpr double kTolerance = 1e-6;
constexpr int kMaxIterations = 999;

class Iteration {
 public:
  Iteration(const AxisProblem& pr, int k, AxisResult& r)
      : pr_(pr), k_(k), n_(static_cast<std::size_t>(pr.n)), r_(r), work_(static_cast<std::size_t>(pr.nExpl)) {}

  void step(std::span<const double> s, std::span<double> out, int a, int b) {
    iterStep(pr_, k_, s, out, StepOutput{r_.u, r_.canonical, r_.covariable, work_}, a, b);
  }
  double dot(std::span<const double> x, std::span<const double> y) const {
    double s = 0.0;
    for (std::size_t i = 0; i < n_; ++i) s += pr_.w[i] * x[i] * y[i];
    return s;
  }
  double mean(std::span<const double> x) const {
    if (pr_.ity == -100) return 0.0;
    double s = 0.0;
    for (std::size_t i = 0; i < n_; ++i) s += pr_.w[i] * x[i];
    return s;
  }
  double norm(std::span<const double> x) const { return std::sqrt(dot(x, x)); }
  // The norm of x once centred (as the iteration centres it).
  double spread(std::span<const double> x) const {
    const double m = mean(x);
    double s = 0.0;
    for (std::size_t i = 0; i < n_; ++i) s += pr_.w[i] * (x[i] - m) * (x[i] - m);
    return std::sqrt(s);
  }

 private:
  const AxisProblem& pr_;
  int k_;
  std::size_t n_;
  AxisResult& r_;
  std::vector<double> work_;
};

// Largest-magnitude eigenvector of the symmetric tridiagonal T (diagonal d, off-diagonal e)
// by power iteration on T squared.
std::array<double, 4> innerVector(const std::array<double, 4>& d, const std::array<double, 3>& e) {
  auto times = [&](const std::array<double, 4>& v) {
    std::array<double, 4> p{};
    for (int i = 0; i < 4; ++i) {
      p[i] = d[i] * v[i];
      if (i > 0) p[i] += e[i - 1] * v[i - 1];
      if (i < 3) p[i] += e[i] * v[i + 1];
    }
    return p;
  };
  std::array<double, 4> v{1.0, 0.1, 0.01, 0.001};
  for (int step = 1; step <= 100; ++step) {
    const std::array<double, 4> p = times(v);
    const std::array<double, 4> z = times(p);
    double size = 0.0;
    for (double c : z) size += c * c;
    size = std::sqrt(size);
    if (size == 0.0) break;
    for (int i = 0; i < 4; ++i) v[i] = z[i] / size;
    if (step % 5 == 0) {
      double distance = 0.0;
      for (int i = 0; i < 4; ++i) distance += std::pow(v[i] - p[i] / std::sqrt(size), 2);
      if (std::sqrt(distance) < 5e-8) break;
    }
  }
  return v;
}

[[noreturn]] void stopNonFiniteScore(Engine& e, int k, const std::string& what) {
  const std::string text =
      fmtio::write("(' ***ABORT*** Axis',I2,': ',A,' is not a finite number')", {static_cast<long long>(k + 1), what});
  e.showAndPrint(text);
  if (e.console.library()) e.fail(kNonFiniteScoreStatus, text.substr(1, text.size() - 2));
  e.console.stopShown(text, kNonFiniteScoreStatus);
}

// What is not a number must reach neither the segments of the next axis nor the summary.
void requireFiniteScores(Engine& e, const AxisResult& r, int k) {
  const auto finite = [](const std::vector<double>& v) {
    return std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
  };
  if (!finite(r.x)) stopNonFiniteScore(e, k, "a sample score");
  if (!finite(r.u)) stopNonFiniteScore(e, k, "a species score");
}

void zeroExit(AxisResult& r) {
  std::fill(r.x.begin(), r.x.end(), 0.0);
  std::fill(r.u.begin(), r.u.end(), 0.0);
  std::fill(r.canonical.begin(), r.canonical.end(), 0.0);
  r.eigenvalue = 0.0;
  r.gradientLength = 0.0;
}

// The coefficients of the scores as they leave the axis: the last step regressed its
// scores before it made them orthogonal to the polynomial terms and the earlier axes, which
// lie in the space of the variables, so the scores are still a combination of the variables,
// but of other coefficients.
void coefficientsOfScores(const AxisProblem& pr, AxisResult& r) {
  std::vector<double> weighted(r.x.size()), work(static_cast<std::size_t>(pr.nExpl));
  for (std::size_t i = 0; i < r.x.size(); ++i) weighted[i] = pr.sampleDivisors[i] * r.x[i];
  regpack(weighted, r.canonical, work, pr.nExpl, pr.z, pr.inverse);
}

}  // namespace

AxisResult eigAxis(Engine& e, const AxisProblem& pr, int k) {
  const auto n = static_cast<std::size_t>(pr.n);
  AxisResult r;
  r.x.assign(n, 0.0);
  r.u.assign(static_cast<std::size_t>(pr.m), 0.0);
  r.canonical.assign(static_cast<std::size_t>(std::max(pr.nExpl, 1)), 0.0);
  r.covariable.assign(static_cast<std::size_t>(pr.ncov), 0.0);

  // 1. Axes beyond the dimension of the data do not exist.
  int dimension = pr.positiveSpecies - (pr.ity < 0 ? (pr.samplesCentred ? 1 : 0) : 1);
  dimension = std::min(dimension, pr.n - 1);
  if (k + 1 > pr.neigz + dimension) {
    zeroExit(r);
    return r;
  }
  Iteration it(pr, k, r);
  std::vector<double>& x = r.x;
  for (std::size_t i = 0; i < n; ++i) x[i] = static_cast<double>(i + 1);
  if (n > 0) x[0] -= 1.1;
  const double startSpread = it.spread(x);
  it.step(x, x, pr.iord, pr.jord);

  std::vector<double> y1(n), y2(n), y3(n), y4(n), q1(n), q2(n), q3(n);
  double rho = 0.0, eSquared = 0.0;
  const bool report = pr.reportMode == 0;
  for (int t = 0;; ++t) {
    const double mx = it.mean(x);
    for (double& v : x) v -= mx;
    const double size = it.norm(x);
    // Each step is measured against the vector it was given: the start vector first, then
    // a normalised one. Weights that all but vanish beside one dominant sample leave a
    // tiny spread that is still an axis.
    const double given = t == 0 ? startSpread : 1.0;
    if (size < kTolerance * given) {
      zeroExit(r);
      return r;
    }
    for (double& v : x) v /= size;

    const int a = pr.iord * t, b = pr.jord * t;
    it.step(x, y1, a, b);
    const double beta = it.dot(y1, x);
    const double mu = it.mean(y1);
    eSquared = 0.0;
    for (std::size_t i = 0; i < n; ++i) eSquared += pr.w[i] * (y1[i] - mu) * (y1[i] - mu);
    for (std::size_t i = 0; i < n; ++i) y1[i] -= mu + beta * x[i];
    rho = it.norm(y1);

    if (report) {
      if (t == 0) e.console.text(fmtio::write("(/' Iteration report axis',I3)", {static_cast<long long>(k + 1)}));
      e.console.text(fmtio::write("(' Residual',F10.6,'       at iteration',I3)", {rho, static_cast<long long>(t)}));
    }
    const bool converged = rho <= kTolerance || t > kMaxIterations;
    const bool moreRankSteps = (pr.iord == 1 || pr.jord == 1) && !(a > 1 || b > 1);
    if (converged && !moreRankSteps) break;

    if (rho <= kTolerance) {
      // Only rank steps remain to be taken: a plain transition step.
      for (std::size_t i = 0; i < n; ++i) x[i] = beta * x[i] + y1[i] + mu;
      continue;
    }
    // 6. Krylov acceleration on the space of x, q1, q2 and q3.
    std::array<double, 4> diagonal{beta, 0.0, 0.0, 0.0};
    std::array<double, 3> off{rho, 0.0, 0.0};
    for (std::size_t i = 0; i < n; ++i) q1[i] = y1[i] / rho;
    it.step(q1, y2, a, b);
    {
      const double c1 = it.dot(y2, x), gamma = it.dot(y2, q1), mu2 = it.mean(y2);
      for (std::size_t i = 0; i < n; ++i) y2[i] -= c1 * x[i] + gamma * q1[i] + mu2;
      diagonal[1] = gamma;
    }
    const double r2 = it.norm(y2);
    bool haveQ2 = false, haveQ3 = false;
    if (r2 > kTolerance) {
      haveQ2 = true;
      for (std::size_t i = 0; i < n; ++i) q2[i] = y2[i] / r2;
      it.step(q2, y3, a, b);
      const double c1 = it.dot(y3, q1), c0 = it.dot(y3, x), delta = it.dot(y3, q2), mu3 = it.mean(y3);
      for (std::size_t i = 0; i < n; ++i) y3[i] -= c1 * q1[i] + c0 * x[i] + delta * q2[i] + mu3;
      const double r3 = it.norm(y3);
      diagonal[2] = delta;
      off[1] = r2;
      if (r3 > kTolerance) {
        haveQ3 = true;
        for (std::size_t i = 0; i < n; ++i) q3[i] = y3[i] / r3;
        it.step(q3, y4, a, b);
        diagonal[3] = it.dot(y4, q3);
        off[2] = r3;
      }
    }
    const std::array<double, 4> v = innerVector(diagonal, off);
    for (std::size_t i = 0; i < n; ++i) {
      double value = v[0] * x[i] + v[1] * q1[i];
      if (haveQ2) value += v[2] * q2[i];
      if (haveQ3) value += v[3] * q3[i];
      x[i] = value;
    }
  }

  // 7. The eigenvalue.
  r.eigenvalue = std::sqrt(eSquared);
  if (!std::isfinite(r.eigenvalue)) stopNonFiniteScore(e, k, "the eigenvalue");
  if (report && rho > kTolerance) {
    const std::string warning = fmtio::write("(' *** BEWARE ***'/' Residual for axis',I2,' bigger than tolerance, which is',F10.7)",
                                             {static_cast<long long>(k + 1), kTolerance});
    e.printText(warning);
    e.console.text(warning);
  }
  if (report || std::abs(pr.reportMode) == 10001)
    e.console.text(fmtio::write("(' Eigenvalue',F10.5)", {r.eigenvalue}));
  if (r.eigenvalue < kTolerance) {
    zeroExit(r);
    return r;
  }

  // 9. The score of largest magnitude becomes positive.
  const auto [low, high] = std::minmax_element(x.begin(), x.end());
  if (-*low > *high) {
    for (double& v : x) v = -v;
    for (double& v : r.u) v = -v;
  }

  // 10. Final scores.
  const bool constrained = k < pr.neigz;
  if (pr.ity == 0 || pr.rescalings > 0) {
    wasamp(r.u, x, pr.data);
    if (constrained) {
      double sum = 0.0;
      for (double v : x) sum += v;
      for (std::size_t i = 0; i < n; ++i) x[i] -= sum * pr.w[i];
      std::vector<double> work(static_cast<std::size_t>(pr.nExpl));
      regpack(x, r.canonical, work, pr.nExpl, pr.z, pr.inverse);
    } else {
      for (std::size_t i = 0; i < n; ++i) x[i] /= pr.sampleDivisors[i];
      orthog(x, pr.basis, pr.basisLd, pr.ncov, r.covariable, pr.w);
    }
    if (r.eigenvalue <= 0.999)
      for (int pass = 0; pass < pr.rescalings; ++pass)
        pr.rescaling->rescale(r, k, pass == 0 || pass == pr.rescalings - 1);
  } else {
    it.step(x, x, pr.iord, pr.jord);
    const double mx = it.mean(x);
    for (double& v : x) v -= mx;
  }

  // 11. Normalise.
  const double size = it.norm(x);
  for (double& v : x) v /= size;
  if (pr.rescalings == 0) {
    for (double& v : r.u) v /= size;
    for (double& v : r.canonical) v /= size;
  }
  if (constrained && pr.ity != 0 && pr.rescalings == 0) coefficientsOfScores(pr, r);
  requireFiniteScores(e, r, k);
  return r;
}

}  // namespace engine
