#pragma once
// What a copy of the graph puts on the clipboard: the picture at 120 pixels per inch and the
// enhanced metafile's bytes under a type of ours.

#include <QMimeData>
#include <memory>

#include "draw/TextMeasurer.h"
#include "graph/export/ExportGeometry.h"

namespace graph {

inline constexpr const char* kEnhancedMetafileMimeType = "application/x-gradplot-enhanced-metafile";

// The picture's pixels at 120 per inch, each side rounded to the nearest.
draw::Size ClipboardPixels(const ExportGeometry& geometry);

// None when the graph gives no picture. The image is left out when it cannot be allocated.
std::unique_ptr<QMimeData> GraphClipboardData(GraphDoc& doc, const draw::TextMeasurer& measurer);

}  // namespace graph
