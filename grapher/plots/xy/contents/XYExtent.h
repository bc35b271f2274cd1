#pragma once
// The world extent of an XY diagram before its ticks are chosen, and the aspect ratio offered
// for banking its lines to 45 degrees.

#include <optional>

namespace graph::plots {

struct XYExtent {
  float xmin, xmax, ymin, ymax;
};

// A flat extent (a span within grapher::SameValueTolerance of its magnitude) is widened so that
// ticks can be found: no height takes the horizontal extent, no width half the value's magnitude
// on either side (0.5 to 1.5 around 1; -1 to 1 around 0). None when both are flat. With
// `sameUnits` (iso-scaling) a span that is rounding beside the other's span takes that width
// about its middle.
std::optional<XYExtent> WidenFlatExtent(XYExtent extent, bool sameUnits);

// The ratio offered to the user: the mean banking factor times the data's height over width,
// rounded to two decimals and kept within 0.1 and 10.
float SuggestedBankingRatio(double meanFactor, double heightOverWidth);

inline constexpr float kLeastBankingRatio = 0.1f;
inline constexpr float kMostBankingRatio = 10.0f;

}  // namespace graph::plots
