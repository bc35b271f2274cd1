/*
 * Draws a point marker on a device context and writes the same marker as Illustrator path
 * operators. Draw selects the tools, leaves the geometry to DrawShape and records the device
 * rectangle, while WriteAI builds its own paths from the same proportions. The type numbers and
 * the factors for h and r2 must therefore stay in step between the two. Types 7 and 8 have their
 * vertical offsets mirrored, because y grows downwards on the device and upwards in Illustrator.
 * The radius is scaled with the x scale in both directions, so a marker stays round when the axes
 * scale differently.
 */
#include "graph/objects/GrSymbol.h"

#include "asciicase/AsciiCase.h"
#include "graph/attributes/AiFormat.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/geometry/RoundNearest.h"
#include "graph/objects/AiHatch.h"
#include "graph/objects/ObjectDrawing.h"

namespace graph {

namespace {
std::string P(double x, double y) { return Fixed(x, 3, 7) + " " + Fixed(y, 3, 7); }
}  // namespace

CGrSymbol::CGrSymbol(ObjectIdSource* ids, const Position& centre, const ObjectAttributes& attr) : CGrPlanar(ids) {
  attributes.mask = 0xE7;
  position = centre;
  // The mask handed to the copy is the source's own, not the 0xE7 set above.
  attributes.CopyMasked(attr, attr.mask);
}

WorldRect CGrSymbol::GetBoundingRect() const {
  const float s = attributes.symbolSize;
  WorldRect r(position.x - s, position.y - s, position.x + s, position.y + s);
  // Puts the edges back in order if a negative size has swapped them.
  r.Normalize();
  return r;
}

void CGrSymbol::DrawShape(draw::DeviceContext& dc, const Scaling& s) const {
  const Position c = position.Transform(s);
  const double x = c.x, y = c.y;
  const double r = s.ScaleX(attributes.symbolSize);
  // h is half the side of an equilateral triangle whose corners lie r from the centre; r2 puts the
  // star's inner corners 0.4 r out along the diagonals. For r = 10 they are 8.66 and 2.83.
  const double h = r * 0.86603, r2 = r * 0.282843;
  auto pt = [](double px, double py) { return draw::Point{RoundNearest(px), RoundNearest(py)}; };
  // The argument narrows the box in x only; the height spans y - r to y + r, so type 12 is an
  // upright bar half as wide as type 3.
  auto box = [&](double half) {
    return draw::Rect{RoundNearest(x - half), RoundNearest(y - r), RoundNearest(x + half), RoundNearest(y + r)};
  };
  switch (attributes.symbolType) {
    case 1:
      // SetPixel takes its colour directly and uses no pen, so the undefined colour that gives the
      // other shapes a null pen has to be tested here.
      if (dc.Profile().canCopyBits && attributes.drawColor.defined)
        dc.SetPixel(position.ToDevice(s), attributes.drawColor.GetRGB());
      break;
    case 2: dc.Ellipse(box(r)); break;
    case 3: dc.Rectangle(box(r)); break;
    case 4: dc.Polygon({pt(x - r, y), pt(x, y - r), pt(x + r, y), pt(x, y + r)}); break;
    case 5:
      dc.Polyline({pt(x - r, y), pt(x + r, y)});
      dc.Polyline({pt(x, y - r), pt(x, y + r)});
      break;
    case 6:
      dc.Polyline({pt(x - r, y - r), pt(x + r, y + r)});
      dc.Polyline({pt(x - r, y + r), pt(x + r, y - r)});
      break;
    case 7: dc.Polygon({pt(x - h, y + r / 2), pt(x + h, y + r / 2), pt(x, y - r)}); break;
    case 8: dc.Polygon({pt(x - h, y - r / 2), pt(x + h, y - r / 2), pt(x, y + r)}); break;
    case 9: dc.Polygon({pt(x + r / 2, y - h), pt(x + r / 2, y + h), pt(x - r, y)}); break;
    case 10: dc.Polygon({pt(x - r / 2, y - h), pt(x - r / 2, y + h), pt(x + r, y)}); break;
    case 11:
      dc.Polygon({pt(x - r2, y + r2), pt(x, y + r), pt(x + r2, y + r2), pt(x + r, y), pt(x + r2, y - r2),
                  pt(x, y - r), pt(x - r2, y - r2), pt(x - r, y), pt(x - r2, y + r2), pt(x, y + r)});
      break;
    case 12: dc.Rectangle(box(r / 2)); break;
    default: break;
  }
}

bool CGrSymbol::Draw(draw::DeviceContext& dc, const Scaling& s, DrawingToolCache& cache) {
  const draw::Pen pen = dc.SelectPen(cache.GetPen(ObjectPenStyle(attributes),
                                                  attributes.lineAttr.GetDeviceWidth(s),
                                                  attributes.drawColor.GetRGB()));
  const draw::Brush brush = dc.SelectBrush(cache.GetBrush(attributes.fillType, attributes.fillColor));
  DrawShape(dc, s);
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  const draw::Point c = position.ToDevice(s);
  const int ri = RoundNearest(s.ScaleX(attributes.symbolSize));
  // Recorded even for a type that draws nothing. A negative x scale would swap the corners, hence
  // the normalising afterwards.
  RecordDeviceRect(dc, {c.x - ri, c.y - ri, c.x + ri, c.y + ri});
  deviceRect = deviceRect.Normalized();
  return true;
}

std::string CGrSymbol::Describe() const {
  // A name or a label wins; the coordinates describe only a symbol with neither.
  if (auto text = NameOrLabelled(*this, "Symbol (" + attributes.GetSymbolTypeName() + ") for ")) return *text;
  return "Symbol at [" + Number(position.x) + "," + Number(position.y) + "], radius " + Number(attributes.symbolSize);
}

// Joins four cubic Bezier quarter arcs, with k as the handle length that brings each close to a
// true quarter circle. For centre (0, 0) and r = 10, k is 5.523 and the first arc runs from (10,
// 0) by the handles (10, -5.523) and (5.523, -10) to (0, -10). The last arc ends on the starting
// point.
std::string AiCirclePath(float xf, float yf, float rf) {
  const double x = xf, y = yf, r = rf, k = r * 0.5522726017562268;
  auto curve = [](double a, double b, double c, double d, double e, double f) {
    return " " + Fixed(a, 3, 7) + " " + Fixed(b, 3, 7) + " " + Fixed(c, 3, 7) + " " + Fixed(d, 3, 7) + " " +
           Fixed(e, 3, 7) + " " + Fixed(f, 3, 7) + " c\n";
  };
  return " " + P(x + r, y) + " m\n" + curve(x + r, y - k, x + k, y - r, x, y - r) +
         curve(x - k, y - r, x - r, y - k, x - r, y) + curve(x - r, y + k, x - k, y + r, x, y + r) +
         curve(x + k, y + r, x + r, y + k, x + r, y);
}

bool CGrSymbol::WriteAI(std::string& out, const Scaling& s, AiExtent& bounds) const {
  const Position c = position.Transform(s);
  const double x = c.x, y = c.y, r = s.ScaleX(attributes.symbolSize);
  const double h = r * 0.86603, r2 = r * 0.282843;
  bounds.Extend({float(x - r), float(y - r)});
  bounds.Extend({float(x + r), float(y + r)});
  out += "% Symbol\nu\n";
  attributes.lineAttr.WriteAI(out, s);
  attributes.drawColor.WriteAI(out, true);
  attributes.fillColor.WriteAI(out, false);
  const char paint = asciicase::upper(PaintOperator(attributes));
  // Illustrator's lower-case paint operators close the path before painting; the upper-case ones
  // leave it open.
  const std::string close = std::string(" ") + asciicase::lower(paint) + "\n";
  const bool hatched = attributes.fillColor.defined && IsHatchedFill(attributes.fillType);
  // A closed shape; a hatched one gets its hatch first and then only its outline.
  auto shape = [&](const std::string& path) {
    if (!hatched) {
      out += path + close;
      return;
    }
    WriteAiHatch(out, path, WorldRect(float(x - r), float(y - r), float(x + r), float(y + r)), bounds.Page(),
                 attributes.fillType, attributes.fillColor);
    // Line and colour are written again so that the outline does not depend on what the hatch left
    // set.
    attributes.lineAttr.WriteAI(out, s);
    attributes.drawColor.WriteAI(out, true);
    out += path + (attributes.drawColor.defined ? " s\n" : " n\n");
  };
  using Corner = std::pair<double, double>;
  auto at = [](const Corner& c) { return P(c.first, c.second); };
  // Four corners: two to a line, then back to the first.
  auto quad = [&](Corner a, Corner b, Corner c, Corner d) {
    shape(" " + at(a) + " m " + at(b) + " L\n " + at(c) + " L " + at(d) + " L\n " + at(a) + " L");
  };
  auto triangle = [&](Corner a, Corner b, Corner c) {
    shape(" " + at(a) + " m\n " + at(b) + " L " + at(c) + " L\n " + at(a) + " L");
  };
  auto strokes = [&](double a, double b, double c2, double d, double e, double f, double g, double k2) {
    // Crosses are open lines with no area to fill, so without a drawing colour there is nothing to
    // write.
    if (!attributes.drawColor.defined) return;
    out += " " + P(a, b) + " m " + P(c2, d) + " L S\n";
    out += " " + P(e, f) + " m " + P(g, k2) + " L S\n";
  };
  switch (attributes.symbolType) {
    case 1:
      // Width 1 replaces the line width written above, and the arms reach 1 unit whatever the
      // symbol size.
      if (attributes.drawColor.defined)
        out += " 1 w\n " + P(x - 1, y) + " m " + P(x + 1, y) + " L S\n " + P(x, y - 1) + " m " + P(x, y + 1) + " L S\n";
      break;
    case 2: shape(AiCirclePath(float(x), float(y), float(r))); break;
    case 3: quad({x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}); break;
    case 4: quad({x - r, y}, {x, y - r}, {x + r, y}, {x, y + r}); break;
    case 5: strokes(x - r, y, x + r, y, x, y - r, x, y + r); break;
    case 6: strokes(x - r, y - r, x + r, y + r, x + r, y - r, x - r, y + r); break;
    case 7: triangle({x - h, y - r / 2}, {x + h, y - r / 2}, {x, y + r}); break;
    case 8: triangle({x - h, y + r / 2}, {x + h, y + r / 2}, {x, y - r}); break;
    case 9: triangle({x + r / 2, y - h}, {x + r / 2, y + h}, {x - r, y}); break;
    case 10: triangle({x - r / 2, y - h}, {x - r / 2, y + h}, {x + r, y}); break;
    case 11: {
      const Corner star[] = {{x, y + r},      {x + r2, y + r2}, {x + r, y},  {x + r2, y - r2},
                             {x, y - r},      {x - r2, y - r2}, {x - r, y},  {x - r2, y + r2}};
      std::string path = " " + P(x - r2, y + r2) + " m\n";
      // The eighth vertex, star[7], is the starting point again; the line after the loop then runs
      // on to star[0], the same overlap as in DrawShape.
      for (int i = 0; i < 8; i += 2) path += " " + at(star[i]) + " L " + at(star[i + 1]) + " L\n";
      shape(path + " " + P(x, y + r) + " L");
      break;
    }
    case 12: quad({x - r / 2, y - r}, {x + r / 2, y - r}, {x + r / 2, y + r}, {x - r / 2, y + r}); break;
    default: break;
  }
  out += "U\n";
  return true;
}

}  // namespace graph
