/*
 * Picks the evenly spaced predictor values a curve is predicted at, and the vertical band its
 * predictions may be limited to.
 */
#include "plots/xy/curves/CurveGrid.h"

#include <cmath>

#include "project/numeric/AxisRange.h"
#include "project/numeric/ValueScale.h"

namespace graph::plots {

bool CurveGrid(float xmin, float xmax, int resolution, std::vector<float>& grid) {
  std::vector<float> ticks;
  if (resolution < 2 || !grapher::GetNiceAxisRange(xmin, xmax, ticks, 5, 0.02)) return false;
  const float step = (ticks.back() - ticks.front()) / static_cast<float>(resolution - 1);
  grid.assign(static_cast<std::size_t>(resolution), ticks.front());
  for (std::size_t i = 1; i < grid.size(); ++i) grid[i] = grid[i - 1] + step;
  return true;
}

FittedBand LimitedBand(float ymin, float ymax) {
  const float r = ymax - ymin;
  const float h = r / 2;
  // Data that are not negative (up to rounding of their magnitude) keep the band above zero.
  const double same = grapher::SameValueTolerance(std::fmax(std::fabs(ymin), std::fabs(ymax)));
  // Data from 1 to 5 give r = 4 and h = 2; 1 - 2 is below zero, so the band is 1 to 9. Data from
  // 10 to 14 get 8 to 16.
  if (ymin >= -same && ymin - h < -same) return {ymin, ymax + r};
  return {ymin - h, ymax + h};
}

}  // namespace graph::plots
