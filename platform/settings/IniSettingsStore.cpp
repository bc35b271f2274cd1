#include "IniSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

IniSettingsStore::IniSettingsStore(const QString& file, const QString& group)
    : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat)), group_(group) {}

QString IniSettingsStore::userFolder() {
  const QString folder =
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("gradix"));
  QDir().mkpath(folder);
  return folder;
}

QString IniSettingsStore::userFile(const QString& program) { return QDir(userFolder()).filePath(program + ".ini"); }

bool IniSettingsStore::available() const { return settings_->status() == QSettings::NoError; }

std::optional<std::string> IniSettingsStore::value(const std::string& name) const {
  const QString key = group_.isEmpty() ? QString::fromStdString(name) : group_ + '/' + QString::fromStdString(name);
  const QVariant stored = settings_->value(key);
  if (!stored.isValid()) return std::nullopt;
  return stored.toString().toStdString();
}

void IniSettingsStore::setValue(const std::string& name, const std::string& value) {
  const QString key = group_.isEmpty() ? QString::fromStdString(name) : group_ + '/' + QString::fromStdString(name);
  settings_->setValue(key, QString::fromStdString(value));
}

bool IniSettingsStore::sync() {
  QDir().mkpath(QFileInfo(settings_->fileName()).path());
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

}  // namespace platform
