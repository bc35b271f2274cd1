// The front-end's settings: each value's read rule, and writing back all of them or, for a
// run that did not read them, only what it changed.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "services/AppSettings.h"

namespace gradwin {
namespace {

class MapStore : public platform::SettingsStore {
 public:
  bool available() const override { return usable; }
  std::optional<std::string> value(const std::string& name) const override {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  void setValue(const std::string& name, const std::string& value) override { values[name] = value; }

  bool usable = true;
  std::map<std::string, std::string> values;
};

TEST(AppSettingsTest, ReadRulesClampParseAndRefuseLongValues) {
  struct Case {
    const char* name;
    const char* stored;
    int AppSettings::*field;
    int expected;
  };
  const Case cases[] = {
      {"ScreenFontSize", "30", &AppSettings::screenFontSize, 24},
      {"ScreenFontSize", "5", &AppSettings::screenFontSize, 8},
      {"ScreenFontSize", "abc", &AppSettings::screenFontSize, 8},
      {"ScreenFontSize", "  16px", &AppSettings::screenFontSize, 16},
      {"ScreenFontSize", "000000000000016", &AppSettings::screenFontSize, 14},  // 15 characters
      {"PrintFontSize", "3", &AppSettings::printFontSize, 6},
      // The graphing program's limits are never below what it draws: the 500 an earlier version
      // stored would grey the GradPlot button of a 2,000-sample project.
      {"GradPlot.MaxM", "500", &AppSettings::grapherMaxSamples, 25000},
      {"GradPlot.MaxN", "100", &AppSettings::grapherMaxSpecies, 5000},
      {"GradPlot.MaxN", "6000", &AppSettings::grapherMaxSpecies, 6000},
      {"GradPlot.MaxP", "30", &AppSettings::grapherMaxVariables, 5000},
      {"GradPlot.MaxM", "99999999999999", &AppSettings::grapherMaxSamples, 2147483647},
  };
  for (const Case& c : cases) {
    MapStore store;
    store.values[c.name] = c.stored;
    EXPECT_EQ(readSettings(store).*c.field, c.expected) << c.name << " = " << c.stored;
  }
}

TEST(AppSettingsTest, OnlyAFirstYIsTrue) {
  for (const auto& [stored, expected] : std::vector<std::pair<std::string, bool>>{
           {"yes", true}, {"Y", true}, {"N", false}, {"no", false}, {"1", false}, {"", false},
           {"Yyyyyyyyyyyyyyy", true /* too long: kept at its initial value */}}) {
    MapStore store;
    store.values["ShowTipOnStart"] = stored;
    EXPECT_EQ(readSettings(store).showTipOnStart, expected) << stored;
  }
  MapStore store;
  store.values["DeleteOldLog"] = "Yes";
  EXPECT_TRUE(readSettings(store).deleteOldLog);
}

TEST(AppSettingsTest, WritingStoresEveryValueAndAnUnreadRunOnlyItsChanges) {
  MapStore store;
  AppSettings s;
  s.grapherLocation = "/opt/gradix/gradplot";
  writeSettings(s, store);
  EXPECT_EQ(store.values.size(), 9u);
  EXPECT_EQ(store.values["ShowTipOnStart"], "Y");
  EXPECT_EQ(store.values["DeleteOldLog"], "N");
  EXPECT_EQ(readSettings(store), s);

  MapStore user;
  user.values = {{"ScreenFontSize", "20"}, {"DeleteOldLog", "Y"}};
  AppSettings changed;
  changed.showProgressBox = false;
  writeChangedSettings(AppSettings{}, changed, user);
  EXPECT_EQ(user.values.at("ScreenFontSize"), "20");
  EXPECT_EQ(user.values.at("DeleteOldLog"), "Y");
  EXPECT_EQ(user.values.at("ShowProgressBox"), "N");
  EXPECT_EQ(user.values.size(), 3u);

  // A store that could not be read takes the changes of the run, and nothing else.
  MapStore unread;
  unread.usable = false;
  unread.values["ScreenFontSize"] = "20";
  EXPECT_EQ(readSettings(unread).screenFontSize, 14);
  writeSettings(AppSettings{}, unread);
  EXPECT_EQ(unread.values.size(), 1u);
  writeChangedSettings(AppSettings{}, changed, unread);
  EXPECT_EQ(unread.values.at("ShowProgressBox"), "N");
  EXPECT_EQ(unread.values.at("ScreenFontSize"), "20");
}

}  // namespace
}  // namespace gradwin
