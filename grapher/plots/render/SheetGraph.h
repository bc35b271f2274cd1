#pragma once
// A graph of two diagrams side by side, drawn through the graph document's drawing pass.

#include "draw/DeviceContext.h"
#include "plots/PlotHost.h"

namespace graph::plots::render {

// The diagrams' contents are made for the host, whose global settings give their attributes.
void DrawGraphSheet(const PlotHost& host, draw::DeviceContext& dc, int width, int height);

}  // namespace graph::plots::render
