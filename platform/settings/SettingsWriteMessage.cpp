#include "SettingsWriteMessage.h"

namespace platform {

SettingsWriteMessage settingsWriteMessage(const IniSettingsStore& store) {
  const std::string path = store.path().toStdString();
  if (store.failure() == IniSettingsStore::Failure::CannotOpen)
    return {"Cannot open settings file for writting:\r\n\"" + path + "\"!\r\n" + store.error(), kHelpSettingsFileNotOpened};
  return {"Failed to write global settings into file: \r\n\"" + path + "\"\r\n" + store.error(), kHelpSettingsFileNotWritten};
}

}  // namespace platform
