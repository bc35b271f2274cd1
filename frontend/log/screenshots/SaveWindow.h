#pragma once
// Saves a window of the screenshot programs as "<name>.png"; dialogs at their natural size,
// windows with a size of their own keep it.
#include <QApplication>
#include <QDir>
#include <QWidget>

namespace gradwin::screenshots {

inline void saveWindow(QWidget& widget, const QDir& folder, const QString& name, bool naturalSize = true) {
  widget.show();
  if (naturalSize) widget.adjustSize();
  QApplication::processEvents();
  widget.grab().save(folder.filePath(name + ".png"));
  widget.hide();
}

}  // namespace gradwin::screenshots
