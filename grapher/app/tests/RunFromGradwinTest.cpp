// gradwin's "Run GradPlot" on a finished analysis of the bundled example, on an X display of its
// own: gradplot starts, finds the running instance (this test's main window) and hands the CON
// file over, which becomes a new project; then Help in a message box opens its topic. The test
// runs itself again under xvfb-run and skips where that is missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/GradPlotApplication.h"
#include "app/HandOver.h"
#include "services/AppSettings.h"
#include "help/HelpWindow.h"
#include "log/LogDocument.h"
#include "app/tests/WindowTestSupport.h"
#include "forms/QtUserMessages.h"
#include "app/GradwinMainWindow.h"
#include "project/testing/EngineRuns.h"
#include "app/ProjectSource.h"
#include "app/ProjectView.h"
#include "app/ProjectWindows.h"
#include "instance/SingleInstance.h"
#include "locale/CNumericLocale.h"
#include "testing/TempFolder.h"

namespace {

constexpr const char* kUnderXvfb = "GRADIX_TEST_UNDER_XVFB";

// The part of the test that needs the display.
void runOnTheDisplay() {
  static int argc = 1;
  static char name[] = "gradplot-from-gradwin";
  static char* argv[] = {name, nullptr};
  // xvfb-run was given the display's key file by a name in this process's folder; gradplot,
  // started by gradwin in another folder, finds it by its full path.
  if (const char* key = std::getenv("XAUTHORITY"))
    setenv("XAUTHORITY", std::filesystem::absolute(key).c_str(), 1);
  QApplication app(argc, argv);
  platform::useCNumericLocale();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");

  QDir home = testfolder::makeQDir();
  ASSERT_TRUE(QDir(home.path()).mkpath("runtime"));
  QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  setenv("XDG_RUNTIME_DIR", home.filePath("runtime").toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit().constData(), 1);
  // gradwin finds gradplot on the search path, as it would beside itself.
  const std::string path = QFileInfo(GRADPLOT_PROGRAM).path().toStdString() + ":" + std::getenv("PATH");
  setenv("PATH", path.c_str(), 1);

  const auto run = testfiles::CopyOfExampleRun(gradplottest::kExampleRun);
  ASSERT_FALSE(run.empty());
  const std::string con = (run / "GRADIX.CON").string();
  // The engine may record its answers after the solution: the results count as current only
  // when they are newer than the settings.
  std::filesystem::last_write_time(run / "run.sol", std::filesystem::last_write_time(con) + std::chrono::seconds(2));

  // gradplot, already running.
  gradplottest::WindowFixture plot;
  platform::SingleInstance instance(QStringLiteral("gradplot"), gradplot::kHandOverOpenFile);
  ASSERT_EQ(instance.start(QString()), platform::SingleInstance::Start::First);
  gradplot::acceptHandOvers(instance, plot.window);

  // gradwin with the finished analysis.
  gradwin::AppSettings settings;
  settings.showTipOnStart = false;
  gradwin::MainWindow* shown = nullptr;
  const auto projects = gradwin::makeProjectSource(
      [&shown](const gradwin::LogBox& box) { return shown->prompts().show(box); }, {});
  gradwin::MainWindow window(settings, [&projects](const std::string& file) { return projects->open(file); },
                             home.filePath("GradWin.ini"), home.filePath("help").toStdString());
  shown = &window;
  window.show();
  ASSERT_TRUE(window.openProject(QString::fromStdString(con)));
  gradwin::ProjectWindows& project = *window.projects().back();
  ASSERT_TRUE(project.view().grapherButton()->isEnabled());

  gradplottest::acceptNextSaveDialog();
  project.view().grapherButton()->click();
  ASSERT_TRUE(gradplottest::waitFor([&plot] { return plot.window.projects().size() == 1; }, 60000));
  EXPECT_EQ(plot.window.projects().front()->GetConFilePath(), con);
  EXPECT_NE(project.log().text().find("GradPlot call succeeded"), std::string::npos);

  // Help in a box opens its topic in the help window.
  platform::HelpService help(GRADIX_SOURCE_DIR "/grapher/app/help", QStringLiteral("GradPlot Help"));
  gradplot::QtUserMessages::ConnectHelp([&help](int id) { help.showContext(static_cast<unsigned long>(id)); });
  QString topic;
  QTimer::singleShot(200, [&help, &topic] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    for (QPushButton* button : box->findChildren<QPushButton*>())
      if (button->text() == "Help") button->click();
    if (help.window()) topic = help.window()->shownText();
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
  });
  gradplot::QtUserMessages(&plot.window).AskYesNo("The file you located has name (B.GPW) different\r\nfrom the old one (A.GPW)", 645);
  gradplot::QtUserMessages::ConnectHelp({});
  EXPECT_NE(topic.indexOf("located"), -1) << topic.toStdString();
  help.quit();
}

TEST(RunFromGradwin, GradPlotCreatesTheProjectAndHelpInABoxOpensItsTopic) {
  if (std::getenv(kUnderXvfb)) return runOnTheDisplay();
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed: this test needs an X display of its own";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kUnderXvfb, "1");
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.remove("WAYLAND_DISPLAY");
  QProcess inner;
  inner.setProcessEnvironment(environment);
  inner.setProcessChannelMode(QProcess::MergedChannels);
  // xvfb-run passes the display's key file to Xvfb unquoted, so its path must hold no blank,
  // which the temporary folder's may: it is named relative to a folder of the test's own.
  inner.setWorkingDirectory(QString::fromStdString(testfolder::make().string()));
  const QString self = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
  inner.start(xvfb, {"-a", "-f", "Xauthority", "-s", "-screen 0 1280x1024x24", self,
                     "--gtest_filter=RunFromGradwin.GradPlotCreatesTheProjectAndHelpInABoxOpensItsTopic"});
  ASSERT_TRUE(inner.waitForFinished(180000));
  const QByteArray output = inner.readAll();
  EXPECT_EQ(inner.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
