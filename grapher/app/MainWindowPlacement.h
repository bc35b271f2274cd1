#pragma once
// The main window's place and size between starts, stored as integer values of the "Main Window"
// section; a missing, unreadable or implausible value leaves the window at its default size.
#include <optional>

#include "settings/SettingsStore.h"

namespace gradplot {

struct MainWindowPlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool maximized = false;

  bool operator==(const MainWindowPlacement&) const = default;
};

// `store` holds the "Main Window" section.
std::optional<MainWindowPlacement> readMainWindowPlacement(const platform::SettingsStore& store);
void writeMainWindowPlacement(const MainWindowPlacement& placement, platform::SettingsStore& store);

}  // namespace gradplot
