#pragma once
// The workspace options, stored as integer values of the "Options" section (booleans as 0 or
// 1, read as non-zero); a missing value keeps its default.
#include <string>

#include "settings/SettingsStore.h"

namespace gradplot {

struct AppOptions {
  bool showProjectStatOnOpen = false;
  bool reopenGraphsWithProject = true;
  bool landscape = true;
  int defaultBmpDpi = 100;
  bool saveLogs = true;
  bool logSettings = true;
  bool logGraphs = true;
  bool logProblems = true;
  bool showTips = true;
  bool descriptionBitmaps = true;
  std::string lastProjectName;
  bool reopenLastProject = true;
};

// `store` holds the "Options" section.
AppOptions readOptions(const platform::SettingsStore& store);
void writeOptions(const AppOptions& options, platform::SettingsStore& store);

}  // namespace gradplot
