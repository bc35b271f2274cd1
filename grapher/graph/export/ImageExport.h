#pragma once
// Saving a rendered graph as a PNG or bitmap file: the message of every failure for the caller
// to show, and the log entry once the file is complete and closed.

#include <optional>
#include <string>
#include <vector>

#include "draw/DrawTypes.h"
#include "graph/export/ExportResult.h"
#include "graph/export/PixelImage.h"

namespace graph {

class GraphDoc;

// A white picture of that size; none when it cannot be allocated (too large).
std::optional<PixelImage> AllocatePicture(int width, int height);

inline constexpr const char* kPngMemoryMessage = "Cannot create memory bitmap needed for exporting a PNG file!";
inline constexpr const char* kBmpFailureMessage = "Cannot create the bitmap (DIB) file!";

// The bitmap's failure when AllocatePicture gave no picture, told apart from a file that
// cannot be saved.
std::string BmpMemoryFailure(int width, int height);

// The picture's file, written whole or not at all, without the graph: the encoding and writing
// may run beside the windows. A palette is the 8-bit bitmap's (BitmapColourTable); none: 24 bits.
ExportResult WritePng(const std::string& path, const PixelImage& image, int dpi);
ExportResult WriteBmp(const std::string& path, const PixelImage& image, int dpi,
                      const std::optional<std::vector<draw::ColorRef>>& palette);
// The project log's entry of a picture file written ("PNG Format", "Windows Bitmap Format").
void LogPixelExport(const GraphDoc& doc, const char* format, const std::string& title, const std::string& path,
                    const PixelImage& image, int dpi);

}  // namespace graph
