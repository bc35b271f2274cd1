#include "IniSettingsStore.h"

#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "SafeFileWriter.h"
#include "WriteTarget.h"

namespace platform {
namespace {

// QSettings reads and writes the INI form, but its own save replaces whatever stands at the
// file's place (run as the superuser, even a device) and keeps the reason of a failure to
// itself. So it only ever works on a copy in a folder of its own, and the file itself is read
// here and saved through SafeFileWriter, whose failures say why.

namespace fs = std::filesystem;

// How long a save waits while another program saves the same file.
constexpr int kLockWaitMilliseconds = 10000;

struct FileText {
  std::string text;
  std::string unreadable;  // why the file could not be read; empty when it was
};

// Only a regular file holds settings: nothing is read from a device or a FIFO in its place (a
// device such as /dev/full gives bytes without end), nor from a file that is not there.
FileText readSettingsFile(const std::string& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {{}, std::string("cannot read the file: ") + std::strerror(errno)};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {{}, "cannot read the file: read error"};
  return {std::move(text), {}};
}

bool writeCopy(const QString& path, const std::string& text) {
  std::ofstream out(path.toStdString(), std::ios::binary);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

std::string readCopy(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Merged {
  std::map<std::string, std::string> values;  // the group's values, the pending ones set
  std::string text;                            // the whole file as QSettings writes it
};

// The file's text with the pending values set in the group, in a private copy that no other
// QSettings object has read (their cache, by path, could hold an older state of the file).
Outcome merge(const std::string& fileText, const QString& group, const std::map<std::string, std::string>& pending,
              Merged& merged) {
  const QTemporaryDir folder;
  if (!folder.isValid())
    return Outcome::failure("cannot make a working folder: " + folder.errorString().toStdString());
  const QString copy = folder.filePath(QStringLiteral("settings.ini"));
  const std::string copyFailure = "cannot write a working copy in " + folder.path().toStdString();
  if (!writeCopy(copy, fileText)) return Outcome::failure(copyFailure + ": " + std::strerror(errno));
  {
    QSettings settings(copy, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return Outcome::failure("the file is not in INI form");
    if (!group.isEmpty()) settings.beginGroup(group);
    for (const auto& [name, value] : pending) settings.setValue(QString::fromStdString(name), QString::fromStdString(value));
    settings.sync();
    if (settings.status() != QSettings::NoError) return Outcome::failure(copyFailure);
    for (const QString& key : settings.allKeys())
      merged.values[key.toStdString()] = settings.value(key).toString().toStdString();
  }
  merged.text = readCopy(copy);
  return Outcome::success();
}

std::string lockFailure(const QLockFile& lock, const QString& path) {
  const std::string name = path.toStdString();
  switch (lock.error()) {
    case QLockFile::LockFailedError: return "another program holds its lock file " + name;
    case QLockFile::PermissionError: return "cannot create the lock file " + name + ": " + std::strerror(EACCES);
    default: return "cannot create the lock file " + name;
  }
}

}  // namespace

IniSettingsStore::IniSettingsStore(const QString& file, const QString& group) : path_(file), group_(group) {
  available_ = static_cast<bool>(sync());  // nothing to write yet: reads the values
  failure_ = Failure::None;
}

QString IniSettingsStore::userFolder() {
  const QString folder =
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("gradix"));
  QDir().mkpath(folder);
  return folder;
}

QString IniSettingsStore::userFile(const QString& program) { return QDir(userFolder()).filePath(program + ".ini"); }

std::optional<std::string> IniSettingsStore::value(const std::string& name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void IniSettingsStore::setValue(const std::string& name, const std::string& value) {
  values_[name] = value;
  pending_[name] = value;
}

Outcome IniSettingsStore::failed(Failure failure, std::string reason) {
  failure_ = failure;
  return Outcome::failure(std::move(reason));
}

Outcome IniSettingsStore::sync() {
  const std::string file = path_.toStdString();
  const bool writing = !pending_.empty();
  // Another program's save of the file (QSettings takes the same lock) waits for this one.
  const QString lockName = path_ + QStringLiteral(".lock");
  QLockFile lock(lockName);
  if (writing) {
    std::error_code made;
    if (const fs::path folder = fs::path(file).parent_path(); !folder.empty()) fs::create_directories(folder, made);
    if (made) return failed(Failure::CannotOpen, made.message());
    if (!lock.tryLock(kLockWaitMilliseconds)) return failed(Failure::CannotOpen, lockFailure(lock, lockName));
  }
  const FileText current = readSettingsFile(file);
  if (!current.unreadable.empty()) return failed(Failure::CannotOpen, current.unreadable);
  Merged merged;
  if (const Outcome made = merge(current.text, group_, pending_, merged); !made)
    return failed(Failure::CannotWrite, made.reason());
  if (writing) {
    // A link to no file, or a folder, at the settings file's name is not written through.
    if (std::string refused = writeRefusal(writeTargetOf(file, fs::path(file).parent_path())); !refused.empty())
      return failed(Failure::CannotOpen, std::move(refused));
    SafeFileWriter out(file);
    if (!out.isOpen()) return failed(Failure::CannotOpen, out.error());
    out.write(merged.text);
    if (const Outcome written = out.commit(); !written) return failed(Failure::CannotWrite, written.reason());
  }
  values_ = std::move(merged.values);
  pending_.clear();
  failure_ = Failure::None;
  return Outcome::success();
}

}  // namespace platform
