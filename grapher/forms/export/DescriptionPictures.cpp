/*
 * Paints small pictures that explain how to read ordination diagrams, one for each id from 228 to
 * 233. DescriptionPicture prepares a white image with axes, has Draw add the scene for the id and
 * puts a frame around it. The scenes use fixed pixel positions around kOrigin, with y growing
 * downwards. Helpers that fill a shape switch the brush off again, and the outlines drawn later
 * depend on that.
 */
#include "forms/export/DescriptionPictures.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace gradplot {
namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 233;
// This is (175, 116.5). The positions in Draw are plain pixels chosen for this size, so they do
// not follow when it changes.
const QPointF kOrigin(kWidth / 2.0, kHeight / 2.0);

void Axes(QPainter& p) {
  p.setPen(QPen(Qt::gray, 1));
  p.drawLine(QPointF(10, kOrigin.y()), QPointF(kWidth - 10, kOrigin.y()));
  p.drawLine(QPointF(kOrigin.x(), 10), QPointF(kOrigin.x(), kHeight - 10));
}

// The head is a triangle at the tip: the line back to the origin is cut to 11 pixels and turned 22
// degrees to either side, which makes the base about 8 wide. The tip must differ from the origin
// to give a direction.
void Arrow(QPainter& p, QPointF tip, const QColor& colour) {
  p.setPen(QPen(colour, 2));
  p.drawLine(kOrigin, tip);
  const QLineF back(tip, kOrigin);
  QLineF side = back;
  side.setLength(11);
  QPolygonF head{tip};
  for (double turn : {-22.0, 22.0}) {
    QLineF wing = side;
    wing.setAngle(back.angle() + turn);
    head << wing.p2();
  }
  p.setBrush(colour);
  p.drawPolygon(head);
  p.setBrush(Qt::NoBrush);
}

void Point(QPainter& p, QPointF at, const QColor& colour, bool square = false) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(colour);
  if (square)
    p.drawRect(QRectF(at.x() - 4, at.y() - 4, 8, 8));
  else
    p.drawEllipse(at, 4.5, 4.5);
  p.setBrush(Qt::NoBrush);
}

// The foot of the perpendicular from point onto the line through the origin and direction.
QPointF Foot(QPointF point, QPointF direction) {
  const QPointF d = direction - kOrigin;
  const QPointF v = point - kOrigin;
  // t is 0 at the origin and 1 at direction. For point (250, 190) and direction (300, 60) it is
  // 5222.25 / 18817.25, about 0.28, so the foot lies near (210, 101). A negative t puts the foot
  // on the far side of the origin. A direction equal to the origin would divide by zero.
  const double t = (v.x() * d.x() + v.y() * d.y()) / (d.x() * d.x() + d.y() * d.y());
  return kOrigin + d * t;
}

void Projection(QPainter& p, QPointF from, QPointF direction) {
  p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
  p.drawLine(from, Foot(from, direction));
}

// Reaches 170 pixels to both sides, inside the half width of 175; a steep line could pass the half
// height of 116.5 and be cut off.
void ExtendedLine(QPainter& p, QPointF tip) {
  QLineF line(kOrigin, tip);
  line.setLength(170);
  QLineF back(kOrigin, tip);
  back.setAngle(back.angle() + 180);
  back.setLength(170);
  p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
  p.drawLine(back.p2(), line.p2());
}

void Draw(QPainter& p, int id) {
  const QColor red(192, 0, 0), blue(0, 0, 192), green(0, 128, 0);
  switch (id) {
    case 228: {  // the correlation of two arrows by projection
      const QPointF a(300, 60), b(250, 190);
      ExtendedLine(p, a);
      Arrow(p, a, red);
      Arrow(p, b, red);
      Projection(p, b, a);
      break;
    }
    case 229: {  // samples projected onto a variable's arrow
      const QPointF tip(285, 50);
      ExtendedLine(p, tip);
      Arrow(p, tip, blue);
      for (QPointF s : {QPointF(95, 70), QPointF(140, 190), QPointF(230, 160), QPointF(265, 120), QPointF(70, 150)}) {
        // The marker follows its projection so that it covers the start of the dashed line.
        Projection(p, s, tip);
        Point(p, s, Qt::white, true);
      }
      break;
    }
    case 230:  // arrows pointing to the steepest increase
      for (QPointF tip : {QPointF(300, 70), QPointF(220, 25), QPointF(70, 60), QPointF(90, 200), QPointF(280, 190)})
        Arrow(p, tip, blue);
      break;
    case 231:  // near points are similar
      for (QPointF s : {QPointF(80, 60), QPointF(95, 75), QPointF(105, 58), QPointF(260, 170), QPointF(275, 185),
                        QPointF(290, 165), QPointF(230, 60)})
        Point(p, s, green);
      p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
      // The rings stay hollow because Point leaves no brush set; otherwise they would cover the
      // points inside them.
      p.drawEllipse(QPointF(93, 64), 28, 24);
      p.drawEllipse(QPointF(275, 173), 28, 24);
      break;
    case 232: {  // distances of samples from a species point
      const QPointF species(200, 80);
      for (QPointF s : {QPointF(160, 60), QPointF(240, 110), QPointF(90, 180), QPointF(300, 200)}) {
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawLine(species, s);
        Point(p, s, Qt::white, true);
      }
      Point(p, species, red);
      break;
    }
    case 233: {  // the T-value biplot with its Van Dobben circles
      const QPointF variable(280, 70);
      // Both circles pass through the origin, with half the arrow's length as radius: here the
      // centres are (227.5, 93.25) and (122.5, 139.75) and the radius is about 57.4.
      const QPointF centre = (kOrigin + variable) / 2;
      const QPointF mirror = kOrigin - (variable - kOrigin) / 2;
      const double radius = QLineF(kOrigin, variable).length() / 2;
      p.setPen(QPen(green, 1));
      p.drawEllipse(centre, radius, radius);
      p.setPen(QPen(green, 1, Qt::DashLine));
      p.drawEllipse(mirror, radius, radius);
      Arrow(p, variable, blue);
      Arrow(p, QPointF(230, 100), red);
      Arrow(p, QPointF(120, 170), red);
      break;
    }
    default: break;
  }
}

}  // namespace

QImage DescriptionPicture(int id) {
  // Other ids give a null image, which callers can tell by isNull.
  if (id < 228 || id > 233) return {};
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Axes(painter);
  Draw(painter, id);
  painter.setPen(QPen(Qt::black, 1));
  // A one-pixel outline reaches one pixel beyond the given width and height, so both are reduced
  // by one to keep the right and bottom edges in the image.
  painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
  return image;
}

}  // namespace gradplot
