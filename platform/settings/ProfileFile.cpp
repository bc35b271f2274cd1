/*
 * Keeps whole numbers as decimal text in an INI store, each under its section and key joined by
 * '/', as in "Options/Swap"; changes reach the file through save().
 */
#include "settings/ProfileFile.h"

#include <QDir>

namespace platform {
namespace {

std::string entry(const QString& section, const QString& key) { return (section + '/' + key).toStdString(); }

}  // namespace

ProfileFile::ProfileFile(const QString& fileName)
    : store_(QDir(IniSettingsStore::userFolder()).filePath(fileName), QString()) {}

int ProfileFile::readInt(const QString& section, const QString& key, int defaultValue) const {
  const auto text = store_.value(entry(section, key));
  if (!text) return defaultValue;
  bool number = false;
  // The whole text must be a number in the range of int: "16px" gives the default here, where
  // leadingInteger gives 16.
  const int value = QString::fromStdString(*text).toInt(&number);
  return number ? value : defaultValue;
}

void ProfileFile::writeInt(const QString& section, const QString& key, int value) {
  store_.setValue(entry(section, key), std::to_string(value));
}

}  // namespace platform
