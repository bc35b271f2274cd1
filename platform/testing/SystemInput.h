#pragma once
// Input as the system delivers it: to the window first, which passes it on to the widget under
// the pointer or with the focus. An event filter of the application sees both steps, which a
// click sent to the widget itself skips.
#include <QCheckBox>
#include <QPoint>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace platformtest {

// Where a click reaches `control`: the middle, or a check box's or radio button's box, as such a
// button takes clicks only on its box and its text, whose width depends on the fonts installed.
inline QPoint clickPoint(QWidget& control) {
  QStyleOptionButton option;
  option.initFrom(&control);
  if (qobject_cast<QRadioButton*>(&control))
    return control.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &control).center();
  if (qobject_cast<QCheckBox*>(&control))
    return control.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &control).center();
  return control.rect().center();
}

// A left click on `control`, which must be shown.
inline void clickThroughWindow(QWidget& control) {
  QWidget& window = *control.window();
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, control.mapTo(&window, clickPoint(control)));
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
