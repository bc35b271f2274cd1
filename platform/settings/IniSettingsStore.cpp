#include "settings/IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "settings/IniText.h"
#include "files/LockFileError.h"
#include "files/SafeFileWriter.h"
#include "files/WriteTarget.h"

namespace platform {
namespace {

// QSettings reads and writes the INI form, but its own save replaces whatever stands at the
// file's place (run as the superuser, even a device) and keeps the reason of a failure to
// itself. So the file is read here, its text is read and merged in memory (IniText.h), and it
// is saved through SafeFileWriter, whose failures say why.

namespace fs = std::filesystem;

// How long a save waits while another program saves the same file.
constexpr int kLockWaitMilliseconds = 10000;

struct FileText {
  std::string text;
  std::string unreadable;  // why the file could not be read; empty when it was
};

FileText unreadable(int error) { return {{}, std::strerror(error)}; }

// A file that is not there (nor its folder) holds nothing yet. A device in its place is written
// to but holds nothing to read (/dev/full gives bytes without end); a FIFO would keep the program
// waiting. Every other failure is the system's reason.
FileText readSettingsFile(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    return errno == ENOENT || errno == ENOTDIR ? FileText{} : unreadable(errno);
  if (S_ISCHR(status.st_mode)) return {};
  if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) return {{}, "not a regular file"};
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return unreadable(errno);
  FileText file;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) file = unreadable(errno);  // a folder in the file's place: "Is a directory"
    if (count <= 0) break;
    file.text.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(descriptor);
  return file;
}

// A full disk, a quota or a file-size limit: the file could be made, but not written.
IniSettingsStore::Failure failureOf(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG ? IniSettingsStore::Failure::CannotWrite
                                                                : IniSettingsStore::Failure::CannotOpen;
}

}  // namespace

IniSettingsStore::IniSettingsStore(const QString& file, const QString& group) : path_(file), group_(group) {
  const Outcome read = sync();  // nothing to write yet: reads the values
  if (!read) unreadable_ = read.reason();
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
    // A link to no file, or a folder, at the settings file's name is not written through.
    if (std::string refused = writeRefusal(writeTargetOf(file)); !refused.empty())
      return failed(Failure::CannotOpen, std::move(refused));
    std::error_code made;
    if (const fs::path folder = fs::path(file).parent_path(); !folder.empty()) fs::create_directories(folder, made);
    if (made) return failed(failureOf(made.value()), made.message());
    if (!lock.tryLock(kLockWaitMilliseconds)) {
      const std::string name = lockName.toStdString();
      if (lock.error() == QLockFile::LockFailedError)
        return failed(Failure::CannotOpen, "another program holds its lock file " + name);
      const int error = lockFileCreationError(QFile::encodeName(lockName).toStdString());
      const std::string reason = "cannot create the lock file " + name;
      return failed(failureOf(error), error ? reason + ": " + std::strerror(error) : reason);
    }
  }
  const FileText current = readSettingsFile(file);
  if (!current.unreadable.empty()) return failed(Failure::CannotOpen, current.unreadable);
  IniValues values;
  if (const Outcome read = readIniText(current.text, values); !read) return failed(Failure::CannotOpen, read.reason());
  const QString prefix = group_.isEmpty() ? QString() : group_ + '/';
  for (const auto& [name, value] : pending_)
    values[prefix + QString::fromStdString(name)] = QString::fromStdString(value);
  if (writing) {
    SafeFileWriter out(file);
    if (!out.isOpen()) return failed(Failure::CannotOpen, out.error());
    out.write(iniText(values));
    if (const Outcome written = out.commit(); !written) return failed(Failure::CannotWrite, written.reason());
  }
  values_.clear();
  for (const auto& [key, value] : values)
    if (key.startsWith(prefix)) values_[key.mid(prefix.size()).toStdString()] = value.toString().toStdString();
  pending_.clear();
  failure_ = Failure::None;
  return Outcome::success();
}

}  // namespace platform
