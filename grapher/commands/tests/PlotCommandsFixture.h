#pragma once
// Projects made by the console engine from the bundled example for the diagram commands' tests,
// with the commands' windows standing in: graphs kept, dialogs answered by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "commands/PlotCommands.h"
#include "graph/document/GraphDoc.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/services/ShellServices.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarFloat.h"

namespace grapher {

// Graphs kept as the program's windows would keep them; dialogs answered by the test.
struct RecordingPlotShell : PlotCommandShell {
  bool RunSimpleSetup(SimpleSetupDlg& d) override { return simpleSetup ? simpleSetup(d) : false; }
  bool RunTBiplotOptions(TBiplotOptionsDlg& d) override { return tBiplot ? tBiplot(d) : false; }
  bool RunSpeciesResponse(SpecRespDlg& d) override { return speciesResponse ? speciesResponse(d) : false; }
  bool RunAttributePlotOptions(AttrPlotOptionsDlg& d) override { return attributeOptions ? attributeOptions(d) : false; }
  bool RunXYDiagram(XYDiagramDlg& d) override { return xyDiagram ? xyDiagram(d) : false; }
  graph::GraphDoc* ShowGraph(std::unique_ptr<graph::GraphDoc> graph) override {
    graphs.push_back(std::move(graph));
    return graphs.back().get();
  }
  std::string GraphTitle(const graph::GraphDoc&) const override { return "Graph1"; }
  void UpdateGraphViews(graph::GraphDoc&) override { ++updates; }
  const graph::plots::PlotHost& Plots() const override { return plotHost.Host(); }
  graph::ShellServices& GraphHost() override { return graphHost; }

  // The host of the graphs, whose settings they are built with; their plots, and the models they
  // fit, are made for the plot host on the same stub.
  graph::StubShellServices graphHost;
  graph::plots::testing::StubPlotHost plotHost{graphHost};

  std::function<bool(SimpleSetupDlg&)> simpleSetup;
  std::function<bool(TBiplotOptionsDlg&)> tBiplot;
  std::function<bool(SpecRespDlg&)> speciesResponse;
  std::function<bool(AttrPlotOptionsDlg&)> attributeOptions;
  std::function<bool(XYDiagramDlg&)> xyDiagram;
  std::vector<std::unique_ptr<graph::GraphDoc>> graphs;
  int updates = 0;
};

// A CCA of the example species with the environmental variables, and a CA without them.
class PlotCommandsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    cca = new std::filesystem::path(testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca}));
    ca = new std::filesystem::path(testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Ca, .environment = ""}));
    for (const std::filesystem::path* run : {cca, ca}) ASSERT_FALSE(run->empty());
  }
  static void TearDownTestSuite() {
    for (std::filesystem::path* run : {cca, ca}) {
      std::filesystem::remove_all(*run);
      delete run;
    }
  }
  ~PlotCommandsTest() override {
    for (auto& graph : shell.graphs) graph->OnCloseDocument();
  }

  ProjectDoc& Open(const std::filesystem::path& run) {
    project = std::make_unique<ProjectDoc>(projectShell);
    EXPECT_TRUE(project->CreateFromConFile((run / "run.con").string()));
    shell.graphHost.projects = {{project->GetPathName(), project.get()}};
    commands = std::make_unique<PlotCommands>(*project, shell, messages);
    return *project;
  }
  // Takes every species out of the first sample, which leaves it without diversity.
  void EmptyFirstSample() {
    CVarCollection* species = nullptr;
    ASSERT_TRUE(project->GetCollection(1, species));
    int id = 0;
    std::string name;
    for (int n = 0; species->GetFloatVariableAt(n, id, name); ++n) {
      auto* variable = dynamic_cast<CVarFloat*>(species->GetVariable(id));
      ASSERT_TRUE(variable);
      std::vector<float> values = variable->Values();
      values[0] = 0;
      variable->SetValues(values);
    }
  }

  inline static std::filesystem::path* cca = nullptr;
  inline static std::filesystem::path* ca = nullptr;
  ScriptedProjectShell projectShell;
  RecordingMessages messages;
  RecordingPlotShell shell;
  std::unique_ptr<ProjectDoc> project;
  std::unique_ptr<PlotCommands> commands;
};

}  // namespace grapher
