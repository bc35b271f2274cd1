#pragma once
// Settings in an INI file in the user's configuration folder ("~/.config/gradix/<program>.ini"),
// the values of one group (the registry key's path).
#include <QString>
#include <map>
#include <optional>
#include <string>

#include "files/Outcome.h"
#include "settings/SettingsStore.h"

namespace platform {

class IniSettingsStore : public SettingsStore {
 public:
  // `file` is the INI file; `group` the group of the values ("" for the top level). The values
  // are read at once; a file that cannot be read leaves the store unavailable, with the reason.
  IniSettingsStore(const QString& file, const QString& group);

  // The file of a program in the user's configuration folder.
  static QString userFile(const QString& program);
  // The user's configuration folder of the suite, created when missing.
  static QString userFolder();

  QString path() const { return path_; }

  bool available() const override { return unreadable_.empty(); }
  // Why the file could not be read when the store was made; empty when it was (or is not there).
  const std::string& unreadable() const { return unreadable_; }
  std::optional<std::string> value(const std::string& name) const override;
  void setValue(const std::string& name, const std::string& value) override;
  // Whether values were set since the last sync, for it to write.
  bool hasChanges() const { return !pending_.empty(); }
  // Forgets the values set since the last sync, for a caller that sets them afresh from what
  // the next sync reads (a list merged with the stored one).
  void dropChanges() { pending_.clear(); }
  // Why writing the file failed: it could not be made or opened (its folder cannot be made or
  // written, or the file read), or writing it did not succeed (a full disk, a quota or a size
  // limit, whichever step met it).
  enum class Failure { None, CannotOpen, CannotWrite };

  // Writes the values set since the last sync into the file (making its folder when missing),
  // keeping what another program wrote there meanwhile, and takes in that program's values. A
  // failure carries the reason, and `failure` says at which step; the values stay to be written.
  Outcome sync();
  Failure failure() const { return failure_; }

 private:
  Outcome failed(Failure failure, std::string reason);

  QString path_;
  QString group_;
  std::map<std::string, std::string> values_;   // as last read, with those set since
  std::map<std::string, std::string> pending_;  // set since the last sync
  std::string unreadable_;
  Failure failure_ = Failure::None;
};

}  // namespace platform
