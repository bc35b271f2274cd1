#pragma once
// The sheet of the drawing basics: fill patterns, line styles and text alignments.

#include "draw/DeviceContext.h"

namespace graph::plots::render {

void DrawBasicsSheet(draw::DeviceContext& dc);

}  // namespace graph::plots::render
