/*
 * Words the warning about an unreadable settings file, with the store's own reason on a separate
 * line and CRLF line ends.
 */
#include "settings/SettingsReadMessage.h"

namespace platform {

std::string settingsReadMessage(const IniSettingsStore& store) {
  if (store.available()) return {};
  return "Cannot read settings file:\r\n\"" + store.path().toStdString() + "\"\r\n" + store.unreadable() +
         "\r\nThe default settings are used; only the settings you change are written to the file.";
}

}  // namespace platform
