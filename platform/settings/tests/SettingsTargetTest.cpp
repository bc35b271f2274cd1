// A settings file's name that a link to no file, a folder, a FIFO, a device or a read-only file
// holds: the settings are not written through it, and the failure names where it leads and why.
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

TEST(SettingsTarget, ALinkToNoFileAFolderAFifoADeviceOrAReadOnlyFileIsNotWrittenAndIsNamed) {
  QDir root = testfolder::makeQDir();
  const std::filesystem::path config = root.filePath("config").toStdString(), home = root.filePath("home").toStdString();
  std::filesystem::create_directories(config);
  std::filesystem::create_directories(home);
  for (const char* name : {"gradwin.ini", "gradplot.ini"}) {
    const auto traps = platformtest::saveTraps(config, home, name);
    platformtest::layTraps(traps);
    const auto before = platformtest::filesBelow({config, home});
    for (const platformtest::SaveTrap& trap : traps) {
      // A settings file is the program's own: the other traps are no concern of their name.
      if (trap.what == "a link out of the folder" || trap.what == "a link to a file of another kind" ||
          trap.what == "a hidden name outside")
        continue;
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
