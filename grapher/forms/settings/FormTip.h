#pragma once
// A control's tool tip, shown only while the user wants tips.
#include <QString>
#include <QWidget>

namespace gradplot {

inline void Tip(QWidget* widget, bool showTips, const char* text) {
  if (showTips) widget->setToolTip(QString::fromUtf8(text));
}

}  // namespace gradplot
