#include "ordination/SpeciesRegression.h"

#include <algorithm>
#include <cmath>

#include "Engine.h"
#include "numeric/PackedMatrix.h"
#include "output/SpecEnvTable.h"

namespace engine {
namespace {

// b(j) = sum_i x_i y_ij over the active samples. In unimodal methods the trivial axis (the
// sample totals over S) is taken out as well, so that an uncentred x fits nothing of it.
std::vector<double> crossProducts(const SpeciesRegressionData& d, std::span<const double> x) {
  const auto n = static_cast<std::size_t>(d.n);
  std::vector<double> b(static_cast<std::size_t>(d.m));
  waspec(x.first(n), b, d.data);
  if (d.ity >= 0) {
    std::vector<double> totals(n);
    wasamp(std::vector<double>(static_cast<std::size_t>(d.m), 1.0), totals, d.data);
    double trivial = 0.0;
    for (std::size_t i = 0; i < n; ++i) trivial += x[i] * totals[i] / d.sampleDivisor;
    for (std::size_t j = 0; j < b.size(); ++j) b[j] -= d.speciesWeights[j] * trivial;
  }
  return b;
}

bool fitted(const SpeciesRegressionData& d, std::size_t j) { return d.fittedSpecies[j] != 0; }

// A species' fitted amount b'Mb / v_j^2 is its fitted sum of squares in the units of its
// share v_j for unimodal methods; linear ones carry one more factor G (the sample weights
// summing to G), taken out by D.
double speciesUnits(const SpeciesRegressionData& d) { return d.ity < 0 ? 1.0 / d.fitDivisor : 1.0; }

}  // namespace

SpeciesFit regSpec(Engine& e, const SpeciesRegressionData& d, std::span<const double> x, int k,
                   std::span<const double> inverse, bool rows) {
  const auto n = static_cast<std::size_t>(d.n);
  const auto m = static_cast<std::size_t>(d.m);
  const auto kk = static_cast<std::size_t>(k);
  std::vector<std::vector<double>> b(kk);
  SpeciesFit fit;
  fit.variables.assign(kk, 0.0);
  fit.species.assign(m, 0.0);
  std::ostream* table = rows ? e.files.specEnv.stream.get() : nullptr;
  std::vector<double> column(n);
  for (std::size_t l = 0; l < kk; ++l) {
    for (std::size_t i = 0; i < n; ++i) column[i] = x[i * kk + l];
    wcenter(column, d.sampleWeights.first(n));
    b[l] = crossProducts(d, column);
    for (std::size_t j = 0; j < m; ++j)
      if (fitted(d, j)) fit.variables[l] += b[l][j] * (b[l][j] / d.speciesWeights[j]);
    if (table) {
      std::vector<double> row(m);
      const double scale = std::sqrt(d.sampleDivisor / d.fitDivisor);
      for (std::size_t j = 0; j < m; ++j) row[j] = b[l][j] / d.speciesWeights[j] * scale;
      writeSpecEnvRecord(*table, static_cast<int>(l + 1), row);
    }
  }
  // The form is taken of b / v, which is free of the units of the species values: b' M b in
  // those units may overflow or vanish where its ratio to v^2 does not.
  const double units = speciesUnits(d);
  std::vector<double> ratio(kk);
  for (std::size_t j = 0; j < m; ++j) {
    if (!fitted(d, j)) continue;
    const double v = d.speciesWeights[j];
    for (std::size_t l = 0; l < kk; ++l) ratio[l] = b[l][j] / v;
    double form = 0.0;
    for (std::size_t l = 0; l < kk; ++l) {
      form += inverse[packedIndex(l, l)] * ratio[l] * ratio[l];
      for (std::size_t r = 0; r < l; ++r) form += 2.0 * inverse[packedIndex(l, r)] * ratio[l] * ratio[r];
    }
    fit.total += form * v;
    fit.species[j] = form * units;
  }
  return fit;
}

ResidualTotal totVar(const SpeciesRegressionData& d, double total, std::span<const double> basis, int ld, int count) {
  const auto m = static_cast<std::size_t>(d.m);
  ResidualTotal r;
  r.species.assign(m, 0.0);
  double explained = 0.0;
  for (int c = 0; c < count; ++c) {
    const std::vector<double> b =
        crossProducts(d, basis.subspan(static_cast<std::size_t>(c) * static_cast<std::size_t>(ld)));
    for (std::size_t j = 0; j < m; ++j) {
      if (!fitted(d, j)) continue;
      const double ratio = b[j] / d.speciesWeights[j];
      explained += b[j] * ratio;
      r.species[j] += ratio * ratio;
    }
  }
  const double units = speciesUnits(d);
  for (double& h : r.species) h *= units;
  r.total = std::max(total - explained / d.fitDivisor, 1e-10);  // eigenvalue units: no units of the data
  return r;
}

}  // namespace engine
