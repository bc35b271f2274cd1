#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>

#include "IniSettingsStore.h"
#include "Outcome.h"
#include "SettingsSnapshot.h"
#include "SettingsWriteMessage.h"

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
    EXPECT_TRUE(store.sync());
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
    EXPECT_TRUE(store.sync());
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
      EXPECT_TRUE(store.sync());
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

// A file that cannot be written says so, and why, instead of losing the values unnoticed.
TEST(IniSettingsStoreTest, AFileThatCannotBeWrittenSaysWhy) {
  QTemporaryDir folder;
  QFile plain(folder.filePath("config"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));  // a file where the folder should be
  plain.close();
  IniSettingsStore store(folder.filePath("config/gradix/gradplot.ini"), "Options");
  store.setValue("ShowTips", "0");
  const Outcome synced = store.sync();
  EXPECT_FALSE(synced);
  EXPECT_EQ(store.failure(), IniSettingsStore::Failure::CannotOpen);
  EXPECT_FALSE(synced.reason().empty());
  const SettingsWriteMessage message = settingsWriteMessage(store, synced);
  EXPECT_EQ(message.helpId, 570);
  EXPECT_EQ(message.text, "Cannot open settings file for writting:\r\n\"" + store.path().toStdString() + "\"!\r\n" +
                              synced.reason());

  IniSettingsStore fine(folder.filePath("new/gradplot.ini"), "Options");
  fine.setValue("ShowTips", "0");
  EXPECT_TRUE(fine.sync());
  EXPECT_EQ(fine.failure(), IniSettingsStore::Failure::None);
}

// A full device in the file's place stands for a full disk: the write fails with the system's
// reason, the value stays to be written, and the device stays a device (a save that replaced
// the file would put a regular file in its place).
TEST(IniSettingsStoreTest, AWriteThatFailsSaysWhyAndLeavesADeviceInItsPlace) {
  QTemporaryDir folder;
  const QString file = folder.filePath("gradwin.ini");
  ASSERT_TRUE(QFile::link("/dev/full", file));
  IniSettingsStore store(file, "Gradix/1.0");
  EXPECT_TRUE(store.available());
  store.setValue("ScreenFontSize", "16");
  const Outcome synced = store.sync();
  EXPECT_FALSE(synced);
  EXPECT_EQ(store.failure(), IniSettingsStore::Failure::CannotWrite);
  const SettingsWriteMessage message = settingsWriteMessage(store, synced);
  EXPECT_EQ(message.helpId, 571);
  EXPECT_EQ(message.text, "Failed to write global settings into file: \r\n\"" + file.toStdString() +
                              "\"\r\nwrite error: No space left on device");
  EXPECT_EQ(store.value("ScreenFontSize"), "16");
  EXPECT_TRUE(QFileInfo(file).isSymLink());
  EXPECT_EQ(std::filesystem::status("/dev/full").type(), std::filesystem::file_type::character);
}

}  // namespace
}  // namespace platform
