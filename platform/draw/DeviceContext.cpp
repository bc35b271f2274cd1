/*
 * Holds the selected pen, brush, font, colours and mapping, and turns drawing calls into
 * DrawCommands that carry copies of the attributes they need, so later selections don't change
 * what was already sent to Output. Between BeginPath and EndPath, lines, polylines, polygons and
 * rectangles gather as figures in path_ instead. The path waits there after EndPath until a stroke
 * or fill call sends it, with the pen and brush selected at that moment, and empties it.
 */
#include "draw/DeviceContext.h"

#include <cmath>
#include <numbers>
#include <algorithm>
#include <utility>

namespace draw {

// The profile is copied but the measurer is kept by reference, so it must outlive the context.
DeviceContext::DeviceContext(const DeviceProfile& profile, const TextMeasurer& measurer)
    : profile_(profile), measurer_(measurer) {
  font_.weight = 400;
}

Pen DeviceContext::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush DeviceContext::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
LogFont DeviceContext::SelectFont(const LogFont& font) { return std::exchange(font_, font); }
ColorRef DeviceContext::SetTextColor(ColorRef c) { return std::exchange(textColor_, c); }
ColorRef DeviceContext::SetBkColor(ColorRef c) { return std::exchange(bkColor_, c); }
int DeviceContext::SetBkMode(int mode) { return std::exchange(bkMode_, mode); }
unsigned DeviceContext::SetTextAlign(unsigned align) { return std::exchange(textAlign_, align); }

void DeviceContext::SetMapMode(int mode) {
  mapping_.SetMode(mode, profile_.pixelsPerInchX, profile_.pixelsPerInchY);
}

// The two corners are mapped separately and not reordered, so a mapping that turns an axis round
// gives a rectangle with left above right or top above bottom.
Rect DeviceContext::LPtoDP(const Rect& r) const {
  const Point a = LPtoDP(Point{r.left, r.top});
  const Point b = LPtoDP(Point{r.right, r.bottom});
  return {a.x, a.y, b.x, b.y};
}

Rect DeviceContext::DPtoLP(const Rect& r) const {
  const Point a = DPtoLP(Point{r.left, r.top});
  const Point b = DPtoLP(Point{r.right, r.bottom});
  return {a.x, a.y, b.x, b.y};
}

// A polyline keeps the default hollow brush, and the text and background colours are filled in for
// pattern brushes alone. Commands that would draw the same thus stay equal under operator==
// whatever else is selected.
DrawCommand DeviceContext::Shape(DrawCommand::Kind kind, std::vector<Point> points) const {
  DrawCommand c;
  c.kind = kind;
  c.points = std::move(points);
  c.pen = pen_;
  if (kind != DrawCommand::Kind::kPolyline) {
    c.brush = brush_;
    if (brush_.kind == Brush::Kind::kPattern) {  // the pattern's colours come from the context
      c.textColor = textColor_;
      c.bkColor = bkColor_;
    }
  }
  return c;
}

void DeviceContext::MoveTo(Point p) {
  position_ = p;
  // The current figure ends here without being closed; the next LineTo opens a new one at this
  // position.
  if (inPath_) figureOpen_ = false;
}

void DeviceContext::LineTo(Point p) {
  if (inPath_) {
    // A figure starts only when a line needs it, with the current position as its first point.
    // After MoveTo 0,0, lines to 10,0 and 10,10 make one figure whose size grows from 1 to 2 to 3.
    if (!figureOpen_) AddToPath({position_}, false);
    path_.points.push_back(p);
    ++path_.figureSizes.back();
  } else {
    Output(Shape(DrawCommand::Kind::kPolyline, {position_, p}));
  }
  position_ = p;
}

void DeviceContext::Polyline(const std::vector<Point>& points) {
  if (points.size() < 2) return;
  if (inPath_) {
    AddToPath(points, false);
    // The figure is complete, so a following LineTo must not extend it; that line starts a new
    // figure at position_, which this call leaves alone.
    figureOpen_ = false;
  } else {
    Output(Shape(DrawCommand::Kind::kPolyline, points));
  }
}

void DeviceContext::Polygon(const std::vector<Point>& points) {
  if (points.size() < 2) return;
  if (inPath_) {
    AddToPath(points, true);
    figureOpen_ = false;
  } else {
    Output(Shape(DrawCommand::Kind::kPolygon, points));
  }
}

void DeviceContext::Rectangle(const Rect& r) {
  if (inPath_) {
    Polygon({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}});
    return;
  }
  Output(Shape(DrawCommand::Kind::kRectangle, {{r.left, r.top}, {r.right, r.bottom}}));
}

void DeviceContext::Ellipse(const Rect& r) {
  Output(Shape(DrawCommand::Kind::kEllipse, {{r.left, r.top}, {r.right, r.bottom}}));
}

void DeviceContext::SetPixel(Point p, ColorRef color) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::kPixel;
  c.points = {p};
  c.color = color;
  Output(c);
}

void DeviceContext::FillRect(const Rect& r, const Brush& brush) {
  // The brush is selected only while Shape copies it together with any pattern colours. It is put
  // back before Output runs, so the back end sees the caller's selection, and the pen is blanked
  // because the selected one plays no part.
  const Brush previous = SelectBrush(brush);
  DrawCommand c = Shape(DrawCommand::Kind::kFillRect, {{r.left, r.top}, {r.right, r.bottom}});
  c.pen = {};
  SelectBrush(previous);
  Output(c);
}

void DeviceContext::FrameRect(const Rect& r, const Brush& brush) {
  const Brush previous = SelectBrush(brush);
  DrawCommand c = Shape(DrawCommand::Kind::kFrameRect, {{r.left, r.top}, {r.right, r.bottom}});
  c.pen = {};
  SelectBrush(previous);
  Output(c);
}

void DeviceContext::TextOut(Point p, const std::string& text) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::kText;
  c.points = {p};
  c.text = measurer_.Drawn(text);
  c.font = font_;
  c.textColor = textColor_;
  c.bkColor = bkColor_;
  c.bkMode = bkMode_;
  c.textAlign = textAlign_;
  Output(c);
}

// Figures of an earlier path that were never stroked or filled are dropped.
void DeviceContext::BeginPath() {
  inPath_ = true;
  figureOpen_ = false;
  path_ = DrawCommand{};
}

void DeviceContext::EndPath() { inPath_ = false; }

void DeviceContext::CloseFigure() {
  // The check for an empty list is needed because back() on an empty vector is undefined.
  if (inPath_ && !path_.figureClosed.empty()) path_.figureClosed.back() = true;
  figureOpen_ = false;
}

// Keeps the three lists in step: one size and one closed mark for each figure, with the sizes
// adding up to the number of points.
void DeviceContext::AddToPath(const std::vector<Point>& points, bool closed) {
  path_.points.insert(path_.points.end(), points.begin(), points.end());
  path_.figureSizes.push_back(static_cast<int>(points.size()));
  path_.figureClosed.push_back(closed);
  figureOpen_ = true;
}

void DeviceContext::ArcTo(const Rect& bounds, Point start, Point end) {
  const double cx = (bounds.left + bounds.right) / 2.0;
  const double cy = (bounds.top + bounds.bottom) / 2.0;
  const double rx = (bounds.right - bounds.left) / 2.0;
  const double ry = (bounds.bottom - bounds.top) / 2.0;
  // Angles are measured as seen on the device, where y grows downwards.
  const double a0 = std::atan2(-(start.y - cy), start.x - cx);
  double a1 = std::atan2(-(end.y - cy), end.x - cx);
  // atan2 gives angles from -pi to pi, so a full turn is added where needed to keep the sweep
  // counter-clockwise. From straight up (90 degrees) to the right (0) the end becomes 360 and the
  // sweep 270; equal rays give the whole ellipse.
  if (a1 <= a0) a1 += 2 * std::numbers::pi;
  // Each chord spans at most 5 degrees: a sweep of 92 degrees takes 19 steps.
  const int steps = std::max(2, static_cast<int>(std::ceil((a1 - a0) / (std::numbers::pi / 36))));
  // Step 0 draws the joining line from the current position to the start of the arc.
  for (int i = 0; i <= steps; ++i) {
    const double a = a0 + (a1 - a0) * i / steps;
    LineTo({static_cast<int>(std::lround(cx + rx * std::cos(a))),
            static_cast<int>(std::lround(cy - ry * std::sin(a)))});
  }
}

// Moving the lists out leaves them in an unspecified state, so path_ is reset; a second stroke or
// fill of the same path then finds no figures and sends nothing.
void DeviceContext::OutputPath(DrawCommand::Kind kind) {
  if (path_.figureSizes.empty()) return;
  DrawCommand c = Shape(kind, std::move(path_.points));
  c.figureSizes = std::move(path_.figureSizes);
  c.figureClosed = std::move(path_.figureClosed);
  path_ = DrawCommand{};
  Output(c);
}

void DeviceContext::StrokePath() { OutputPath(DrawCommand::Kind::kStrokePath); }
void DeviceContext::FillPath() { OutputPath(DrawCommand::Kind::kFillPath); }
void DeviceContext::StrokeAndFillPath() { OutputPath(DrawCommand::Kind::kStrokeAndFillPath); }

Size DeviceContext::GetTextExtent(const std::string& text) const {
  return measurer_.Extent(font_, text);
}

bool DeviceContext::GetTextMetrics(TextMetrics& out) const {
  out = measurer_.Metrics(font_);
  return true;
}

// Commands go straight to the target's Output with their own attributes, so the target's
// selections and current position are neither used nor changed.
void Replay(const std::vector<DrawCommand>& commands, DeviceContext& target) {
  for (const DrawCommand& c : commands) target.Play(c);
}

}  // namespace draw
