#include "models/glm/Irls.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "graph/settings/ModelOptions.h"
#include "models/glm/FitConstants.h"
#include "models/numerics/QrDecomposition.h"
#include "models/numerics/WeightedLeastSquares.h"
#include "project/numeric/FormatText.h"

namespace models {

namespace {

// Buffers of one fit. They are kept from fit to fit on each thread: fresh multi-megabyte
// buffers for every fit of a selection cost more in page faults than the fit itself.
struct Workspace {
  void Prepare(int n, int p) {
    const auto size = static_cast<std::size_t>(n);
    // The design-sized buffers only grow: the fits of a selection alternate between sizes.
    for (auto* v : {&compact, &qr})
      if (v->size() < size * p) v->resize(size * p);
    for (auto* v : {&qty, &zw, &w1, &w2, &eta, &deriv, &z, &w, &step, &moved}) v->resize(size);
    w3.resize(std::max(size, 2 * static_cast<std::size_t>(p)));
    qraux.resize(p);
    b.resize(p);
    jpvt.resize(p);
    change.resize(p);
  }
  std::vector<double> compact, qr, qraux, b, qty, zw, w1, w2, w3;
  std::vector<double> y, a, m, mu, eta, deriv, z, w;
  std::vector<double> step;                   // the linear predictors of a step not taken
  std::vector<double> moved;                  // the change of each linear predictor in a pass
  std::vector<double> before, after, change;  // the coefficients by design column around a pass
  std::vector<int> jpvt;
};

// The covariance of the kept columns from the last decomposition, mapped back to design
// columns; false after a zero on R's diagonal or a column that decomposition left out (those
// variances stay -1).
bool Covariances(const Workspace& ws, int n, int rank, const std::vector<int>& passColumns, double scale, int columns,
                 IrlsResult& out) {
  std::vector<double> r(static_cast<std::size_t>(rank) * rank, 0.0), inverse(r.size(), 0.0);
  for (int j = 0; j < rank; ++j) {
    for (int i = 0; i <= j; ++i) r[i + j * rank] = ws.qr[i + static_cast<std::size_t>(j) * n];
    inverse[j + j * rank] = 1;
  }
  int info = 0;
  ubacksolve(r.data(), &rank, &rank, inverse.data(), &rank, &info);
  out.variances.assign(columns, 0.0);
  out.covariances.assign(static_cast<std::size_t>(columns) * columns, 0.0);
  // Rows at and above a zero diagonal are not solved: their variances are unknown.
  const int solvedFrom = info;  // 0-based rows >= info are solved
  for (int i = 0; i < rank; ++i) {
    const int ci = passColumns[ws.jpvt[i] - 1];
    for (int j = 0; j < rank; ++j) {
      const int cj = passColumns[ws.jpvt[j] - 1];
      if (i < solvedFrom || j < solvedFrom) {
        out.covariances[ci + cj * columns] = -1;
        continue;
      }
      double sum = 0;
      for (int m = std::max(i, j); m < rank; ++m) sum += inverse[i + m * rank] * inverse[j + m * rank];
      out.covariances[ci + cj * columns] = scale * sum;
    }
    out.variances[ci] = out.covariances[ci + ci * columns];
  }
  for (std::size_t i = static_cast<std::size_t>(rank); i < passColumns.size(); ++i) {
    const int ci = passColumns[ws.jpvt[i] - 1];
    for (const int cj : passColumns) out.covariances[ci + cj * columns] = out.covariances[cj + ci * columns] = -1;
    out.variances[ci] = -1;
  }
  return info == 0 && rank == static_cast<int>(passColumns.size());
}

// Every mean set to the response's mean under the prior weights; nothing changes without
// weight.
void StartAtWeightedMean(const std::vector<double>& y, const std::vector<double>& a, std::vector<double>& mu) {
  double weighted = 0, total = 0;
  for (std::size_t i = 0; i < mu.size(); ++i) {
    weighted += a[i] * y[i];
    total += a[i];
  }
  if (total > 0) std::fill(mu.begin(), mu.end(), weighted / total);
}

// The largest change of a linear predictor over the cases of prior weight in a pass that moved
// the coefficients (by design column) by `change`. Taken from the coefficients, not from the
// linear predictors the pass gives: those carry the rounding of its least squares, scaled up at
// rows of almost no weight, where a fit at a bound moves.
double LargestChange(const double* design, const std::vector<double>& change, const std::vector<double>& a, int n,
                     std::vector<double>& moved) {
  std::fill(moved.begin(), moved.begin() + n, 0.0);
  for (std::size_t j = 0; j < change.size(); ++j) {
    if (change[j] == 0) continue;
    const double* column = design + j * static_cast<std::size_t>(n);
    for (int i = 0; i < n; ++i) moved[i] += column[i] * change[j];
  }
  double largest = 0;
  for (int i = 0; i < n; ++i)
    if (a[i] > 0) largest = std::max(largest, std::fabs(moved[i]));
  return largest;
}

// Whether the means sit at the family's bounds as separated data put them there: some case of
// prior weight has its mean at a bound (a probability at 0 or 1, a count at 0), and each such
// case has its response at that bound too. A fit that ran away from its data instead has some
// mean at the bound its response is not at.
bool SeparatedMeans(int familyCode, const std::vector<double>& y, const std::vector<double>& mu,
                    const std::vector<double>& a) {
  bool any = false;
  for (std::size_t i = 0; i < mu.size(); ++i) {
    if (!(a[i] > 0)) continue;
    const bool atZero = mu[i] < kAtBound, atOne = familyCode == graph::kFamilyBinomial && 1 - mu[i] < kAtBound;
    if ((atZero && y[i] != 0) || (atOne && y[i] != 1)) return false;
    any = any || atZero || atOne;
  }
  return any;
}

}  // namespace

bool FitIrls(const IrlsInput& in, IrlsResult& out, graph::ModelDiagnostics& notes) {
  const int n = in.n, p0 = in.columns;
  if (n < 1 || p0 < 1 || !in.family) return false;
  const GlmFamily& family = *in.family;
  // A result may be reused for the next fit; its case-sized buffers are.
  out.converged = true;
  out.separated = false;
  out.errorsFailed = false;
  out.passes = 0;
  out.familyCode = family.code;
  thread_local Workspace ws;
  ws.Prepare(n, p0);
  std::vector<double>&y = ws.y, &a = ws.a, &m = ws.m, &mu = ws.mu, &eta = ws.eta, &deriv = ws.deriv, &z = ws.z,
                      &w = ws.w;
  y = in.y;
  a = in.a;
  m = in.m;
  if (m.size() != y.size()) m.assign(y.size(), 1.0);
  if (!family.start(y, a, m, mu, notes)) return false;
  out.devianceUnit = DevianceUnit(family, y, a);
  if (in.interceptOnly) StartAtWeightedMean(y, a, mu);

  double dev = 0;
  for (int i = 0; i < n; ++i) {
    eta[i] = family.link(mu[i], notes);
    dev += family.deviance(y[i], mu[i], a[i]);
  }
  auto reweight = [&] {
    family.workingResponse(y.data(), a.data(), mu.data(), eta.data(), deriv.data(), z.data(), w.data(), n);
  };
  reweight();

  std::vector<int> kept(p0);  // design columns in use, in design order
  for (int j = 0; j < p0; ++j) kept[j] = j;
  std::vector<int> passColumns;  // the columns of the last decomposition
  std::vector<double> passCoefficients;
  int c = p0, rank = 0;
  bool compactStale = true;
  // The design itself serves until a decomposition leaves columns out.
  auto keptColumns = [&]() -> const double* {
    if (compactStale && c < p0) {
      for (int j = 0; j < c; ++j)
        std::copy_n(in.design + static_cast<std::size_t>(kept[j]) * n, n, ws.compact.begin() + static_cast<std::size_t>(j) * n);
      compactStale = false;
    }
    return c < p0 ? ws.compact.data() : in.design;
  };
  double lastMove = HUGE_VAL;  // of the gamma family's log link, whose passes close in linearly
  for (;;) {
    const double* columns = keptColumns();
    ws.zw = z;
    rank = 0;
    wqrls(columns, &n, &c, ws.zw.data(), w.data(), ws.b.data(), eta.data(), ws.qty.data(), ws.qr.data(),
          ws.qraux.data(), &rank, ws.jpvt.data(), ws.w1.data(), ws.w2.data(), ws.w3.data());
    ++out.passes;
    passColumns = kept;
    passCoefficients.assign(ws.b.begin(), ws.b.begin() + c);
    if (rank < c) {
      // Later passes keep the columns this decomposition kept, not merely the leading ones.
      std::vector<int> next;
      for (int i = 0; i < rank; ++i) next.push_back(kept[ws.jpvt[i] - 1]);
      std::sort(next.begin(), next.end());
      kept = next;
      c = rank;
      compactStale = true;
    }
    const double devOld = dev;
    dev = family.meansAndDeviance(y.data(), a.data(), eta.data(), mu.data(), n, notes);
    // The normal family's identity link and constant variance make its first weighted least
    // squares the fit: another pass would only solve the same system again.
    if (family.code == graph::kFamilyGaussian) break;
    std::swap(ws.before, ws.after);
    ws.after.assign(p0, 0.0);
    for (std::size_t j = 0; j < passColumns.size(); ++j) ws.after[passColumns[j]] = passCoefficients[j];
    // The largest move of a case's linear predictor in this pass, asked only where a rule needs
    // it, as it costs a product with the design. The first pass starts from means, not from
    // coefficients: its move is unknown, unless it started at the weighted mean, which is then
    // the fit.
    std::optional<double> move;
    const auto largestMove = [&] {
      if (!move) {
        if (out.passes == 1) {
          move = in.interceptOnly ? 0.0 : HUGE_VAL;
        } else {
          for (int j = 0; j < p0; ++j) ws.change[j] = ws.after[j] - ws.before[j];
          move = LargestChange(in.design, ws.change, a, n, ws.moved);
        }
      }
      return *move;
    };
    const bool linearRate = NeedsSettledPredictors(family.code);
    const double previousMove = lastMove;
    if (linearRate) lastMove = largestMove();
    if (DevianceSettled(devOld, dev, kDevianceChangeOffset * out.devianceUnit) &&
        (!linearRate || RemainingChangeSettled(lastMove, previousMove)) &&
        (!HasBoundedMeans(family.code) || largestMove() <= kBoundedStepTolerance))
      break;
    if (out.passes >= MaxPasses(family.code)) {
      out.converged = false;
      out.separated = HasBoundedMeans(family.code) && largestMove() > kBoundedStepTolerance &&
                      SeparatedMeans(family.code, y, mu, a);
      break;
    }
    reweight();
  }
  // The Pearson statistic of the final means: its weights come from them too, not from the pass
  // before (the decomposition, and so the variances, keep that pass's weights).
  reweight();

  out.deviance = dev;
  out.rank = rank;
  out.meansAtBound = MeansAtBound(family.code, mu.data(), n);
  // Only cases given no weight drop out: a working weight that underflows (the zeros of a Poisson
  // or binomial fit whose means go to 0) leaves the case in the fit, where it fits perfectly.
  const auto zeroWeights = std::count(a.begin(), a.begin() + n, 0.0);
  out.residualDf = static_cast<double>(n - zeroWeights - rank);
  out.coefficients.assign(p0, 0.0);
  for (std::size_t j = 0; j < passColumns.size(); ++j) out.coefficients[passColumns[j]] = passCoefficients[j];
  double pearson = 0;
  for (int i = 0; i < n; ++i) pearson += w[i] * (z[i] - eta[i]) * (z[i] - eta[i]);
  out.dispersion = out.residualDf > 0 ? pearson / out.residualDf : -1;
  if (in.skipErrors) return true;
  out.mu = mu;
  out.residuals.resize(n);
  for (int i = 0; i < n; ++i) out.residuals[i] = DevianceResidual(family, y[i], mu[i], a[i]);

  const double scale = family.dispersionFixed ? 1.0 : out.dispersion;
  if (scale < 0) {
    // Without residual degrees of freedom the dispersion, and so every variance, is unknown.
    out.variances.assign(p0, 0.0);
    out.covariances.assign(static_cast<std::size_t>(p0) * p0, -1.0);
    for (int i = 0; i < rank; ++i) out.variances[passColumns[ws.jpvt[i] - 1]] = -1;
    return true;
  }
  // The errors are those of the coefficients shown: the information matrix at the final means.
  // The last pass decomposed the design under the weights of the means before it, which lag
  // behind by a step.
  const double* columns = keptColumns();
  ws.zw = z;
  int finalRank = 0;
  wqrls(columns, &n, &c, ws.zw.data(), w.data(), ws.b.data(), ws.step.data(), ws.qty.data(), ws.qr.data(),
        ws.qraux.data(), &finalRank, ws.jpvt.data(), ws.w1.data(), ws.w2.data(), ws.w3.data());
  out.errorsFailed = !Covariances(ws, n, finalRank, kept, scale, p0, out);
  return true;
}

bool MeansAtBound(int familyCode, const double* mu, int n) {
  if (!HasBoundedMeans(familyCode)) return false;
  const bool binomial = familyCode == graph::kFamilyBinomial;
  for (int i = 0; i < n; ++i)
    if (mu[i] < kNumericallyAtBound || (binomial && mu[i] > 1 - kNumericallyAtBound)) return true;
  return false;
}

void NoteMeansAtBound(const char* model, const std::string& names, int familyCode, graph::ModelDiagnostics& notes) {
  const std::string text = std::string(model) + ": " + names +
                           (familyCode == graph::kFamilyBinomial ? ": fitted probabilities numerically 0 or 1 occurred"
                                                                 : ": fitted counts numerically 0 occurred") +
                           " (the estimates exist, but the cases there weigh nothing in the fit)!\r\n";
  notes.AddMessageBoxAndLogLine(graph::ModelDiagnostic::Severity::Warning, text, 0, text);
}

void NoteIrls(const std::string& names, int columns, const IrlsResult& fit, bool withErrors,
              graph::ModelDiagnostics& notes) {
  using Severity = graph::ModelDiagnostic::Severity;
  if (fit.separated)
    notes.AddLogLine(Severity::Warning, "Separated data in GLM estimation: " + names + ": the estimates do not exist!\r\n");
  else if (!fit.converged)
    notes.AddLogLine(Severity::Warning, "Convergence not obtained in GLM estimation: " + names + "!\r\n");
  if (fit.rank < columns)
    notes.AddMessageBox(Severity::Warning,
               grapher::Format("%i regression parameter(s) cannot be\r\n estimated because of collinearities",
                               columns - fit.rank),
               562);
  if (withErrors && fit.converged && fit.meansAtBound) NoteMeansAtBound("GLM", names, fit.familyCode, notes);
  if (withErrors && fit.errorsFailed)
    notes.AddLogLine(Severity::Error,
              "Error with GLM: " + names + "!\r\n Cannot estimate standard errors of model parameters!\r\n");
}

}  // namespace models
