/*
 * Puts two forms of one graph into one clipboard object, pixels and metafile bytes, both drawn
 * from the same geometry so that they show the same frame.
 */
#include "graph/export/qt/ClipboardPicture.h"

#include <QImage>

#include "graph/export/Metafiles.h"
#include "graph/export/qt/PictureRenderer.h"
#include "graph/geometry/RoundNearest.h"

namespace graph {

// Sizes are in tenths of a millimetre, 254 to the inch, so the factor is 120 / 254: 2100 gives
// 992.1, hence 992 pixels.
draw::Size ClipboardPixels(const ExportGeometry& geometry) {
  return {RoundNearest(geometry.width * 0.472441), RoundNearest(geometry.height * 0.472441)};
}

std::unique_ptr<QMimeData> GraphClipboardData(GraphDoc& doc, const draw::TextMeasurer& measurer) {
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  if (!geometry) return nullptr;
  auto data = std::make_unique<QMimeData>();
  if (const std::optional<PixelImage> picture = RenderPicture(doc, *geometry, ClipboardPixels(*geometry), measurer)) {
    const QImage image(reinterpret_cast<const uchar*>(picture->pixels.data()), picture->width, picture->height,
                       static_cast<qsizetype>(picture->width) * 4, QImage::Format_RGB32);
    // The QImage only borrows the picture's words, which end with this block, so the clipboard
    // needs a deep copy.
    data->setImageData(image.copy());
  }
  const std::string metafile = EnhancedMetafile(RecordPicture(doc, *geometry, measurer), *geometry, measurer);
  data->setData(kEnhancedMetafileMimeType, QByteArray(metafile.data(), static_cast<qsizetype>(metafile.size())));
  return data;
}

}  // namespace graph
