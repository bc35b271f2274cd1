#pragma once
// A program's profile file (the Windows .ini files and registry keys): an INI file of
// sections and keys in the user's configuration folder, ~/.config/gradix/<file name>.
#include <QSettings>
#include <QString>

namespace platform {

class ProfileFile {
 public:
  explicit ProfileFile(const QString& fileName);

  // The folder that holds the suite's profile files.
  static QString folder();
  QString path() const { return settings_.fileName(); }

  int readInt(const QString& section, const QString& key, int defaultValue) const;
  void writeInt(const QString& section, const QString& key, int value);
  // Writes the changes to the file; false when that failed.
  bool save();

 private:
  QSettings settings_;
};

}  // namespace platform
