/*
 * Moves the workspace options between the struct and a settings store through a single table of
 * names and fields. forEachValue hands each pair to a visitor, and the field's type picks the
 * overload of Reader or Writer, so reading and writing cannot drift apart in their names. A new
 * option needs a field in AppOptions and one line in that table.
 */
#include "app/AppOptions.h"

#include "settings/LeadingInteger.h"

namespace gradplot {
namespace {

// The values in their stored order, each bound to its field.
template <typename Visit>
void forEachValue(AppOptions& o, Visit&& visit) {
  visit("ShowProjStatOnOpen", o.showProjectStatOnOpen);
  visit("ReopenGraphsWithProject", o.reopenGraphsWithProject);
  visit("LandscapeOutput", o.landscape);
  visit("DefaultBmpDpi", o.defaultBmpDpi);
  visit("SaveLogs", o.saveLogs);
  visit("LogSettings", o.logSettings);
  visit("LogGraphs", o.logGraphs);
  visit("LogProblems", o.logProblems);
  visit("ShowTips", o.showTips);
  visit("DescriptionBitmaps", o.descriptionBitmaps);
  visit("LastProjectName", o.lastProjectName);
  visit("ReopenLastProject", o.reopenLastProject);
}

struct Reader {
  const platform::SettingsStore& store;
  void operator()(const char* name, bool& flag) const {
    if (const auto text = store.value(name)) flag = platform::leadingInteger(*text) != 0;
  }
  void operator()(const char* name, int& value) const {
    if (const auto text = store.value(name)) value = platform::leadingInteger(*text);
  }
  void operator()(const char* name, std::string& value) const {
    if (const auto text = store.value(name)) value = *text;
  }
};

struct Writer {
  platform::SettingsStore& store;
  void operator()(const char* name, bool flag) const { store.setValue(name, flag ? "1" : "0"); }
  void operator()(const char* name, int value) const { store.setValue(name, std::to_string(value)); }
  void operator()(const char* name, const std::string& value) const { store.setValue(name, value); }
};

}  // namespace

AppOptions readOptions(const platform::SettingsStore& store) {
  AppOptions options;
  // An unavailable store is not asked for values, so the caller gets the defaults.
  if (store.available()) forEachValue(options, Reader{store});
  return options;
}

void writeOptions(const AppOptions& options, platform::SettingsStore& store) {
  if (!store.available()) return;
  // forEachValue takes its options by non-const reference because Reader assigns to the fields, so
  // writing goes through a copy.
  AppOptions copy = options;
  forEachValue(copy, Writer{store});
}

}  // namespace gradplot
