// A graph whose model is fitted beside the program's windows, which take no input until the fit
// ends, and Cancel in its progress box leaves the project and its file as they were. The users of
// the tests hold the fit until they have acted, however fast it is.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/QtPlotShell.h"
#include "app/tests/WindowTestSupport.h"
#include "commands/AttrPlotOptionsDlg.h"
#include "commands/PlotCommands.h"
#include "dialogs/WorkProgressBox.h"
#include "generator/Community.h"
#include "generator/DataFileForms.h"
#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/plotbase/PlotContents.h"
#include "models/loess/LoessModel.h"
#include "plots/PlotCompModel.h"
#include "project/CommandIds.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ScriptedProjectShell.h"
#include "testing/LongWorkUser.h"
#include "testing/SystemInput.h"

namespace {

namespace fs = std::filesystem;
using gradplottest::FolderOfFileRemoved;
using gradplottest::ModalReplies;
using gradplottest::WindowFixture;

// The project file of a CCA of a simulated survey of `samples` samples; empty when the engine or
// the import failed.
std::string SurveyProjectFile(int samples) {
  const fs::path folder = testfolder::make();
  const gradgen::Community community = gradgen::simulate({samples, 30, 115, gradgen::Scale::Octaves, "survey"});
  {
    std::ofstream species(folder / "survey_species.dta", std::ios::binary);
    gradgen::writeDataFile(species, community.species, gradgen::Form::Condensed);
    std::ofstream environment(folder / "survey_env.dta", std::ios::binary);
    gradgen::writeDataFile(environment, community.environment, gradgen::Form::Full);
  }
  const testfiles::ExampleRun cca{.species = "survey_species.dta", .environment = "survey_env.dta"};
  if (!testfiles::RunEngineIn(folder, cca.Dialogue())) return {};
  ScriptedProjectShell shell;
  const auto project = testfiles::ProjectFromCon(folder / "GRADIX.CON", shell);
  return project ? project->GetPathName() : std::string();
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The data attribute plot of the first species, as a loess surface over the samples' scores: OK
// in its options dialog.
class LoessAttributePlot final : public grapher::PlotCommandShell {
 public:
  explicit LoessAttributePlot(gradplot::MainWindow& window) : windows_(window) {}
  bool RunSimpleSetup(grapher::SimpleSetupDlg&) override { return false; }
  bool RunTBiplotOptions(grapher::TBiplotOptionsDlg&) override { return false; }
  bool RunSpeciesResponse(grapher::SpecRespDlg&) override { return false; }
  bool RunAttributePlotOptions(grapher::AttrPlotOptionsDlg& dialog) override {
    ++asked;
    dialog.Select(0, 0);
    dialog.method = grapher::AttrPlotOptionsDlg::kLoess;
    return dialog.CanAccept();
  }
  bool RunXYDiagram(grapher::XYDiagramDlg&) override { return false; }
  graph::GraphDoc* ShowGraph(std::unique_ptr<graph::GraphDoc> graph) override { return windows_.ShowGraph(std::move(graph)); }
  std::string GraphTitle(const graph::GraphDoc& graph) const override { return windows_.GraphTitle(graph); }
  void UpdateGraphViews(graph::GraphDoc& graph) override { windows_.UpdateGraphViews(graph); }
  const graph::plots::PlotHost& Plots() const override { return windows_.Plots(); }
  graph::ShellServices& GraphHost() override { return windows_.GraphHost(); }

  int asked = 0;

 private:
  gradplot::QtPlotShell windows_;
};

// A window over the survey's project whose plots fit their models beside the window: loess with
// every sample a neighbour of every other.
struct SurveyWindow {
  explicit SurveyWindow(const std::string& file) : plots(f.window.shell()) {
    plots.models.defaultLoessOptions.span = 10;
    f.settings.approveModelSettings = false;  // the model takes the defaults without a sheet
    f.window.usePlotHost(plots.Host());
    opened = f.window.openFile(QString::fromStdString(file));
  }
  grapher::ProjectDoc& project() { return *f.window.projects().front(); }
  QToolButton* toolButton(int command) {
    for (QToolBar* bar : f.window.findChildren<QToolBar*>())
      if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(f.window.action(command)))) return button;
    return nullptr;
  }
  bool createPlot() {
    LoessAttributePlot dialogs(f.window);
    const bool made = grapher::PlotCommands(project(), dialogs, f.window.shell()).Execute(grapher::cmd::kDataAttributePlot);
    asked = dialogs.asked;
    return made;
  }

  WindowFixture f;
  graph::plots::testing::StubPlotHost plots;
  bool opened = false;
  int asked = 0;
};

class GradPlotLongWork : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { projectFile_ = new std::string(SurveyProjectFile(300)); }
  static void TearDownTestSuite() {
    { FolderOfFileRemoved removed(*projectFile_); }
    delete projectFile_;
  }
  static std::string* projectFile_;
};
std::string* GradPlotLongWork::projectFile_ = nullptr;

// While the model is fitted the windows take nothing: a double-click on About and on Save in the
// toolbar, Ctrl+S and a close of the main window, as the system delivers them. One graph is made,
// with the model's options as the command started (not those the program set meanwhile); no box
// shows but the progress box, and the project's file is as it was.
TEST_F(GradPlotLongWork, AFitKeepsTheWindowsAndItsOptionsUntilItEnds) {
  ASSERT_FALSE(projectFile_->empty());
  SurveyWindow w(*projectFile_);
  ASSERT_TRUE(w.opened);
  const std::string before = FileBytes(*projectFile_);
  w.project().SetModified();
  ModalReplies replies(QDialogButtonBox::No);
  QToolButton* about = w.toolButton(grapher::cmd::kAbout);
  QToolButton* save = w.toolButton(grapher::cmd::kFileSave);
  ASSERT_TRUE(about && save);
  platformtest::RestlessUser user(
      w.f.window,
      [&] {
        w.plots.models.defaultLoessOptions.span = 0.5;  // the program's defaults change meanwhile
        for (QToolButton* button : {about, save}) platformtest::doubleClickThroughWindow(*button);
        platformtest::keyThroughWindow(w.f.window, Qt::Key_S, Qt::ControlModifier);
        w.f.window.close();
      },
      40, 240000);
  user.start();
  EXPECT_TRUE(w.createPlot());
  user.stop();
  EXPECT_GT(user.rounds(), 5);
  EXPECT_TRUE(user.sawProgress());
  EXPECT_EQ(w.asked, 1);
  EXPECT_TRUE(replies.said.isEmpty()) << replies.said.join(" | ").toStdString();
  EXPECT_TRUE(w.f.window.isVisible());
  ASSERT_EQ(w.f.window.graphs().size(), 1u);
  const models::CLoessModel* model = nullptr;
  for (const auto& part : w.f.window.graphs().front()->GetFirstDiagram()->Contents()->Components())
    if (auto* surface = dynamic_cast<const graph::plots::CPlotCompModel*>(part.get()))
      model = dynamic_cast<const models::CLoessModel*>(surface->GetModel());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Options().span, 10);
  EXPECT_EQ(FileBytes(*projectFile_), before);
  EXPECT_TRUE(w.project().IsModified());
}

// Cancel in the progress box stops the fit: no graph, no box, the project as it was (unmodified,
// its file untouched), and the windows take input again.
TEST_F(GradPlotLongWork, CancelDuringAFitLeavesTheProjectAsItWas) {
  ASSERT_FALSE(projectFile_->empty());
  SurveyWindow w(*projectFile_);
  ASSERT_TRUE(w.opened);
  const std::string before = FileBytes(*projectFile_);
  ASSERT_FALSE(w.project().IsModified());
  ModalReplies replies(QDialogButtonBox::No);
  platformtest::CancellingUser user(w.f.window);
  EXPECT_FALSE(w.createPlot());
  EXPECT_TRUE(user.pressed());
  EXPECT_TRUE(replies.said.isEmpty()) << replies.said.join(" | ").toStdString();
  EXPECT_TRUE(w.f.window.graphs().empty());
  EXPECT_FALSE(w.project().IsModified());
  EXPECT_EQ(FileBytes(*projectFile_), before);
  EXPECT_TRUE(w.f.window.findChildren<platform::WorkProgressBox*>().empty());
}

}  // namespace
