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
  try {
    PixelImage image;
    image.width = width;
    image.height = height;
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

ExportResult ExportPng(const GraphDoc& doc, const std::string& title, const std::string& path,
                       const PixelImage& image, int dpi) {
  const PngResult png = EncodePng(image, dpi);
  ExportResult result{png.warnings, {}};
  if (!png.ok) {
    result.failure = png.error;
    return result;
  }
  if (const platform::Outcome saved = platform::writeWholeFile(path, png.bytes); !saved) {
    // The message names the file already.
    result.failure = "Cannot create PNG file:\r\n" + path + "!\r\n" + saved.reason();
    return result;
  }
  grapher::AddToProjectLog(
      doc.Host().ProjectLog(),
      ExportLogText("PNG Format", title, ExportContents(doc), path, PixelFacts{dpi, image.width, image.height}),
      grapher::kLogGraph, true);
  return result;
}

ExportResult ExportBmp(const GraphDoc& doc, const std::string& title, const std::string& path,
                       const PixelImage& image, int dpi, bool trueColour) {
  const std::string bytes = trueColour ? EncodeBmp24(image, dpi) : EncodeBmp8(image, dpi, BitmapColourTable(GraphPalette(doc)));
  if (const platform::Outcome saved = platform::writeWholeFile(path, bytes); !saved)
    return SaveFailure(kBmpFailureMessage, path, saved.reason());
  grapher::AddToProjectLog(doc.Host().ProjectLog(),
                           ExportLogText("Windows Bitmap Format", title, ExportContents(doc), path,
                                         PixelFacts{dpi, image.width, image.height}),
                           grapher::kLogGraph, true);
  return {};
}

}  // namespace graph
