// The program's own start and end: a settings file that cannot be written is said at the end,
// in a box with its help topic, while the window is still there; and nothing else ends the
// program while its exit questions wait.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "GradWinApplication.h"
#include "HomeOfOwn.h"
#include "MainWindow.h"
#include "MessageBox.h"

namespace gradwin {
namespace {

TEST(GradWinSettingsAtExit, AFileThatCannotBeWrittenIsSaidWithItsHelpTopic) {
  QTemporaryDir home;
  ASSERT_TRUE(platformtest::useHomeOfOwn(home, ":50"));
  QFile inTheWay(home.filePath("config"));  // a file where the settings folder would be
  ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
  inTheWay.close();

  QStringList boxes;
  bool withHelp = false;
  bool windowShown = false;
  int ticks = 0;
  QPointer<QWidget> answered;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal == answered) return;
    answered = modal;
    if (auto* box = qobject_cast<platform::MessageBox*>(modal)) {
      boxes << box->text();
      withHelp = box->helpButton() != nullptr;
      windowShown = box->parentWidget() && box->parentWidget()->window()->isVisible();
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
  const QString expected = "Cannot open settings file for writting:\n\"" + home.filePath("config/gradix/gradwin.ini") + "\"!\n";
  ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
  EXPECT_TRUE(boxes[0].startsWith(expected)) << boxes[0].toStdString();
  EXPECT_TRUE(withHelp);
  EXPECT_TRUE(windowShown);
}

}  // namespace
}  // namespace gradwin
