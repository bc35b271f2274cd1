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
  QImage image(pixels.cx, pixels.cy, QImage::Format_RGB888);
  if (image.isNull()) return std::nullopt;
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(image, false), measurer);
    DrawPicture(doc, geometry, dc, pixels.cx, pixels.cy);
  }
  const std::size_t rowBytes = static_cast<std::size_t>(pixels.cx) * 3;
  for (int y = 0; y < pixels.cy; ++y)
    std::copy_n(image.constScanLine(y), rowBytes, picture->rgb.data() + y * rowBytes);
  return picture;
}

}  // namespace graph
