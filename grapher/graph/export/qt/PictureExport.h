#pragma once
// The bitmap and PNG exports once the user has chosen the file and the pixel size: the graph is
// drawn at that size and saved; every failure gives its message and logs nothing.

#include <string>

#include "draw/DrawTypes.h"
#include "draw/TextMeasurer.h"
#include "graph/export/ExportResult.h"

namespace graph {

class GraphDoc;

enum class PixelFileFormat { kPng, kBmp24, kBmp8 };

ExportResult ExportPixelPicture(GraphDoc& doc, const std::string& title, const std::string& path,
                                PixelFileFormat format, int dpi, draw::Size pixels, const draw::TextMeasurer& measurer);

}  // namespace graph
