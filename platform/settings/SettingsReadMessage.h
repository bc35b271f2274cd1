#pragma once
// What a program says at its start when a settings file of its own cannot be read.
#include <string>

#include "settings/IniSettingsStore.h"

namespace platform {

// The file and the reason, and what the program does instead; empty when the file was read.
std::string settingsReadMessage(const IniSettingsStore& store);

}  // namespace platform
