#pragma once
// The front-end's application-wide options, read once at start-up and written back at exit.
#include <string>

#include "SettingsStore.h"

namespace gradwin {

struct AppSettings {
  bool showProgressBox = true;
  bool showTipOnStart = true;
  bool deleteOldLog = false;
  int grapherMaxSpecies = 500;    // "GradPlot.MaxN"
  int grapherMaxSamples = 500;    // "GradPlot.MaxM"
  int grapherMaxVariables = 30;   // "GradPlot.MaxP"
  int screenFontSize = 14;        // log window's character height, pixels
  int printFontSize = 9;          // printed log body, points
  std::string grapherLocation;    // "GradPlot.Location", empty: search for it

  bool operator==(const AppSettings&) const = default;
};

// Reads every value by its rule; a value that is missing, unreadable or too long for its
// field keeps its initial value. An unavailable store gives the initial values.
AppSettings readSettings(const platform::SettingsStore& store);

// Writes every value, changed or not.
void writeSettings(const AppSettings& settings, platform::SettingsStore& store);

// Writes only the values that differ from `before`: a run that did not read the stored
// values must not put its initial values over them.
void writeChangedSettings(const AppSettings& before, const AppSettings& now, platform::SettingsStore& store);

}  // namespace gradwin
