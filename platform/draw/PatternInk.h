#pragma once
// A fill pattern as printed pages and vector pictures draw it: the screen's pattern at paper
// scale, each of its pixels a square of a 96th of an inch (0.75 points), so that every pattern
// keeps on paper the spacing, direction and dots or lines it has on the screen.

#include <vector>

#include "draw/DrawTypes.h"

namespace draw {

// The size of a pattern pixel on a screen, and so on paper.
inline constexpr double kPatternPixelsPerInch = 96;
inline constexpr double kPatternPixelPoints = 72 / kPatternPixelsPerInch;

// A rectangle of the pattern's ink, in points with y downwards.
struct InkRect {
  double left, top, right, bottom;
};

// The ink (0-bits) of the pattern repeated from the origin (0, 0) over the pattern pixels that
// meet the box (points, y downwards, left < right, top < bottom): the pattern's rows at the
// box's rows, neighbouring ink pixels joined into rectangles. The caller keeps the box to its
// page, as its area is all the work. None for a coordinate that is not a finite number.
std::vector<InkRect> PatternInk(const PatternBits& bits, double left, double top, double right, double bottom);

}  // namespace draw
