#include "results/TValueBiplot.h"

#include <algorithm>
#include <cmath>

#include "results/AxisProducts.h"

namespace engine {

// The regression of species i on standardised variable j has the coefficient
// sum_k c_k b_jk u_ik (b the coefficients, u the species scores, c the axes' score
// products) and the standard error sqrt(r_i VIF_j / df), r_i the species' residual variance
// in units of its share (over G for linear methods, whose sample weights sum to G). So the
// variable's point is c_k b_jk / sqrt(VIF_j) and the species' point is u_i / |u_i|^2 times
// 2 sqrt(w r_i / df), w = G for linear methods and 1 for unimodal ones.
TValueBiplot tValueBiplot(const DiagnosticData& d, const TValueBiplotInput& in) {
  const auto m = static_cast<std::size_t>(d.m), q = static_cast<std::size_t>(in.q);
  TValueBiplot b;
  for (auto& v : b.species.axes) v.assign(m, 0.0);
  for (auto& v : b.species.extras) v.assign(m, 0.0);
  b.environmental.assign(4 * q, 0.0);
  const AxisProducts products = axisProducts(d.model, d.grandTotal);
  const double productUnits = d.linear() ? d.grandTotal : 1.0;
  // The regression of a species on the variables is the sum over the canonical axes: the
  // unconstrained axes of a constrained analysis would only lengthen the species' points, and
  // the t-values read off the axes drawn would no longer be the species' own. An analysis
  // without canonical axes regresses every axis on the variables.
  const int canonical = d.model.neigz > 0 ? std::min(d.model.neigz, d.axes) : d.axes;
  const std::size_t axes = static_cast<std::size_t>(std::clamp(canonical, 0, 4));
  const bool residualLeft = in.degreesOfFreedom > 0;
  const double t = residualLeft ? 2.0 * std::sqrt(productUnits / in.degreesOfFreedom) : 0.0;

  for (std::size_t j = 0; j < m; ++j) {
    if (d.deleted(j)) continue;
    const double v = d.speciesShares[j];
    const double e = in.explained[j], c = in.covariableFit.empty() ? 0.0 : in.covariableFit[j];
    b.species.extras[0][j] = 100.0 * ofShare(e + c, v);
    b.species.extras[1][j] = 100.0 * ofShare(e, v);
    double size = 0.0;
    for (std::size_t k = 0; k < axes; ++k) size += d.speciesTable[j * 4 + k] * d.speciesTable[j * 4 + k];
    // The scores and shares of a species are as small as its units make them, and its point
    // is their ratio: only a species without scores has none. A perfect fit lies at the origin.
    if (!(size > 0.0)) continue;
    const double deviation = std::sqrt(std::max(v - e - c, 0.0));
    for (std::size_t k = 0; k < axes; ++k) b.species.axes[k][j] = t * deviation * d.speciesTable[j * 4 + k] / size;
  }
  if (!residualLeft) return b;
  // A variable left out as collinear has inflation factor 0, coefficients 0 and no point.
  for (std::size_t k = 0; k < axes; ++k)
    for (std::size_t l = 0; l < q; ++l)
      if (in.inflation[l] > 0.0)
        b.environmental[k * q + l] =
            products.scoreProduct[k] * productUnits * in.coefficients[k * q + l] / std::sqrt(in.inflation[l]);
  return b;
}

}  // namespace engine
