/*
 * Allocates the pixel picture an export draws into, then encodes it and saves it as a PNG or
 * bitmap file. Encoding builds the complete file in memory before anything is written. Failures
 * come back as message texts in the result, and the log entry is a separate call for the caller to
 * make after a successful write.
 */
#include "graph/export/ImageExport.h"

#include <limits>
#include <new>

#include "files/Outcome.h"
#include "files/SafeFileWriter.h"
#include "graph/document/GraphDoc.h"
#include "graph/export/BmpFile.h"
#include "graph/export/ExportText.h"
#include "graph/export/PngFile.h"
#include "graph/services/ShellServices.h"
#include "project/ProjectLog.h"

namespace graph {

std::optional<PixelImage> AllocatePicture(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  // The pixels and the 24-bit file written from them must stay addressable.
  if (static_cast<double>(width) * height * 4 > static_cast<double>(std::numeric_limits<std::ptrdiff_t>::max() / 2))
    return std::nullopt;
  // The size check above only rules out impossible sizes: with 64-bit addresses 40000 by 40000
  // pixels (6.4e9 bytes) passes it, and the allocation decides. Both exceptions mean that the
  // picture is too large.
  try {
    PixelImage image;
    image.width = width;
    image.height = height;
    // The cast comes before the product, which could overflow an int.
    image.pixels.assign(static_cast<std::size_t>(width) * height, 0xFFFFFFFFu);
    return image;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
}

std::string BmpMemoryFailure(int width, int height) {
  return std::string(kBmpFailureMessage) + "\r\nThere is not enough memory for a picture of " + std::to_string(width) +
         " by " + std::to_string(height) + " pixels.";
}

ExportResult WritePng(const std::string& path, const PixelImage& image, int dpi) {
  const PngResult png = EncodePng(image, dpi);
  // The encoder's warnings are kept whether or not encoding and saving succeed.
  ExportResult result{png.warnings, {}};
  if (!png.ok) {
    result.failure = png.error;
    return result;
  }
  if (const platform::Outcome saved = platform::writeWholeFile(path, png.bytes); !saved)
    // The message names the file already.
    result.failure = "Cannot create PNG file:\r\n" + path + "!\r\n" + saved.reason();
  return result;
}

ExportResult WriteBmp(const std::string& path, const PixelImage& image, int dpi,
                      const std::optional<std::vector<draw::ColorRef>>& palette) {
  // An empty palette still selects 8 bits; only a missing one selects 24.
  const std::string bytes = palette ? EncodeBmp8(image, dpi, *palette) : EncodeBmp24(image, dpi);
  if (const platform::Outcome saved = platform::writeWholeFile(path, bytes); !saved)
    return SaveFailure(kBmpFailureMessage, path, saved.reason());
  return {};
}

void LogPixelExport(const GraphDoc& doc, const char* format, const std::string& title, const std::string& path,
                    const PixelImage& image, int dpi) {
  grapher::AddToProjectLog(doc.Host().ProjectLog(),
                           ExportLogText(format, title, ExportContents(doc), path, PixelFacts{dpi, image.width, image.height}),
                           grapher::kLogGraph, true);
}

}  // namespace graph
