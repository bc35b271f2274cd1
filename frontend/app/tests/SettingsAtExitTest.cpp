// The program's own start and end: a settings file that cannot be written is said at the end,
// in a box with its help topic, while the window is still there; and nothing else ends the
// program while its exit questions wait.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>

#include "GradWinApplication.h"
#include "HomeOfOwn.h"
#include "MainWindow.h"
#include "MessageBox.h"

namespace gradwin {
namespace {

// What the boxes of a run said, which the driver answered with OK once the window was up.
struct ExitBoxes {
  QStringList texts;
  bool withHelp = false;
  bool windowShown = false;
};

// Runs gradwin and ends it with its window's close once it is up; every box is answered.
ExitBoxes runUntilExit() {
  ExitBoxes boxes;
  int ticks = 0;
  QPointer<QWidget> answered;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal == answered) return;
    answered = modal;
    if (auto* box = qobject_cast<platform::MessageBox*>(modal)) {
      boxes.texts << box->text();
      boxes.withHelp = box->helpButton() != nullptr;
      boxes.windowShown = box->parentWidget() && box->parentWidget()->window()->isVisible();
      QTimer::singleShot(0, box, [box] { box->accept(); });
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
  EXPECT_EQ(runGradWin({}), 0);
  return boxes;
}

TEST(GradWinSettingsAtExit, AFileThatCannotBeWrittenIsSaidWithItsHelpTopic) {
  QTemporaryDir home;
  ASSERT_TRUE(platformtest::useHomeOfOwn(home, ":50"));
  QFile inTheWay(home.filePath("config"));  // a file where the settings folder would be
  ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
  inTheWay.close();
  const ExitBoxes boxes = runUntilExit();
  const QString expected = "Cannot open settings file for writting:\n\"" + home.filePath("config/gradix/gradwin.ini") + "\"!\n";
  ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join('|').toStdString();
  EXPECT_TRUE(boxes.texts[0].startsWith(expected)) << boxes.texts[0].toStdString();
  EXPECT_TRUE(boxes.withHelp);
  EXPECT_TRUE(boxes.windowShown);
}

// A full device stands for a full disk: the file is there, but writing it fails. The box says
// why, and the device stays what it was.
TEST(GradWinSettingsAtExit, AWriteThatFailsIsSaidWithTheReason) {
  QTemporaryDir home;
  ASSERT_TRUE(platformtest::useHomeOfOwn(home, ":50"));
  const QString file = home.filePath("config/gradix/gradwin.ini");
  ASSERT_TRUE(QDir().mkpath(home.filePath("config/gradix")));
  ASSERT_TRUE(QFile::link("/dev/full", file));
  const ExitBoxes boxes = runUntilExit();
  ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join('|').toStdString();
  EXPECT_EQ(boxes.texts[0], "Failed to write global settings into file: \n\"" + file + "\"\nwrite error: No space left on device");
  EXPECT_TRUE(boxes.withHelp);
  EXPECT_EQ(std::filesystem::status("/dev/full").type(), std::filesystem::file_type::character);
}

}  // namespace
}  // namespace gradwin
