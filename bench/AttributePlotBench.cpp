// A data attribute plot of a sample statistic over a CCA of 5,000 samples and 1,000 species (a
// table simulated at set-up and analysed by the console engine): the project's command creates
// the N2 diversity of every sample as a project variable and builds the symbol plot from it.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "commands/AttrPlotOptionsDlg.h"
#include "commands/PlotCommands.h"
#include "graph/document/GraphDoc.h"
#include "graph/services/ShellServices.h"
#include "LargeCcaRun.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/tests/RecordingMessages.h"

namespace {

namespace fs = std::filesystem;

// The options dialog answered with the statistic as symbols; each graph is kept until the next.
struct AttributePlots final : grapher::PlotCommandShell {
  bool RunSimpleSetup(grapher::SimpleSetupDlg&) override { return false; }
  bool RunTBiplotOptions(grapher::TBiplotOptionsDlg&) override { return false; }
  bool RunSpeciesResponse(grapher::SpecRespDlg&) override { return false; }
  bool RunAttributePlotOptions(grapher::AttrPlotOptionsDlg& dialog) override {
    const auto& folders = dialog.Folders();
    for (std::size_t f = 0; f < folders.size(); ++f)
      if (folders[f].text == "Sample Stats") dialog.Select(static_cast<int>(f), 0);
    dialog.method = grapher::AttrPlotOptionsDlg::kSymbols;
    return dialog.CanAccept();
  }
  bool RunXYDiagram(grapher::XYDiagramDlg&) override { return false; }
  graph::GraphDoc* ShowGraph(std::unique_ptr<graph::GraphDoc> made) override {
    if (graph) graph->OnCloseDocument();
    graph = std::move(made);
    return graph.get();
  }
  std::string GraphTitle(const graph::GraphDoc&) const override { return "Graph1"; }
  void UpdateGraphViews(graph::GraphDoc&) override {}
  const graph::plots::PlotHost& Plots() const override { return plotHost.Host(); }
  graph::ShellServices& GraphHost() override { return graph::StubShell(); }
  // The graphs' plots are made for this host.
  graph::plots::testing::StubPlotHost plotHost;
  std::unique_ptr<graph::GraphDoc> graph;
};

struct Scene {
  Scene() {
    folder = benchdata::RunLargeCca("gradix_attribute_bench");
    if (folder.empty()) return;
    project = testfiles::ProjectFromCon(folder / "run.con", shell);
  }
  ~Scene() {
    if (plots.graph) plots.graph->OnCloseDocument();
    fs::remove_all(folder);
  }

  fs::path folder;
  ScriptedProjectShell shell;
  std::unique_ptr<grapher::ProjectDoc> project;
  AttributePlots plots;
  RecordingMessages messages;
};

void BM_SampleStatisticSymbolPlot(benchmark::State& state) {
  static Scene scene;
  if (!scene.project) {
    state.SkipWithError("the engine run or the project failed");
    return;
  }
  grapher::PlotCommands commands(*scene.project, scene.plots, scene.messages);
  for (auto _ : state) {
    if (!commands.Execute(grapher::cmd::kDataAttributePlot)) {
      state.SkipWithError("no attribute plot");
      return;
    }
  }
}
BENCHMARK(BM_SampleStatisticSymbolPlot)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
