#include "results/Tolerance.h"

#include <cmath>

namespace engine {
namespace {

void allocate(SpeciesColumns& c, std::size_t rows) {
  for (auto& v : c.axes) v.assign(rows, 0.0);
  for (auto& v : c.extras) v.assign(rows, 0.0);
}

// From the abundance-weighted sums of squared deviations per axis and the total weight.
void finish(SpeciesColumns& c, std::size_t row, const std::array<double, 4>& squares, double total, int axes,
            double valueScale) {
  if (total <= 0.0) return;
  double all = 0.0;
  for (std::size_t k = 0; k < 4; ++k) {
    c.axes[k][row] = std::sqrt(squares[k] / total);
    if (static_cast<int>(k) < axes) all += squares[k];
  }
  c.extras[0][row] = axes > 0 ? valueScale * std::sqrt(all / (axes * total)) : 0.0;
}

}  // namespace

ToleranceTables tolerance(const DiagnosticData& d, const std::array<std::span<const double>, 4>& u, const HillN2& n2) {
  const auto n = static_cast<std::size_t>(d.n), nAct = static_cast<std::size_t>(d.nAct),
             m = static_cast<std::size_t>(d.m);
  ToleranceTables t;
  allocate(t.species, m);
  allocate(t.samples, n);
  // The totals are summed over the same values as the squares, so that a species or sample
  // is weighted by exactly the abundances it is measured with.
  std::vector<std::array<double, 4>> speciesSquares(m, std::array<double, 4>{});
  std::vector<double> speciesTotals(m, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    std::array<double, 4> squares{};
    double total = 0.0;
    for (int p = d.data.ibeg[i]; p < d.data.iend[i]; ++p) {
      const auto j = static_cast<std::size_t>(d.data.ispec[static_cast<std::size_t>(p)]);
      if (d.deleted(j)) continue;
      const double y = d.data.yval[static_cast<std::size_t>(p)];
      total += y;
      if (i < nAct) speciesTotals[j] += y;
      for (std::size_t k = 0; k < 4; ++k) {
        const double deviation = d.x[k][i] - u[k][j];
        squares[k] += y * deviation * deviation;
        if (i < nAct) speciesSquares[j][k] += y * deviation * deviation;
      }
    }
    finish(t.samples, i, squares, total, d.axes, d.valueScale);
    t.samples.extras[1][i] = n2.samples[i];
  }
  for (std::size_t j = 0; j < m; ++j) {
    if (d.deleted(j)) continue;
    finish(t.species, j, speciesSquares[j], speciesTotals[j], d.axes, d.valueScale);
    t.species.extras[1][j] = n2.species[j];
  }
  return t;
}

}  // namespace engine
