#include "graph/export/ExportGeometry.h"

#include <cmath>

#include "graph/document/GraphDoc.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/export/BitmapExportOptions.h"

namespace graph {

std::optional<ExportGeometry> SetupBmpRectangles(const GraphDoc& doc) {
  const int pageWidth = doc.page.pageWidth;
  const int pageHeight = doc.page.pageHeight;
  const WorldRect frame = doc.GetBoundingRect();
  const WorldRect page(0, static_cast<float>(pageHeight), static_cast<float>(pageWidth), 0);
  const std::optional<Scaling> scaling = frame.CalcTransform1(page, true, 1);
  const CDiagram* first = doc.GetFirstDiagram();
  if (!scaling || !first || !first->Contents()) return std::nullopt;

  const WorldRect contents = first->Contents()->GetEnclosingRectangle();
  const Position topLeft = Position(contents.left, contents.top).Transform(*scaling);
  const Position bottomRight = Position(contents.right, contents.bottom).Transform(*scaling);
  // The frame is fitted to the page at its bottom edge; the picture keeps only the frame and the
  // margin around it, so everything moves by the frame's top-left corner less the margin.
  const Position frameStart = Position(frame.left, frame.top).Transform(*scaling);
  const Position frameEnd = Position(frame.right, frame.bottom).Transform(*scaling);
  const double originX = std::floor(frameStart.x) - kPictureMargin;
  const double originY = std::floor(frameStart.y) - kPictureMargin;
  const double width = std::ceil(frameEnd.x) + kPictureMargin - originX;
  const double height = std::ceil(frameEnd.y) + kPictureMargin - originY;
  // A frame far outside the page would overflow the picture size.
  if (!(width > 0 && height > 0 && width < 1e7 && height < 1e7)) return std::nullopt;
  const auto x = [originX](double v) { return static_cast<int>(v) - static_cast<int>(originX); };
  const auto y = [originY](double v) { return static_cast<int>(v) - static_cast<int>(originY); };
  ExportGeometry g;
  g.drawing = {x(topLeft.x), y(topLeft.y), x(bottomRight.x), y(bottomRight.y)};
  g.width = static_cast<int>(width);
  g.height = static_cast<int>(height);
  return g;
}

void DrawPicture(GraphDoc& doc, const ExportGeometry& geometry, draw::DeviceContext& dc, int deviceWidth,
                 int deviceHeight) {
  dc.SetMapMode(draw::kMapIsotropic);
  dc.GetMapping().SetWindowExt({geometry.width, geometry.height});
  dc.GetMapping().SetViewportExt({deviceWidth, deviceHeight});
  DrawingToolCache cache;
  const draw::Rect& r = geometry.drawing;
  doc.Draw(dc, r.left, r.top, r.right, r.bottom, cache);
}

draw::Size PixelSize(const ExportGeometry& geometry, double dpi) {
  return {PixelsAt(dpi, geometry.width * 0.1), PixelsAt(dpi, geometry.height * 0.1)};
}

}  // namespace graph
