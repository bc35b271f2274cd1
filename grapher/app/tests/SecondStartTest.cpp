// A second gradplot started with "-A" and the CON file of a finished analysis hands it to the
// running instance, which imports it as a new project.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdlib>

#include "GradPlotApplication.h"
#include "HandOver.h"
#include "SingleInstance.h"
#include "WindowTestSupport.h"

namespace {

TEST(GradPlotSecondStart, HandsTheConFileToTheRunningInstance) {
  gradplottest::waitFor([] { return true; }, 0);
  QTemporaryDir home;
  QDir(home.path()).mkpath("runtime");
  QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // This process and the second start meet in a runtime folder and on a display of their own.
  setenv("XDG_RUNTIME_DIR", home.filePath("runtime").toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit().constData(), 1);
  setenv("DISPLAY", ":47", 1);
  unsetenv("WAYLAND_DISPLAY");

  const auto run = testfiles::RunEngine(gradplottest::kExampleRun);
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

}  // namespace
