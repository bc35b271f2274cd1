#pragma once
// The help context of a control, asked for with Shift+F1 ("What's This") and a click on it.
#include <QWidget>

namespace gradwin {

inline void setHelpContext(QWidget& control, int context) { control.setProperty("helpContext", context); }

// The context of the control or of the nearest enclosing widget that has one; 0 for none.
inline int helpContextOf(const QWidget* control) {
  for (; control; control = control->parentWidget()) {
    const QVariant context = control->property("helpContext");
    if (context.isValid()) return context.toInt();
    if (control->isWindow()) break;
  }
  return 0;
}

}  // namespace gradwin
