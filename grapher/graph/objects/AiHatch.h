#pragma once
// Hatched fills in Illustrator files: the shape's own path clips the ink of the fill type's
// pattern at paper scale, filled in the fill colour over the shape painted in the paper's
// colour, as the screen and printed pages draw it.

#include <string>

#include "graph/attributes/Color.h"
#include "graph/geometry/WorldRect.h"

namespace graph {

// Fill types 2 to 12 are patterns; 0 is hollow, the rest solid.
bool IsHatchedFill(int fillType);

// path: the shape's construction in points, without a paint operator; box: a rectangle that
// holds the shape. Writes a clipped group the outline is drawn over afterwards. Only the part of
// the box on the page is hatched, so the ink written is bounded by the page however large a
// shape is; a box off the page, or with a coordinate that is no number, writes nothing.
void WriteAiHatch(std::string& out, const std::string& path, const WorldRect& box, const WorldRect& page, int fillType,
                  const Color& colour);

}  // namespace graph
