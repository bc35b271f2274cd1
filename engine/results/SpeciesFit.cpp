/*
 * Measures how much of each species' variance the ordination axes fit. specFit accumulates the fit
 * over the axes, and scoresWithoutFit flags single axes whose fit is only rounding; both get an
 * axis's part from axisPart and relate it to the species' share.
 */
#include "results/SpeciesFit.h"

#include <cmath>

#include "results/AxisProducts.h"
#include "results/RoundingZero.h"

namespace engine {
namespace {

// The part of a species' variance that its scaled score on axis k fits, in the units of its share.
double axisPart(double score, const AxisProducts& products, std::size_t k, double inertia) {
  return score * score * products.speciesFit[k] / inertia;
}

}  // namespace

SpeciesColumns specFit(const DiagnosticData& d, std::span<const double> fitted) {
  const auto m = static_cast<std::size_t>(d.m);
  const AxisProducts products = axisProducts(d.model, d.grandTotal);
  // Linear methods carry the grand total in these products, so it is divided out of each part and
  // multiplied back into the variance column.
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
      fit += ofShare(axisPart(score, products, k, inertia), v);
      // Parts of 0.4 and 0.2 in a share of 0.8 give 0.5, then 0.75.
      c.axes[k][j] = fit;
    }
    c.extras[0][j] = v * d.valueScale * inertia;
    c.extras[1][j] = fitted.empty() ? 0.0 : 100.0 * ofShare(fitted[j], v);
  }
  return c;
}

double partWithoutRounding(double part, double share) {
  // The root turns a fraction of variance into a correlation, so the cut of 1e-11 falls at a
  // fraction of 1e-22.
  return withoutRounding(std::sqrt(ofShare(std::fabs(part), share)), 1.0) == 0.0 ? 0.0 : part;
}

std::vector<char> scoresWithoutFit(const DiagnosticData& d) {
  const auto m = static_cast<std::size_t>(d.m);
  const AxisProducts products = axisProducts(d.model, d.grandTotal);
  const double inertia = d.linear() ? d.grandTotal : 1.0;
  std::vector<char> flags(4 * m, 0);
  for (std::size_t j = 0; j < m; ++j) {
    if (d.deleted(j)) continue;
    for (std::size_t k = 0; k < static_cast<std::size_t>(d.axes); ++k) {
      const double part = axisPart(d.speciesTable[j * 4 + k], products, k, inertia);
      // A species with zero share is flagged on every computed axis, because ofShare gives 0 for
      // it.
      flags[j * 4 + k] = partWithoutRounding(part, d.speciesShares[j]) == 0.0 ? 1 : 0;
    }
  }
  return flags;
}

}  // namespace engine
