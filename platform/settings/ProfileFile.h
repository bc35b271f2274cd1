#pragma once
// A program's profile file (the Windows .ini files and registry keys): whole numbers by
// section and key in the program's INI settings file, ~/.config/gradix/<file name>.
#include <QString>

#include "settings/IniSettingsStore.h"
#include "files/Outcome.h"

namespace platform {

class ProfileFile {
 public:
  explicit ProfileFile(const QString& fileName);

  QString path() const { return store_.path(); }
  // The store under the profile: whether its file could be read, and why not.
  const IniSettingsStore& store() const { return store_; }

  int readInt(const QString& section, const QString& key, int defaultValue) const;
  void writeInt(const QString& section, const QString& key, int value);
  // Writes the changes to the file (nothing to do without any); a failure carries the reason.
  Outcome save() { return store_.hasChanges() ? store_.sync() : Outcome::success(); }

 private:
  IniSettingsStore store_;
};

}  // namespace platform
