#pragma once
// The front-end's application-wide options, read once at start-up and written back at exit.
#include <string>

#include "settings/SettingsStore.h"

namespace gradwin {

// The largest numbers of species, samples and environmental variables that the graphing
// program accepts: gradplot draws any project whose data files gradwin reads, so these are the
// data files' capacities. They are the least values of the limits as well as their initial
// ones: a smaller value stored by an earlier version would grey the GradPlot button of a
// larger project for nothing.
inline constexpr int kGrapherMostSpecies = 5000;
inline constexpr int kGrapherMostSamples = 25000;
inline constexpr int kGrapherMostVariables = 5000;

struct AppSettings {
  bool showProgressBox = true;
  bool showTipOnStart = true;
  bool deleteOldLog = false;
  int grapherMaxSpecies = kGrapherMostSpecies;      // "GradPlot.MaxN"
  int grapherMaxSamples = kGrapherMostSamples;      // "GradPlot.MaxM"
  int grapherMaxVariables = kGrapherMostVariables;  // "GradPlot.MaxP"
  int screenFontSize = 14;        // log window's character height, pixels
  int printFontSize = 9;          // printed log body, points
  std::string grapherLocation;    // "GradPlot.Location", empty: search for it

  bool operator==(const AppSettings&) const = default;
};

// Reads every value by its rule; a value that is missing, unreadable or too long for its
// field keeps its initial value. An unavailable store gives the initial values.
AppSettings readSettings(const platform::SettingsStore& store);

// Writes every value, changed or not; nothing into a store that could not be read.
void writeSettings(const AppSettings& settings, platform::SettingsStore& store);

// Writes only the values that differ from `before`: a run that did not read the stored
// values (or could not) must not put its initial values over them.
void writeChangedSettings(const AppSettings& before, const AppSettings& now, platform::SettingsStore& store);

}  // namespace gradwin
