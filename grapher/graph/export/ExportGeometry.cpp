/*
 * Works out which part of the laid-out page an exported picture shows, then draws the graph into
 * it. The graph's figure is fitted onto the page, and the same scaling is applied to the frame of
 * the drawn objects, so both land in one coordinate system. Everything is then shifted to the
 * picture's corner. Drawing and pixel size both start from the geometry found this way.
 */
#include "graph/export/ExportGeometry.h"

#include <cmath>

#include "graph/document/GraphDoc.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/export/BitmapExportOptions.h"

namespace graph {

std::optional<ExportGeometry> SetupBmpRectangles(const GraphDoc& doc) {
  const int pageWidth = doc.page.pageWidth;
  const int pageHeight = doc.page.pageHeight;
  const CDiagram* first = doc.GetFirstDiagram();
  if (!first || !first->Contents()) return std::nullopt;
  // The figure at the scale it has on its page; the picture keeps only the drawn objects and the
  // margin around them, so everything moves by their top-left corner less the margin.
  const WorldRect figure = first->FigureRect();
  // Bottom is the page height and top is 0, so fitting onto this rectangle also turns y downwards.
  const WorldRect page(0, static_cast<float>(pageHeight), static_cast<float>(pageWidth), 0);
  const std::optional<Scaling> scaling = figure.FitOnto(page);
  const WorldRect frame = doc.GetBoundingRect();
  if (!scaling || frame.right <= frame.left || frame.top <= frame.bottom) return std::nullopt;
  const Position topLeft = Position(figure.left, figure.top).Transform(*scaling);
  const Position bottomRight = Position(figure.right, figure.bottom).Transform(*scaling);
  const Position frameStart = Position(frame.left, frame.top).Transform(*scaling);
  const Position frameEnd = Position(frame.right, frame.bottom).Transform(*scaling);
  // Rounding outwards keeps partly covered units: a frame from 100.4 to 300.2 gives the origin 100
  // - 25 = 75 and the width 301 + 25 - 75 = 251.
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
  g.page = draw::Rect{x(0), y(0), x(pageWidth), y(pageHeight)};
  return g;
}

void DrawPicture(GraphDoc& doc, const ExportGeometry& geometry, draw::DeviceContext& dc, int deviceWidth,
                 int deviceHeight) {
  dc.SetMapMode(draw::kMapIsotropic);
  // Window and viewport must be set before the drawing, which passes coordinates in picture units.
  dc.GetMapping().SetWindowExt({geometry.width, geometry.height});
  dc.GetMapping().SetViewportExt({deviceWidth, deviceHeight});
  DrawingToolCache cache;
  const draw::Rect& r = geometry.drawing;
  doc.Draw(dc, r.left, r.top, r.right, r.bottom, cache);
}

draw::Size PixelSize(const ExportGeometry& geometry, double dpi) {
  // The factor 0.1 turns tenths into millimetres: a width of 251 is 25.1 mm.
  return {PixelsAt(dpi, geometry.width * 0.1), PixelsAt(dpi, geometry.height * 0.1)};
}

}  // namespace graph
