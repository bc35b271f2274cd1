#pragma once
// Helpers of the screenshot programs (scripts/screenshots.sh): each window or dialog is
// saved as "<name>.png" in the folder given.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "dialogs/UserPrompt.h"

namespace platformtest {

// The screenshot programs show their message boxes themselves; a dialog's own messages are dropped.
class SilentPrompt : public platform::UserPrompt {
 public:
  void tell(const std::string&, platform::MessageIcon) override {}
  bool askYesNo(const std::string&, platform::MessageIcon) override { return false; }
  bool askYesNoDefaultNo(const std::string&, platform::MessageIcon) override { return false; }
};

// Dialogs are shown at their natural size; a window with a size of its own keeps it. False
// when the file could not be written.
inline bool saveWindow(QWidget& widget, const QDir& folder, const QString& name, bool naturalSize = true) {
  widget.show();
  if (naturalSize) widget.adjustSize();
  QApplication::processEvents();
  const bool saved = widget.grab().save(folder.filePath(name + ".png"));
  widget.hide();
  return saved;
}

// Runs `open`, which shows a modal dialog, saves that dialog once it is up and closes it.
inline void saveModal(const std::function<void()>& open, const QDir& folder, const QString& name) {
  QTimer::singleShot(200, [folder, name] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modal->grab().save(folder.filePath(name + ".png"));
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      else modal->close();
    }
  });
  open();
}

// A read-only file in folders below `folder` whose path is long enough to wrap in a message
// box, for the boxes that refuse to write it; empty when it could not be made.
inline std::string readOnlyFileIn(const QDir& folder, const QString& name) {
  const QString deep = QStringLiteral("surveys-2026/valley-transects/north-slope/spring-quadrats/ordination-results");
  if (!folder.mkpath(deep)) return {};
  QFile file(folder.filePath(deep + QLatin1Char('/') + name));
  if (!file.open(QIODevice::WriteOnly) || file.write("x\n") != 2) return {};
  file.close();
  if (!file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)) return {};
  return QFile::encodeName(file.fileName()).toStdString();
}

}  // namespace platformtest
