#pragma once
// Tick marks reach at least one and a half frame-line widths, so they show beside a thick frame.

namespace graph {

// Grows the outer and inner tick extents (page fractions) to 1.5 frameWidth together.
void GrowTickExtents(float& outer, float& inner, float frameWidth);

}  // namespace graph
