#include "models/gam/LocalScoring.h"

#include <algorithm>
#include <cmath>

#include "models/gam/Backfit.h"
#include "models/glm/FitConstants.h"
#include "models/numerics/QrDecomposition.h"
#include "project/numeric/ValueScale.h"

namespace models {

void BuildMatch(const double* column, int rows, std::vector<double>& unique, std::vector<int>& match) {
  unique.assign(column, column + rows);
  std::sort(unique.begin(), unique.end());
  const double same =
      unique.empty() ? 0 : grapher::SameValueTolerance(std::fmax(std::fabs(unique.front()), std::fabs(unique.back())));
  // Values equal to the previous kept one join it, so every distinct value gets rows.
  unique.erase(std::unique(unique.begin(), unique.end(), [same](double kept, double v) { return v - kept <= same; }),
               unique.end());
  match.resize(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    // The first distinct value equal to v lies at or after the first one not below v - same.
    const auto first = std::lower_bound(unique.begin(), unique.end(), column[i] - same);
    match[static_cast<std::size_t>(i)] = static_cast<int>(first - unique.begin()) + 1;
  }
}

double NullDeviance(const GlmFamily& family, const std::vector<double>& y, const std::vector<double>& a) {
  if (y.empty() || a.size() < y.size()) return -1;
  double sa = 0, say = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    sa += a[i];
    say += a[i] * y[i];
  }
  if (!(sa > 0)) return -1;
  const double mu0 = say / sa;
  double dev = 0;
  for (std::size_t i = 0; i < y.size(); ++i) dev += family.deviance(y[i], mu0, a[i]);
  return dev;
}

namespace {

// A backfit stops when the smooths change by less than this share of the additive predictor
// (the root of their weighted squared change over its weighted sum of squares), or after this
// many passes. A fit counts as settled only when its last backfit met the tolerance, which is
// tight enough that the smooths then agree with their converged values to about as many digits
// as the deviance.
constexpr double kBackfitTolerance = 1e-9;
constexpr int kBackfitPasses = 30;

// Everything one fit works in. A prediction refits the whole model, so fits come in runs; the
// arrays keep their memory from one fit to the next on the same thread, since fresh memory for
// every fit cost more than the fit itself.
struct AdditiveWork {
  std::vector<double> y, a, m, mu, eta, deriv, z, w, r;
  std::vector<double> unique, S, qty, rsw;
  std::vector<int> match, counts;
  spline::BackfitState st;
};

// The part of each smooth the weighted linear design cannot carry, set against the working
// residuals.
void NonlinearChiSquare(AdditiveWork& work, double* statistic) {
  spline::BackfitState& st = work.st;
  const int n = st.n;
  const std::vector<double>& w = work.w;
  std::vector<double>& S = work.S;
  S.resize(static_cast<std::size_t>(n));
  work.qty.resize(S.size());
  work.rsw.resize(S.size());
  for (int k = 0; k < st.q; ++k) {
    for (int i = 0; i < n; ++i) S[i] = std::sqrt(w[i]) * st.s[i + k * n];
    const int one = 1, job = 10;
    int info = 0;
    dqrapply(st.qr.data(), &n, st.qraux.data(), &st.qrank, S.data(), &one, work.qty.data(), work.rsw.data(), &job,
             &info);
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += work.rsw[i] * work.rsw[i] + 2 * S[i] * std::sqrt(w[i]) * work.r[i];
    statistic[k] = sum;
  }
}

}  // namespace

bool FitAdditive(const AdditiveInput& in, AdditiveResult& out, graph::ModelDiagnostics& notes) {
  thread_local AdditiveWork work;
  const GlmFamily& family = *in.family;
  const int n = in.rows, q = in.columns - 1;
  std::vector<double>&y = work.y, &a = work.a, &m = work.m, &mu = work.mu;
  y = in.y;
  a = in.a;
  m = in.m;
  mu.resize(static_cast<std::size_t>(n));
  if (!family.start(y, a, m, mu, notes)) return false;
  out.nullDeviance = NullDeviance(family, y, a);
  out.devianceUnit = DevianceUnit(family, y, a);
  const double offset = kDevianceChangeOffset * out.devianceUnit;

  std::vector<double>&eta = work.eta, &deriv = work.deriv, &z = work.z, &w = work.w;
  for (std::vector<double>* v : {&eta, &deriv, &z, &w}) v->resize(mu.size());
  double dev = 0;
  const auto prepare = [&] {
    for (int i = 0; i < n; ++i) {
      deriv[i] = family.derivative(mu[i]);
      z[i] = (y[i] - mu[i]) * deriv[i] + eta[i];
    }
  };
  for (int i = 0; i < n; ++i) {
    eta[i] = family.link(mu[i], notes);
    dev += family.deviance(y[i], mu[i], a[i]);
    w[i] = family.workingWeight(a[i], mu[i]);
  }
  prepare();

  out.converged = true;
  spline::BackfitState& st = work.st;
  work.counts.clear();
  st.match.clear();
  st.which.clear();
  for (int k = 0; k < q; ++k) {
    BuildMatch(in.design.data() + (k + 1) * n, n, work.unique, work.match);
    work.counts.push_back(static_cast<int>(work.unique.size()));
    st.match.insert(st.match.end(), work.match.begin(), work.match.end());
    st.which.push_back(k + 2);
  }
  st.Reserve(n, in.columns, work.counts);
  st.x = in.design;
  st.spar.assign(static_cast<std::size_t>(q), 0.0);
  st.dof.assign(in.df, in.df + q);
  st.tol = kBackfitTolerance;
  st.maxit = kBackfitPasses;

  out.passes = 0;
  for (;;) {
    if (out.passes > 0) {
      // A term whose trace drifted from the request searches its penalty again.
      for (int k = 0; k < q; ++k) {
        if (std::fabs(st.dof[k] - in.df[k]) > 0.05 * st.dof[k]) {
          st.dof[k] = in.df[k];
          st.spar[k] = 0;
        }
      }
    }
    if (spline::bakfit(st, z.data(), w.data()) != 0) {
      notes.AddMessageBox(graph::ModelDiagnostic::Severity::Error,
                 "GAM estimation: Failed to estimate smoother\r\nTry to change the number of estimation points (grid dimension)!",
                 549);
      return false;
    }
    ++out.passes;
    const bool predictorsSettled =
        !NeedsSettledPredictors(family.code) || PredictorsSettled(eta.data(), st.eta.data(), w.data(), n);
    eta = st.eta;
    const double old = dev;
    dev = 0;
    for (int i = 0; i < n; ++i) {
      mu[i] = family.inverseLink(eta[i], notes);
      dev += family.deviance(y[i], mu[i], a[i]);
    }
    // Each pass goes on from the smooths of the one before, so a backfit cut off at its cap is
    // carried on by the next pass.
    if (DevianceSettled(old, dev, offset) && predictorsSettled && st.settled) break;
    if (out.passes >= MaxPasses(family.code)) {
      out.converged = false;
      break;
    }
    prepare();
    for (int i = 0; i < n; ++i) w[i] = family.workingWeight(a[i], mu[i]);
    st.qrank = 0;
  }
  prepare();
  out.deviance = dev;
  for (int k = 0; k < q; ++k) out.achievedDf[k] = st.dof[k];
  out.fitted.resize(mu.size());
  for (int i = 0; i < n; ++i) out.fitted[i] = family.inverseLink(eta[i], notes);
  if (in.skipStatistics) return true;

  // Rows given no weight (the points a prediction appends) drop out; a row whose working weight
  // underflows does not.
  const auto unweighted = std::count(a.begin(), a.begin() + n, 0.0);
  double traces = 1;
  for (int k = 0; k < q; ++k) traces += st.dof[k];
  out.residualDf = static_cast<double>(n - unweighted) - traces;
  std::vector<double>& r = work.r;
  r.resize(mu.size());
  double rss = 0;
  for (int i = 0; i < n; ++i) {
    r[i] = z[i] - eta[i];
    rss += w[i] * r[i] * r[i];
  }
  out.dispersion = out.residualDf > 0 ? rss / out.residualDf : -1;
  NonlinearChiSquare(work, out.nonlinear);
  out.residuals.resize(mu.size());
  for (int i = 0; i < n; ++i) out.residuals[i] = DevianceResidual(family, y[i], mu[i], a[i]);
  return true;
}

}  // namespace models
