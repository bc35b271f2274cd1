#pragma once
// The lines of a hatch, as printed pages and vector pictures draw a patterned fill: a step of
// 4 points and lines half a point wide on paper, whatever the device's resolution.

#include <vector>

#include "DrawTypes.h"

namespace draw {

inline constexpr double kHatchStepPoints = 4;
inline constexpr double kHatchLineWidthPoints = 0.5;

struct HatchSegment {
  double x0, y0, x1, y1;
};

// The segments of the hatch's lines across a box with y upwards (left < right, bottom < top):
// horizontal and vertical lines on the multiples of the step, diagonals y = x + c and
// y = -x + c on the multiples of the step in c; a cross gives its horizontal lines first, a
// diagonal cross its rising ones. Each line's place is a multiple of the step, never a sum of
// steps, so the same lines come wherever the box lies. The caller keeps the box to its page, as
// the number of lines is all the work. None for no hatch, a coordinate or step that is not a
// finite number, or a step not above 0.
std::vector<HatchSegment> HatchLines(Hatch hatch, double left, double bottom, double right, double top, double step);

}  // namespace draw
