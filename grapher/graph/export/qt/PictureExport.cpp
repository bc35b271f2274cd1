#include "graph/export/qt/PictureExport.h"

#include "graph/export/ExportGeometry.h"
#include "graph/export/ImageExport.h"
#include "graph/export/qt/PictureRenderer.h"

namespace graph {

ExportResult ExportPixelPicture(GraphDoc& doc, const std::string& title, const std::string& path,
                                PixelFileFormat format, int dpi, draw::Size pixels, const draw::TextMeasurer& measurer) {
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  // Refused before any image is allocated.
  if (!geometry) return ExportFailure(kEmptyGraphMessage);
  const std::optional<PixelImage> picture = RenderPicture(doc, *geometry, pixels, measurer);
  if (!picture)
    return ExportFailure(format == PixelFileFormat::kPng ? kPngMemoryMessage : BmpMemoryFailure(pixels.cx, pixels.cy));
  if (format == PixelFileFormat::kPng) return ExportPng(doc, title, path, *picture, dpi);
  return ExportBmp(doc, title, path, *picture, dpi, format == PixelFileFormat::kBmp24);
}

}  // namespace graph
