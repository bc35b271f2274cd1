/*
 * Rescales each active species that varies by the inverse of its residual sum of squares. One pass
 * finds the residuals and their normalising sum, which must be complete before the second pass
 * applies the weights. Species weights, totals, stored values and offsets all take the same
 * factor, because the stored values carry the species weight.
 */
#include "prepare/ErrorVarianceWeights.h"

#include <algorithm>
#include <vector>

#include "Engine.h"
#include "format/FormatWriter.h"

namespace engine {

std::vector<double> errVarWt(Engine& e, AnalysisData& data, Standardised& st, const ErrorVarianceInput& in,
                             double& canonicalSum) {
  auto& w = data.speciesWeights;
  const std::size_t m = w.size();
  std::vector<double> r(m, 0.0), weights(m, 1.0);
  auto active = [&](std::size_t j) { return w[j] > kSupplementaryWeight; };
  // A species without variation has no error variance to weight by: it keeps weight 1.
  auto weighted = [&](std::size_t j) { return active(j) && r[j] > 0.0; };

  double s = 0.0;
  for (std::size_t j = 0; j < m; ++j) {
    if (!active(j)) continue;
    // The floor of a tenth of v caps v / r at 10: with v = 1 and 0.95 explained, r is 0.1, not
    // 0.05.
    r[j] = std::max(st.v[j] - in.fitted[j] - in.covariable[j], 0.1 * st.v[j]);
    if (weighted(j)) s += w[j] * st.v[j] / r[j];
  }
  // A deleted species stays out of the sum and keeps normalised weight 0.
  auto counted = [&](std::size_t j) { return !st.deleted[j]; };
  double sumT = 0.0;
  canonicalSum = 0.0;
  for (std::size_t j = 0; j < m; ++j) {
    if (weighted(j)) {
      // Dividing by s makes the new w[j] * v[j] of the weighted species sum to 1.
      weights[j] = 1.0 / (r[j] * s);
      w[j] *= weights[j];
      st.t[j] *= weights[j];
    }
    if (counted(j)) sumT += st.t[j];
    // w[j] already holds the new weight here, so the canonical sum is on the new scale.
    if (active(j)) canonicalSum += w[j] * in.fitted[j];
  }
  st.speciesWeightSum = sumT;
  for (std::size_t j = 0; j < m; ++j) st.q[j] = counted(j) ? st.t[j] / sumT : 0.0;
  SpeciesStore& sp = data.species;
  for (std::size_t p = 0; p < sp.yval.size(); ++p) sp.yval[p] *= weights[static_cast<std::size_t>(sp.ispec[p])];
  for (std::size_t j = 0; j < m; ++j) st.offsets[j] *= weights[j];

  e.print("");
  e.print(" Weights for species after weighting by their error variance");
  e.print("");
  std::vector<fmtio::OutItem> items(w.begin(), w.end());
  e.printText(fmtio::formatLines(fmtio::Format::compile("(10F8.2)"), items));

  if (std::ofstream* table = e.files.specEnv.stream.get()) {
    *table << "\n WEIGHT, SPECIES,  VARIANCE, FIT \n\n";
    const fmtio::Format row = fmtio::Format::compile("(F10.4,I6,2F10.4)");
    for (std::size_t j = 0; j < m; ++j)
      *table << fmtio::formatLines(row, std::vector<fmtio::OutItem>{w[j], static_cast<long long>(j) + 1, st.v[j],
                                                                    in.fitted[j]});
  }
  return weights;
}

}  // namespace engine
