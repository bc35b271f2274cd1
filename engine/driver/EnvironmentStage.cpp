#include "driver/EnvironmentStage.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <sstream>

#include "numeric/CrossProducts.h"
#include "analysis/EnvironmentalDeletion.h"
#include "Engine.h"
#include "format/FormatWriter.h"
#include "ordination/Influence.h"
#include "output/OutputOptions.h"
#include "numeric/PackedMatrix.h"
#include "prepare/UnitScale.h"
#include "prepare/ValueRange.h"
#include "output/VariableValue.h"

namespace engine {
namespace {

struct Table {
  std::vector<double>& values;
  int q;
  int n;
};

// Centres and scales every variable by its weighted mean and standard deviation, computed in
// the variable's own units (see UnitScale.h). A constant variable is left at 0, to be
// dropped as of negligible variance; one that varies keeps unit variance however small the
// weights of the samples where it varies.
void standardise(Engine& e, Table t, std::span<const double> weights, VariableTable& variables) {
  const auto q = static_cast<std::size_t>(t.q), n = static_cast<std::size_t>(t.n);
  std::vector<double> scale(q, 1.0);
  std::vector<char> constant(q, 0);
  std::vector<double> column(n);
  for (std::size_t j = 0; j < q; ++j) {
    for (std::size_t i = 0; i < n; ++i) column[i] = t.values[i * q + j];
    const double largest = largestMagnitude(column);
    if (!std::isfinite(largest))
      stopOutOfRange(e, "environmental variable", variables.numbers[j], variables.labels[j], "large");
    scale[j] = unitScale(largest);
    for (double& v : column) v *= scale[j];
    constant[j] = constantOver(column, weights);
  }
  // Scaled, and as differences from the heaviest sample's value.
  const std::size_t heaviest = heaviestSample(weights.first(n));
  std::vector<double> reference(q);
  for (std::size_t j = 0; j < q; ++j) reference[j] = t.values[heaviest * q + j] * scale[j];
  std::vector<double> scaled(t.values.begin(), t.values.begin() + static_cast<std::ptrdiff_t>(n * q));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < q; ++j) scaled[i * q + j] = scaled[i * q + j] * scale[j] - reference[j];
  const CrossProducts cp = crossPr(scaled, t.n, t.q, weights);
  variables.means.assign(q, 0.0);
  variables.sds.assign(q, 0.0);
  for (std::size_t j = 0; j < q; ++j) {
    const double v = cp.sscp[packedIndex(j, j)];
    // As the correlations compute it, so that ordinary data standardise as before.
    const double sd = v > 0.0 ? 1.0 / (std::sqrt(cp.weightSum) * (1.0 / std::sqrt(v))) : 0.0;
    const bool dropped = constant[j] || !(sd > 0.0);
    variables.means[j] = (cp.mean[j] + reference[j]) / scale[j];
    variables.sds[j] = dropped ? 0.0 : sd / scale[j];
    for (std::size_t i = 0; i < n; ++i)
      t.values[i * q + j] = dropped ? 0.0 : (scaled[i * q + j] - cp.mean[j]) / sd;
  }
}

CrossProducts adjustedCrossProducts(AnalysisRun& run, int q, int n) {
  AnalysisData& d = run.data;
  if (d.covariables.nvar > 0) {
    std::vector<double> coefficients(static_cast<std::size_t>(q) * static_cast<std::size_t>(d.covariables.nvar));
    orthogm(d.environmental.values, q, n, d.covariables.values, d.nall, d.covariables.nvar, coefficients,
            d.covariables.nvar, run.st.p);
  }
  return crossPr(d.environmental.values, n, q, run.st.p);
}

// Variables whose variance (after adjustment) is negligible are reported and deleted. They
// were standardised in their own units: a variance is the
// share of a variable's own that the covariables leave.
bool dropNegligible(Engine& e, AnalysisRun& run, const CrossProducts& cp) {
  VariableTable& env = run.data.environmental;
  bool deleted = false;
  for (int j = env.nvar - 1; j >= 0; --j) {
    if (cp.sscp[packedIndex(static_cast<std::size_t>(j), static_cast<std::size_t>(j))] > 1e-10) continue;
    const int number = env.numbers[static_cast<std::size_t>(j)];
    e.showAndPrint(fmtio::write("(' ***** Variable',I6,' has negligible variance','      ******'/"
                                "' ***** (possibly after adjustment for covariables)',' ******')",
                                {static_cast<long long>(number)}));
    if (!delEnv(e, number, env)) {
      if (e.console.library()) e.fail(113, "Error deleting colinear variable");
      continue;
    }
    run.env.negligible.push_back(number);
    deleted = true;
  }
  return deleted;
}

// Sweeps the variables in one by one; collinear ones are reported and left out of the
// inverse. The inflation factor of a kept variable is its diagonal of the inverse.
void sweepVariables(Engine& e, AnalysisRun& run, const CrossProducts& cp) {
  PreparedEnvironment& env = run.env;
  const int q = env.q;
  env.swept = cp.sscp;
  const std::vector<double> reference(static_cast<std::size_t>(q), 1.0);
  env.fitted.clear();
  for (int j = 0; j < q; ++j)
    if (sweep(reference, env.swept, j, q, 1e-5) == 0) {  // of each standardised variable's variance
      env.fitted.push_back(j);
    } else {
      e.showAndPrint(fmtio::write("(' ****** Collinearity detected when fitting',' variable ',I5,' ******')",
                                  {static_cast<long long>(run.data.environmental.numbers[static_cast<std::size_t>(j)])}));
    }
  env.independent = static_cast<int>(env.fitted.size());
  env.inverseNormalised = inverseFromSwept(env.swept, 1.0);
  env.inverseRaw = inverseFromSwept(env.swept, run.st.grandTotal);
  // The unadjusted variables have unit variance, so the diagonal of the inverse is the
  // inflation factor (0 for a variable left out as collinear).
  for (int j = 0; j < q; ++j)
    env.inflation[static_cast<std::size_t>(j)] =
        env.inverseNormalised[packedIndex(static_cast<std::size_t>(j), static_cast<std::size_t>(j))];
}

void showVariableTable(Engine& e, const AnalysisRun& run) {
  e.console.line("    N name    (weighted) mean    stand. dev. inflation factor");
  e.console.line("");
  const VariableTable& t = run.data.environmental;
  for (int j = 0; j < run.env.q; ++j) {
    const auto k = static_cast<std::size_t>(j);
    const double largest = std::fmax(std::fabs(t.means[k]), std::fabs(t.sds[k]));
    e.console.text(fmtio::write("(I5,1X,4A)", {static_cast<long long>(t.numbers[k]), t.labels[k].shown(),
                                               editVariableValue(t.means[k], largest, 15),
                                               editVariableValue(t.sds[k], largest, 15),
                                               editVariableValue(run.env.inflation[k], std::fabs(run.env.inflation[k]), 15)}));
  }
}

}  // namespace

bool prepareEnvironment(Engine& e, AnalysisRun& run) {
  AnalysisData& d = run.data;
  const int n = d.species.nsamp;
  int q = d.environmental.nvar;
  if (q <= 0) return false;
  PreparedEnvironment& env = run.env;
  const bool sameData = run.next.answer == 1;

  if (!sameData) standardise(e, Table{d.environmental.values, q, n}, run.st.p, d.environmental);
  CrossProducts cp = adjustedCrossProducts(run, q, n);

  if (e.settings.longDialogue == 1)
    run.correlationOutput = outDlg(e, " Correlation matrix of eigenvectors and environmental variables", 0,
                                   run.correlationOutput);
  // The short dialogue keeps the code of the initialization file, which may ask for the screen.
  if (run.correlationOutput == 4) {
    CrossProducts shown = cp;
    ssPCor(e, shown.sscp, q, shown.weightSum);
    std::ostringstream screen;
    prtCor(screen, true, shown.sscp, q, d.environmental.labels, run.options.linear(), e.settings.fieldSeparator);
    e.console.text(screen.str());
  }
  if (!sameData) env.negligible.clear();
  if (!sameData && dropNegligible(e, run, cp)) {
    q = d.environmental.nvar;
    if (q <= 0) return false;
    cp = crossPr(d.environmental.values, n, q, run.st.p);
  }
  env.q = q;
  env.values = d.environmental.values;
  env.variances.resize(static_cast<std::size_t>(q));  // shares of the standardised variables
  for (int j = 0; j < q; ++j)
    env.variances[static_cast<std::size_t>(j)] =
        std::max(cp.sscp[packedIndex(static_cast<std::size_t>(j), static_cast<std::size_t>(j))], 0.00001);
  env.inflation.assign(static_cast<std::size_t>(q), 1.0);
  env.fitted.resize(static_cast<std::size_t>(q));
  std::iota(env.fitted.begin(), env.fitted.end(), 0);
  env.independent = q;
  if (d.environmental.means.size() != static_cast<std::size_t>(q)) {
    d.environmental.means.resize(static_cast<std::size_t>(q), 0.0);
    d.environmental.sds.resize(static_cast<std::size_t>(q), 1.0);
  }
  if (run.next.answer != 2) sweepVariables(e, run, cp);
  if (run.correlationOutput != 0) showVariableTable(e, run);
  if (run.next.answer != 2 && run.correlationOutput == 0) {
    InfluenceInput in{n,
                      d.species.isampno,
                      run.st.p,
                      run.st.grandTotal,
                      q,
                      q,
                      env.values,
                      env.variances,
                      d.environmental.means,
                      d.environmental.sds,
                      d.environmental.numbers,
                      env.inverseRaw,
                      d.covariables.nvar,
                      d.covariables.values,
                      d.nall};
    influence(e, in, true);
  }
  return true;
}

}  // namespace engine
