/*
 * Draws the start-up picture in code and shows it in a splash window that times itself. The
 * constructor starts one timer for the display time, and from then on timeUp either closes the
 * window or sets the next look.
 */
#include "app/SplashWindow.h"

#include <QApplication>
#include <QPainterPath>
#include <cmath>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace gradplot {

QPixmap splashPicture() {
  QPixmap picture(440, 240);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, picture.width(), picture.height());
  background.setColorAt(0, QColor(28, 58, 110));
  background.setColorAt(1, QColor(10, 24, 54));
  painter.fillRect(picture.rect(), background);
  // A fitted response curve over its samples, as the program draws them.
  painter.setPen(QPen(QColor(250, 200, 90), 2.5));
  QPainterPath curve;
  // y grows downwards, so the bell is subtracted from 220. At both ends t is 2.375 in size and y
  // is almost 220; near x = 190 it rises to about 130.
  for (int x = 0; x <= 380; x += 4) {
    const double t = (x - 190) / 80.0;
    const QPointF point(30 + x, 220 - 90 * std::exp(-t * t));
    if (x == 0) curve.moveTo(point); else curve.lineTo(point);
  }
  painter.drawPath(curve);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(170, 200, 240, 200));
  // The remainder shifts each dot by -5 to 5 pixels in a fixed pattern, so the picture is the same
  // at every start: i = 1 gives +2, i = 2 gives -2.
  for (int i = 0; i < 15; ++i) {
    const double t = (i * 26 - 190) / 80.0;
    painter.drawEllipse(QPointF(30 + i * 26, 222 - 90 * std::exp(-t * t) + ((i * 7) % 11) - 5), 3.5, 3.5);
  }
  painter.setPen(Qt::white);
  QFont title = QApplication::font();
  title.setPointSize(24);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(28, 22, 384, 46), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("GradPlot"));
  QFont line = QApplication::font();
  line.setPointSize(11);
  painter.setFont(line);
  painter.drawText(QRect(30, 70, 380, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 4.0"));
  // The line wraps rather than losing its end where the font is wide.
  painter.drawText(QRect(30, 94, 380, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Diagrams of ordination results and response models"));
  return picture;
}

SplashWindow::SplashWindow(int displayMs, std::function<bool()> mainWindowExists)
    : QSplashScreen(splashPicture()), mainWindowExists_(std::move(mainWindowExists)) {
  // Closing deletes the object, so it has to be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  // With this as the context object, a timer still pending when the window is destroyed does not
  // fire.
  QTimer::singleShot(displayMs, this, &SplashWindow::timeUp);
}

void SplashWindow::timeUp() {
  // An empty function counts as no main window yet.
  if (mainWindowExists_ && mainWindowExists_()) {
    close();
    return;
  }
  QTimer::singleShot(100, this, &SplashWindow::timeUp);
}

}  // namespace gradplot
