// The program's own start and end: a settings file, or the recent-files list's, that cannot be
// written is said at the end, in a box with its help topic, while the window is still there;
// and nothing else ends the program while its exit questions wait.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>

#include "app/GradWinApplication.h"
#include "testing/HomeOfOwn.h"
#include "app/GradwinMainWindow.h"
#include "app/GradwinTipDialog.h"
#include "dialogs/MessageBox.h"
#include "dialogs/WorkProgressBox.h"
#include "testing/ScopedEnvironment.h"
#include "testing/TempFolder.h"
#include "testing/SystemText.h"

namespace gradwin {
namespace {

struct ShownBox {
  QString text;
  bool withHelp = false;
  bool windowShown = false;  // the program's window was still there
};

// Runs the program on `arguments`, dismissing every dialog, and ends it once it has run a while;
// the boxes it showed. The tip of the day is closed with its start-up box cleared when `noTips`.
std::vector<ShownBox> boxesOfARun(const QStringList& arguments, bool noTips = false) {
  std::vector<ShownBox> boxes;
  int ticks = 0;
  QPointer<QWidget> answered;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // A progress box asks nothing: answering it would cancel the reading it shows.
    if ((modal && modal == answered) || qobject_cast<platform::WorkProgressBox*>(modal)) return;
    answered = modal;
    if (auto* box = qobject_cast<platform::MessageBox*>(modal)) {
      boxes.push_back({box->text(), box->helpButton() != nullptr,
                       box->parentWidget() && box->parentWidget()->window()->isVisible()});
      QTimer::singleShot(0, box, [box] { box->accept(); });
      return;
    }
    if (auto* tip = qobject_cast<TipDialog*>(modal); tip && noTips) {
      tip->findChild<QCheckBox*>()->setChecked(false);
      QTimer::singleShot(0, tip, [tip] { tip->accept(); });
      return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
      return;
    }
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<MainWindow*>(top); window && window->isVisible() && ++ticks > 5)
        QTimer::singleShot(0, window, [window] { window->close(); });
  });
  driver.start(40);
  EXPECT_EQ(runGradWin(arguments), 0);
  return boxes;
}

TEST(GradWinSettingsAtExit, AFileThatCannotBeWrittenIsSaidWithItsHelpTopic) {
  QDir home = testfolder::makeQDir();
  ASSERT_TRUE(platformtest::useHomeOfOwn(home, ":50"));
  QFile inTheWay(home.filePath("config"));  // a file where the settings folder would be
  ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
  inTheWay.close();

  const std::vector<ShownBox> boxes = boxesOfARun({});
  const QString expected = "Cannot open settings file for writting:\n\"" + home.filePath("config/gradix/gradwin.ini") + "\"!\n";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.startsWith(expected)) << boxes[0].text.toStdString();
  EXPECT_TRUE(boxes[0].withHelp);
  EXPECT_TRUE(boxes[0].windowShown);
}

// The recent-files list is kept in a checked store of its own file: a project opened makes
// it change, and its file that cannot be written is said too.
TEST(GradWinSettingsAtExit, ARecentFilesListThatCannotBeWrittenIsSaid) {
  QDir home = testfolder::makeQDir();
  ASSERT_TRUE(platformtest::useHomeOfOwn(home, ":52"));
  ASSERT_TRUE(QDir(home.path()).mkpath("config/gradix/GradWin.ini"));  // a folder where the file would be
  ASSERT_TRUE(QDir(home.path()).mkpath("work"));
  for (const char* name : {"valley.con", "valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(GRADIX_EXAMPLES_DIR "/") + name, home.filePath("work/") + name));

  const std::vector<ShownBox> boxes = boxesOfARun({home.filePath("work/valley.con")});
  ASSERT_EQ(boxes.size(), 2u);
  const QString file = "\"" + home.filePath("config/gradix/GradWin.ini") + "\"";
  EXPECT_TRUE(boxes[0].text.startsWith("Cannot read settings file:\n" + file + "\n" + QString::fromLocal8Bit(testfolder::systemText(EISDIR)) + "\n"))
      << boxes[0].text.toStdString();
  EXPECT_TRUE(boxes[1].text.startsWith("Cannot open settings file for writting:\n" + file)) << boxes[1].text.toStdString();
  EXPECT_TRUE(boxes[1].withHelp);
  EXPECT_TRUE(boxes[1].windowShown);
}

// Settings that cannot be read are said at the start, once, with the file and the reason; the
// run changes nothing, so its end writes nothing over them.
TEST(GradWinSettingsAtExit, SettingsThatCannotBeReadAreSaidAtTheStartAndLeftAlone) {
  QDir home = testfolder::makeQDir();
  ASSERT_TRUE(platformtest::useHomeOfOwn(home, ":53"));
  const QString file = home.filePath("config/gradix/gradwin.ini");
  ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file would be
  const std::vector<ShownBox> boxes = boxesOfARun({});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot read settings file:\n\"" + file +
                               "\"\n" + QString::fromLocal8Bit(testfolder::systemText(EISDIR)) +
                               "\nThe default settings are used; only the settings you change are written to the file.");
  EXPECT_TRUE(QFileInfo(file).isDir());
}

// A setting the user changes over a settings file that could not be read is written at the end,
// as the start promised; where it cannot be, the box at the end names the file and the reason,
// and what stands in the file's place stays.
TEST(GradWinSettingsAtExit, AChangedSettingOverAFileThatCouldNotBeReadIsSaidAtTheEnd) {
  QDir home = testfolder::makeQDir();
  ASSERT_TRUE(platformtest::useHomeOfOwn(home, ":55"));
  const QString file = home.filePath("config/gradix/gradwin.ini");
  const std::string path = file.toStdString();
  struct Case {
    const char* what;
    std::function<bool()> plant;
    QString readReason;
    QString writeReason;
  };
  const Case cases[] = {
      {"a FIFO", [&] { return ::mkfifo(path.c_str(), 0600) == 0; }, "not a regular file",
       file + " is a FIFO, not a regular file"},
      {"a folder", [&] { return QDir().mkpath(file); }, QString::fromLocal8Bit(testfolder::systemText(EISDIR)), file + " is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(home.filePath("config").toStdString());
    ASSERT_TRUE(QDir().mkpath(home.filePath("config/gradix")));
    ASSERT_TRUE(c.plant());
    const std::vector<ShownBox> boxes = boxesOfARun({}, true);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].text.startsWith("Cannot read settings file:\n\"" + file + "\"\n" + c.readReason + "\n"))
        << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[1].text, "Cannot open settings file for writting:\n\"" + file + "\"!\n" + c.writeReason);
    EXPECT_TRUE(boxes[1].withHelp);
    EXPECT_TRUE(boxes[1].windowShown);
  }
  EXPECT_TRUE(QFileInfo(file).isDir());
}

// The settings and the recent-files list are read without the temporary folder: with TMPDIR
// naming a file, both are read and said nothing of, and the project opened joins the list.
TEST(GradWinSettingsAtExit, StoredSettingsAreReadWithoutTheTemporaryFolder) {
  QDir home = testfolder::makeQDir();
  ASSERT_TRUE(platformtest::useHomeOfOwn(home, ":54"));
  ASSERT_TRUE(QDir(home.path()).mkpath("config/gradix"));
  std::ofstream(home.filePath("config/gradix/gradwin.ini").toStdString())
      << "[Gradix]\n1.0\\ScreenFontSize=20\n1.0\\ShowTipOnStart=N\n";
  std::ofstream(home.filePath("config/gradix/GradWin.ini").toStdString())
      << "[Recent%20File%20List]\nFile1=/earlier/kept.con\n";
  ASSERT_TRUE(QDir(home.path()).mkpath("work"));
  for (const char* name : {"valley.con", "valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(GRADIX_EXAMPLES_DIR "/") + name, home.filePath("work/") + name));
  std::ofstream(home.filePath("tmp").toStdString()) << "not a folder\n";
  std::vector<ShownBox> boxes;
  {
    const platformtest::ScopedEnvironment unusable("TMPDIR", home.filePath("tmp").toLocal8Bit().toStdString());
    boxes = boxesOfARun({home.filePath("work/valley.con")});
  }
  EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::string() : boxes[0].text.toStdString());
  EXPECT_EQ(QSettings(home.filePath("config/gradix/gradwin.ini"), QSettings::IniFormat).value("Gradix/1.0/ScreenFontSize"),
            "20");
  const QSettings recent(home.filePath("config/gradix/GradWin.ini"), QSettings::IniFormat);
  EXPECT_EQ(recent.value("Recent File List/File1"), home.filePath("work/valley.con"));
  EXPECT_EQ(recent.value("Recent File List/File2"), "/earlier/kept.con");
}

// A device in the settings file's place is never written (writing it is no save): the box at the
// end names its kind, with its help, and the device stays what it was.
TEST(GradWinSettingsAtExit, ADeviceInTheFilesPlaceIsSaidAtTheEndAndLeftAlone) {
  QDir home = testfolder::makeQDir();
  ASSERT_TRUE(platformtest::useHomeOfOwn(home, ":50"));
  const QString file = home.filePath("config/gradix/gradwin.ini");
  ASSERT_TRUE(QDir().mkpath(home.filePath("config/gradix")));
  ASSERT_TRUE(QFile::link("/dev/full", file));
  const std::vector<ShownBox> boxes = boxesOfARun({});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot open settings file for writting:\n\"" + file + "\"!\n" + file +
                               " (a link to /dev/full) is a character device, not a regular file");
  EXPECT_TRUE(boxes[0].withHelp);
  EXPECT_EQ(std::filesystem::status("/dev/full").type(), std::filesystem::file_type::character);
}

}  // namespace
}  // namespace gradwin
