/*
 * Translates between AppSettings and the text values of a settings store. Reading starts from the
 * initial values and replaces a field only when its stored text passes that field's rule, so a
 * partly filled store still gives complete settings. Both writers take names and texts from one
 * list, storedForms, which keeps their formats the same.
 */
#include "services/AppSettings.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "settings/LeadingInteger.h"

namespace gradwin {
namespace {

// Short values are read from at most 14 characters: a longer one is taken as damaged and the
// default stands.
constexpr std::size_t kLongestShortValue = 14;
constexpr std::size_t kLongestLocation = 511;

std::optional<std::string> shortValue(const platform::SettingsStore& store, const char* name) {
  auto text = store.value(name);
  if (!text || text->size() > kLongestShortValue) return std::nullopt;
  return text;
}

void readFlag(const platform::SettingsStore& store, const char* name, bool& flag) {
  // An empty stored text makes the flag false, unlike a missing one, which leaves it alone.
  if (const auto text = shortValue(store, name)) flag = !text->empty() && (text->front() == 'Y' || text->front() == 'y');
}

void readInteger(const platform::SettingsStore& store, const char* name, int least, int most, int& value) {
  // Text that reads as 0, such as abc, is clamped and not ignored: ScreenFontSize then becomes 8,
  // not its initial 14.
  if (const auto text = shortValue(store, name)) value = std::clamp(platform::leadingInteger(*text), least, most);
}

}  // namespace

AppSettings readSettings(const platform::SettingsStore& store) {
  AppSettings s;
  if (!store.available()) return s;
  readFlag(store, "ShowProgressBox", s.showProgressBox);
  readFlag(store, "ShowTipOnStart", s.showTipOnStart);
  readFlag(store, "DeleteOldLog", s.deleteOldLog);
  readInteger(store, "GradPlot.MaxN", kGrapherMostSpecies, INT_MAX, s.grapherMaxSpecies);
  readInteger(store, "GradPlot.MaxM", kGrapherMostSamples, INT_MAX, s.grapherMaxSamples);
  readInteger(store, "GradPlot.MaxP", kGrapherMostVariables, INT_MAX, s.grapherMaxVariables);
  readInteger(store, "ScreenFontSize", 8, 24, s.screenFontSize);
  readInteger(store, "PrintFontSize", 6, 24, s.printFontSize);
  // A path may well exceed the 14 characters shortValue allows, so it is read directly against its
  // own limit.
  if (const auto location = store.value("GradPlot.Location"); location && location->size() <= kLongestLocation)
    s.grapherLocation = *location;
  return s;
}

namespace {

// Every value in its stored form, in the order they are written.
std::vector<std::pair<const char*, std::string>> storedForms(const AppSettings& s) {
  const auto flag = [](bool on) { return std::string(on ? "Y" : "N"); };
  return {{"ShowProgressBox", flag(s.showProgressBox)},
          {"ShowTipOnStart", flag(s.showTipOnStart)},
          {"DeleteOldLog", flag(s.deleteOldLog)},
          {"GradPlot.MaxN", std::to_string(s.grapherMaxSpecies)},
          {"GradPlot.MaxM", std::to_string(s.grapherMaxSamples)},
          {"GradPlot.MaxP", std::to_string(s.grapherMaxVariables)},
          {"GradPlot.Location", s.grapherLocation},
          {"ScreenFontSize", std::to_string(s.screenFontSize)},
          {"PrintFontSize", std::to_string(s.printFontSize)}};
}

}  // namespace

void writeSettings(const AppSettings& s, platform::SettingsStore& store) {
  if (!store.available()) return;
  for (const auto& [name, text] : storedForms(s)) store.setValue(name, text);
}

// Does not ask whether the store is available, so a run that could not read it still passes on its
// changes.
void writeChangedSettings(const AppSettings& before, const AppSettings& now, platform::SettingsStore& store) {
  const auto old = storedForms(before);
  const auto current = storedForms(now);
  // Both lists come from storedForms, so equal indexes hold equal names; a screen font going from
  // 14 to 16 writes that one value.
  for (std::size_t i = 0; i < current.size(); ++i)
    if (current[i].second != old[i].second) store.setValue(current[i].first, current[i].second);
}

}  // namespace gradwin
