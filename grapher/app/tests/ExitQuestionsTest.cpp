// Exit with new graphs and a changed project asks about each graph first and about the project
// last, naming what No would discard of it; nothing but the answers ends the program meanwhile,
// and a project that was only opened is not asked about.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QString>
#include <QDir>
#include <QThread>
#include <QTimer>
#include <cstddef>
#include <memory>
#include <string>

#include "app/GradPlotApplication.h"
#include "app/HandOver.h"
#include "app/QtShell.h"
#include "app/tests/WindowTestSupport.h"
#include "graph/services/ShellServices.h"
#include "testing/HomeOfOwn.h"
#include "project/document/ProjectDoc.h"
#include "project/selections/ClassInfo.h"
#include "project/selections/SamplesGroup.h"
#include "project/selections/SeriesCollection.h"
#include "dialogs/MessageBox.h"
#include "instance/SingleInstance.h"
#include "testing/TempFolder.h"

namespace {

using gradplottest::ModalReplies;
using gradplottest::WindowFixture;

TEST(GradPlotExit, TheProjectIsAskedAboutAfterItsGraphsNamingWhatNoDiscards) {
  const std::string projectFile = WindowFixture::makeProjectFile();
  ASSERT_FALSE(projectFile.empty());
  const gradplottest::FolderOfFileRemoved removed(projectFile);
  WindowFixture f;
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(projectFile)));
  grapher::ProjectDoc& project = *f.window.projects().front();
  constexpr int kGraphs = 3;
  for (int i = 0; i < kGraphs; ++i) ASSERT_TRUE(f.window.runPlotCommand(32774));
  project.GetInfo().classifications[1].push_back(std::make_unique<grapher::CClassInfo>());
  project.GetSampleGroups().push_back(std::make_unique<grapher::SamplesGroup>());
  project.GetInfo().seriesCollections[1].push_back(std::make_unique<grapher::CSeriesCollection>());
  project.SetModified();

  const QString projectQuestion = "Save changes to " + QFileInfo(QString::fromStdString(projectFile)).fileName() +
                                  "?\n\nNo discards the project's unsaved classifications, groups and series.";
  {
    // Cancel at the first question keeps everything open.
    ModalReplies answers(QDialogButtonBox::Cancel);
    f.window.close();
    ASSERT_EQ(answers.said.size(), 1);
    EXPECT_EQ(answers.said[0], "Save changes to Graph1?");
    EXPECT_EQ(f.window.graphs().size(), std::size_t(kGraphs));
  }
  {
    ModalReplies answers(QDialogButtonBox::No);
    f.window.close();
    ASSERT_EQ(answers.said.size(), kGraphs + 1) << answers.said.join('|').toStdString();
    for (int i = 0; i < kGraphs; ++i) EXPECT_EQ(answers.said[i], QString("Save changes to Graph%1?").arg(i + 1));
    EXPECT_EQ(answers.said.back().toStdString(), projectQuestion.toStdString());
  }
  EXPECT_TRUE(f.window.graphs().empty());
  EXPECT_TRUE(f.window.projects().empty());
}

// While "Save changes to Graph1?" waits, a second Exit, the window's close, another start
// handing a file over and the program's timers all pass: the question is still there, the
// start that handed its file over runs as the instance itself, and only the answer ends it.
TEST(GradPlotExit, TheQuestionWaitsForItsAnswerAndAClosingInstanceTakesNoFile) {
  QDir home = testfolder::makeQDir();
  ASSERT_TRUE(platformtest::useHomeOfOwn(home, ":48"));
  const std::string projectFile = WindowFixture::makeProjectFile();
  ASSERT_FALSE(projectFile.empty());
  const gradplottest::FolderOfFileRemoved removed(projectFile);
  WindowFixture f;
  platform::SingleInstance instance(QStringLiteral("gradplot"), gradplot::kHandOverOpenFile);
  ASSERT_EQ(instance.start(QString()), platform::SingleInstance::Start::First);
  gradplot::acceptHandOvers(instance, f.window);
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(projectFile)));
  ASSERT_TRUE(f.window.runPlotCommand(32774));
  bool confirmed = false;
  QObject::connect(&f.window, &gradplot::MainWindow::exitConfirmed, [&confirmed] { confirmed = true; });

  QStringList asked;
  platform::SingleInstance::Start secondStart = platform::SingleInstance::Start::HandedOver;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* box = qobject_cast<platform::MessageBox*>(QApplication::activeModalWidget());
    if (!box || asked.contains(box->text())) return;
    asked << box->text();
    if (asked.size() > 1) {
      box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::No)->click();
      return;
    }
    f.window.close();  // a second Exit
    QCloseEvent closing;  // the window's close button
    QApplication::sendEvent(&f.window, &closing);
    // Another start hands a file over, from a thread of its own as a process would.
    std::unique_ptr<QThread> second(QThread::create([&secondStart, &projectFile] {
      platform::SingleInstance start(QStringLiteral("gradplot"), gradplot::kHandOverOpenFile);
      secondStart = start.start(QString::fromStdString(projectFile), 2000);
    }));
    second->start();
    gradplottest::waitFor([&second] { return second->isFinished(); });
    second->wait();
    gradplottest::waitFor([] { return false; }, 2500);  // the splash, the idle timers, a hand-over's retry
    EXPECT_EQ(QApplication::activeModalWidget(), box);
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_FALSE(confirmed);
    box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::No)->click();
  });
  driver.start(20);
  f.window.close();
  EXPECT_EQ(asked.value(0), "Save changes to Graph1?");
  EXPECT_EQ(secondStart, platform::SingleInstance::Start::First);
  EXPECT_TRUE(confirmed);
  EXPECT_FALSE(f.window.isVisible());
  EXPECT_TRUE(f.window.projects().empty());
}

TEST(GradPlotExit, AProjectThatWasOnlyOpenedIsNotAskedAbout) {
  const std::string projectFile = WindowFixture::makeProjectFile();
  ASSERT_FALSE(projectFile.empty());
  const gradplottest::FolderOfFileRemoved removed(projectFile);
  WindowFixture f;
  f.options.showProjectStatOnOpen = true;
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(projectFile)));
  ModalReplies answers(QDialogButtonBox::Cancel);
  f.window.close();
  EXPECT_TRUE(answers.said.isEmpty()) << answers.said.join('|').toStdString();
  EXPECT_TRUE(f.window.projects().empty());
}

}  // namespace
