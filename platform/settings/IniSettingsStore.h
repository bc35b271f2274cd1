#pragma once
// Settings in an INI file in the user's configuration folder ("~/.config/gradix/<program>.ini"),
// the values of one group (the registry key's path).
#include <QSettings>
#include <memory>
#include <string>

#include "SettingsStore.h"

namespace platform {

class IniSettingsStore : public SettingsStore {
 public:
  // `file` is the INI file; `group` the group of the values ("" for the top level).
  IniSettingsStore(const QString& file, const QString& group);

  // The file of a program in the user's configuration folder.
  static QString userFile(const QString& program);
  // The user's configuration folder of the suite, created when missing.
  static QString userFolder();

  QString path() const { return settings_->fileName(); }

  bool available() const override;
  std::optional<std::string> value(const std::string& name) const override;
  void setValue(const std::string& name, const std::string& value) override;
  // Why writing the file failed: it could not be made or opened (its folder cannot be made or
  // written), or writing it did not succeed.
  enum class Failure { None, CannotOpen, CannotWrite };

  // Writes pending values to the file (making its folder when missing) and takes in what
  // another program wrote meanwhile; false when that failed, with `failure` and `error` saying
  // how and why.
  [[nodiscard]] bool sync();
  Failure failure() const { return failure_; }
  const std::string& error() const { return error_; }

 private:
  std::unique_ptr<QSettings> settings_;
  QString group_;
  Failure failure_ = Failure::None;
  std::string error_;
};

}  // namespace platform
