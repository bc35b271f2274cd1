/*
 * Turns recorded commands into calls of the format's virtual record methods: the attributes a
 * shape needs, then the shape itself. Attribute values are remembered from one command to the
 * next, so one object has to see a file's commands in drawing order. A command with a pattern
 * brush is split into plainly filled ones that pass through the same entry point and share that
 * memory.
 */
#include "graph/export/MetafileRecords.h"

#include <cstddef>
#include <vector>

#include "graph/export/MetafileObjects.h"
#include "graph/export/MetafilePattern.h"

namespace graph {

using draw::DrawCommand;

namespace {

// Ink pieces a record holds at most, so that a record's counts stay small for every reader.
constexpr std::size_t kInkFiguresPerRecord = 1000;

}  // namespace

void MetafileRecords::Write(const DrawCommand& c) {
  if (BrushFor(c).kind == draw::Brush::Kind::kPattern) return Patterned(c);
  // A metafile shape is drawn with what is selected when its record is played, so the attributes
  // go first.
  Attributes(c);
  Shape(c);
}

void MetafileRecords::Shape(const DrawCommand& c) {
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

// As the screen draws a pattern brush: the shape in the paper (background) colour, the ink (text
// colour) over it, then the outline over both.
void MetafileRecords::Patterned(const DrawCommand& c) {
  DrawCommand paper = c;
  paper.brush = draw::Brush::Solid(c.bkColor);
  // Without a pen here, the outline is not drawn beneath the ink; it comes last.
  paper.pen = {draw::kPenNull, 0, 0, false};
  Write(paper);

  DrawCommand ink;
  ink.kind = DrawCommand::Kind::kFillPath;
  ink.brush = draw::Brush::Solid(c.textColor);
  // Keeping the command's own background spares mode and colour records between paper, ink and
  // outline.
  ink.bkMode = c.bkMode, ink.bkColor = c.bkColor;
  const auto flush = [this, &ink] {
    if (!ink.figureSizes.empty()) Write(ink);
    ink.points.clear(), ink.figureSizes.clear(), ink.figureClosed.clear();
  };
  // With 998 figures waiting, a rectangle of 3 pieces would make 1001, so the 998 are written
  // first and the 3 begin the next record.
  for (const Figures& pieces : PatternInkPieces(c.brush.pattern, FilledArea(c), inkArea_)) {
    // The pieces of one ink rectangle share a record, as they are filled alternately.
    if (ink.figureSizes.size() + pieces.size() > kInkFiguresPerRecord) flush();
    for (const std::vector<draw::Point>& piece : pieces) {
      ink.points.insert(ink.points.end(), piece.begin(), piece.end());
      ink.figureSizes.push_back(static_cast<int>(piece.size()));
      ink.figureClosed.push_back(true);
    }
  }
  flush();

  if (PenFor(c).style == draw::kPenNull) return;
  DrawCommand outline = c;
  // A hollow brush leaves the paper and ink inside the outline visible.
  outline.brush = draw::Brush::Hollow();
  Write(outline);
}

void MetafileRecords::Attributes(const DrawCommand& c) {
  if (c.kind == DrawCommand::Kind::kText) {
    // An empty optional differs from every value, so the first command that needs an attribute
    // always writes it.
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
