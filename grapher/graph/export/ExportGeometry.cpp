#include "graph/export/ExportGeometry.h"

#include <cmath>

#include "graph/document/GraphDoc.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/export/BitmapExportOptions.h"

namespace graph {

std::optional<ExportGeometry> SetupBmpRectangles(const CGraphDoc& doc) {
  const int pageWidth = doc.page.pageWidth;
  const int pageHeight = doc.page.pageHeight;
  const CRect1 frame = doc.GetBoundingRect();
  const CRect1 page(0, static_cast<float>(pageHeight), static_cast<float>(pageWidth), 0);
  const std::optional<CScaling> scaling = frame.CalcTransform1(page, true, 1);
  const CDiagram* first = doc.GetFirstDiagram();
  if (!scaling || !first || !first->Contents()) return std::nullopt;

  const CRect1 contents = first->Contents()->GetEnclosingRectangle();
  const CPosition topLeft = CPosition(contents.left, contents.top).Transform(*scaling);
  const CPosition bottomRight = CPosition(contents.right, contents.bottom).Transform(*scaling);
  const CPosition frameCorner = CPosition(frame.right, frame.bottom).Transform(*scaling);
  const double width = std::ceil(frameCorner.x) + 25;
  const double height = std::ceil(frameCorner.y) + 25;
  // A frame far outside the page would overflow the picture size.
  if (!(width > 0 && height > 0 && width < 1e7 && height < 1e7)) return std::nullopt;
  ExportGeometry g;
  g.drawing = {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(bottomRight.x),
               static_cast<int>(bottomRight.y)};
  g.width = static_cast<int>(width);
  g.height = static_cast<int>(height);
  return g;
}

void DrawPicture(CGraphDoc& doc, const ExportGeometry& geometry, draw::DeviceContext& dc, int deviceWidth,
                 int deviceHeight) {
  dc.SetMapMode(draw::kMapIsotropic);
  dc.GetMapping().SetWindowExt({geometry.width, geometry.height});
  dc.GetMapping().SetViewportExt({deviceWidth, deviceHeight});
  CGdiCache cache;
  const draw::Rect& r = geometry.drawing;
  doc.Draw(dc, r.left, r.top, r.right, r.bottom, cache);
}

draw::Size PixelSize(const ExportGeometry& geometry, double dpi) {
  return {PixelsAt(dpi, geometry.width * 0.1), PixelsAt(dpi, geometry.height * 0.1)};
}

}  // namespace graph
