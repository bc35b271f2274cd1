/*
 * Turns values grouped by class level into the wedges of a pie, then stores, draws and exports
 * them. The constructor reduces the values to slices holding a share of the total and a fill, and
 * later steps work from these slices alone. Both Draw and WriteAI go through the slices in order
 * and add up the angle, so each wedge begins where the one before it ended. A pie left without
 * slices appears as a plain red circle in both outputs.
 */
#include "graph/objects/GrPieSymbol.h"

#include <algorithm>
#include <cmath>

#include "graph/attributes/AiFormat.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/geometry/RoundNearest.h"
#include "graph/objects/AiHatch.h"
#include "graph/objects/GrSymbol.h"
#include "graph/objects/ObjectDrawing.h"
#include "project/numeric/ValueScale.h"

namespace graph {

// Negative entries are set to 0 in the caller's own vector, so values may come back changed. Items
// whose level lies outside 0 to levelCount - 1 still count in the total, which leaves a gap in the
// pie. Values 2, -1, 6, 2 with levels 0, 0, 1, 5 and two levels give a total of 10 and fractions
// 0.2 and 0.6, with 0.2 of the circle undrawn.
CGrPieSymbol::CGrPieSymbol(ObjectIdSource* ids, const Position& centre, const ObjectAttributes& attr,
                           int levelCount, const std::vector<int>& levels, std::vector<float>& values,
                           bool secondTable, const ClassFillSource& fills)
    : CGrPlanar(ids) {
  attributes.mask = 0x45;
  position = centre;
  attributes.CopyMasked(attr, attr.mask);
  // A negative levelCount gives an empty list instead of a huge size after the cast.
  std::vector<double> sums(static_cast<std::size_t>(std::max(levelCount, 0)), 0.0);
  double total = 0;
  for (std::size_t i = 0; i < values.size() && i < levels.size(); ++i) {
    values[i] = std::max(values[i], 0.0f);
    total += values[i];
    if (levels[i] >= 0 && levels[i] < levelCount) sums[static_cast<std::size_t>(levels[i])] += values[i];
  }
  for (int k = 0; k < levelCount; ++k) {
    // A slice that is rounding of the pie's own total shows nothing.
    if (sums[static_cast<std::size_t>(k)] <= grapher::SameValueTolerance(total)) continue;
    PieSlice slice;
    // Skipped levels leave no slice behind, so a slice's index in slices_ may differ from its
    // class level; classIndex keeps the level.
    slice.classIndex = k;
    slice.fraction = static_cast<float>(sums[static_cast<std::size_t>(k)] / total);
    fills.GetClassFill(k % ClassFillSource::kLevels, secondTable, slice.fillColor, slice.fillType);
    slices_.push_back(slice);
  }
}

// One loop both writes and reads the slices, so its order of fields is the file format: colour,
// class, fill type, fraction.
void CGrPieSymbol::Serialize(Archive& ar) {
  CGrObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.Write<std::uint32_t>(static_cast<std::uint32_t>(slices_.size()));
  } else {
    const std::uint32_t n = ar.Read<std::uint32_t>();
    // Checked before memory is set aside, counting at least 20 bytes a slice: with 100 bytes left,
    // a count above 5 is refused.
    if (n > ar.Remaining() / 20) throw ArchiveError("slice count larger than the file");
    slices_.assign(n, PieSlice());
  }
  for (PieSlice& s : slices_) {
    s.fillColor.Serialize(ar);
    ar.Io(s.classIndex);
    ar.IoBounded(s.fillType, kFillHollow, kLastFillPattern);
    ar.IoBounded(s.fraction, 0.0f, 1.0f);
  }
}

// Begins with a LineTo, so the caller must have set the current point; from the centre, that first
// line becomes the wedge's first radius. The ends are sorted, so a negative sweep covers the same
// arc, drawn from the lower angle up.
bool PieAngleArc(draw::DeviceContext& dc, int cx, int cy, int radius, float startDegrees, float sweepDegrees) {
  const double k = 0.0027777778 * 6.283184;
  const double lo = std::min(startDegrees, startDegrees + sweepDegrees) * k;
  const double hi = std::max(startDegrees, startDegrees + sweepDegrees) * k;
  // Rounded, not truncated, so the circle is not drawn lopsided; the arc ends on hi, so the
  // wedges of a pie meet without a notch.
  auto at = [&](double t) {
    return draw::Point{cx + RoundNearest(radius * std::cos(t)), cy - RoundNearest(radius * std::sin(t))};
  };
  dc.LineTo(at(lo));
  int i = 0;
  for (; lo + i * 0.03 <= hi; ++i) dc.LineTo(at(lo + i * 0.03));
  // The steps rarely land on hi. For 0 to 90 degrees the last step is 1.56 and hi is about 1.5708,
  // so one more line reaches it.
  if (lo + (i - 1) * 0.03 < hi) dc.LineTo(at(hi));
  return true;
}

bool CGrPieSymbol::Draw(draw::DeviceContext& dc, const Scaling& s, DrawingToolCache& cache) {
  const draw::Point c = position.ToDevice(s);
  const int ri = RoundNearest(s.ScaleX(attributes.symbolSize));
  const draw::Pen pen = dc.SelectPen(cache.GetPen(ObjectPenStyle(attributes),
                                                  attributes.lineAttr.GetDeviceWidth(s),
                                                  attributes.drawColor.GetRGB()));
  // Saved up front because the brush is changed for every slice, and only this first one must be
  // put back.
  const draw::Brush brush = dc.CurrentBrush();
  if (slices_.empty()) {
    dc.SelectBrush(cache.GetBrush(12, Color::FromRGB(draw::Rgb(223, 0, 36))));
    dc.Ellipse({c.x - ri, c.y - ri, c.x + ri, c.y + ri});
  }
  float angle = 0;
  for (const PieSlice& slice : slices_) {
    dc.SelectBrush(cache.GetBrush(slice.fillType, slice.fillColor));
    const float sweep = slice.fraction * 360;
    // The path runs from the centre along the arc and back, and is painted with the pen and brush
    // selected at that moment, so the slice's brush has to be chosen first.
    dc.BeginPath();
    dc.MoveTo(c);
    PieAngleArc(dc, c.x, c.y, ri, angle, sweep);
    dc.LineTo(c);
    dc.CloseFigure();
    dc.EndPath();
    dc.StrokeAndFillPath();
    // Fractions 0.25 and 0.75 give wedges from 0 to 90 and from 90 to 360 degrees.
    angle += sweep;
  }
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  RecordDeviceRect(dc, {c.x - ri, c.y - ri, c.x + ri, c.y + ri});
  deviceRect = deviceRect.Normalized();
  return true;
}

// The position is the centre here and symbolSize the radius, so the planar base's corner-and-size
// rectangle does not fit. Line width is not added.
WorldRect CGrPieSymbol::GetBoundingRect() const {
  const float r = attributes.symbolSize;
  WorldRect box(position.x - r, position.y - r, position.x + r, position.y + r);
  box.Normalize();
  return box;
}

void CGrPieSymbol::CollectColors(std::vector<draw::ColorRef>& colours) const {
  CGrPlanar::CollectColors(colours);
  for (const PieSlice& slice : slices_) colours.push_back(slice.fillColor.GetRGB());
}

bool CGrPieSymbol::WriteAI(std::string& out, const Scaling& s, AiExtent& bounds) const {
  const Position c = position.Transform(s);
  const double r = s.ScaleX(attributes.symbolSize);
  bounds.Extend({static_cast<float>(c.x - r), static_cast<float>(c.y - r)});
  bounds.Extend({static_cast<float>(c.x + r), static_cast<float>(c.y + r)});
  auto pair = [](double x, double y) { return Fixed(x, 3, 7) + " " + Fixed(y, 3, 7); };
  out += "% Pie\nu\n";
  attributes.lineAttr.WriteAI(out, s);
  attributes.drawColor.WriteAI(out, true);
  if (slices_.empty()) {
    const Color red = Color::FromRGB(draw::Rgb(223, 0, 36));
    red.WriteAI(out, true);
    red.WriteAI(out, false);
    out += AiCirclePath(c.x, c.y, static_cast<float>(r)) + " b\n";
  }
  const double toRadians = 0.005555555555555556 * 3.141592;
  double angle = 0;
  const WorldRect circle(static_cast<float>(c.x - r), static_cast<float>(c.y - r), static_cast<float>(c.x + r),
                      static_cast<float>(c.y + r));
  for (const PieSlice& slice : slices_) {
    const bool stroke = attributes.drawColor.defined;
    const bool hatched = slice.fillColor.defined && IsHatchedFill(slice.fillType);
    const bool fill = slice.fillColor.defined && slice.fillType != 0 && !hatched;
    const char paint = stroke && fill ? 'b' : stroke ? 's' : fill ? 'f' : 'n';
    const double t0 = angle * toRadians;
    const double t1 = (angle + slice.fraction * 360) * toRadians;
    // The path stops on the arc; the closing operators s, b and f supply the second radius back to
    // the centre.
    std::string path = " " + pair(c.x, c.y) + " m";
    int count = 0;
    double t = t0;
    for (; t <= t1; t += 0.05, ++count) {
      if (count % 4 == 0) path += "\n ";
      path += pair(c.x + r * std::cos(t), c.y + r * std::sin(t)) + " l ";
    }
    // The loop leaves t at most one step of 0.05 past t1. Below 0.04, the last point written lies
    // more than 0.01 short of the end, so the exact end is added. For 0 to 90 degrees t stops at
    // 1.60, about 0.029 past t1, and the end point is written.
    if (t - t1 < 0.04) path += " " + pair(c.x + r * std::cos(t1), c.y + r * std::sin(t1)) + " l\n";
    // A hatched wedge: its hatch first, then its outline over it in the symbol's pen.
    if (hatched) {
      WriteAiHatch(out, path, circle, bounds.Page(), slice.fillType, slice.fillColor);
      attributes.lineAttr.WriteAI(out, s);
      attributes.drawColor.WriteAI(out, true);
    }
    slice.fillColor.WriteAI(out, false);
    out += path + " " + paint + "\n";
    angle += slice.fraction * 360;
  }
  out += "U\n";
  return true;
}

std::string CGrPieSymbol::Describe() const {
  if (auto text = NameOrLabelled(*this, "Pie for ")) return *text;
  return "Pie at [" + Number(position.x) + "," + Number(position.y) + "], radius " + Number(attributes.symbolSize);
}

}  // namespace graph
