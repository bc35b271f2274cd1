/*
 * Gives graph objects shared helpers for stroking and for describing themselves. StrokeVertices
 * takes one of two routes: a wide broken line is cut into dashes, collected as a path and stroked
 * with a solid pen, and anything else is drawn directly with a cached pen. Both routes put the
 * previous pen back.
 */
#include "graph/objects/ObjectDrawing.h"

#include <cmath>

#include "graph/attributes/AiFormat.h"
#include "graph/objects/DashedLine.h"
#include "text/TextLetters.h"

namespace graph {

int ObjectPenStyle(const ObjectAttributes& a) {
  return a.drawColor.defined ? a.lineAttr.GetStyle() : draw::kPenNull;
}

void StrokeVertices(draw::DeviceContext& dc, DrawingToolCache& cache, const ObjectAttributes& a,
                    const Scaling& scaling, const std::vector<draw::Point>& vertices) {
  if (vertices.size() < 2) return;
  const int style = ObjectPenStyle(a);
  const int w = a.lineAttr.GetDeviceWidth(scaling);
  const draw::ColorRef colour = a.drawColor.GetRGB();
  if (w > 1 && style != draw::kPenSolid && style != draw::kPenNull) {
    // Styles other than kPenDash that get here all use the dot pattern; for w = 3 the lengths are
    // 9, 3 for dashes and 3, 3 for dots.
    DashedLine dashes(dc, MakeDashPattern(false, w, style == draw::kPenDash ? 1 : 2));
    dc.BeginPath();
    dashes.MoveTo(vertices[0]);
    for (std::size_t i = 1; i < vertices.size(); ++i) dashes.LineTo(vertices[i]);
    dc.EndPath();
    // StrokePath uses the pen selected at that moment, so the solid one must go in first. It does
    // not come from GetPen, so the greying is applied here.
    const draw::Pen previous =
        dc.SelectPen({draw::kPenSolid, w, cache.GreyIfNeeded(colour) | draw::kPaletteRelative, true});
    dc.StrokePath();
    dc.SelectPen(previous);
    return;
  }
  const draw::Pen previous = dc.SelectPen(cache.GetPen(style, w, colour));
  dc.MoveTo(vertices[0]);
  for (std::size_t i = 1; i < vertices.size(); ++i) dc.LineTo(vertices[i]);
  dc.SelectPen(previous);
}

std::string QuotedText(const std::string& text) {
  // Length is measured in text columns: a text of exactly 30 stays whole, one of 31 is cut.
  return "\"" + (platform::textColumns(text) > 30 ? platform::firstColumns(text, 30) + "..." : text) + "\"";
}

std::optional<std::string> NameOrLabelled(const CGrObject& object, const std::string& prefix) {
  if (object.GetName().size() >= 2) return object.GetName();
  if (const CGrObject* label = object.FindLabel())
    return prefix + QuotedText(label->GetLabelContent()->text);
  return std::nullopt;
}

std::string Number(double v) { return Fixed(v, 3, 5); }

void TrackerCross(draw::DeviceContext& dc, draw::Point d) {
  // The 5 is added before the conversion to logical units, which keeps the arm length independent
  // of the mapping.
  const draw::Point a = dc.DPtoLP(draw::Point{d.x - 5, d.y});
  const draw::Point b = dc.DPtoLP(draw::Point{d.x + 5, d.y});
  const draw::Point c = dc.DPtoLP(draw::Point{d.x, d.y - 5});
  const draw::Point e = dc.DPtoLP(draw::Point{d.x, d.y + 5});
  dc.Polyline({a, b});
  dc.Polyline({c, e});
}

}  // namespace graph
