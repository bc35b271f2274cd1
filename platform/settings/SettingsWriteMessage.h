#pragma once
// What a program says when its settings file cannot be written at its end, with the help
// topic of the message.
#include <string>

#include "settings/IniSettingsStore.h"
#include "files/Outcome.h"

namespace platform {

inline constexpr int kHelpSettingsFileNotOpened = 570;
inline constexpr int kHelpSettingsFileNotWritten = 571;

struct SettingsWriteMessage {
  std::string text;
  int helpId = 0;
};

// The message for a store whose `sync` failed with `synced`: its file, and the reason on a line
// of its own.
SettingsWriteMessage settingsWriteMessage(const IniSettingsStore& store, const Outcome& synced);

}  // namespace platform
