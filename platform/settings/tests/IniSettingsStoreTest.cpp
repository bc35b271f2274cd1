#include <gtest/gtest.h>

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "testing/FileSizeLimit.h"
#include "settings/IniSettingsStore.h"
#include "files/Outcome.h"
#include "testing/ScopedEnvironment.h"
#include "settings/SettingsReadMessage.h"
#include "settings/SettingsSnapshot.h"
#include "settings/SettingsWriteMessage.h"
#include "testing/TempFolder.h"
#include "testing/SystemText.h"

namespace platform {
namespace {

TEST(IniSettingsStoreTest, ValuesSurviveInTheirGroupAndMissingOnesAreAbsent) {
  QDir folder = testfolder::makeQDir();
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
  QDir folder = testfolder::makeQDir();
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
  QDir folder = testfolder::makeQDir();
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

// A full disk (here a file-size limit): the write fails with the system's reason, the value
// stays to be written, and the earlier file stays whole.
TEST(IniSettingsStoreTest, AWriteThatFailsSaysWhyAndLeavesTheEarlierFile) {
  QDir folder = testfolder::makeQDir();
  const QString file = folder.filePath("gradwin.ini");
  std::ofstream(file.toStdString()) << "[Gradix%2F1.0]\nScreenFontSize=12\n";
  IniSettingsStore store(file, "Gradix/1.0");
  EXPECT_TRUE(store.available());
  const std::string large(4000, '6');
  store.setValue("ScreenFontSize", large);
  Outcome synced = Outcome::success();
  {
    const platformtest::FileSizeLimit small(1000);
    synced = store.sync();
  }
  EXPECT_FALSE(synced);
  EXPECT_EQ(store.failure(), IniSettingsStore::Failure::CannotWrite);
  const SettingsWriteMessage message = settingsWriteMessage(store, synced);
  EXPECT_EQ(message.helpId, 571);
  EXPECT_EQ(message.text, "Failed to write global settings into file: \r\n\"" + file.toStdString() +
                              "\"\r\nwrite error: File too large");
  EXPECT_EQ(store.value("ScreenFontSize"), large);
  EXPECT_EQ(IniSettingsStore(file, "Gradix/1.0").value("ScreenFontSize"), "12");
}

// Files that cannot be read (root reads any file, so these are things in a file's place): the
// store says why, holds nothing, and a later write leaves the thing as it was.
TEST(IniSettingsStoreTest, AFileThatCannotBeReadSaysWhyAndIsLeftAlone) {
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
    std::string reason;
    const char* syncReason;  // a folder is refused as a place to write before it is read
  };
  const Case cases[] = {
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, testfolder::systemText(EISDIR),
       "gradwin.ini is a folder"},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file",
       "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir folder = testfolder::makeQDir();
    const QString file = folder.filePath("gradwin.ini");
    c.make(file.toStdString());
    const auto type = std::filesystem::status(file.toStdString()).type();
    IniSettingsStore store(file, "Gradix/1.0");
    EXPECT_FALSE(store.available());
    EXPECT_EQ(store.unreadable(), c.reason);
    EXPECT_FALSE(store.value("ScreenFontSize"));
    EXPECT_EQ(settingsReadMessage(store), "Cannot read settings file:\r\n\"" + file.toStdString() + "\"\r\n" + c.reason +
                                              "\r\nThe default settings are used; only the settings you change are "
                                              "written to the file.");
    store.setValue("ScreenFontSize", "16");
    const Outcome synced = store.sync();
    EXPECT_FALSE(synced);
    EXPECT_NE(synced.reason().find(c.syncReason), std::string::npos) << synced.reason();
    EXPECT_EQ(store.failure(), IniSettingsStore::Failure::CannotOpen);
    EXPECT_EQ(std::filesystem::status(file.toStdString()).type(), type);
  }
}

// The settings are read and merged in memory: a temporary folder that cannot be used (TMPDIR
// naming a file) takes nothing from them.
TEST(IniSettingsStoreTest, ValuesAreReadAndWrittenWithoutTheTemporaryFolder) {
  QDir folder = testfolder::makeQDir();
  const QString file = folder.filePath("Pastgrad.ini");
  std::ofstream(file.toStdString()) << "[Options]\nSwap=1\n";
  const QString notAFolder = folder.filePath("tmp");
  std::ofstream(notAFolder.toStdString()) << "a file\n";
  const platformtest::ScopedEnvironment unusable("TMPDIR", notAFolder.toLocal8Bit().toStdString());
  {
    IniSettingsStore store(file, QString());
    EXPECT_TRUE(store.available());
    EXPECT_EQ(store.value("Options/Swap"), "1");
    store.setValue("Options/NoVarNames", "1");
    EXPECT_TRUE(store.sync());
  }
  const IniSettingsStore again(file, "Options");
  EXPECT_EQ(again.value("Swap"), "1");
  EXPECT_EQ(again.value("NoVarNames"), "1");
}

// A store whose file could not be read at the start writes the values set since into the file
// as it is when it writes: the values stored there meanwhile stay.
TEST(IniSettingsStoreTest, ValuesSetAfterAnUnreadableStartJoinTheFileAsItIsThen) {
  QDir folder = testfolder::makeQDir();
  const QString file = folder.filePath("gradplot.ini");
  ASSERT_TRUE(QDir().mkpath(file));
  IniSettingsStore store(file, "Options");
  ASSERT_FALSE(store.available());
  ASSERT_TRUE(QDir(file).removeRecursively());
  std::ofstream(file.toStdString()) << "[Options]\nShowTips=0\nSaveLogs=1\n";
  store.setValue("SaveLogs", "0");
  EXPECT_TRUE(store.sync());
  const IniSettingsStore after(file, "Options");
  EXPECT_EQ(after.value("ShowTips"), "0");
  EXPECT_EQ(after.value("SaveLogs"), "0");
}

// A lock file that cannot be written, as on a full disk (here a file-size limit, which binds the
// superuser too), says the system's reason and is told as a write that failed.
TEST(IniSettingsStoreTest, ALockFileThatCannotBeMadeSaysTheSystemsReason) {
  QDir folder = testfolder::makeQDir();
  const QString file = folder.filePath("gradwin.ini");
  IniSettingsStore store(file, "Gradix/1.0");
  store.setValue("ScreenFontSize", "16");
  const Outcome synced = [&store] {
    const platformtest::FileSizeLimit none(0);
    return store.sync();
  }();
  EXPECT_FALSE(synced);
  EXPECT_EQ(synced.reason(), "cannot create the lock file " + file.toStdString() + ".lock: File too large");
  EXPECT_EQ(settingsWriteMessage(store, synced).helpId, kHelpSettingsFileNotWritten);
  EXPECT_FALSE(QFileInfo::exists(file + ".lock"));
  EXPECT_FALSE(QFileInfo::exists(file));
}

// Reading the settings writes nothing: under a limit on the size of files smaller than the
// settings file (which binds the superuser too) the stored values are read, in a process of
// their own as a program would start under `ulimit -f`.
TEST(IniSettingsStoreTest, ValuesAreReadUnderAFileSizeLimitSmallerThanTheFile) {
  const std::filesystem::path file = testfolder::fresh() / "gradplot.ini";
  std::string text = "[Options]\nShowTips=0\n[Recent File List]\nFile1=/data/valley.gph\n[Padding]\n";
  for (int line = 0; line < 2000; ++line) text += "Key" + std::to_string(line) + "=" + std::string(60, 'x') + "\n";
  testfolder::write(file, text);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const platformtest::FileSizeLimit limit(4096);
    const IniSettingsStore store(QString::fromStdString(file.string()), QString());
    const bool read = store.available() && store.value("Options/ShowTips") == "0" &&
                      store.value("Recent File List/File1") == "/data/valley.gph" &&
                      store.value("Padding/Key1999") == std::string(60, 'x');
    ::_exit(read ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(testfolder::read(file), text);
}

}  // namespace
}  // namespace platform
