#include "ProfileFile.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString ProfileFile::folder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/gradix";
}

ProfileFile::ProfileFile(const QString& fileName) : settings_(folder() + "/" + fileName, QSettings::IniFormat) {}

int ProfileFile::readInt(const QString& section, const QString& key, int defaultValue) const {
  bool number = false;
  const int value = settings_.value(section + "/" + key, defaultValue).toInt(&number);
  return number ? value : defaultValue;
}

void ProfileFile::writeInt(const QString& section, const QString& key, int value) {
  settings_.setValue(section + "/" + key, value);
}

bool ProfileFile::save() {
  QDir().mkpath(folder());
  settings_.sync();
  return settings_.status() == QSettings::NoError;
}

}  // namespace platform
