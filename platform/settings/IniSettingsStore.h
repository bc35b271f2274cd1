#pragma once
// Settings in an INI file in the user's configuration folder ("~/.config/gradix/<program>.ini"),
// the values of one group (the registry key's path).
#include <QSettings>
#include <memory>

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
  // Writes pending values to the file (making its folder when missing); false when that failed.
  bool sync();

 private:
  std::unique_ptr<QSettings> settings_;
  QString group_;
};

}  // namespace platform
