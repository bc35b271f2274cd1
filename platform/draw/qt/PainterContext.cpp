#include "draw/qt/PainterContext.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "dialogs/DisplayText.h"
#include "draw/qt/FallbackText.h"
#include "draw/qt/QtTextMeasurer.h"
#include "draw/PatternInk.h"

namespace draw {

namespace {

QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Antialiased strokes of odd width lie on whole pixels only when centred on pixel centres:
// their geometry moves half a pixel; fills and even widths stay on the pixel grid.
double StrokeShift(const QPen& pen) {
  if (pen.style() == Qt::NoPen) return 0;
  const long width = std::lround(std::max(1.0, pen.widthF()));
  return width % 2 ? 0.5 : 0;
}

}  // namespace

// Fill patterns and the dots and dashes of thin pens are laid out in pixels of the screen, 96 to
// the inch; a device of a finer resolution (an image for export) draws each of their pixels as a
// square of whole pixels about that much larger, so that they keep their size on paper and stay
// crisp. (A printer draws a pattern's pixels as shapes at their exact size instead.)

double PainterContext::PatternScale() const {
  return std::max(1.0, std::round(Profile().pixelsPerInchX / kPatternPixelsPerInch));
}

PainterContext::PainterContext(QPainter& painter, const DeviceProfile& profile,
                               const TextMeasurer& measurer)
    : DeviceContext(profile, measurer), painter_(painter) {
  // The figures go into papers: curves, pie edges and slanted lines are smoothed everywhere.
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setBrushOrigin(0, 0);
}

DeviceProfile PainterContext::ProfileOf(const QPaintDevice& device, bool screen) {
  DeviceProfile p;
  p.printing = device.devType() == QInternal::Printer;
  p.rasterDisplay = screen;
  p.pixelsPerInchX = device.logicalDpiX();
  p.pixelsPerInchY = device.logicalDpiY();
  return p;
}

QPen PainterContext::MakePen(const Pen& pen) const {
  if (pen.style == kPenNull) return Qt::NoPen;
  QPen q(ToQColor(pen.color));
  // Geometry arrives in device pixels, so a width of one pixel is the cosmetic pen.
  q.setWidthF(pen.width == 0 ? 1.0 : std::max(1.0, pen.width * std::abs(GetMapping().ScaleX())));
  const double unit = std::max(1.0, q.widthF());
  // One-pixel lines fill whole pixels up to their corners and ends, as unsmoothed ones did; the
  // square ends lengthen each dash by a pixel, which its gap gives back.
  const bool thin = !pen.geometric && unit < 1.5;
  const double cap = thin ? 1 : 0;
  const double scale = PatternScale();
  if (pen.style == kPenDash) q.setDashPattern({(18 * scale - cap) / unit, (6 * scale + cap) / unit});
  if (pen.style == kPenDot) q.setDashPattern({(3 * scale - cap) / unit, (3 * scale + cap) / unit});
  q.setCapStyle(pen.geometric ? Qt::FlatCap : thin ? Qt::SquareCap : Qt::RoundCap);
  q.setJoinStyle(pen.geometric || thin ? Qt::MiterJoin : Qt::RoundJoin);
  return q;
}

QBrush PainterContext::MakeBrush(const DrawCommand& c) const {
  switch (c.brush.kind) {
    case Brush::Kind::kSolid:
      return QBrush(ToQColor(c.brush.color));
    case Brush::Kind::kHollow:
      return Qt::NoBrush;
    case Brush::Kind::kPattern: {
      QImage tile(16, 16, QImage::Format_RGB32);
      const QRgb ink = ToQColor(c.textColor).rgb();
      const QRgb paper = ToQColor(c.bkColor).rgb();
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) tile.setPixel(x, y, (c.brush.pattern[y] >> (15 - x)) & 1 ? paper : ink);
      const auto side = static_cast<int>(16 * PatternScale());
      if (side == 16) return QBrush(tile);
      // Scaled as a whole tile, so every output device (a PDF too) repeats it at that size.
      return QBrush(tile.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
  }
  return Qt::NoBrush;
}

QPolygonF PainterContext::DevicePoints(const std::vector<Point>& points, std::size_t from, std::size_t count,
                                       double shift) const {
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(count));
  for (std::size_t i = from; i < from + count; ++i) {
    const Point d = LPtoDP(points[i]);
    poly << QPointF(d.x + shift, d.y + shift);
  }
  return poly;
}

// The last column and row of a rectangle are not drawn: its outline runs through the centres
// of the remaining border pixels.
QRectF PainterContext::DeviceRect(const DrawCommand& c, double shift) const {
  const Rect r = LPtoDP(c.GetRect()).Normalized();
  return QRectF(r.left + shift, r.top + shift, r.right - r.left - 1, r.bottom - r.top - 1);
}

void PainterContext::Output(const DrawCommand& c) {
  using Kind = DrawCommand::Kind;
  switch (c.kind) {
    case Kind::kPolyline:
    case Kind::kPolygon: {
      const QPen pen = MakePen(c.pen);
      const QPolygonF points = DevicePoints(c.points, 0, c.points.size(), StrokeShift(pen));
      QPainterPath path;
      path.setFillRule(Qt::OddEvenFill);
      path.addPolygon(points);
      if (c.kind == Kind::kPolyline) {
        Stroke(path, pen);
        break;
      }
      path.closeSubpath();
      Fill(path, c);
      Stroke(path, pen);
      break;
    }
    case Kind::kRectangle:
    case Kind::kEllipse: {
      const QPen pen = MakePen(c.pen);
      const QRectF r = DeviceRect(c, StrokeShift(pen));
      QPainterPath path;
      if (c.kind == Kind::kRectangle)
        path.addRect(r);
      else
        path.addEllipse(r);
      Fill(path, c);
      Stroke(path, pen);
      break;
    }
    case Kind::kPixel: {
      // A whole device pixel at full strength, never a smoothed point spread over four.
      const Point d = LPtoDP(c.points[0]);
      painter_.fillRect(QRect(d.x, d.y, 1, 1), ToQColor(c.color));
      break;
    }
    case Kind::kFillRect: {
      const Rect r = LPtoDP(c.GetRect()).Normalized();
      QPainterPath path;
      path.addRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
      Fill(path, c);
      break;
    }
    case Kind::kFrameRect: {
      const Rect r = LPtoDP(c.GetRect()).Normalized();
      const QBrush b = MakeBrush(c);
      const int w = r.right - r.left;
      const int h = r.bottom - r.top;
      painter_.fillRect(QRect(r.left, r.top, w, 1), b);
      painter_.fillRect(QRect(r.left, r.bottom - 1, w, 1), b);
      painter_.fillRect(QRect(r.left, r.top, 1, h), b);
      painter_.fillRect(QRect(r.right - 1, r.top, 1, h), b);
      break;
    }
    case Kind::kText:
      DrawText(c);
      break;
    case Kind::kStrokePath:
    case Kind::kFillPath:
    case Kind::kStrokeAndFillPath:
      DrawPath(c);
      break;
  }
}

void PainterContext::DrawText(const DrawCommand& c) {
  const QFont font = ToQFont(c.font, std::abs(GetMapping().ScaleY()));
  const FallbackText text(platform::displayText(c.text), font, painter_.device());
  const double width = text.Width();
  double x = 0;
  if ((c.textAlign & kAlignHorizontalMask) == kAlignRight) x = -width;
  if ((c.textAlign & kAlignHorizontalMask) == kAlignCenter) x = -width / 2;
  double baseline = 0;  // the reference point's distance above the base line
  if ((c.textAlign & kAlignVerticalMask) == kAlignTop) baseline = text.Ascent();
  if ((c.textAlign & kAlignVerticalMask) == kAlignBottom) baseline = -text.Descent();
  const Point at = LPtoDP(c.points[0]);
  painter_.save();
  painter_.translate(at.x, at.y);
  painter_.rotate(-c.font.escapement / 10.0);
  if (c.bkMode == kOpaque)
    painter_.fillRect(QRectF(x, baseline - text.Ascent(), width, text.Ascent() + text.Descent()), ToQColor(c.bkColor));
  painter_.setPen(ToQColor(c.textColor));
  text.Draw(painter_, QPointF(x, baseline));
  painter_.restore();
}

void PainterContext::DrawPath(const DrawCommand& c) {
  const QPen pen = c.kind == DrawCommand::Kind::kFillPath ? QPen(Qt::NoPen) : MakePen(c.pen);
  const double shift = StrokeShift(pen);
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  std::size_t at = 0;
  for (std::size_t f = 0; f < c.figureSizes.size(); ++f) {
    const auto count = static_cast<std::size_t>(c.figureSizes[f]);
    const QPolygonF poly = DevicePoints(c.points, at, count, shift);
    at += count;
    path.moveTo(poly.first());
    for (qsizetype i = 1; i < poly.size(); ++i) path.lineTo(poly[i]);
    if (c.figureClosed[f]) path.closeSubpath();
  }
  if (c.kind != DrawCommand::Kind::kStrokePath) Fill(path, c);
  if (c.kind != DrawCommand::Kind::kFillPath) Stroke(path, pen);
}

void PainterContext::Fill(const QPainterPath& path, const DrawCommand& c) {
  if (Profile().printing && c.brush.kind == Brush::Kind::kPattern)
    FillWithPatternInk(path, c);
  else
    painter_.fillPath(path, MakeBrush(c));
}

// The pattern's paper, then its ink clipped to the shape, laid out in points from the device's
// corner so that it is as large as on the screen and in the vector pictures.
void PainterContext::FillWithPatternInk(const QPainterPath& path, const DrawCommand& c) {
  painter_.fillPath(path, ToQColor(c.bkColor));
  const double perPointX = Profile().pixelsPerInchX / 72.0, perPointY = Profile().pixelsPerInchY / 72.0;
  // Only the part of the shape on the device gets ink, so a shape far larger than the page
  // costs no more than the page.
  const QRectF device = painter_.transform().inverted().mapRect(QRectF(0, 0, painter_.device()->width(), painter_.device()->height()));
  const QRectF box = path.boundingRect() & device;
  if (box.isEmpty()) return;
  QPainterPath ink;
  for (const InkRect& r : PatternInk(c.brush.pattern, box.left() / perPointX, box.top() / perPointY,
                                     box.right() / perPointX, box.bottom() / perPointY))
    ink.addRect(QRectF(QPointF(r.left * perPointX, r.top * perPointY), QPointF(r.right * perPointX, r.bottom * perPointY)));
  ink.setFillRule(Qt::WindingFill);
  painter_.save();
  painter_.setClipPath(path, Qt::IntersectClip);
  painter_.fillPath(ink, ToQColor(c.textColor));
  painter_.restore();
}

// The outline is filled as a shape: Qt strokes thin pens with its cosmetic stroker, which
// leaves the corners of smoothed outlines part drawn.
void PainterContext::Stroke(const QPainterPath& path, const QPen& pen) {
  if (pen.style() == Qt::NoPen) return;
  const QPainterPathStroker stroker(pen);
  painter_.fillPath(stroker.createStroke(path), pen.brush());
}

}  // namespace draw
