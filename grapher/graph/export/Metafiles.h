#pragma once
// Vector pictures of a recorded drawing pass, written record by record: the enhanced metafile
// and the placeable Windows metafile. The pass is drawn in tenths of a millimetre on a reference
// device of that resolution (the graph's page), so logical and device units agree.

#include <string>
#include <vector>

#include "draw/DrawCommand.h"
#include "draw/TextMeasurer.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/ExportResult.h"

namespace graph {

// The graph's drawing pass as primitives, in tenths of a millimetre of the picture.
std::vector<draw::DrawCommand> RecordPicture(GraphDoc& doc, const ExportGeometry& geometry,
                                             const draw::TextMeasurer& measurer);

// Text advances come from the measurer, as the reference device would space them.
std::string EnhancedMetafile(const std::vector<draw::DrawCommand>& commands, const ExportGeometry& geometry,
                             const draw::TextMeasurer& measurer);

// In 16-bit coordinates of 1/1000 inch behind the 22-byte placeable header; paths become
// polygons and polylines. Empty when a coordinate does not fit 16 bits.
std::string PlaceableMetafile(const std::vector<draw::DrawCommand>& commands, const ExportGeometry& geometry);

// Saves the metafile and logs it once the file is complete; a failure gives its message with
// the reason (and the file, when it could not be saved).
ExportResult ExportMetafile(GraphDoc& doc, const std::string& title, const std::string& path, bool enhanced,
                            const draw::TextMeasurer& measurer);

inline constexpr const char* kPlaceableFailureMessage = "Cannot create the place-able metafile!";
inline constexpr const char* kBeyond16BitsReason =
    "The graph reaches beyond the 16-bit coordinates of a placeable metafile; an enhanced metafile holds it.";

}  // namespace graph
