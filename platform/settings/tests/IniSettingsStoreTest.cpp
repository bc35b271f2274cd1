#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "IniSettingsStore.h"
#include "SettingsSnapshot.h"

namespace platform {
namespace {

TEST(IniSettingsStoreTest, ValuesSurviveInTheirGroupAndMissingOnesAreAbsent) {
  QTemporaryDir folder;
  const QString file = folder.filePath("gradwin.ini");
  {
    IniSettingsStore store(file, "Gradix/1.0");
    EXPECT_TRUE(store.available());
    EXPECT_FALSE(store.value("ScreenFontSize"));
    store.setValue("ScreenFontSize", "16");
    store.setValue("GradPlot.Location", "/opt/gradix/bin/gradplot");
    store.sync();
  }
  IniSettingsStore again(file, "Gradix/1.0");
  EXPECT_EQ(again.value("ScreenFontSize"), "16");
  EXPECT_EQ(again.value("GradPlot.Location"), "/opt/gradix/bin/gradplot");
  IniSettingsStore otherGroup(file, "Other");
  EXPECT_FALSE(otherGroup.value("ScreenFontSize"));
}

// Two instances read the same settings; each changes one value and writes back what it changed,
// one after the other: both changes stay, and an instance that changed nothing writes nothing.
TEST(IniSettingsStoreTest, InstancesWritingTheirChangesKeepEachOthers) {
  QTemporaryDir folder;
  const QString file = folder.filePath("gradplot.ini");
  {
    IniSettingsStore store(file, "Options");
    store.setValue("ShowTips", "1");
    store.setValue("SaveLogs", "1");
    store.sync();
  }
  struct Instance {
    explicit Instance(const QString& file) : store(file, "Options") {
      for (const char* name : {"ShowTips", "SaveLogs"}) held[name] = *store.value(name);
      for (const auto& [name, value] : held) read.setValue(name, value);
    }
    void exit() {
      SettingsSnapshot now;
      for (const auto& [name, value] : held) now.setValue(name, value);
      wrote = writeChangedValues(read, now, store);
      store.sync();
    }
    IniSettingsStore store;
    std::map<std::string, std::string> held;
    SettingsSnapshot read;
    bool wrote = false;
  };
  Instance first(file), second(file), idle(file);
  first.held["ShowTips"] = "0";
  second.held["SaveLogs"] = "0";
  first.exit();
  second.exit();
  idle.exit();
  EXPECT_FALSE(idle.wrote);
  IniSettingsStore after(file, "Options");
  EXPECT_EQ(after.value("ShowTips"), "0");
  EXPECT_EQ(after.value("SaveLogs"), "0");
}

}  // namespace
}  // namespace platform
