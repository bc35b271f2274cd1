/*
 * Gives a tool bar command its picture: one of the style's standard icons, or a drawing painted
 * here on a transparent square of kSize pixels. toolBarIcon picks by command id; the drawing
 * functions hand a lambda to drawn, which sets up the painter, runs the lambda and wraps the
 * result in an icon. Each drawing gets a fresh painter, so a pen or brush changed in one never
 * reaches another. Pixmaps need a QGuiApplication, so no icon may be asked for before it exists.
 */
#include "app/ToolBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <functional>

#include "project/CommandIds.h"

namespace gradplot {
namespace cmd = grapher::cmd;
namespace {

constexpr int kSize = 32;  // drawn at twice the bar's 16 pixels, so it stays sharp on dense screens

// The lambda starts with a dark, round-capped pen and no brush, and may change both. A new pixmap
// holds undefined pixels, hence the transparent fill; the painter is ended before the icon takes
// the pixmap, so the drawing is complete by then.
QIcon drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(40, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  draw(painter);
  painter.end();
  return QIcon(pixmap);
}

void page(QPainter& p, const QRectF& r) {
  p.setBrush(Qt::white);
  p.drawRect(r);
}

// Fills a triangle with its point at `tip`, opening back towards `from`. setLength and setAngle
// keep a line's first point, so both sides start at the tip, 9 long and 28 degrees either side of
// the way back. For arrowTool that way points at 225 degrees, which puts the sides at 253 and 197.
void arrowHead(QPainter& p, QPointF tip, QPointF from) {
  const QLineF back(tip, from);
  QLineF left = back, right = back;
  left.setLength(9);
  right.setLength(9);
  left.setAngle(back.angle() + 28);
  right.setAngle(back.angle() - 28);
  p.setBrush(p.pen().color());
  p.drawPolygon(QPolygonF{tip, left.p2(), right.p2()});
}

QIcon cut() {
  return drawn([](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(10, 3), QPointF(21, 20));  // the blades cross
    p.drawLine(QPointF(22, 3), QPointF(11, 20));
    p.setPen(QPen(QColor(180, 30, 30), 2.4));
    p.drawEllipse(QPointF(9, 24), 5, 5);  // the handles
    p.drawEllipse(QPointF(23, 24), 5, 5);
  });
}

QIcon copy() {
  return drawn([](QPainter& p) {
    page(p, QRectF(4, 3, 15, 19));
    // The second sheet's white fill hides the corner of the first, so the order matters.
    page(p, QRectF(13, 10, 15, 19));
    p.drawLine(QPointF(16, 16), QPointF(25, 16));
    p.drawLine(QPointF(16, 21), QPointF(25, 21));
  });
}

QIcon paste() {
  return drawn([](QPainter& p) {
    p.setBrush(QColor(200, 150, 80));
    p.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);  // the board
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(9, 2, 10, 6));  // its clip
    page(p, QRectF(13, 12, 15, 18));
  });
}

QIcon print() {
  return drawn([](QPainter& p) {
    page(p, QRectF(9, 3, 14, 10));
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    // Drawn last, this sheet covers the body from y 19 to 23 and seems to come out of it.
    page(p, QRectF(9, 19, 14, 10));
  });
}

QIcon zoom() {
  return drawn([](QPainter& p) {
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(13, 13), 9, 9);
    p.setPen(QPen(QColor(40, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
    // The rim crosses the diagonal at about 13 + 9 * 0.707 = 19.4, so a handle from 20 meets it.
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
  });
}

QIcon openGraph() {
  return drawn([](QPainter& p) {
    page(p, QRectF(5, 3, 22, 26));
    p.drawLine(QPointF(9, 8), QPointF(9, 25));  // axes
    p.drawLine(QPointF(9, 25), QPointF(24, 25));
    p.setBrush(QColor(30, 90, 200));
    p.setPen(Qt::NoPen);
    for (const QPointF point : {QPointF(13, 19), QPointF(17, 13), QPointF(21, 17), QPointF(15, 10)}) p.drawEllipse(point, 2, 2);
  });
}

QIcon selectionTool() {
  return drawn([](QPainter& p) {
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{QPointF(8, 3), QPointF(8, 25), QPointF(13, 20), QPointF(17, 29), QPointF(21, 27),
                            QPointF(17, 18), QPointF(24, 18)});
  });
}

QIcon arrowTool() {
  return drawn([](QPainter& p) {
    // The shaft stops short of the tip at (27, 5), inside the head, so its round cap does not
    // blunt the point.
    p.drawLine(QPointF(5, 27), QPointF(24, 8));
    arrowHead(p, QPointF(27, 5), QPointF(5, 27));
  });
}

QIcon lineTool() {
  return drawn([](QPainter& p) {
    p.drawLine(QPointF(5, 27), QPointF(27, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 25, 4, 4));  // its two ends
    p.drawRect(QRectF(25, 3, 4, 4));
  });
}

QIcon labelTool() {
  return drawn([](QPainter& p) {
    QFont font = p.font();
    // A size in pixels keeps the letter in proportion to the square whatever the screen's
    // resolution.
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("A"));
  });
}

QIcon rangeOfAxes() {
  return drawn([](QPainter& p) {
    p.drawLine(QPointF(6, 3), QPointF(6, 26));
    p.drawLine(QPointF(6, 26), QPointF(29, 26));
    p.setPen(QPen(QColor(30, 90, 200), 2.2));
    p.drawLine(QPointF(10, 20), QPointF(25, 20));  // a range with its ends
    p.drawLine(QPointF(10, 16), QPointF(10, 24));
    p.drawLine(QPointF(25, 16), QPointF(25, 24));
  });
}

}  // namespace

QIcon toolBarIcon(int commandId, const QStyle& style) {
  switch (commandId) {
    case cmd::kNewProject: return style.standardIcon(QStyle::SP_FileIcon);
    case cmd::kOpenProject: return style.standardIcon(QStyle::SP_DirOpenIcon);
    case cmd::kOpenGraph: return openGraph();
    case cmd::kFileSave: return style.standardIcon(QStyle::SP_DialogSaveButton);
    case cmd::kEditCut: return cut();
    case cmd::kEditCopy: return copy();
    case cmd::kEditPaste: return paste();
    case cmd::kPrint: return print();
    case cmd::kAbout: return style.standardIcon(QStyle::SP_MessageBoxInformation);
    case cmd::kContextHelp: return style.standardIcon(QStyle::SP_TitleBarContextHelpButton);
    case cmd::kZoom: return zoom();
    case cmd::kRecreateGraph: return style.standardIcon(QStyle::SP_BrowserReload);
    case cmd::kRangeOfAxes: return rangeOfAxes();
    case cmd::kToolSelection: return selectionTool();
    case cmd::kToolArrow: return arrowTool();
    case cmd::kToolLine: return lineTool();
    case cmd::kToolLabel: return labelTool();
  }
  return QIcon();
}

}  // namespace gradplot
