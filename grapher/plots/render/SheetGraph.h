#pragma once
// A graph of two diagrams side by side, drawn through the graph document's drawing pass.

#include "draw/DeviceContext.h"

namespace graph::plots::render {

void DrawGraphSheet(draw::DeviceContext& dc, int width, int height);

}  // namespace graph::plots::render
