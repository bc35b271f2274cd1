// Every settings reader of the program over a settings file that could not be read: each gives
// its initial values, and writing all of them back puts nothing into the store, so the file
// keeps what it holds.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "app/AppOptions.h"
#include "app/MainWindowPlacement.h"
#include "app/TipBook.h"
#include "graph/settings/GlobalSettings.h"
#include "graph/settings/SettingsStorage.h"
#include "settings/IniSettingsStore.h"
#include "settings/SettingsSnapshot.h"
#include "testing/TempFolder.h"

namespace gradplot {
namespace {

TEST(UnreadSettings, EveryReaderGivesItsInitialValuesAndWritesNothingBack) {
  struct Reader {
    const char* section;
    // Reads the store, then writes back every value the program holds; whether the values read
    // were the initial ones.
    std::function<bool(platform::IniSettingsStore&)> readAndWriteBack;
  };
  const Reader readers[] = {
      {"Options",
       [](platform::IniSettingsStore& store) {
         const AppOptions read = readOptions(store);
         writeOptions(read, store);
         platform::SettingsSnapshot readValues, initialValues;
         writeOptions(read, readValues);
         writeOptions(AppOptions{}, initialValues);
         return readValues.values() == initialValues.values();
       }},
      {"Tip",
       [](platform::IniSettingsStore& store) {
         const TipState read = readTipState(store);
         writeTipState(read, store);
         return read.showAtStartup && read.filePos == 0 && read.timeStamp.empty();
       }},
      {"Main Window",
       [](platform::IniSettingsStore& store) {
         const bool none = !readMainWindowPlacement(store);
         writeMainWindowPlacement({20, 30, 800, 600, false}, store);
         return none;
       }},
      {"Settings",
       [](platform::IniSettingsStore& store) {
         graph::DiagramSettings settings;
         const graph::StoredSettings stored = graph::LoadGlobalSettings(store, settings);
         graph::SaveGlobalSettings(settings, store);
         return stored != graph::StoredSettings::kLoaded;
       }},
  };
  QDir folder = testfolder::makeQDir();
  const QString file = folder.filePath("gradplot.ini");
  ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file would be
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.section);
    platform::IniSettingsStore store(file, QString::fromLatin1(reader.section));
    ASSERT_FALSE(store.available());
    EXPECT_TRUE(reader.readAndWriteBack(store));
    EXPECT_FALSE(store.hasChanges());
  }
}

}  // namespace
}  // namespace gradplot
