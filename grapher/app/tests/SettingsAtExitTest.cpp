// The settings through the program's own start and end: a settings file that cannot be written
// is said at the end with its help topic, and stored diagram settings that cannot be read are
// said once at the start, with the offer to store the defaults in their place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "app/GradPlotApplication.h"
#include "app/MainWindow.h"
#include "app/TipDialog.h"
#include "app/tests/WindowTestSupport.h"
#include "graph/settings/GlobalSettings.h"
#include "graph/settings/SettingsStorage.h"
#include "testing/HomeOfOwn.h"
#include "settings/IniSettingsStore.h"
#include "dialogs/MessageBox.h"
#include "testing/ScopedEnvironment.h"
#include "testing/TempFolder.h"
#include "testing/SystemText.h"

namespace {

const char* const kUnreadable = "The stored diagram settings cannot be read";

// A home of the test's own: settings, runtime and cache folders, and a display of its own.
class SettingsAtExit : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platformtest::useHomeOfOwn(home_, ":49")); }

  // Runs the program and ends it with its window's close once it is up and nothing is asked;
  // every box is answered `answer` (OK where it has none) and noted, with whether it offers help.
  // The tip of the day is closed as it is, or with its start-up choice cleared when `noTips`.
  void runUntilExit(QDialogButtonBox::StandardButton answer, bool noTips = false) {
    int shownTicks = 0;
    gradplottest::AnsweringTimer driver([&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<platform::MessageBox*>(modal)) {
        boxes << box->text();
        withHelp << (box->helpButton() != nullptr);
        auto* buttons = box->findChild<QDialogButtonBox*>();
        QPushButton* no = buttons->button(QDialogButtonBox::No);
        noByDefault << (no && no->isDefault());
        QPushButton* chosen = buttons->button(answer);
        (chosen ? chosen : buttons->button(QDialogButtonBox::Ok))->click();
        return;
      }
      if (auto* tip = qobject_cast<gradplot::TipDialog*>(modal); tip && noTips) {
        tip->findChild<QCheckBox*>()->setChecked(false);
        tip->accept();
        return;
      }
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
        return;
      }
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<gradplot::MainWindow*>(top); window && window->isVisible() && ++shownTicks > 5)
          window->close();
    });
    gradplot::runGradPlot({});
  }

  QDir home_ = testfolder::makeQDir();
  QStringList boxes;
  QList<bool> withHelp;
  QList<bool> noByDefault;
};

TEST_F(SettingsAtExit, AFileThatCannotBeWrittenIsSaidWithItsHelpTopic) {
  QFile inTheWay(home_.filePath("config"));  // a file where the settings folder would be
  ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
  inTheWay.close();
  runUntilExit(QDialogButtonBox::Ok);
  const QString expected =
      "Cannot open settings file for writting:\n\"" + home_.filePath("config/gradix/gradplot.ini") + "\"!\n";
  ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
  EXPECT_TRUE(boxes[0].startsWith(expected)) << boxes[0].toStdString();
  EXPECT_TRUE(withHelp[0]);
}

// A device in the settings file's place is never written (writing it is no save): the box at the
// end names its kind, with its help, and the device stays what it was.
TEST_F(SettingsAtExit, ADeviceInTheFilesPlaceIsSaidAtTheEndAndLeftAlone) {
  const QString file = home_.filePath("config/gradix/gradplot.ini");
  ASSERT_TRUE(QDir().mkpath(home_.filePath("config/gradix")));
  ASSERT_TRUE(QFile::link("/dev/full", file));
  runUntilExit(QDialogButtonBox::Ok);
  ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
  EXPECT_EQ(boxes[0], "Cannot open settings file for writting:\n\"" + file + "\"!\n" + file +
                          " (a link to /dev/full) is a character device, not a regular file");
  EXPECT_TRUE(withHelp[0]);
  EXPECT_TRUE(QFileInfo(file).isSymLink());
  EXPECT_EQ(std::filesystem::status("/dev/full").type(), std::filesystem::file_type::character);
}

TEST_F(SettingsAtExit, UnreadableDiagramSettingsAreSaidOnceAndMayBeReplacedByTheDefaults) {
  const QString file = home_.filePath("config/gradix/gradplot.ini");
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset);
    {
      platform::IniSettingsStore settings(file, QStringLiteral("Settings"));
      settings.setValue("Global", "zz");
      platform::IniSettingsStore tip(file, QStringLiteral("Tip"));
      tip.setValue("StartUp", "1");  // no tip of the day
      ASSERT_TRUE(settings.sync() && tip.sync());
    }
    boxes.clear();
    runUntilExit(reset ? QDialogButtonBox::Yes : QDialogButtonBox::No);
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(kUnreadable)) << boxes[0].toStdString();
    EXPECT_TRUE(noByDefault[0]);
    const std::optional<std::string> stored = platform::IniSettingsStore(file, QStringLiteral("Settings")).value("Global");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->substr(0, 4), reset ? "0101" : "zz");
  }
}

// A settings file that cannot be read is said once at the start, with its name and the reason;
// the run changes nothing, so its end writes nothing over it.
TEST_F(SettingsAtExit, ASettingsFileThatCannotBeReadIsSaidAtTheStartAndLeftAlone) {
  const QString file = home_.filePath("config/gradix/gradplot.ini");
  ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file would be
  runUntilExit(QDialogButtonBox::Yes);
  ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
  EXPECT_EQ(boxes[0], "Cannot read settings file:\n\"" + file +
                          "\"\n" + QString::fromLocal8Bit(testfolder::systemText(EISDIR)) +
                          "\nThe default settings are used; only the settings you change are written to the file.");
  EXPECT_TRUE(QFileInfo(file).isDir());
}

// A setting the user changes over a settings file that could not be read is written at the end,
// as the start promised; where it cannot be, the box at the end names the file and the reason,
// and what stands in the file's place stays.
TEST_F(SettingsAtExit, AChangedSettingOverAFileThatCouldNotBeReadIsSaidAtTheEnd) {
  const QString file = home_.filePath("config/gradix/gradplot.ini");
  struct Case {
    const char* what;
    std::function<bool()> plant;
    QString readReason;
    QString writeReason;
  };
  const std::string path = file.toStdString();
  const Case cases[] = {
      {"a FIFO", [&] { return ::mkfifo(path.c_str(), 0600) == 0; }, "not a regular file",
       file + " is a FIFO, not a regular file"},
      {"a folder", [&] { return QDir().mkpath(file); }, QString::fromLocal8Bit(testfolder::systemText(EISDIR)), file + " is a folder"},
      {"a file whose reads fail", [&] { return QFile::link("/proc/self/mem", file); }, QString::fromLocal8Bit(testfolder::systemText(EIO)),
       QString::fromLocal8Bit(testfolder::systemText(EIO))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(home_.filePath("config").toStdString());
    ASSERT_TRUE(QDir().mkpath(home_.filePath("config/gradix")));
    ASSERT_TRUE(c.plant());
    boxes.clear();
    withHelp.clear();
    runUntilExit(QDialogButtonBox::Ok, true);
    ASSERT_EQ(boxes.size(), 2) << boxes.join('|').toStdString();
    EXPECT_TRUE(boxes[0].startsWith("Cannot read settings file:\n\"" + file + "\"\n" + c.readReason + "\n"))
        << boxes[0].toStdString();
    EXPECT_EQ(boxes[1].toStdString(),
              ("Cannot open settings file for writting:\n\"" + file + "\"!\n" + c.writeReason).toStdString());
    EXPECT_TRUE(withHelp[1]);
  }
  EXPECT_TRUE(QFileInfo(file).isSymLink());
  EXPECT_EQ(QFileInfo(file).symLinkTarget(), "/proc/self/mem");
}

// Sound settings are read without the temporary folder: with TMPDIR naming a file nothing is
// asked or said, and the stored values stay.
TEST_F(SettingsAtExit, SoundSettingsAreReadWithoutTheTemporaryFolder) {
  const QString file = home_.filePath("config/gradix/gradplot.ini");
  {
    platform::IniSettingsStore settings(file, QStringLiteral("Settings"));
    graph::DiagramSettings defaults;
    graph::SaveGlobalSettings(defaults, settings);
    platform::IniSettingsStore options(file, QStringLiteral("Options"));
    options.setValue("ShowTips", "0");
    platform::IniSettingsStore tip(file, QStringLiteral("Tip"));
    tip.setValue("StartUp", "1");  // no tip of the day
    ASSERT_TRUE(settings.sync() && options.sync() && tip.sync());
  }
  const QString notAFolder = home_.filePath("tmp");
  QFile plain(notAFolder);
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  {
    const platformtest::ScopedEnvironment unusable("TMPDIR", notAFolder.toLocal8Bit().toStdString());
    runUntilExit(QDialogButtonBox::Yes);
  }
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
  EXPECT_EQ(platform::IniSettingsStore(file, QStringLiteral("Options")).value("ShowTips"), "0");
}

}  // namespace
