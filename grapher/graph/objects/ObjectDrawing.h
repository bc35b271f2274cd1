#pragma once
// What the graph objects share in drawing and describing themselves.

#include <optional>
#include <string>
#include <vector>

#include "graph/drawing/DrawingToolCache.h"
#include "graph/parts/GrObject.h"

namespace graph {

// The object's pen style: its line style, or the null pen without a drawing colour.
int ObjectPenStyle(const ObjectAttributes& a);

// Strokes a line through device vertices in the object's style; wide dashed and dotted lines
// are laid out dash by dash and stroked with a flat-ended geometric pen.
void StrokeVertices(draw::DeviceContext& dc, DrawingToolCache& cache, const ObjectAttributes& a,
                    const Scaling& scaling, const std::vector<draw::Point>& vertices);

// A text shown in a description: quoted, cut to 30 characters and "..." when longer.
std::string QuotedText(const std::string& text);

// The object's own name when it has at least 2 characters, else prefix and the quoted text of
// the label naming it, else nothing.
std::optional<std::string> NameOrLabelled(const CGrObject& object, const std::string& prefix);

// "%5.3f" in the C locale.
std::string Number(double v);

// A cross with arms of 5 device pixels at a device point, in the tracker pen.
void TrackerCross(draw::DeviceContext& dc, draw::Point device);

}  // namespace graph
