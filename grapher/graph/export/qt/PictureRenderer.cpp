#include "graph/export/qt/PictureRenderer.h"

#include <QImage>
#include <QPainter>

#include "draw/qt/PainterContext.h"
#include "graph/export/ImageExport.h"

namespace graph {

std::optional<PixelImage> RenderPicture(GraphDoc& doc, const ExportGeometry& geometry, draw::Size pixels,
                                        const draw::TextMeasurer& measurer) {
  std::optional<PixelImage> picture = AllocatePicture(pixels.cx, pixels.cy);
  if (!picture) return std::nullopt;
  // The picture's words are the raster engine's 32-bit format, already white: the graph is drawn
  // into them directly.
  QImage image(reinterpret_cast<uchar*>(picture->pixels.data()), pixels.cx, pixels.cy,
               static_cast<qsizetype>(pixels.cx) * 4, QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  {
    QPainter painter(&image);
    draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(image, false), measurer);
    DrawPicture(doc, geometry, dc, pixels.cx, pixels.cy);
  }
  return picture;
}

}  // namespace graph
