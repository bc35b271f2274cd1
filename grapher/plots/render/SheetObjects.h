#pragma once
// The sheet of graph objects: symbols, pies, arrows, dashed polylines, labels, legends and
// envelopes, drawn through the object tree.

#include "draw/DeviceContext.h"

namespace graph::plots::render {

void DrawObjectsSheet(draw::DeviceContext& dc);

}  // namespace graph::plots::render
