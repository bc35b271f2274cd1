#include "PainterContext.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPrinter>
#include <cmath>

#include "QtTextMeasurer.h"

namespace draw {

namespace {

QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

PainterContext::PainterContext(QPainter& painter, const DeviceProfile& profile,
                               const TextMeasurer& measurer)
    : DeviceContext(profile, measurer), painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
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
  if (pen.width == 0) {
    q.setCosmetic(true);
    q.setWidth(1);
  } else {
    q.setWidthF(std::max(1.0, pen.width * std::abs(GetMapping().ScaleX())));
  }
  const double unit = std::max(1.0, q.widthF());
  if (pen.style == kPenDash) q.setDashPattern({18 / unit, 6 / unit});
  if (pen.style == kPenDot) q.setDashPattern({3 / unit, 3 / unit});
  q.setCapStyle(pen.geometric ? Qt::FlatCap : Qt::RoundCap);
  q.setJoinStyle(pen.geometric ? Qt::MiterJoin : Qt::RoundJoin);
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
      return QBrush(tile);
    }
  }
  return Qt::NoBrush;
}

QPolygon PainterContext::DevicePoints(const std::vector<Point>& points, std::size_t from,
                                      std::size_t count) const {
  QPolygon poly;
  poly.reserve(static_cast<qsizetype>(count));
  for (std::size_t i = from; i < from + count; ++i) {
    const Point d = LPtoDP(points[i]);
    poly << QPoint(d.x, d.y);
  }
  return poly;
}

// The last column and row of a rectangle are not drawn; an outline lies on the remaining
// border pixels, an unoutlined interior is one pixel smaller still.
QRect PainterContext::DeviceRect(const DrawCommand& c, bool outlined) const {
  const Rect r = LPtoDP(c.GetRect()).Normalized();
  const int shrink = outlined ? 1 : 0;
  return QRect(r.left, r.top, r.right - r.left - shrink, r.bottom - r.top - shrink);
}

void PainterContext::Output(const DrawCommand& c) {
  using Kind = DrawCommand::Kind;
  switch (c.kind) {
    case Kind::kPolyline:
      painter_.setPen(MakePen(c.pen));
      painter_.drawPolyline(DevicePoints(c.points, 0, c.points.size()));
      break;
    case Kind::kPolygon:
      painter_.setPen(MakePen(c.pen));
      painter_.setBrush(MakeBrush(c));
      painter_.drawPolygon(DevicePoints(c.points, 0, c.points.size()), Qt::OddEvenFill);
      break;
    case Kind::kRectangle:
    case Kind::kEllipse: {
      painter_.setPen(MakePen(c.pen));
      painter_.setBrush(MakeBrush(c));
      const QRect r = DeviceRect(c, true);
      if (c.kind == Kind::kRectangle)
        painter_.drawRect(r);
      else
        painter_.drawEllipse(r);
      break;
    }
    case Kind::kPixel: {
      const Point d = LPtoDP(c.points[0]);
      painter_.setPen(QPen(ToQColor(c.color), 0));
      painter_.drawPoint(d.x, d.y);
      break;
    }
    case Kind::kFillRect: {
      const Rect r = LPtoDP(c.GetRect()).Normalized();
      painter_.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), MakeBrush(c));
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
  const QFontMetricsF m(font, painter_.device());
  const QString text = QString::fromLatin1(c.text.data(), static_cast<qsizetype>(c.text.size()));
  const double width = m.horizontalAdvance(text);
  double x = 0;
  if ((c.textAlign & kAlignHorizontalMask) == kAlignRight) x = -width;
  if ((c.textAlign & kAlignHorizontalMask) == kAlignCenter) x = -width / 2;
  double baseline = 0;  // the reference point's distance above the base line
  if ((c.textAlign & kAlignVerticalMask) == kAlignTop) baseline = m.ascent();
  if ((c.textAlign & kAlignVerticalMask) == kAlignBottom) baseline = -m.descent();
  const Point at = LPtoDP(c.points[0]);
  painter_.save();
  painter_.translate(at.x, at.y);
  painter_.rotate(-c.font.escapement / 10.0);
  if (c.bkMode == kOpaque)
    painter_.fillRect(QRectF(x, baseline - m.ascent(), width, m.height()), ToQColor(c.bkColor));
  painter_.setFont(font);
  painter_.setPen(ToQColor(c.textColor));
  painter_.drawText(QPointF(x, baseline), text);
  painter_.restore();
}

void PainterContext::DrawPath(const DrawCommand& c) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  std::size_t at = 0;
  for (std::size_t f = 0; f < c.figureSizes.size(); ++f) {
    const auto count = static_cast<std::size_t>(c.figureSizes[f]);
    const QPolygon poly = DevicePoints(c.points, at, count);
    at += count;
    path.moveTo(poly.first());
    for (qsizetype i = 1; i < poly.size(); ++i) path.lineTo(poly[i]);
    if (c.figureClosed[f]) path.closeSubpath();
  }
  if (c.kind != DrawCommand::Kind::kStrokePath) painter_.fillPath(path, MakeBrush(c));
  if (c.kind != DrawCommand::Kind::kFillPath) painter_.strokePath(path, MakePen(c.pen));
}

}  // namespace draw
