#pragma once
// Hatched fills in Illustrator files: the shape's own path clips the lines of the fill type's
// hatch, stroked in the fill colour, as the screen and the other pictures draw them.

#include <string>

#include "graph/attributes/Color.h"
#include "graph/geometry/WorldRect.h"

namespace graph {

// Fill types 2 to 12 are patterns; 0 is hollow, the rest solid.
bool IsHatchedFill(int fillType);

// path: the shape's construction in points, without a paint operator; box: a rectangle that
// holds the shape. Writes a clipped group the outline is drawn over afterwards.
void WriteAiHatch(std::string& out, const std::string& path, const WorldRect& box, int fillType, const Color& colour);

}  // namespace graph
