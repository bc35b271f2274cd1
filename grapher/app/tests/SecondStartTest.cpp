// A second gradplot started with "-A" and the CON file of a finished analysis hands it to the
// running instance, which imports it as a new project.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdlib>

#include "app/GradPlotApplication.h"
#include "app/HandOver.h"
#include "app/tests/WindowTestSupport.h"
#include "project/testing/EngineRuns.h"
#include "SingleInstance.h"

namespace {

// This process and the second start meet in a runtime folder and on a display of their own.
void MeetInFolderOfOwn(const QTemporaryDir& home) {
  QDir(home.path()).mkpath("runtime");
  QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  setenv("XDG_RUNTIME_DIR", home.filePath("runtime").toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit().constData(), 1);
  setenv("DISPLAY", ":47", 1);
  unsetenv("WAYLAND_DISPLAY");
}

TEST(GradPlotSecondStart, HandsTheConFileToTheRunningInstance) {
  gradplottest::waitFor([] { return true; }, 0);
  QTemporaryDir home;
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
  QTemporaryDir home;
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

}  // namespace
