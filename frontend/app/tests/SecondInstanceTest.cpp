// Two gradwin processes on one display: the second hands its project to the first, says so
// and exits with 253; a file that is no project the first refuses, and a name that is no file
// the second does not hand over: that start says why and exits with 2. On another display a
// start is a first instance of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include "testing/TempFolder.h"

namespace {

TEST(SecondInstanceTest, HandsTheProjectToTheFirstAndExits) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  QDir home = testfolder::makeQDir();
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
  environment.insert("DISPLAY", ":5");

  QProcess first;
  first.setProcessEnvironment(environment);
  first.start(GRADWIN_PROGRAM, {});
  ASSERT_TRUE(first.waitForStarted());
  // Until it listens: a busy machine may take a while to bring the first instance up.
  bool listening = false;
  for (int tries = 0; tries < 300 && !listening && first.state() == QProcess::Running; ++tries) {
    QLocalSocket probe;
    probe.connectToServer(home.filePath("runtime/gradwin-") + QString::number(getuid()) + "-_5");
    listening = probe.waitForConnected(100);
    probe.abort();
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
  QString headed;
  for (int tries = 0; tries < 300 && headed != QFileInfo(project).absoluteFilePath(); ++tries) {
    QThread::msleep(100);
    headed = QSettings(home.filePath("config/gradix/GradWin.ini"), QSettings::IniFormat)
                 .value("Recent File List/File1")
                 .toString();
  }
  EXPECT_EQ(headed, QFileInfo(project).absoluteFilePath());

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

}  // namespace
