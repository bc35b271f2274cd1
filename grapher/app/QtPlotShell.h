#pragma once
// The windows the project's diagram commands open: their setup dialogs, and a graph window for
// each new graph.
#include "commands/PlotCommands.h"

namespace gradplot {

class MainWindow;

class QtPlotShell final : public grapher::PlotCommandShell {
 public:
  explicit QtPlotShell(MainWindow& window) : window_(window) {}
  bool RunSimpleSetup(grapher::CSimpleSetupDlg& dialog) override;
  bool RunTBiplotOptions(grapher::CTBiplotOptionsDlg& dialog) override;
  bool RunSpeciesResponse(grapher::CSpecRespDlg& dialog) override;
  bool RunAttributePlotOptions(grapher::CAttrPlotOptionsDlg& dialog) override;
  bool RunXYDiagram(grapher::CXYDiagramDlg& dialog) override;
  graph::CGraphDoc* ShowGraph(std::unique_ptr<graph::CGraphDoc> graph) override;
  std::string GraphTitle(const graph::CGraphDoc& graph) const override;
  void UpdateGraphViews(graph::CGraphDoc& graph) override;
  const graph::plots::PlotHost& Plots() const override;
  graph::CShellServices& GraphHost() override;

 private:
  MainWindow& window_;
};

}  // namespace gradplot
