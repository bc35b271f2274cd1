#pragma once
// The user's transformation of plotted values, applied only when every result is a finite
// number: a value outside the transformation's domain or one that overflows would otherwise
// reach sorting, fitting and drawing.

#include <vector>

namespace graph::plots {

enum class TransformResult { Applied, Refused };

// code and constant as the labels-and-transformations dialog stores them (-1 or 0: none);
// jitter adds 2 % of the range. Refused leaves the values as they were.
TransformResult TransformPlotValues(std::vector<float>& values, int code, float constant, bool jitter);

}  // namespace graph::plots
