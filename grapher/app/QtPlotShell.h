#pragma once
// The windows the project's diagram commands open: their setup dialogs, and a graph window for
// each new graph.
#include "commands/PlotCommands.h"

namespace gradplot {

class MainWindow;

class QtPlotShell final : public grapher::PlotCommandShell {
 public:
  explicit QtPlotShell(MainWindow& window) : window_(window) {}
  bool RunSimpleSetup(grapher::SimpleSetupDlg& dialog) override;
  bool RunTBiplotOptions(grapher::TBiplotOptionsDlg& dialog) override;
  bool RunSpeciesResponse(grapher::SpecRespDlg& dialog) override;
  bool RunAttributePlotOptions(grapher::AttrPlotOptionsDlg& dialog) override;
  bool RunXYDiagram(grapher::XYDiagramDlg& dialog) override;
  graph::GraphDoc* ShowGraph(std::unique_ptr<graph::GraphDoc> graph) override;
  std::string GraphTitle(const graph::GraphDoc& graph) const override;
  void UpdateGraphViews(graph::GraphDoc& graph) override;
  const graph::plots::PlotHost& Plots() const override;
  graph::ShellServices& GraphHost() override;

 private:
  MainWindow& window_;
};

}  // namespace gradplot
