#include "graph/export/MetafileRecords.h"

#include "graph/export/MetafileObjects.h"

namespace graph {

using draw::DrawCommand;

void MetafileRecords::Write(const DrawCommand& c) {
  Attributes(c);
  switch (c.kind) {
    case DrawCommand::Kind::kPolyline: Polyline(c.points); break;
    case DrawCommand::Kind::kPolygon: Polygon(c.points); break;
    case DrawCommand::Kind::kRectangle: Rectangle(c.GetRect()); break;
    case DrawCommand::Kind::kEllipse: Ellipse(c.GetRect()); break;
    case DrawCommand::Kind::kFillRect: Rectangle(FillBox(c.GetRect())); break;
    case DrawCommand::Kind::kFrameRect: Polyline(FramePoints(c.GetRect())); break;
    case DrawCommand::Kind::kPixel: Pixel(c.points[0], c.color); break;
    case DrawCommand::Kind::kText: Text(c.points[0], c.text, c.font); break;
    case DrawCommand::Kind::kStrokePath: StrokedFigures(PathFigures(c, true)); break;
    case DrawCommand::Kind::kFillPath:
    case DrawCommand::Kind::kStrokeAndFillPath: FilledFigures(PathFigures(c, false)); break;
  }
}

void MetafileRecords::Attributes(const DrawCommand& c) {
  if (c.kind == DrawCommand::Kind::kText) {
    if (font_ != c.font) Font(*(font_ = c.font));
    if (textColor_ != c.textColor) TextColor(*(textColor_ = c.textColor));
    if (textAlign_ != c.textAlign) TextAlign(*(textAlign_ = c.textAlign));
  } else {
    const draw::Pen pen = PenFor(c);
    if (pen_ != pen) Pen(*(pen_ = pen));
    const draw::Brush brush = BrushFor(c);
    if (brush_ != brush) Brush(*(brush_ = brush));
  }
  if (bkMode_ != c.bkMode) BkMode(*(bkMode_ = c.bkMode));
  if (bkColor_ != c.bkColor) BkColor(*(bkColor_ = c.bkColor));
}

}  // namespace graph
