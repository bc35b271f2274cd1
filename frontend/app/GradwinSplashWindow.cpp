/*
 * Paints the start-up picture in memory and shows it in a window that ends itself. The picture is
 * drawn before the base class is built, and it uses pixmaps and the application font, so the
 * QApplication must exist first. The timer and a click both end in close(), which also deletes the
 * window.
 */
#include "app/GradwinSplashWindow.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include "app/GradwinAboutBox.h"

namespace gradwin {

QPixmap splashPicture() {
  QPixmap picture(440, 240);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, 0, picture.height());
  background.setColorAt(0, QColor(34, 86, 62));
  background.setColorAt(1, QColor(12, 40, 28));
  // A new pixmap's content is undefined, so the fill must cover all of it.
  painter.fillRect(picture.rect(), background);

  // A few sample points along a gradient, as an ordination diagram draws them.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(170, 214, 150, 180));
  for (int i = 0; i < 14; ++i) {
    // The dots rise to the right in a repeating step of three: i = 0 gives (40, 212), i = 13 gives
    // (391, 158.5), clear of the text above.
    const double x = 40 + i * 27.0;
    const double y = 212 - i * 3.5 - (i % 3) * 8.0;
    painter.drawEllipse(QPointF(x, y), 4, 4);
  }

  painter.setPen(Qt::white);
  QFont title = QApplication::font();
  title.setPointSize(22);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(28, 26, 384, 44), Qt::AlignLeft | Qt::AlignVCenter, QLatin1String(kProductName));
  QFont line = QApplication::font();
  line.setPointSize(11);
  painter.setFont(line);
  painter.drawText(QRect(30, 74, 380, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Version %1").arg(QLatin1String(kProductVersion)));
  painter.drawText(QRect(30, 98, 380, 24), Qt::AlignLeft | Qt::AlignVCenter, QLatin1String(kLegalNotice));
  return picture;
}

SplashWindow::SplashWindow(std::chrono::milliseconds lifetime) : QSplashScreen(splashPicture()) {
  setAttribute(Qt::WA_DeleteOnClose);
  // With the window as context, the timer's call is dropped if a click has already deleted it.
  QTimer::singleShot(lifetime, this, &QWidget::close);
}

void SplashWindow::showNow() {
  show();
  repaint();
  // The close timer may fire in here, so no member may be touched afterwards.
  QApplication::processEvents();
}

void SplashWindow::mousePressEvent(QMouseEvent*) { close(); }

}  // namespace gradwin
