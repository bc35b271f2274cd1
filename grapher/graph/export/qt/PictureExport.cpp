#include "graph/export/qt/PictureExport.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "draw/qt/QtTextMeasurer.h"
#include "graph/document/GraphDoc.h"
#include "graph/export/BmpFile.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/ImageExport.h"
#include "graph/export/qt/PictureRenderer.h"
#include "graph/services/ShellServices.h"

namespace graph {

ExportResult ExportPixelPicture(GraphDoc& doc, const std::string& title, const std::string& path,
                                PixelFileFormat format, int dpi, draw::Size pixels, const draw::TextMeasurer& measurer) {
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  // Refused before any image is allocated.
  if (!geometry) return ExportFailure(kEmptyGraphMessage);
  std::optional<PixelImage> picture = AllocatePicture(pixels.cx, pixels.cy);
  if (!picture)
    return ExportFailure(format == PixelFileFormat::kPng ? kPngMemoryMessage : BmpMemoryFailure(pixels.cx, pixels.cy));
  // The graph is read here, on the window's thread, whose views draw it too; its drawing is played
  // into the picture and the file written beside the windows, which take no input meanwhile.
  const PictureRecording recording = RecordPicture(doc, *geometry, *picture, measurer);
  std::optional<std::vector<draw::ColorRef>> palette;
  if (format == PixelFileFormat::kBmp8) palette = BitmapColourTable(GraphPalette(doc));
  const std::string name = std::filesystem::path(path).filename().string();
  ExportResult result;
  const bool ran = doc.Host().RunBesideWindows([&](platform::WorkProgress& progress) {
    const draw::QtTextMeasurer ownMeasurer;
    PlayPicture(recording, *geometry, *picture, ownMeasurer,
                [&progress](double done) { progress.report("Drawing the picture", done); });
    progress.report("Writing " + name, 0.0);
    result = format == PixelFileFormat::kPng ? WritePng(path, *picture, dpi) : WriteBmp(path, *picture, dpi, palette);
  });
  if (!ran) return ExportResult{{}, {}, true};
  if (result.Written())
    LogPixelExport(doc, format == PixelFileFormat::kPng ? "PNG Format" : "Windows Bitmap Format", title, path, *picture,
                   dpi);
  return result;
}

}  // namespace graph
