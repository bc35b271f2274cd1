/*
 * Picks the message text and its help topic by the kind of failure the store recorded.
 */
#include "settings/SettingsWriteMessage.h"

namespace platform {

SettingsWriteMessage settingsWriteMessage(const IniSettingsStore& store, const Outcome& synced) {
  const std::string path = store.path().toStdString();
  // Every failure but CannotOpen is told as a failed write, even a lock file stopped by a
  // file-size limit.
  if (store.failure() == IniSettingsStore::Failure::CannotOpen)
    return {"Cannot open settings file for writting:\r\n\"" + path + "\"!\r\n" + synced.reason(), kHelpSettingsFileNotOpened};
  return {"Failed to write global settings into file: \r\n\"" + path + "\"\r\n" + synced.reason(),
          kHelpSettingsFileNotWritten};
}

}  // namespace platform
