/*
 * Prints the problem first and then, where there is a display, waits in a modal box until the user
 * closes it.
 */
#include "dialogs/StartProblem.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "dialogs/MessageBox.h"

namespace platform {

void reportStartProblem(const QString& program, const QString& caption, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", QFile::encodeName(program).constData(), text.toLocal8Bit().constData());
  const QString platform = QGuiApplication::platformName();
  // The message is already on standard error, so this early return loses nothing.
  if (platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal")) return;
  MessageBox box(nullptr, caption, text, MessageIcon::Warning, MessageBox::Buttons::Ok);
  box.exec();
}

}  // namespace platform
