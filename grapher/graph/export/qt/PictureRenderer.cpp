#include "graph/export/qt/PictureRenderer.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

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
  // The picture's resolution, its pixels over its size in tenths of a millimetre: fill patterns
  // and dots keep their size on paper at any resolution, as on a printer.
  const auto dotsPerMetre =
      static_cast<int>(std::lround(std::clamp(pixels.cx * 10000.0 / std::max(1, geometry.width), 1.0, 1e8)));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  {
    QPainter painter(&image);
    draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(image, false), measurer);
    DrawPicture(doc, geometry, dc, pixels.cx, pixels.cy);
  }
  return picture;
}

}  // namespace graph
