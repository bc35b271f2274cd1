// Every file gradplot writes, against what a received folder may hold at its name: a link to no
// file, a link out of the folder, a link to another kind of file, a folder, a hidden name
// outside. Each is refused or asked about naming the file the write would reach; answered with
// Return, nothing is made or replaced.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinterInfo>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GraphWindow.h"
#include "app/tests/WindowTestSupport.h"
#include "project/CommandIds.h"
#include "project/document/ProjectDoc.h"
#include "testing/KnownFileSamples.h"
#include "testing/SaveDialogAnswers.h"
#include "testing/SaveTraps.h"

namespace {

namespace fs = std::filesystem;
using gradplottest::WindowFixture;

void activate(WindowFixture& f, bool graph) {
  for (QMdiSubWindow* window : f.window.mdiArea()->subWindowList())
    if ((qobject_cast<gradplot::GraphWindow*>(window->widget()) != nullptr) == graph)
      f.window.mdiArea()->setActiveSubWindow(window);
}

// The program with a project open, and a graph of it.
class GradPlotOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(f.window.openFile(QString::fromStdString(projectFile)));
    project = f.window.projects().front();
    projectPath = project->GetPathName();
    ASSERT_TRUE(f.window.openGraph(gradplottest::saveSamplesGraph(f.window, *project, f.folder)));
  }

  WindowFixture f;
  const std::string projectFile = WindowFixture::makeProjectFile();
  gradplottest::FolderOfFileRemoved removed{projectFile};
  grapher::ProjectDoc* project = nullptr;
  std::string projectPath;
};

TEST_F(GradPlotOutputs, EachOutputRefusesOrAsksAboutAReceivedLinkNamingItsTarget) {
  const struct Output {
    const char* name;
    int command;
    bool ofGraph;  // a command of the active graph, else of the project
  } outputs[] = {
      {"graph.gph", grapher::cmd::kFileSaveAs, true},       {"project.gpw", grapher::cmd::kFileSaveAs, false},
      {"export.ai", grapher::cmd::kExportIllustrator, true}, {"export.emf", grapher::cmd::kExportMetafile, true},
      {"export.wmf", grapher::cmd::kExportMetafile, true},  {"export.bmp", grapher::cmd::kExportBitmap, true},
      {"export.png", grapher::cmd::kExportPng, true},       {"print.pdf", grapher::cmd::kPrint, true},
      {"preview.pdf", grapher::cmd::kPrintPreview, true},   {"settings.gpo", grapher::cmd::kSaveDiagramSettings, true},
  };
  const fs::path received = f.folder.filePath("received").toStdString(), home = f.folder.filePath("home").toStdString();
  fs::create_directories(received);
  fs::create_directories(home);
  for (const Output& output : outputs) platformtest::layTraps(platformtest::saveTraps(received, home, output.name));
  const auto before = platformtest::filesBelow({received, home});
  for (const Output& output : outputs) {
    const bool printed = output.command == grapher::cmd::kPrint || output.command == grapher::cmd::kPrintPreview;
    if (printed && !QPrinterInfo::availablePrinterNames().isEmpty()) continue;
    for (const platformtest::SaveTrap& trap : platformtest::saveTraps(received, home, output.name)) {
      SCOPED_TRACE(std::string(output.name) + ", " + trap.what);
      activate(f, output.ofGraph);
      ASSERT_TRUE(gradplottest::waitFor([&] { return f.window.action(output.command)->isEnabled(); }));
      platformtest::SaveDialogAnswers answers(QString::fromStdString(trap.chosen.string()));
      gradplottest::PreviewPrintPresser preview;
      f.window.action(output.command)->trigger();
      EXPECT_TRUE(platformtest::refusedOrAskedNaming(trap, answers.texts));
      EXPECT_GE(answers.dialogsShown, 1);
      EXPECT_EQ(preview.qtPrintDialogs, 0) << "a print dialog that writes files unasked";
    }
  }
  EXPECT_EQ(platformtest::filesBelow({received, home}), before);
  EXPECT_EQ(project->GetPathName(), projectPath);
}

// The project's and the graph's Save As never take the initialization file's name, and ask about
// a file of the suite's own (a project's CON file, an analysis's print file) naming what it is;
// with Return nothing is replaced and the project keeps its name.
TEST_F(GradPlotOutputs, SaveAsRefusesTheInitializationFileAndNamesAKnownFileItWouldReplace) {
  const fs::path others = f.folder.filePath("others").toStdString();
  fs::create_directories(others);
  const std::vector<knownfiles::SaveCase> cases = knownfiles::saveCases(others);
  const auto before = platformtest::filesBelow({others});
  for (const bool ofGraph : {false, true})
    for (const knownfiles::SaveCase& c : cases) {
      SCOPED_TRACE(c.chosen + (ofGraph ? ", graph" : ", project"));
      activate(f, ofGraph);
      ASSERT_TRUE(gradplottest::waitFor([&] { return f.window.action(grapher::cmd::kFileSaveAs)->isEnabled(); }));
      platformtest::SaveDialogAnswers answers(QString::fromStdString(c.chosen));
      f.window.action(grapher::cmd::kFileSaveAs)->trigger();
      ASSERT_FALSE(answers.texts.isEmpty());
      EXPECT_EQ(answers.texts.front().toStdString(), c.shown());
    }
  EXPECT_EQ(platformtest::filesBelow({others}), before);
  EXPECT_EQ(project->GetPathName(), projectPath);
}

}  // namespace
