/*
 * Draws three blocks of drawing basics straight onto the device context, in pixels: fill patterns
 * at the top, pen styles from y = 200 and text alignments from y = 380. One tool cache, made for
 * the call, serves the pens and brushes of the first two blocks, and the background mode and
 * colour are set through it before anything is drawn. Captions leave their font, alignment and
 * colour selected in the context, so a block that writes its own text has to select these again
 * after its caption.
 */
#include "plots/render/SheetBasics.h"

#include <string>

#include "graph/attributes/Color.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/objects/ObjectDrawing.h"

namespace graph::plots::render {

namespace {

// The height is negated because, as in a Windows LOGFONT, a negative height means the height of
// the characters and not of the cell. The escapement is in tenths of a degree, so 900 gives text
// that runs upwards.
draw::LogFont Font(int height, int escapement = 0) {
  draw::LogFont f;
  f.height = -height;
  f.weight = 400;
  f.escapement = f.orientation = escapement;
  f.SetFace("Arial");
  return f;
}

void Caption(draw::DeviceContext& dc, draw::Point at, const std::string& text) {
  dc.SelectFont(Font(13));
  dc.SetTextAlign(draw::kAlignLeft | draw::kAlignTop);
  dc.SetTextColor(0);
  dc.SetBkMode(draw::kTransparent);
  dc.TextOut(at, text);
}

void Cross(draw::DeviceContext& dc, draw::Point p) {
  const draw::Pen previous = dc.SelectPen({draw::kPenSolid, 0, draw::Rgb(255, 0, 0), false});
  // The far ends are at +6, which gives arms of 5 pixels on both sides where a line leaves out its
  // last point, as in GDI.
  dc.Polyline({{p.x - 5, p.y}, {p.x + 6, p.y}});
  dc.Polyline({{p.x, p.y - 5}, {p.x, p.y + 6}});
  dc.SelectPen(previous);
}

void DrawPatterns(draw::DeviceContext& dc, DrawingToolCache& cache) {
  Caption(dc, {20, 10}, "Fill types 0-12 in red and in blue (0 hollow, 1 solid)");
  const Color colours[] = {Color::FromRGB(draw::Rgb(220, 0, 0)), Color::FromRGB(draw::Rgb(0, 0, 200))};
  for (int row = 0; row < 2; ++row) {
    for (int fill = 0; fill <= 12; ++fill) {
      // Boxes are 56 pixels wide at steps of 66, so type 12 runs from x = 812 to 868.
      const draw::Rect box{20 + fill * 66, 35 + row * 70, 76 + fill * 66, 91 + row * 70};
      dc.SelectPen(cache.GetPen(draw::kPenSolid, 0, 0));
      dc.SelectBrush(cache.GetBrush(fill, colours[row]));
      dc.Rectangle(box);
      // The numbers are written once, during the first row, but below the second: 91 + 72 = 163,
      // and the second row ends at 161.
      if (row == 0) Caption(dc, {box.left + 22, box.bottom + 72}, std::to_string(fill));
    }
  }
}

void DrawLineStyles(draw::DeviceContext& dc, DrawingToolCache& cache) {
  Caption(dc, {20, 200}, "Pen styles solid, dashed, dotted, null at device widths 0, 1 and 3");
  const char* names[] = {"solid", "dashed", "dotted", "null"};
  const int styles[] = {draw::kPenSolid, draw::kPenDash, draw::kPenDot, draw::kPenNull};
  for (int s = 0; s < 4; ++s) {
    Caption(dc, {20, 228 + s * 30}, names[s]);
    for (int w = 0; w < 3; ++w) {
      // Through the objects' own stroking, which lays out wide dashes itself: the cache
      // hands out dashed pens one pixel wide only.
      ObjectAttributes line;
      line.mask = kAllAttributes & ~kAttrSize;
      line.drawColor.SetRGB(draw::Rgb(0, 90, 0));
      // The loop index 0, 1, 2 stands for the widths 0, 1, 3.
      line.lineAttr.SetStyle(styles[s], static_cast<float>(w == 2 ? 3 : w));
      StrokeVertices(dc, cache, line, Scaling(), {{100 + w * 260, 236 + s * 30}, {330 + w * 260, 236 + s * 30}});
    }
  }
  for (int w = 0; w < 3; ++w) Caption(dc, {100 + w * 260, 345}, "width " + std::to_string(w == 2 ? 3 : w));
}

void DrawAlignments(draw::DeviceContext& dc) {
  Caption(dc, {20, 380}, "Text at each alignment (red cross: reference point); horizontal and vertical");
  const unsigned horizontal[] = {draw::kAlignLeft, draw::kAlignCenter, draw::kAlignRight};
  const unsigned vertical[] = {draw::kAlignTop, draw::kAlignBaseline, draw::kAlignBottom};
  const char* hNames[] = {"left", "center", "right"};
  const char* vNames[] = {"top", "baseline", "bottom"};
  // This has to follow the caption, which sets the text colour to black.
  dc.SetTextColor(draw::Rgb(0, 0, 160));
  for (int v = 0; v < 3; ++v) {
    for (int h = 0; h < 3; ++h) {
      const draw::Point at{120 + h * 200, 430 + v * 50};
      dc.SelectFont(Font(18));
      dc.SetTextAlign(horizontal[h] | vertical[v]);
      dc.TextOut(at, std::string(hNames[h]) + "/" + vNames[v]);
      Cross(dc, at);
      // Nine columns, 40 pixels apart: h = 2, v = 2 gives x = 560 + 8 * 40 = 880. The alignment
      // set above still holds for this upright text.
      const draw::Point up{560 + (h * 3 + v) * 40, 610};
      dc.SelectFont(Font(14, 900));
      dc.TextOut(up, std::string(hNames[h]) + "/" + vNames[v]);
      Cross(dc, up);
    }
  }
}

}  // namespace

void DrawBasicsSheet(draw::DeviceContext& dc) {
  DrawingToolCache cache;
  cache.InitBkModeColor(dc);
  DrawPatterns(dc, cache);
  DrawLineStyles(dc, cache);
  DrawAlignments(dc);
}

}  // namespace graph::plots::render
