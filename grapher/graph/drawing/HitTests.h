#pragma once
// Hit tests of device points against rectangles and segments, with a tolerance.

#include "draw/DrawTypes.h"

namespace graph {

bool IsPointNearRect(draw::Point p, const draw::Rect& r, double tolerance);
bool IsPointNearSegment(draw::Point p, draw::Point a, draw::Point b, double tolerance);

}  // namespace graph
