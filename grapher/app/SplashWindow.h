#pragma once
// The picture shown while gradplot starts: it stays at least its display time and, beyond
// that, until the main window exists, looking again every 100 ms.
#include <QPointer>
#include <QSplashScreen>
#include <functional>

namespace gradplot {

class SplashWindow : public QSplashScreen {
  Q_OBJECT
 public:
  // `mainWindowExists` is asked when the time is up; the window deletes itself when closed.
  SplashWindow(int displayMs, std::function<bool()> mainWindowExists);

 protected:
  // Clicks do not close it early.
  void mousePressEvent(QMouseEvent*) override {}

 private:
  void timeUp();
  std::function<bool()> mainWindowExists_;
};

QPixmap splashPicture();

}  // namespace gradplot
