#pragma once
// Input as the system delivers it: to the window first, which passes it on to the widget under
// the pointer or with the focus. An event filter of the application sees both steps, which a
// click sent to the widget itself skips.
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace platformtest {

// A left click at the middle of `control`, which must be shown.
inline void clickThroughWindow(QWidget& control) {
  QWidget& window = *control.window();
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, control.mapTo(&window, control.rect().center()));
}

// A double click at the middle of `control`, which must be shown.
inline void doubleClickThroughWindow(QWidget& control) {
  QWidget& window = *control.window();
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, control.mapTo(&window, control.rect().center()));
}

// A key pressed and released in the window of `widget`, which must be shown.
inline void keyThroughWindow(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(widget.window()->windowHandle(), key, modifiers);
}

}  // namespace platformtest
