#include "graph/export/qt/PictureExport.h"

#include "graph/export/ImageExport.h"
#include "graph/export/qt/PictureRenderer.h"
#include "graph/services/ShellServices.h"

namespace graph {

bool ExportPixelPicture(CGraphDoc& doc, const std::string& title, const std::string& path, PixelFileFormat format,
                        int dpi, draw::Size pixels, const draw::TextMeasurer& measurer) {
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  // Refused before any image is allocated.
  if (!geometry) {
    Shell().ShowMessage(kEmptyGraphMessage);
    return false;
  }
  const std::optional<PixelImage> picture = RenderPicture(doc, *geometry, pixels, measurer);
  if (!picture) {
    Shell().ShowMessage(format == PixelFileFormat::kPng ? kPngMemoryMessage : kBmpFailureMessage);
    return false;
  }
  if (format == PixelFileFormat::kPng) return ExportPng(doc, title, path, *picture, dpi);
  return ExportBmp(doc, title, path, *picture, dpi, format == PixelFileFormat::kBmp24);
}

}  // namespace graph
