/*
 * Checks that a window placement survives a round trip through a settings store and that one bad
 * number makes the whole read come back empty. Both tests write with writeMainWindowPlacement and
 * read with readMainWindowPlacement, first through an ini file, then through a settings snapshot
 * in which one value is overwritten.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <optional>
#include <string>

#include "app/MainWindowPlacement.h"
#include "settings/IniSettingsStore.h"
#include "settings/SettingsSnapshot.h"
#include "testing/TempFolder.h"

namespace {

using gradplot::MainWindowPlacement;

TEST(GradPlotMainWindowPlacement, StoredInTheIniFileAndReadBack) {
  QDir folder = testfolder::makeQDir();
  const QString file = folder.filePath("gradplot.ini");
  const MainWindowPlacement placement{-8, 30, 1280, 900, true};
  {
    platform::IniSettingsStore store(file, "Main Window");
    EXPECT_EQ(gradplot::readMainWindowPlacement(store), std::nullopt);  // first start: the default size
    gradplot::writeMainWindowPlacement(placement, store);
    ASSERT_TRUE(store.sync());
  }
  // A second store on the same file, opened after the first was synced and destroyed, so the
  // values have to come through the file.
  platform::IniSettingsStore store(file, "Main Window");
  EXPECT_EQ(store.value("Width").value_or(""), "1280");
  EXPECT_EQ(gradplot::readMainWindowPlacement(store), placement);
}

TEST(GradPlotMainWindowPlacement, AnUnreadableOrImplausibleValueLeavesTheDefault) {
  const std::pair<const char*, const char*> bad[] = {
      {"Width", ""},       {"Width", "12x"},    {"Width", "99"},      {"Height", "-400"},
      {"Left", "100001"},  {"Top", "2e3"},      {"Height", "99999999999999999999"}};
  for (const auto& [name, value] : bad) {
    platform::SettingsSnapshot store;
    gradplot::writeMainWindowPlacement({10, 20, 800, 600, false}, store);
    // The other values stay good, so an empty result is due to this one alone: a width of 99 is
    // enough.
    store.setValue(name, value);
    EXPECT_EQ(gradplot::readMainWindowPlacement(store), std::nullopt) << name << "=" << value;
  }
  // Only the flag unreadable: the window is not maximized.
  platform::SettingsSnapshot store;
  gradplot::writeMainWindowPlacement({10, 20, 800, 600, true}, store);
  store.setValue("Maximized", "yes");
  EXPECT_EQ(gradplot::readMainWindowPlacement(store), (MainWindowPlacement{10, 20, 800, 600, false}));
}

}  // namespace
