#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "AppSettings.h"
#include "CommandLine.h"
#include "TipFile.h"
#include "WindowCaptions.h"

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
      {"GradPlot.MaxN", "100", &AppSettings::grapherMaxSpecies, 500},
      {"GradPlot.MaxN", "1000", &AppSettings::grapherMaxSpecies, 1000},
      {"GradPlot.MaxP", "10", &AppSettings::grapherMaxVariables, 30},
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

  MapStore missing;
  missing.usable = false;
  missing.values["ScreenFontSize"] = "20";
  EXPECT_EQ(readSettings(missing).screenFontSize, 14);
}

TEST(CommandLineTest, Table) {
  const std::set<std::string> files = {"a.con", "b.con", "proj", std::string(300, 'p') + ".con"};
  const auto exists = [&](const std::string& path) { return files.count(path) > 0; };
  struct Case {
    std::vector<std::string> arguments;
    bool unregister;
    std::string project;
    bool refused;
  };
  const std::vector<Case> cases = {
      {{}, false, "", false},
      {{"a.con"}, false, "a.con", false},
      {{"a.con", "b.con"}, false, "b.con", false},
      {{"a.con", "missing.con"}, false, "a.con", false},
      {{"-u", "a.con"}, true, "", false},
      {{"-UnReg"}, true, "", false},
      {{"a.con", "-unregister"}, true, "a.con", false},
      {{"-unregisterx"}, false, "", false},
      {{"-x", "proj"}, false, "proj", false},
      {{"/tmp"}, false, "", false},
      {{"a.con", std::string(300, 'p') + ".con"}, false, "", true},
  };
  for (const Case& c : cases) {
    const CommandLine line = readCommandLine(c.arguments, exists);
    EXPECT_EQ(line.unregister, c.unregister);
    EXPECT_EQ(line.project, c.project);
    EXPECT_EQ(!line.refusedTooLong.empty(), c.refused);
  }
  EXPECT_TRUE(matchesProjectTemplate("/data/proj"));
  EXPECT_TRUE(matchesProjectTemplate("/data/proj.CON"));
  EXPECT_FALSE(matchesProjectTemplate("/data/proj.log"));
}

TEST(WindowCaptionsTest, CaptionsAndTheSaveAsQuestion) {
  EXPECT_EQ(windowCaption(ProjectWindowKind::Project, "valley.con"), "Project: valley.con");
  EXPECT_EQ(windowCaption(ProjectWindowKind::Log, ""), "Log: ???");
  EXPECT_TRUE(askToClearLogAfterSaveAs("/d/valley.con", "/d/other.con"));
  EXPECT_FALSE(askToClearLogAfterSaveAs("/d/valley.con", "/D/Valley.CON"));
  EXPECT_FALSE(askToClearLogAfterSaveAs("", "/d/new.con"));
}

TEST(TipFileTest, TipsEndAtAtLinesAndWrapRound) {
  std::istringstream in("first tip\nsecond line\n@\nsecond tip\n@1\n\nthird\n@\nnever shown\n");
  TipFile tips = TipFile::read(&in, "gradwin.tip");
  ASSERT_EQ(tips.count(), 3u);
  EXPECT_EQ(tips.tip(0), "first tip\nsecond line");
  EXPECT_EQ(tips.tip(2), "\nthird");
  unsigned calls = 0;
  const auto random = [&] { return calls++ == 0 ? 2u : 1u; };  // start at 2, not forced to 0
  EXPECT_EQ(tips.next(random), "\nthird");
  EXPECT_EQ(tips.next(random), "first tip\nsecond line");
  EXPECT_EQ(tipDisplayText(tips.tip(2)), "third\r\n");
}

TEST(TipFileTest, MissingFileAndLongTips) {
  const TipFile missing = TipFile::read(nullptr, "gradwin.tip");
  ASSERT_EQ(missing.count(), 1u);
  EXPECT_EQ(missing.tip(0),
            "Your tip file \"gradwin.tip\"\nis missing or corrupted. To restore\nits functionality, copy it from the\n"
            "installation disc");
  std::istringstream noTips("just text\n");
  EXPECT_EQ(TipFile::read(&noTips, "t").count(), 1u);

  // Lines that overflow a tip start further tips; the list grows with them.
  std::string many;
  for (int i = 0; i < 10; ++i) many += std::string(600, 'a' + i) + "\n";
  many += "@\n";
  std::istringstream longTips(many);
  const TipFile grown = TipFile::read(&longTips, "t");
  EXPECT_GT(grown.count(), 1u);
  for (std::size_t i = 0; i < grown.count(); ++i) EXPECT_LE(grown.tip(i).size(), 1022u);
}

}  // namespace
}  // namespace gradwin
