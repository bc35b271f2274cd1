#pragma once
// Vector pictures of a recorded drawing pass, written record by record: the enhanced metafile
// and the placeable Windows metafile. The pass is drawn in tenths of a millimetre on a reference
// device of that resolution (the graph's page), so logical and device units agree.

#include <string>
#include <vector>

#include "draw/DrawCommand.h"
#include "draw/TextMeasurer.h"
#include "graph/attributes/SingleByteLetters.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/ExportResult.h"

namespace graph {

// The graph's drawing pass as primitives, in tenths of a millimetre of the picture.
std::vector<draw::DrawCommand> RecordPicture(GraphDoc& doc, const ExportGeometry& geometry,
                                             const draw::TextMeasurer& measurer);

// Text is written in UTF-16, every letter as written; its advances come from the measurer, as
// the reference device would space them.
std::string EnhancedMetafile(const std::vector<draw::DrawCommand>& commands, const ExportGeometry& geometry,
                             const draw::TextMeasurer& measurer);

// In 16-bit coordinates of 1/1000 inch behind the 22-byte placeable header; paths become
// polygons and polylines. Empty when a coordinate does not fit 16 bits. Text is written in the
// code page of its font's character set, or of another set that holds more of its letters;
// `lost` gets the letters no code page held.
std::string PlaceableMetafile(const std::vector<draw::DrawCommand>& commands, const ExportGeometry& geometry,
                              LostLetters* lost = nullptr);

// Saves the metafile and logs it once the file is complete, naming with a warning the letters
// it could not hold; a failure gives its message with the reason (and the file, when it could
// not be saved).
ExportResult ExportMetafile(GraphDoc& doc, const std::string& title, const std::string& path, bool enhanced,
                            const draw::TextMeasurer& measurer);

inline constexpr const char* kPlaceableFailureMessage = "Cannot create the place-able metafile!";
inline constexpr const char* kBeyond16BitsReason =
    "The graph reaches beyond the 16-bit coordinates of a placeable metafile; an enhanced metafile holds it.";

}  // namespace graph
