#pragma once
// The picture shown while the program starts: it closes itself after its time or on a click,
// and the first tip of the day closes it earlier.
#include <QSplashScreen>
#include <chrono>

namespace gradwin {

class SplashWindow : public QSplashScreen {
  Q_OBJECT
 public:
  // Deletes itself when closed.
  explicit SplashWindow(std::chrono::milliseconds lifetime = std::chrono::milliseconds(3000));

  // Shows the window and paints it at once, before the program's event loop runs. A window
  // whose time has run out meanwhile may be closed and deleted before this returns.
  void showNow();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// The start-up picture: the program's name, version and purpose.
QPixmap splashPicture();

}  // namespace gradwin
