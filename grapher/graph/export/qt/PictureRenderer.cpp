#include "PictureRenderer.h"

#include <QImage>
#include <QPainter>

#include "ImageExport.h"
#include "draw/qt/PainterContext.h"

namespace graph {

std::optional<PixelImage> RenderPicture(CGraphDoc& doc, const ExportGeometry& geometry, draw::Size pixels,
                                        const draw::TextMeasurer& measurer) {
  std::optional<PixelImage> picture = AllocatePicture(pixels.cx, pixels.cy);
  if (!picture) return std::nullopt;
  // The raster engine's fast format; the rows are repacked below.
  QImage image(pixels.cx, pixels.cy, QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(image, false), measurer);
    DrawPicture(doc, geometry, dc, pixels.cx, pixels.cy);
  }
  std::uint8_t* out = picture->rgb.data();
  for (int y = 0; y < pixels.cy; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < pixels.cx; ++x) {
      *out++ = static_cast<std::uint8_t>(qRed(row[x]));
      *out++ = static_cast<std::uint8_t>(qGreen(row[x]));
      *out++ = static_cast<std::uint8_t>(qBlue(row[x]));
    }
  }
  return picture;
}

}  // namespace graph
