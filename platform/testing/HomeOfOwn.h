#pragma once
// For tests of a program's start and end in the test's own process: the user's folders (runtime,
// settings, cache, data) in a temporary home, and a display of the test's own, so the program's
// single-instance lock and socket and its settings meet nobody else's.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <utility>

namespace platformtest {

inline bool useHomeOfOwn(const QDir& home, const char* display) {
  if (!QDir(home.path()).mkpath(QStringLiteral("runtime"))) return false;
  QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  for (const auto& [variable, folder] : {std::pair{"XDG_RUNTIME_DIR", "runtime"}, std::pair{"XDG_CONFIG_HOME", "config"},
                                         std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"XDG_DATA_HOME", "data"}})
    setenv(variable, home.filePath(QString::fromLatin1(folder)).toLocal8Bit().constData(), 1);
  setenv("DISPLAY", display, 1);
  unsetenv("WAYLAND_DISPLAY");
  return true;
}

}  // namespace platformtest
