/*
 * Draws a small colour swatch by hand and records which button was pressed last. The setters store
 * one value and ask for a repaint, so the whole look is decided in paintEvent from that state. The
 * last pressed id is a single static shared by every button.
 */
#include "forms/settings/ColorButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace gradplot {

ColorButton::ColorButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Reads id_ at the moment of the press, so an id given after construction counts.
  connect(this, &QAbstractButton::pressed, this, [this] { lastPressed_ = id_; });
}

void ColorButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect().adjusted(2, 2, -3, -3);
  const QPalette& pal = palette();
  if (selected_) {
    // Two passes, each one pixel further in; r stays shrunk, so the fill below keeps inside the
    // sunken edge.
    for (int edge = 0; edge < 2; ++edge) {
      p.setPen(pal.color(QPalette::Dark));
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(pal.color(QPalette::Light));
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
      r.adjust(1, 1, -1, -1);
    }
  }
  const QColor colour(draw::RedOf(colour_), draw::GreenOf(colour_), draw::BlueOf(colour_));
  switch (look_) {
    case Look::Mixed:
      p.fillRect(r, pal.color(QPalette::Button));
      p.setPen(QPen(Qt::black, 2));
      p.drawRect(r);
      p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
      break;
    case Look::Empty:
      p.fillRect(r, pal.color(QPalette::Base));
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(colour, 3));
      p.drawLine(r.topLeft(), r.bottomRight());
      p.drawLine(r.bottomLeft(), r.topRight());
      break;
    case Look::Colour:
      // A hatch brush leaves gaps, so the base goes down first to show through them.
      p.fillRect(r, pal.color(QPalette::Base));
      p.fillRect(r, QBrush(colour, pattern_));
      break;
  }
  p.setPen(pal.color(QPalette::Shadow));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }
}

}  // namespace gradplot
