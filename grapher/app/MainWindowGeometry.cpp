/*
 * Reads a window's place into plain numbers for storage and applies such numbers to a window
 * again.
 */
#include "app/MainWindowGeometry.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace gradplot {

MainWindowPlacement placementOf(const QWidget& window) {
  // A maximized window's geometry() is the maximized area, so the size it would return to is taken
  // from normalGeometry() when that is valid.
  const QRect normal = window.isMaximized() && window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
  return {normal.x(), normal.y(), normal.width(), normal.height(), window.isMaximized()};
}

void restorePlacement(QWidget& window, const std::optional<MainWindowPlacement>& placement) {
  if (!placement) return;
  const QRect stored(placement->left, placement->top, placement->width, placement->height);
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect room = screen->availableGeometry();
    // Sharing any area is enough: 1600x900 stored on a screen with 1280x1000 available becomes
    // 1280x900.
    if (!room.intersects(stored)) continue;
    // No larger than the screen it is on, so that its frame can be reached.
    window.setGeometry(QRect(stored.topLeft(), stored.size().boundedTo(room.size())));
    if (placement->maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return;
  }
}

}  // namespace gradplot
