#pragma once
// The global settings in the program's store, as the bytes of their stored form under the value
// "Global" (of the store's "Settings" group), written as hexadecimal text.

#include "graph/settings/GlobalSettings.h"
#include "SettingsStore.h"

namespace graph {

// False, with the settings unchanged, when the value is missing, shorter than 2 bytes, not
// hexadecimal or damaged; values read are limited to the settings pages' ranges.
bool LoadGlobalSettings(const platform::SettingsStore& store, DiagramSettings& settings);
void SaveGlobalSettings(DiagramSettings& settings, platform::SettingsStore& store);

}  // namespace graph
