// A second gradplot started with "-A" and the CON file of a finished analysis hands it to the
// running instance, which imports it as a new project; a start that goes away while the
// instance shows a message leaves the instance running.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <cstdlib>

#include "app/GradPlotApplication.h"
#include "app/HandOver.h"
#include "app/tests/WindowTestSupport.h"
#include "dialogs/MessageBox.h"
#include "project/testing/EngineRuns.h"
#include "instance/SingleInstance.h"
#include "testing/TempFolder.h"
#include "instance/testing/HandOverSender.h"

namespace {

// This process and the second start meet in a runtime folder and on a display of their own.
void MeetInFolderOfOwn(const QDir& home) {
  QDir(home.path()).mkpath("runtime");
  QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  setenv("XDG_RUNTIME_DIR", home.filePath("runtime").toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit().constData(), 1);
  setenv("DISPLAY", ":47", 1);
  unsetenv("WAYLAND_DISPLAY");
}

TEST(GradPlotSecondStart, HandsTheConFileToTheRunningInstance) {
  gradplottest::waitFor([] { return true; }, 0);
  QDir home = testfolder::makeQDir();
  MeetInFolderOfOwn(home);

  const auto run = testfiles::CopyOfExampleRun(gradplottest::kExampleRun);
  ASSERT_FALSE(run.empty());
  gradplottest::WindowFixture f;
  platform::SingleInstance instance(QStringLiteral("gradplot"), gradplot::kHandOverOpenFile);
  ASSERT_EQ(instance.start(QString()), platform::SingleInstance::Start::First);
  gradplot::acceptHandOvers(instance, f.window);

  gradplottest::acceptNextSaveDialog();
  QProcess second;
  second.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
  second.start(GRADPLOT_PROGRAM, {"-A", QString::fromStdString((run / "GRADIX.CON").string())});
  ASSERT_TRUE(gradplottest::waitFor([&f] { return f.window.projects().size() == 1; }));
  ASSERT_TRUE(gradplottest::waitFor([&second] { return second.state() == QProcess::NotRunning; }));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_NE(second.readAllStandardError().indexOf("handed"), -1);
  EXPECT_EQ(f.window.projects().front()->GetConFilePath(), (run / "GRADIX.CON").string());
}

// A file the running instance could not open is not handed over: the start says why and fails.
TEST(GradPlotSecondStart, RefusesAPathThatIsNoFileItOpens) {
  QDir home = testfolder::makeQDir();
  MeetInFolderOfOwn(home);
  gradplottest::WindowFixture f;
  platform::SingleInstance instance(QStringLiteral("gradplot"), gradplot::kHandOverOpenFile);
  ASSERT_EQ(instance.start(QString()), platform::SingleInstance::Start::First);
  gradplot::acceptHandOvers(instance, f.window);
  for (const QString& path : {home.filePath("missing.gpw"), home.path()}) {
    QProcess second;
    second.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    second.start(GRADPLOT_PROGRAM, {path});
    ASSERT_TRUE(gradplottest::waitFor([&second] { return second.state() == QProcess::NotRunning; }));
    EXPECT_EQ(second.exitCode(), 2) << path.toStdString();
    const QByteArray said = second.readAllStandardError();
    EXPECT_NE(said.indexOf("cannot hand"), -1) << said.toStdString();
  }
  EXPECT_TRUE(f.window.projects().empty());
}

// A start whose file went away before the running instance looked at it goes away too
// (Ctrl+C, its own time limit) while the instance says so: the instance lives on and answers
// the next start.
TEST(GradPlotSecondStart, AStartThatGoesAwayDuringTheMessageLeavesTheInstanceRunning) {
  QDir home = testfolder::makeQDir();
  MeetInFolderOfOwn(home);
  gradplottest::WindowFixture f;
  platform::SingleInstance instance(QStringLiteral("gradplot"), gradplot::kHandOverOpenFile);
  ASSERT_EQ(instance.start(QString()), platform::SingleInstance::Start::First);
  gradplot::acceptHandOvers(instance, f.window);

  const std::string gone = home.filePath("gone.gpw").toStdString();
  platformtest::HandOverSender start(instance.serverName(), gradplot::kHandOverOpenFile, gone);
  ASSERT_TRUE(start.connected());
  QStringList boxes;
  QPointer<QWidget> answered;
  QTimer modals;
  QObject::connect(&modals, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == answered) return;
    answered = modal;
    if (auto* box = qobject_cast<platform::MessageBox*>(modal)) boxes << box->text();
    start.goAway();
    // Answered once the box's own event loop has seen the start go.
    QTimer::singleShot(300, modal, [modal] { static_cast<QDialog*>(modal)->reject(); });
  });
  modals.start(10);
  ASSERT_TRUE(gradplottest::waitFor([&boxes] { return !boxes.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_TRUE(boxes.front().contains("Cannot open the file another start handed over")) << boxes.front().toStdString();
  EXPECT_TRUE(boxes.front().contains(QString::fromStdString(gone)));

  // A start without a file only brings the instance forward, and is answered.
  platformtest::HandOverSender next(instance.serverName(), gradplot::kHandOverOpenFile, "");
  EXPECT_TRUE(next.waitForAnswer());
  EXPECT_EQ(boxes.size(), 1);
  EXPECT_TRUE(f.window.projects().empty());
}

}  // namespace
