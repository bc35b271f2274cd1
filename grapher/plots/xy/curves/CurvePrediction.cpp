/*
 * Turns a fitted model into a response curve: the data's horizontal extent sets the grid, the
 * model predicts on it, and the usable pairs go to the curve. The same pairs then become the
 * values for the axis ranges, and they may be altered for that purpose, so the curve has to be
 * given its data first.
 */
#include "plots/xy/curves/CurvePrediction.h"

#include <algorithm>
#include <cmath>

#include "graph/archive/GraphObject.h"
#include "graph/plotbase/Model.h"
#include "plots/xy/curves/CurveGrid.h"
#include "project/numeric/ValueScale.h"

namespace graph::plots {

bool PredictResponseCurve(const CModel& model, const std::vector<float>& x, const std::vector<float>& y,
                          const CurveSettings& settings, RespCurve& curve, CurveRanges& ranges) {
  if (x.empty() || y.empty()) return false;
  const auto [xmin, xmax] = std::minmax_element(x.begin(), x.end());
  const auto [ymin, ymax] = std::minmax_element(y.begin(), y.end());
  std::vector<float> grid, predicted;
  if (!CurveGrid(*xmin, *xmax, settings.resolution, grid) || !model.Predict(predicted, grid, nullptr) ||
      predicted.size() != grid.size())
    return false;
  std::vector<float> gx, gy;
  for (std::size_t i = 0; i < grid.size(); ++i)
    if (std::isfinite(predicted[i]) && std::fabs(predicted[i]) <= kMostCoordinate) {
      gx.push_back(grid[i]);
      gy.push_back(predicted[i]);
    }
  if (gx.empty()) return false;

  if (settings.limitFittedRange) {
    const FittedBand band = LimitedBand(*ymin, *ymax);
    curve.SetData(gx, gy, settings.plotExtrapolated, *xmin, *xmax, band.low, band.high);
    // The curve has been given the raw predictions together with the band; only these copies are
    // clamped, so that the ranges do not stretch to predictions outside it.
    for (float& v : gy) v = std::clamp(v, band.low, band.high);
    for (float& v : gx) v = std::clamp(v, *xmin, *xmax);
  } else {
    curve.SetData(gx, gy, settings.plotExtrapolated, *xmin, *xmax, {}, {});
  }
  const auto [pmin, pmax] = std::minmax_element(gy.begin(), gy.end());
  if (*pmax - *pmin <= grapher::SameValueTolerance(std::fmax(std::fabs(*pmin), std::fabs(*pmax))) && gy.size() >= 2) {
    // A constant prediction would collapse the vertical axis: it spans the data instead (the
    // whole scale of proportions for binomial models).
    std::vector<float> totals;
    const bool binomial = model.GetBinomialTotals(totals);
    // Two entries are enough to widen the extremes. They no longer belong to their grid values,
    // which does no harm as these lists serve the ranges and not the curve.
    gy[0] = binomial ? 0.0001f : *ymin;
    gy[1] = binomial ? 0.9999f : *ymax;
  }
  ranges.x = std::move(gx);
  ranges.y = std::move(gy);
  return true;
}

}  // namespace graph::plots
