#pragma once
// The graph drawn through the QPainter back end into a picture for the image writers.

#include <optional>
#include <string>

#include "draw/TextMeasurer.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/PixelImage.h"

namespace graph {

// White behind the graph; none when the image cannot be allocated. Patterns and dots are drawn
// at their size on paper for the resolution the pixel size gives the picture.
std::optional<PixelImage> RenderPicture(GraphDoc& doc, const ExportGeometry& geometry, draw::Size pixels,
                                        const draw::TextMeasurer& measurer);

}  // namespace graph
