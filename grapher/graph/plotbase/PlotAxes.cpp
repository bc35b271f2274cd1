// The axes of a diagram as ordinary graph objects: frame, zero lines, tick marks or grid, tick
// labels and titles.
#include "graph/plotbase/PlotContents.h"

#include <string>
#include <vector>

#include "graph/plotbase/TickExtents.h"
#include "graph/plotbase/TickLabelSpacing.h"

#include "graph/attributes/DiagrAttributes.h"
#include "graph/document/Diagram.h"
#include "graph/legend/LegendItem.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/settings/GlobalSettings.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/NumberFormat.h"

namespace graph {

namespace {

constexpr unsigned kLeft = 0, kRight = 2, kCentre = 6;
constexpr unsigned kTop = 0, kBottom = 8, kBaseline = 24;
// Inner ticks longer than this draw a grid across the plot instead.
constexpr float kGridExtent = 0.1f;

// Makes the lines and labels for CreateAxes. It holds references to the contents and the
// attributes, so it must not outlive either. P turns world values into page positions; Line and
// Label expect positions that are already on the page.
struct AxesBuilder {
  PlotContents& contents;
  CDiagram* ids;
  const CDiagrAttributes& attributes;

  Position P(float x, float y) const { return contents.GetScaling().Transform(Position(x, y)); }

  int Line(CDiagrComposite& parent, const Position& a, const Position& b, const ObjectAttributes& attr) const {
    auto line = std::make_unique<CGrLine>(ids, a, b, attr);
    // The id is read before the line is moved into its parent, which leaves the pointer null.
    const int id = line->GetId();
    parent.Add(std::move(line));
    return id;
  }

  void Label(CDiagrComposite& parent, const Position& at, const std::string& text, int linked, unsigned h, unsigned v,
             bool rotated) const {
    parent.Add(std::make_unique<CGrLabel>(ids, at, text, linked, attributes.axisLabels, h, v, rotated));
  }
};

// A tick printed as a negative zero ("-0.0", from a snapped -0.0f or a value just below zero)
// reads as zero.
std::string TickText(const std::string& format, float t) {
  std::string text = grapher::Format(format.c_str(), static_cast<double>(t));
  // Only a text with nothing but zeros and points after the sign loses it: "-0.0" becomes "0.0",
  // while "-0.05" stays because of its 5.
  if (!text.empty() && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return text;
}

std::unique_ptr<CDiagrComposite> Group(const std::string& name, bool locked) {
  auto c = std::make_unique<CDiagrComposite>(name, 0);
  c->SetGroupLocked(locked);
  return c;
}

}  // namespace

// Lengthens short ticks in place until outer and inner together reach 1.5 times the frame's width,
// so that a thick frame line does not hide them. Ticks that are long enough already, or a frame
// without width, leave both values alone.
void GrowTickExtents(float& outer, float& inner, float frameWidth) {
  const float least = 1.5f * frameWidth;
  if (outer + inner >= least || frameWidth <= 0) return;
  if (inner > 0 && outer > 0) {
    // The missing length is shared equally: a frame of 0.004 asks for 0.006, so 0.002 on each side
    // grows to 0.003.
    const float half = (least - outer - inner) / 2;
    outer += half;
    inner += half;
  } else if (inner > 0) {
    inner = least;
  } else {
    // Also reached when both lengths are zero, so a frame with a width gets outer ticks even then.
    outer = least;
  }
}

// Builds the lines first and the labels second, because each tick label is linked to the id of its
// tick mark. The tree stays detached until the end, so a false return leaves the root as it was.
bool PlotContents::CreateAxes(CDiagrComposite& root) {
  const std::vector<float>& h = horizontalTicks;
  const std::vector<float>& v = verticalTicks;
  // The first and last ticks are the corners of the plot, so each axis needs at least two.
  if (h.size() < 2 || v.size() < 2) return false;
  const CDiagrAttributes& attributes = DefaultAttributes();
  const AxesBuilder b{*this, diagram_, attributes};
  const float x0 = h.front(), x1 = h.back(), y0 = v.front(), y1 = v.back();

  auto axes = std::make_unique<CDiagrComposite>("Axes", 256);
  auto lines = Group("Axes.Lines", false);
  auto rectangle = Group("Axes.Rectangle", true);
  b.Line(*rectangle, b.P(x0, y0), b.P(x1, y0), attributes.frameLines);
  b.Line(*rectangle, b.P(x1, y0), b.P(x1, y1), attributes.frameLines);
  b.Line(*rectangle, b.P(x1, y1), b.P(x0, y1), attributes.frameLines);
  b.Line(*rectangle, b.P(x0, y1), b.P(x0, y0), attributes.frameLines);
  lines->Add(std::move(rectangle));

  auto zero = Group("Axes.ZeroLines", true);
  // A zero line is drawn only strictly inside the range: -1 to 4 gets one, while 0 to 5 does not,
  // as it would fall on the frame.
  if (y0 < 0 && 0 < y1) b.Line(*zero, b.P(x0, 0), b.P(x1, 0), attributes.zeroLines);
  if (x0 < 0 && 0 < x1) b.Line(*zero, b.P(0, y0), b.P(0, y1), attributes.zeroLines);
  if (zero->GetCount() > 0) lines->Add(std::move(zero));

  const DiagramSettings& global = Settings();
  float outer = global.outerTickLength;
  float inner = global.innerTickLength;
  GrowTickExtents(outer, inner, attributes.frameLines.lineAttr.width);
  // The grown inner length decides. With a grid the marks keep only their outer part, since the
  // grid lines cover the inside.
  const bool grid = inner > kGridExtent;
  if (grid) inner = 0;

  auto ticks = Group("Axes.Tickmarks", true);
  // Tick lengths are page units, so they are added to the transformed corner and do not change
  // with the world scale.
  const float xb = b.P(x0, y0).x, yb = b.P(x0, y0).y;
  std::vector<int> hIds, vIds;
  for (float t : h) {
    const float x = b.P(t, y0).x;
    // The ids are stored in tick order, so hIds[i] is the mark of h[i]; the labels below rely on
    // this.
    hIds.push_back(b.Line(*ticks, Position(x, yb + inner), Position(x, yb - outer), attributes.tickMarks));
  }
  for (float t : v) {
    const float y = b.P(x0, t).y;
    vIds.push_back(b.Line(*ticks, Position(xb + inner, y), Position(xb - outer, y), attributes.tickMarks));
  }
  lines->Add(std::move(ticks));
  if (grid) {
    auto gridLines = Group("Axes.Grid", false);
    // The first and last ticks are left out because the frame already runs there: ticks 0, 1, 2
    // and 3 give grid lines at 1 and 2. With two ticks there are none.
    for (std::size_t i = 1; i + 1 < h.size(); ++i) b.Line(*gridLines, b.P(h[i], y1), b.P(h[i], y0), attributes.tickMarks);
    for (std::size_t i = 1; i + 1 < v.size(); ++i) b.Line(*gridLines, b.P(x1, v[i]), b.P(x0, v[i]), attributes.tickMarks);
    lines->Add(std::move(gridLines));
  }
  axes->Add(std::move(lines));

  // Both tick lists go into the choice of one format, which then prints the numbers of both axes.
  const std::string format = grapher::GetTickLabelFormat(h, &v);
  auto text = [&format](float t) { return TickText(format, t); };
  // Labels start 0.005 beyond the end of the outer ticks, in page units.
  const float d = outer + 0.005f;
  const bool rotated = global.rotateVertLabels;
  auto labels = Group("Axes.Labels", false);
  auto hl = Group("Axes.Labels.Horizontal", false);
  auto vl = Group("Axes.Labels.Vertical", false);
  // Both helpers transform the world point first and shift it afterwards, so the shifts are page
  // distances.
  auto lowered = [&](float x, float y, float by) { return Position(b.P(x, y).x, b.P(x, y).y - by); };
  auto leftOf = [&](float x, float y, float by, float up) { return Position(b.P(x, y).x - by, b.P(x, y).y + up); };
  const bool hTitle = showHorizontalTitle && !horizontalTitle.empty();
  const bool vTitle = showVerticalTitle && !verticalTitle.empty();
  // Titles outside the tick labels: below the horizontal ones, left of the vertical ones.
  const float outside = outer + labelFontSize + 0.01f;
  const auto outerTitles = [&] {
    if (hTitle) b.Label(*hl, lowered((x0 + x1) / 2, y0, outside), horizontalTitle, 0, kCentre, kTop, false);
    if (vTitle)
      b.Label(*vl, leftOf(x0, (y0 + y1) / 2, outside, 0), verticalTitle, 0, rotated ? kCentre : kRight,
              rotated ? kBottom : kBaseline, rotated);
  };
  // Only the ends are labelled here. The end labels are aligned inwards, so they stay within the
  // width of the plot and leave the middle of the row to the title, unless titles are to stand
  // outside.
  if (!labelAllTickmarks) {
    b.Label(*hl, lowered(x0, y0, d), text(x0), hIds.front(), kLeft, kTop, false);
    b.Label(*hl, lowered(x1, y0, d), text(x1), hIds.back(), kRight, kTop, false);
    if (hTitle && !titlesOutsideLabels)
      b.Label(*hl, lowered((x0 + x1) / 2, y0, d), horizontalTitle, 0, kCentre, kTop, false);
    // The lowest label extends upwards from its end of the axis and the highest downwards from the
    // other, turned or not, which keeps both beside the frame.
    b.Label(*vl, leftOf(x0, y0, d, 0.005f), text(y0), vIds.front(), rotated ? kLeft : kRight, kBottom, rotated);
    b.Label(*vl, leftOf(x0, y1, d, -0.005f), text(y1), vIds.back(), kRight, rotated ? kBottom : kTop, rotated);
    if (vTitle && !titlesOutsideLabels)
      b.Label(*vl, leftOf(x0, (y0 + y1) / 2, d, -0.005f), verticalTitle, 0, rotated ? kCentre : kRight,
              rotated ? kBottom : kBaseline, rotated);
    if (titlesOutsideLabels) outerTitles();
  } else {
    // Every tick labelled, less those whose label would overprint a neighbour's.
    const float fontSize = attributes.axisLabels.fontSize;
    // The least space wanted between neighbours: a font size of 0.04 gives 0.01.
    const float gap = 0.25f * fontSize;
    const auto width = [&attributes](const std::string& label) { return LegendTextWidth(label, attributes.axisLabels); };
    std::vector<AxisSpan> spans;
    for (float t : h) {
      const float x = b.P(t, y0).x, w = width(text(t));
      spans.push_back({x - w / 2, x + w / 2});
    }
    // The flags follow the tick order, so one index serves the tick, its line id and its flag. A
    // tick whose label is dropped keeps its mark.
    const std::vector<bool> hShown = ClearTickLabels(spans, gap);
    for (std::size_t i = 0; i < h.size(); ++i)
      if (hShown[i]) b.Label(*hl, lowered(h[i], y0, d), text(h[i]), hIds[i], kCentre, kTop, false);

    struct VerticalLabel {
      Position at;
      unsigned h, v;
    };
    // Filled in step with the spans: one entry per vertical tick, including those whose label is
    // later dropped.
    std::vector<VerticalLabel> placed;
    spans.clear();
    for (std::size_t i = 0; i < v.size(); ++i) {
      const bool first = i == 0, last = i + 1 == v.size();
      Position at = leftOf(x0, v[i], d, 0.005f);
      if (rotated) {
        // Turned text runs up the axis: the first label starts at its tick, the last ends there.
        const float w = width(text(v[i]));
        placed.push_back({at, first ? kLeft : last ? kRight : kCentre, kBottom});
        // The span must match the alignment chosen above. At y 0.5 with a width of 0.1 it is 0.5
        // to 0.6 for the first label, 0.4 to 0.5 for the last and 0.45 to 0.55 for one between.
        spans.push_back(first ? AxisSpan{at.y, at.y + w} : last ? AxisSpan{at.y - w, at.y} : AxisSpan{at.y - w / 2, at.y + w / 2});
      } else {
        // Labels between the ends stand on their baseline, so half a font size down brings the
        // middle of the text near the tick.
        if (!first && !last) at.y -= labelFontSize / 2;
        placed.push_back({at, kRight, last ? kTop : kBaseline});
        // Hanging from its top, or standing on its baseline with the descenders below it.
        spans.push_back(last ? AxisSpan{at.y - fontSize, at.y} : AxisSpan{at.y - fontSize / 4, at.y + fontSize});
      }
    }
    const std::vector<bool> vShown = ClearTickLabels(spans, gap);
    for (std::size_t i = 0; i < v.size(); ++i)
      if (vShown[i]) b.Label(*vl, placed[i].at, text(v[i]), vIds[i], placed[i].h, placed[i].v, rotated);
    // With labels along the whole axis the titles have no free middle to use, so they go outside
    // whatever titlesOutsideLabels says. TitlesOutsideLabels() states the same rule for the page
    // rectangle, and the two must agree.
    outerTitles();
  }
  labels->Add(std::move(hl));
  labels->Add(std::move(vl));
  axes->Add(std::move(labels));
  root.Add(std::move(axes));
  return true;
}

}  // namespace graph
