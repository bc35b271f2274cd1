#include "IniSettingsStore.h"

#include <QDir>
#include <QStandardPaths>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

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
  const std::string file = settings_->fileName().toStdString();
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::error_code made;
  if (!folder.empty()) std::filesystem::create_directories(folder, made);
  settings_->sync();
  if (settings_->status() == QSettings::NoError) {
    failure_ = Failure::None;
    error_.clear();
    return true;
  }
  // QSettings says only that access failed: find out which step, and why.
  if (made) {
    failure_ = Failure::CannotOpen;
    error_ = made.message();
  } else if (::access(folder.c_str(), W_OK) != 0 || (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0)) {
    failure_ = Failure::CannotOpen;
    error_ = std::strerror(errno);
  } else {
    failure_ = Failure::CannotWrite;
    error_ = settings_->status() == QSettings::FormatError ? "the file is not in INI form" : "the file could not be written";
  }
  return false;
}

}  // namespace platform
