#pragma once
// The edges and frame of the owner-drawn colour buttons, drawn through the drawing interface;
// the system colours come from the caller.

#include "draw/DeviceContext.h"

namespace graph {

void DrawButtonEdges(draw::DeviceContext& dc, int left, int top, int right, int bottom,
                     draw::ColorRef shadow, draw::ColorRef light);
// Frames the button, twice over when marked, and rounds its corners.
void DrawButtonFrame(draw::DeviceContext& dc, const draw::Rect& rect, bool marked,
                     draw::ColorRef buttonFace, draw::ColorRef windowFrame);

}  // namespace graph
