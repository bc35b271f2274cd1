/*
 * Loads and saves the front-end's settings as text in a store, with flags and limits as decimal
 * numbers. Loading begins with the defaults and overwrites a field only when its key holds a
 * usable value; saving writes every field under the key that loading reads.
 */
#include "FrontEndSettings.h"

#include <algorithm>
#include <charconv>

namespace gradwin {
namespace {

std::optional<int> integer(const SettingsStore& store, const char* key) {
  const auto text = store.value(key);
  if (!text) return std::nullopt;
  int v = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), v);
  // The whole text must be a number that fits an int: 12px, a leading blank or a plus sign yields
  // nothing, so the default stands.
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return v;
}

void readFlag(const SettingsStore& store, const char* key, bool& flag) {
  // Any number but 0 means true; a text such as Y is no number and changes nothing.
  if (const auto v = integer(store, key)) flag = *v != 0;
}

void readLimit(const SettingsStore& store, const char* key, int least, int& limit) {
  // A stored species limit of 100 becomes 500, while 600 is kept.
  if (const auto v = integer(store, key)) limit = std::max(*v, least);
}

}  // namespace

FrontEndSettings loadSettings(const SettingsStore& store) {
  FrontEndSettings s;
  readFlag(store, "ShowProgressBox", s.showProgressBox);
  readFlag(store, "DeleteOldLog", s.deleteOldLog);
  readLimit(store, "GradPlot.MaxN", FrontEndSettings::kLeastGrapherSpecies, s.grapherMaxSpecies);
  readLimit(store, "GradPlot.MaxM", FrontEndSettings::kLeastGrapherSamples, s.grapherMaxSamples);
  readLimit(store, "GradPlot.MaxP", FrontEndSettings::kLeastGrapherVariables, s.grapherMaxVariables);
  if (const auto location = store.value("GradPlot.Location");
      location && location->size() <= FrontEndSettings::kMaxGrapherLocation)
    s.grapherLocation = *location;
  return s;
}

void saveSettings(const FrontEndSettings& s, SettingsStore& store) {
  store.setValue("ShowProgressBox", s.showProgressBox ? "1" : "0");
  store.setValue("DeleteOldLog", s.deleteOldLog ? "1" : "0");
  store.setValue("GradPlot.MaxN", std::to_string(s.grapherMaxSpecies));
  store.setValue("GradPlot.MaxM", std::to_string(s.grapherMaxSamples));
  store.setValue("GradPlot.MaxP", std::to_string(s.grapherMaxVariables));
  store.setValue("GradPlot.Location", s.grapherLocation);
}

}  // namespace gradwin
