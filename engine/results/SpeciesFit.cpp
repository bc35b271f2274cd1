#include "results/SpeciesFit.h"


#include "results/AxisProducts.h"

namespace engine {

SpeciesColumns specFit(const DiagnosticData& d, std::span<const double> fitted) {
  const auto m = static_cast<std::size_t>(d.m);
  const AxisProducts products = axisProducts(d.model, d.grandTotal);
  const double inertia = d.linear() ? d.grandTotal : 1.0;
  SpeciesColumns c;
  for (auto& v : c.axes) v.assign(m, 0.0);
  for (auto& v : c.extras) v.assign(m, 0.0);
  for (std::size_t j = 0; j < m; ++j) {
    if (d.deleted(j)) continue;
    const double v = d.speciesShares[j];
    double fit = 0.0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(d.axes); ++k) {
      const double score = d.speciesTable[j * 4 + k];
      fit += ofShare(score * score * products.speciesFit[k], inertia * v);
      c.axes[k][j] = fit;
    }
    c.extras[0][j] = v * d.valueScale * inertia;
    c.extras[1][j] = fitted.empty() ? 0.0 : 100.0 * ofShare(fitted[j], v);
  }
  return c;
}

}  // namespace engine
