#pragma once
// The INI form of a settings file, as QSettings reads and writes it, handled in memory: reading
// parses the bytes read and writes nothing anywhere, so a full or missing temporary folder, a
// settings folder that cannot be written or a limit on the size of files never keeps the stored
// values from being read.
#include <QString>
#include <QVariant>
#include <map>
#include <string>

#include "files/Outcome.h"

namespace platform {

// Every value of a file by its full key ("Gradix/1.0/ScreenFontSize"), as QSettings reads it.
using IniValues = std::map<QString, QVariant>;

// The values of an INI text; a failure carries the reason.
Outcome readIniText(const std::string& text, IniValues& values);

// The text QSettings writes for the values: a section for each first part of a key, the top
// level in [General].
std::string iniText(const IniValues& values);

}  // namespace platform
