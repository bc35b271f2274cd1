// Two gradwin processes on one display: the second hands its project to the first, says so
// and exits with 253; a file that is no project the first refuses, and a name that is no file
// the second does not hand over: that start says why and exits with 2. On another display a
// start is a first instance of its own, and one that cannot listen says so and runs on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include "testing/TempFolder.h"

namespace {

// Each test starts gradwin's processes from an application of its own.
class SecondInstanceTest : public ::testing::Test {
  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  QCoreApplication app_{argc_, argv_};
};

// A home of the test's own, where gradwin's starts meet on the display `display`.
QProcessEnvironment homeOfOwn(const QDir& home, const QString& display) {
  QDir(home.path()).mkpath("config/gradix");
  QDir(home.path()).mkpath("runtime");
  QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  {
    QSettings settings(home.filePath("config/gradix/gradwin.ini"), QSettings::IniFormat);
    settings.setValue("Gradix/1.0/ShowTipOnStart", "N");
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
  environment.insert("XDG_DATA_HOME", home.filePath("data"));
  environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("DISPLAY", display);
  return environment;
}

// The path of gradwin's socket in the home's runtime folder on display ":N".
QString socketOf(const QDir& home, int display) {
  return home.filePath("runtime/gradwin-") + QString::number(getuid()) + "-_" + QString::number(display);
}

// The project heading gradwin's recent-files list, once it is `project` or the time is up.
QString headedRecentFile(const QDir& home, const QString& project) {
  QString headed;
  for (int tries = 0; tries < 300 && headed != project; ++tries) {
    QThread::msleep(100);
    headed = QSettings(home.filePath("config/gradix/GradWin.ini"), QSettings::IniFormat)
                 .value("Recent File List/File1")
                 .toString();
  }
  return headed;
}

TEST_F(SecondInstanceTest, HandsTheProjectToTheFirstAndExits) {
  QDir home = testfolder::makeQDir();
  QProcessEnvironment environment = homeOfOwn(home, ":5");

  QProcess first;
  first.setProcessEnvironment(environment);
  first.start(GRADWIN_PROGRAM, {});
  ASSERT_TRUE(first.waitForStarted());
  // Until it listens (its socket is there): a busy machine may take a while to bring the
  // first instance up.
  bool listening = false;
  for (int tries = 0; tries < 300 && !listening && first.state() == QProcess::Running; ++tries) {
    listening = QFileInfo::exists(socketOf(home, 5));
    if (!listening) QThread::msleep(100);
  }
  ASSERT_TRUE(listening);

  const QString project = QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con");
  QProcess second;
  second.setProcessEnvironment(environment);
  second.start(GRADWIN_PROGRAM, {project});
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitCode(), 253);
  EXPECT_TRUE(QString::fromLocal8Bit(second.readAllStandardError())
                  .contains("handed " + QFileInfo(project).absoluteFilePath() + " over"));

  // The first instance took the project at once and opens it after: it then heads its
  // recent-files list.
  EXPECT_EQ(headedRecentFile(home, QFileInfo(project).absoluteFilePath()), QFileInfo(project).absoluteFilePath());

  // A name that is no file is not handed over, and a file that is no project is refused: the
  // start says why, as gradplot's does, and fails.
  const QString missing = home.filePath("missing.con");
  const QString data = QStringLiteral(GRADIX_EXAMPLES_DIR "/valley_env.dta");
  const struct {
    QString file;
    QString said;
  } failures[] = {{missing, "cannot hand " + missing + " over: there is no such file"},
                  {data, "it refused " + data + ": it is not a Gradix project file (.CON)"}};
  for (const auto& failure : failures) {
    QProcess refused;
    refused.setProcessEnvironment(environment);
    refused.start(GRADWIN_PROGRAM, {failure.file});
    ASSERT_TRUE(refused.waitForFinished(60000));
    EXPECT_EQ(refused.exitCode(), 2);
    const QString said = QString::fromLocal8Bit(refused.readAllStandardError());
    EXPECT_TRUE(said.contains(failure.said)) << said.toStdString();
  }

  // The same user on another display: no hand-over, the start runs on.
  environment.insert("DISPLAY", ":6.0");
  QProcess other;
  other.setProcessEnvironment(environment);
  other.start(GRADWIN_PROGRAM, {project});
  EXPECT_FALSE(other.waitForFinished(3000));
  EXPECT_FALSE(QString::fromLocal8Bit(other.readAllStandardError()).contains("handed"));
  other.terminate();
  other.waitForFinished(5000);

  first.terminate();
  first.waitForFinished(5000);
}

// A start that cannot listen (a folder stands at its socket's name) says so and why, and still
// opens its project.
TEST_F(SecondInstanceTest, AFirstThatCannotListenSaysSoAndOpensItsProject) {
  QDir home = testfolder::makeQDir();
  const QProcessEnvironment environment = homeOfOwn(home, ":7");
  ASSERT_TRUE(QDir().mkpath(socketOf(home, 7) + "/taken"));

  const QString project = QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con");
  QProcess alone;
  alone.setProcessEnvironment(environment);
  alone.start(GRADWIN_PROGRAM, {project});
  ASSERT_TRUE(alone.waitForStarted());
  EXPECT_EQ(headedRecentFile(home, QFileInfo(project).absoluteFilePath()), QFileInfo(project).absoluteFilePath());
  alone.terminate();
  alone.waitForFinished(5000);
  const QString said = QString::fromLocal8Bit(alone.readAllStandardError());
  EXPECT_TRUE(said.contains("Cannot listen on " + socketOf(home, 7))) << said.toStdString();
}

}  // namespace
