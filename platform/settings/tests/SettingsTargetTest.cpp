// A settings file's name that a link to no file or a folder holds: the settings are not written
// through it, and the failure names where it leads.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <string>

#include "settings/IniSettingsStore.h"
#include "files/Outcome.h"
#include "testing/SaveTraps.h"
#include "testing/TempFolder.h"

namespace platform {
namespace {

TEST(SettingsTarget, ALinkToNoFileOrAFolderIsNotWrittenThroughAndIsNamed) {
  QDir root = testfolder::makeQDir();
  const std::filesystem::path config = root.filePath("config").toStdString(), home = root.filePath("home").toStdString();
  std::filesystem::create_directories(config);
  std::filesystem::create_directories(home);
  for (const char* name : {"gradwin.ini", "gradplot.ini"}) {
    const auto traps = platformtest::saveTraps(config, home, name);
    platformtest::layTraps(traps);
    const auto before = platformtest::filesBelow({config, home});
    for (const platformtest::SaveTrap& trap : traps) {
      if (trap.what != "a link to no file out of the folder" && trap.what != "a folder") continue;
      IniSettingsStore store(QString::fromStdString(trap.chosen.string()), "Options");
      store.setValue("ShowTips", "0");
      const Outcome synced = store.sync();
      EXPECT_FALSE(synced) << trap.what;
      EXPECT_NE(synced.reason().find(trap.named), std::string::npos) << trap.what << ": " << synced.reason();
    }
    EXPECT_EQ(platformtest::filesBelow({config, home}), before) << name;
  }
}

}  // namespace
}  // namespace platform
