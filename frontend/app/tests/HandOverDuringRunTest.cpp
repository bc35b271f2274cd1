// Second starts of the program that hand a project over: while the engine runs on another
// project, every file the run and the saves write lands in its own project's folder; a start
// that goes away while the running program shows a message leaves the program running.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "project/ConWriter.h"
#include "run/tests/EngineProjects.h"
#include "project/tests/ValleyProjects.h"
#include "app/GradWinApplication.h"
#include "app/GradwinMainWindow.h"
#include "dialogs/MessageBox.h"
#include "runui/tests/ModalDriver.h"
#include "app/ProjectSource.h"
#include "app/ProjectView.h"
#include "app/ProjectWindows.h"
#include "runui/SelectionStepDialog.h"
#include "instance/SingleInstance.h"
#include "run/SolutionFile.h"
#include "tests/EarlierOutputs.h"
#include "testing/TempFolder.h"
#include "instance/testing/HandOverSender.h"

namespace gradwin {
namespace {

namespace fs = std::filesystem;

struct SecondStart {
  int exitCode = -1;
  QString errors;
};

// Starts the program as a second instance and waits for it while this one keeps answering.
SecondStart startSecond(const QProcessEnvironment& environment, const QString& project) {
  QProcess second;
  second.setProcessEnvironment(environment);
  QEventLoop wait;
  QObject::connect(&second, &QProcess::finished, &wait, &QEventLoop::quit);
  QTimer::singleShot(60000, &wait, &QEventLoop::quit);
  second.start(QStringLiteral(GRADWIN_PROGRAM), {project});
  wait.exec();
  return {second.state() == QProcess::NotRunning ? second.exitCode() : -1,
          QString::fromLocal8Bit(second.readAllStandardError())};
}

// This process and the starts it makes meet in a runtime folder of their own.
void meetInRuntimeFolder(const QDir& home) {
  ASSERT_TRUE(QDir(home.path()).mkpath("runtime"));
  QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", home.filePath("runtime").toLocal8Bit());
  qunsetenv("DISPLAY");
  qunsetenv("WAYLAND_DISPLAY");
}

TEST(HandOverDuringRun, EachProjectKeepsItsFilesInItsOwnFolder) {
  QDir home = testfolder::makeQDir();
  meetInRuntimeFolder(home);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
  environment.insert("XDG_DATA_HOME", home.filePath("data"));
  environment.insert("QT_QPA_PLATFORM", "offscreen");

  // A: a hand-driven selection, so the run waits in its step dialog; B: a partial CCA whose
  // SOL file, of the same name, already holds results.
  const fs::path folderA = examples::valleyFolder();
  const fs::path folderB = examples::valleyFolder();
  ProjectSettings selection = runtest::valleySelection(false, false, 0);
  ProjectSettings partial = runtest::partialCca();
  const std::string conA = conFileText(selection);
  testfolder::write(folderA / "a.con", conA);
  const std::string conB = conFileText(partial);
  testfolder::write(folderB / "b.con", conB);
  const std::string& solB = runoutputs::kEarlierSol;
  testfolder::write(folderB / "valley.sol", solB);

  QDir ini = testfolder::makeQDir();
  AppSettings settings;
  settings.showTipOnStart = false;
  MainWindow* shown = nullptr;
  const auto projects = makeProjectSource([&shown](const LogBox& box) { return shown->prompts().show(box); }, {});
  MainWindow window(settings, [&projects](const std::string& path) { return projects->open(path); },
                    ini.filePath("GradWin.ini"), ini.filePath("help").toStdString());
  shown = &window;
  window.show();
  platform::SingleInstance instance(QStringLiteral("gradwin"), 31671);
  ASSERT_EQ(instance.start(QString()), platform::SingleInstance::Start::First);
  acceptHandOvers(instance, window);

  const fs::path previous = fs::current_path();
  fs::current_path(folderA);
  ASSERT_TRUE(window.openProject(QStringLiteral("a.con")));
  ProjectWindows& a = *window.projects().back();
  ASSERT_TRUE(window.openProject(QString::fromStdString((folderB / "b.con").string())));
  ProjectWindows& b = *window.projects().back();
  EXPECT_EQ(a.project().path(), (folderA / "a.con").string());
  window.mdiArea()->setActiveSubWindow(b.projectWindow());
  EXPECT_EQ(fs::current_path(), folderB);

  SecondStart second;
  QStringList boxes;
  int steps = 0;
  runuitest::ModalDriver modals([&](QWidget* modal) {
    if (auto* step = qobject_cast<runui::SelectionStepDialog*>(modal)) {
      // The first step includes the best (a selection of none would stop the run), the second
      // ends the selection.
      if (steps++ > 0) {
        step->stopButton()->click();
        return;
      }
      second = startSecond(environment, QString::fromStdString((folderB / "b.con").string()));
      EXPECT_EQ(QApplication::activeModalWidget(), step);  // nothing came up over the run's dialog
      step->includeButton()->click();
      return;
    }
    boxes << modal->windowTitle();
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  // A click on A's Analyze button, with B active, activates A's window first.
  window.mdiArea()->setActiveSubWindow(a.projectWindow());
  a.view().analyzeButton()->click();
  EXPECT_TRUE(a.log().text().ends_with("] GRADIX call succeeded\r\n")) << a.log().text();
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
  EXPECT_EQ(second.exitCode, 253);
  EXPECT_TRUE(second.errors.contains("handed")) << second.errors.toStdString();

  // The hand-over waited for the run: B comes forward only afterwards.
  QApplication::processEvents();
  EXPECT_EQ(window.mdiArea()->activeSubWindow(), b.projectWindow());
  EXPECT_EQ(window.projects().size(), 2u);

  EXPECT_TRUE(a.project().saveAs(a.project().path()));
  EXPECT_TRUE(b.project().saveAs(b.project().path()));
  fs::current_path(previous);

  EXPECT_EQ(testfolder::read(folderB / "b.con"), conB);
  EXPECT_EQ(testfolder::read(folderB / "valley.sol"), solB);
  EXPECT_FALSE(fs::exists(folderB / "a.con"));
  EXPECT_FALSE(fs::exists(folderB / kPrintFileName));
  EXPECT_TRUE(run::solutionHasResults(folderA / "valley.sol"));
  EXPECT_EQ(testfolder::read(folderA / "a.con"), conA);
}

// A second start whose project cannot be opened goes away (Ctrl+C, its own time limit) while
// the running program says why: the program lives on and answers the next start.
TEST(HandOverDuringRun, AStartThatGoesAwayDuringTheMessageLeavesTheProgramRunning) {
  QDir home = testfolder::makeQDir();
  meetInRuntimeFolder(home);
  const fs::path folder = examples::valleyFolder();
  ProjectSettings broken = runtest::partialCca();
  broken.speciesFile = "none.dta";
  ProjectSettings good = runtest::partialCca();
  testfolder::write(folder / "broken.con", conFileText(broken));
  testfolder::write(folder / "good.con", conFileText(good));

  QDir ini = testfolder::makeQDir();
  AppSettings settings;
  settings.showTipOnStart = false;
  MainWindow* shown = nullptr;
  const auto projects = makeProjectSource([&shown](const LogBox& box) { return shown->prompts().show(box); }, {});
  MainWindow window(settings, [&projects](const std::string& path) { return projects->open(path); },
                    ini.filePath("GradWin.ini"), ini.filePath("help").toStdString());
  shown = &window;
  window.show();
  platform::SingleInstance instance(QStringLiteral("gradwin"), 31671);
  ASSERT_EQ(instance.start(QString()), platform::SingleInstance::Start::First);
  acceptHandOvers(instance, window);

  platformtest::HandOverSender gone(instance.serverName(), 31671, (folder / "broken.con").string());
  ASSERT_TRUE(gone.connected());
  QStringList boxes;
  runuitest::ModalDriver modals([&](QWidget* modal) {
    if (auto* box = qobject_cast<platform::MessageBox*>(modal)) boxes << box->text();
    gone.goAway();
    // Answered once the box's own event loop has seen the start go.
    QTimer::singleShot(300, modal, [modal] { static_cast<QDialog*>(modal)->reject(); });
  });
  ASSERT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.isEmpty() && !QApplication::activeModalWidget(); }, 20000));
  QTest::qWait(300);  // any box that follows comes up and is answered
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
  EXPECT_TRUE(window.projects().empty());
  EXPECT_TRUE(boxes.front().contains("Error, no file with this name: none.dta")) << boxes.join('|').toStdString();
  EXPECT_TRUE(boxes.front().contains(QString::fromStdString((folder / "broken.con").string()))) << boxes.front().toStdString();

  platformtest::HandOverSender next(instance.serverName(), 31671, (folder / "good.con").string());
  EXPECT_TRUE(next.waitForAnswer());
  ASSERT_EQ(window.projects().size(), 1u);
  EXPECT_EQ(window.projects().front()->project().path(), (folder / "good.con").string());
}

}  // namespace
}  // namespace gradwin
