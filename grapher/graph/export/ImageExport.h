#pragma once
// Saving a rendered graph as a PNG or bitmap file: the message of every failure for the caller
// to show, and the log entry once the file is complete and closed.

#include <optional>
#include <string>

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

ExportResult ExportPng(const GraphDoc& doc, const std::string& title, const std::string& path,
                       const PixelImage& image, int dpi);
// 24 bits for true colour, else 8 bits with the graph's palette.
ExportResult ExportBmp(const GraphDoc& doc, const std::string& title, const std::string& path,
                       const PixelImage& image, int dpi, bool trueColour);

}  // namespace graph
