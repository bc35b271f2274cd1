#pragma once
// The global settings in the program's store, as the bytes of their stored form under the value
// "Global" (of the store's "Settings" group), written as hexadecimal text.

#include "graph/settings/GlobalSettings.h"
#include "settings/SettingsStore.h"

namespace graph {

enum class StoredSettings {
  kLoaded,
  kMissing,     // nothing stored yet: the defaults are the settings
  kUnreadable,  // the store or the value is damaged (shorter than 2 bytes, not hexadecimal, cut short)
};

// Reads the settings; with anything but kLoaded they stay unchanged. Values read are limited
// to the settings pages' ranges.
[[nodiscard]] StoredSettings LoadGlobalSettings(const platform::SettingsStore& store, DiagramSettings& settings);
void SaveGlobalSettings(DiagramSettings& settings, platform::SettingsStore& store);

}  // namespace graph
