#pragma once
// Runs the engine's preparation and axis extraction on a raw table, as an analysis does:
// standardisation, covariable basis, standardised and adjusted explanatory variables with
// their swept inverse, then four axes.
#include <array>
#include <cmath>
#include <vector>

#include "prepare/CovariableBasis.h"
#include "numeric/CrossProducts.h"
#include "tests/DenseData.h"
#include "ordination/EigAxis.h"
#include "tests/EngineFixture.h"
#include "ordination/PolynomialDetrending.h"
#include "ordination/Rescaling.h"
#include "ordination/SegmentDetrending.h"
#include "prepare/Standard.h"

namespace engine {

using Rows = std::vector<std::vector<double>>;

// Detrending, rescaling and reporting of the extraction.
struct HarnessOptions {
  int segments = 26;
  int rescalings = 0;
  double threshold = 0.0;
  int reportMode = 1;  // silent
  int iord = 0;        // rank transformations
  int jord = 0;
  int speciesStandardisation = 0;  // linear methods: 0 none, 1 by species norm
};

struct HarnessResult {
  std::string screen;
  Standardised st;
  std::vector<AxisResult> axes;
  std::vector<double> z;        // the explanatory variables as the constraint uses them
  int nExpl = 0;
  AnalysisData data;             // as standardised; passive samples follow the active ones
  std::vector<double> basis;     // covariable columns of data.nall rows
  std::array<int, 4> ncov{};     // the basis columns each axis was made orthogonal to
  std::vector<double> inverse;   // packed inverse of sum_i s_i z_i z_i'
  int neigz = 0;                 // the constrained axes extracted
};

inline HarnessResult runOrdination(AnalysisData data, int ity, int neigz, const Rows& env = {}, const Rows& cov = {},
                                   const HarnessOptions& options = {}) {
  EngineFixture f;
  Engine& e = f.engine;
  AnalysisOptions analysis;
  analysis.ity = ity;
  analysis.speciesStandardisation = options.speciesStandardisation;
  HarnessResult h;
  h.st = standard(e, data, analysis);
  const int n = data.nall;
  const int nAct = data.species.nsamp;
  const auto nn = static_cast<std::size_t>(n);
  const auto active = static_cast<std::size_t>(nAct);

  VariableTable basis;
  basis.nvar = cov.empty() ? 0 : static_cast<int>(cov[0].size());
  for (int k = 0; k < basis.nvar; ++k) {
    basis.labels.push_back(datafile::Label::fromText("COV"));
    for (std::size_t i = 0; i < nn; ++i) basis.values.push_back(cov[i][static_cast<std::size_t>(k)]);
  }
  covColl(e, basis, nAct, n, h.st.p);

  // Explanatory variables: standardised under the weights, adjusted for the covariables,
  // standardised again, then swept; rejected variables are left out.
  const int q = env.empty() ? 0 : static_cast<int>(env[0].size());
  std::vector<std::vector<double>> columns;
  for (int j = 0; j < q; ++j) {
    std::vector<double> x(active);
    for (std::size_t i = 0; i < active; ++i) x[i] = env[i][static_cast<std::size_t>(j)];
    wcenter(x, h.st.p);
    orthog(x, basis.values, n, basis.nvar, {}, h.st.p);
    if (wnorm(x, h.st.p)) continue;
    columns.push_back(x);
  }
  std::vector<double> z(active * columns.size());
  for (std::size_t i = 0; i < active; ++i)
    for (std::size_t j = 0; j < columns.size(); ++j) z[i * columns.size() + j] = columns[j][i];
  int k = static_cast<int>(columns.size());
  std::vector<double> inverse;
  if (k > 0) {
    CrossProducts cp = crossPr(z, nAct, k, h.st.p);
    ssPCor(e, cp.sscp, k, cp.weightSum);
    std::vector<double> swept = cp.sscp;
    const std::vector<double> ones(static_cast<std::size_t>(k), 1.0);
    std::vector<int> kept;
    for (int j = 0; j < k; ++j)
      if (sweep(ones, swept, j, k, 1e-5) == 0) kept.push_back(j);
    inverse = inverseFromSwept(swept, h.st.grandTotal);
  }
  h.z = z;
  h.nExpl = k;

  AxisProblem pr;
  pr.n = nAct;
  pr.m = data.species.nspec;
  pr.data = data.species.runs();
  pr.sampleDivisors = h.st.s;
  pr.speciesDivisors = h.st.t;
  pr.w = h.st.p;
  pr.speciesWeights = h.st.q;
  pr.ity = ity;
  pr.neigz = k == 0 ? 0 : std::min(neigz, k);
  pr.basis = basis.values;
  pr.basisLd = n;
  pr.ncov = basis.nvar;
  pr.z = h.z;
  pr.nExpl = k;
  pr.inverse = inverse;
  for (double t : h.st.t) pr.positiveSpecies += t > 0.0 ? 1 : 0;
  pr.reportMode = options.reportMode;
  pr.rescalings = options.rescalings;
  pr.iord = options.iord;
  pr.jord = options.jord;
  SegmentDetrender detrender(h.st.s, options.segments);
  AxisRescaler rescaler(e, pr, options.threshold);
  pr.detrending = &detrender;
  pr.rescaling = &rescaler;
  for (int axis = 0; axis < 4; ++axis) {
    h.ncov[static_cast<std::size_t>(axis)] = pr.ncov;
    h.axes.push_back(eigAxis(e, pr, axis));
    if (axis == 3) break;
    pr.axes[static_cast<std::size_t>(axis)] = h.axes.back().x;
    if (ity == 0) detrender.assign(axis, h.axes.back().x);
    addPolynomialTerms(e, pr, axis + 1, PolynomialBasis{basis.values, n, basis.nvar}, h.st.grandTotal);
    pr.basis = basis.values;
    pr.ncov = basis.nvar;
  }
  h.screen = f.screen.str();
  h.neigz = pr.neigz;
  h.inverse = inverse;
  h.basis = basis.values;
  h.data = std::move(data);
  return h;
}

inline HarnessResult runOrdination(const Rows& table, int ity, int neigz, const Rows& env = {}, const Rows& cov = {},
                                   const HarnessOptions& options = {}) {
  return runOrdination(denseData(table), ity, neigz, env, cov, options);
}

}  // namespace engine
