#pragma once
// The project's diagram commands: each fills a plot request from the project (usually after an
// options dialog) and opens a new graph made from it, linked to the project; with the rules that
// enable them, the answers to the graph views' requests to rebuild a graph or make a residual
// plot, and the attribute plot of one variable asked for by a view.
// Every failure leaves the project as it was and says so.
#include <cstdint>
#include <memory>
#include <string>

#include "project/CommandIds.h"
#include "project/UserMessages.h"

namespace graph {
class CGlobalSettings;
class CGraphDoc;
class CPlotRequest;
class CShellServices;
}
namespace graph::plots {
class PlotHost;
}

namespace grapher {

class CProjectDoc;
class CSimpleSetupDlg;
class CTBiplotOptionsDlg;
class CSpecRespDlg;
class CAttrPlotOptionsDlg;
class CXYDiagramDlg;

// The windows the commands need: the dialogs and the window of a new graph.
class PlotCommandShell {
 public:
  virtual ~PlotCommandShell() = default;
  virtual bool RunSimpleSetup(CSimpleSetupDlg& dialog) = 0;           // 126
  virtual bool RunTBiplotOptions(CTBiplotOptionsDlg& dialog) = 0;     // 187
  virtual bool RunSpeciesResponse(CSpecRespDlg& dialog) = 0;          // 179
  virtual bool RunAttributePlotOptions(CAttrPlotOptionsDlg& dialog) = 0;  // 154
  virtual bool RunXYDiagram(CXYDiagramDlg& dialog) = 0;                  // 168
  // Gives a new graph its window; the shell owns it from now on.
  virtual graph::CGraphDoc* ShowGraph(std::unique_ptr<graph::CGraphDoc> graph) = 0;
  virtual std::string GraphTitle(const graph::CGraphDoc& graph) const = 0;
  virtual void UpdateGraphViews(graph::CGraphDoc& graph) = 0;
  // The host the graphs' plots are made for; the species-response command edits its models'
  // default options.
  virtual const graph::plots::PlotHost& Plots() const = 0;
  // The host new graphs are made with; its settings are the defaults they are built from.
  virtual graph::CShellServices& GraphHost() = 0;
};

class CPlotCommands {
 public:
  CPlotCommands(CProjectDoc& project, PlotCommandShell& shell, UserMessages& messages);

  static bool Handles(int command);
  // The item kinds (1 species, 2 samples, 4 environmental, 8 supplementary) of an ordination
  // diagram command; 0 for the other commands.
  static int OrdinationKinds(int command);

  bool IsEnabled(int command) const;
  bool Execute(int command);

  // A view's request to rebuild its graph (recreate: with the project's current labelling) from
  // the request the view filled; an undoable change of the old graph unless graphs are kept.
  bool RecreateGraph(graph::CGraphDoc& graph, bool recreate, const graph::CPlotRequest& plot);
  // A view's residual plot, from the request the view filled.
  bool ResidualPlot(const graph::CPlotRequest& plot);
  // The attribute plot of one project variable with a model (1 symbols .. 4 GAM).
  bool CreateAttributePlot(int variableId, int model);

 private:
  bool HasAxes(int section) const;
  std::uint32_t OrdinationMask(int kinds) const;
  void AxisTitles(graph::CPlotRequest& request) const;
  // A graph of the request for the project, built with the settings given (the host's when
  // none), or null.
  std::unique_ptr<graph::CGraphDoc> MakeGraph(const graph::CPlotRequest& request,
                                              const graph::CGlobalSettings* settings = nullptr) const;
  bool NewGraph(const graph::CPlotRequest& request, int failureMessage) const;
  bool OrdinationDiagram(int command);
  bool SimplePlot();
  bool TValueBiplot(bool supplementary);
  bool RegressionBiplot();
  bool SpeciesResponse();
  bool AttributePlot(bool data);
  bool XYPlot();

  CProjectDoc& project_;
  PlotCommandShell& shell_;
  UserMessages& messages_;
};

}  // namespace grapher
