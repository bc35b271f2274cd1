// A data attribute plot of a sample statistic over a CCA of 5,000 samples and 1,000 species (a
// table simulated at set-up and analysed by the console engine): the project's command creates
// the N2 diversity of every sample as a project variable and builds the symbol plot from it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Community.h"
#include "DataFileWriter.h"
#include "RecordingMessages.h"
#include "ScriptedProjectShell.h"
#include "commands/AttrPlotOptionsDlg.h"
#include "commands/PlotCommands.h"
#include "document/GraphDoc.h"
#include "document/ProjectDoc.h"
#include "services/ShellServices.h"

namespace {

namespace fs = std::filesystem;

// The options dialog answered with the statistic as symbols; each graph is kept until the next.
struct Plots final : grapher::PlotCommandShell {
  bool RunSimpleSetup(grapher::CSimpleSetupDlg&) override { return false; }
  bool RunTBiplotOptions(grapher::CTBiplotOptionsDlg&) override { return false; }
  bool RunSpeciesResponse(grapher::CSpecRespDlg&) override { return false; }
  bool RunAttributePlotOptions(grapher::CAttrPlotOptionsDlg& dialog) override {
    const auto& folders = dialog.Folders();
    for (std::size_t f = 0; f < folders.size(); ++f)
      if (folders[f].text == "Sample Stats") dialog.Select(static_cast<int>(f), 0);
    dialog.method = grapher::CAttrPlotOptionsDlg::kSymbols;
    return dialog.CanAccept();
  }
  bool RunXYDiagram(grapher::CXYDiagramDlg&) override { return false; }
  graph::CGraphDoc* ShowGraph(std::unique_ptr<graph::CGraphDoc> made) override {
    if (graph) graph->OnCloseDocument();
    graph = std::move(made);
    return graph.get();
  }
  std::string GraphTitle(const graph::CGraphDoc&) const override { return "Graph1"; }
  void UpdateGraphViews(graph::CGraphDoc&) override {}
  std::unique_ptr<graph::CGraphDoc> graph;
};

struct Scene {
  Scene() {
    folder = fs::temp_directory_path() / ("gradix_attribute_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const gradgen::Community community = gradgen::simulate({5000, 1000, 20240517, gradgen::Scale::Octaves, "bench"});
    {
      std::ofstream species(folder / "bench_species.dta", std::ios::binary);
      gradgen::writeDataFile(species, community.species, gradgen::Form::Condensed);
      std::ofstream environment(folder / "bench_env.dta", std::ios::binary);
      gradgen::writeDataFile(environment, community.environment, gradgen::Form::Full);
      std::ofstream typed(folder / "typed.in", std::ios::binary);
      typed << "0\n0\nbench_species.dta\n\nbench_env.dta\nrun.out\nrun.sol\n5\n";
    }
    const std::string command = "cd '" + folder.string() + "' && GRADIXINI= '" GRADIX_PROGRAM "' < typed.in > typed.out 2>&1";
    if (std::system(command.c_str()) != 0) return;
    fs::copy_file(folder / "GRADIX.CON", folder / "run.con", fs::copy_options::overwrite_existing);
    project = std::make_unique<grapher::CProjectDoc>(shell);
    if (!project->CreateFromConFile((folder / "run.con").string())) project.reset();
  }
  ~Scene() {
    if (plots.graph) plots.graph->OnCloseDocument();
    fs::remove_all(folder);
  }

  fs::path folder;
  ScriptedProjectShell shell;
  std::unique_ptr<grapher::CProjectDoc> project;
  Plots plots;
  RecordingMessages messages;
};

void BM_SampleStatisticSymbolPlot(benchmark::State& state) {
  static Scene scene;
  if (!scene.project) {
    state.SkipWithError("the engine run or the project failed");
    return;
  }
  grapher::CPlotCommands commands(*scene.project, scene.plots, scene.messages);
  for (auto _ : state) {
    if (!commands.Execute(grapher::CPlotCommands::kDataAttributePlot)) {
      state.SkipWithError("no attribute plot");
      return;
    }
  }
  graph::Shell().CurrentPlotRequest().sourceProject = nullptr;
}
BENCHMARK(BM_SampleStatisticSymbolPlot)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
