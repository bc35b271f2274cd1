#pragma once
// A fitted response model predicted along an even grid over the data's horizontal range and
// kept as a response curve, with the values the component's axis ranges are taken from.

#include <vector>

#include "plots/xy/curves/RespCurve.h"

namespace graph {
class CModel;
}  // namespace graph

namespace graph::plots {

struct CurveSettings {
  int resolution = 40;
  bool limitFittedRange = false;
  bool plotExtrapolated = false;
};

// The horizontal and vertical values the component's ranges are computed from.
struct CurveRanges {
  std::vector<float> x;
  std::vector<float> y;
};

// x and y are the fitted data. False when no grid can be made or the model cannot predict.
// Predictions that are not finite (or beyond the magnitudes a graph file holds) are left out
// of the curve with their grid values, so that nothing stored or drawn is unreadable.
bool PredictResponseCurve(const CModel& model, const std::vector<float>& x, const std::vector<float>& y,
                          const CurveSettings& settings, RespCurve& curve, CurveRanges& ranges);

}  // namespace graph::plots
