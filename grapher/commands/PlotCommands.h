#pragma once
// The project's diagram commands: each fills a plot request from the project (usually after an
// options dialog) and opens a new graph made from it, linked to the project; with the rules that
// enable them, the answers to the graph views' requests to rebuild a graph or make a residual
// plot, and the attribute plot of one variable asked for by a view.
// Every failure leaves the project as it was and says so; so does a graph whose models' fits the
// user cancelled, which says nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "project/CommandIds.h"
#include "project/UserMessages.h"

namespace graph {
class DiagramSettings;
class GraphDoc;
class PlotRequest;
class ShellServices;
}
namespace graph::plots {
class PlotHost;
}

namespace grapher {

class ProjectDoc;
class SimpleSetupDlg;
class TBiplotOptionsDlg;
class SpecRespDlg;
class AttrPlotOptionsDlg;
class XYDiagramDlg;

// The windows the commands need: the dialogs and the window of a new graph.
class PlotCommandShell {
 public:
  virtual ~PlotCommandShell() = default;
  virtual bool RunSimpleSetup(SimpleSetupDlg& dialog) = 0;           // 126
  virtual bool RunTBiplotOptions(TBiplotOptionsDlg& dialog) = 0;     // 187
  virtual bool RunSpeciesResponse(SpecRespDlg& dialog) = 0;          // 179
  virtual bool RunAttributePlotOptions(AttrPlotOptionsDlg& dialog) = 0;  // 154
  virtual bool RunXYDiagram(XYDiagramDlg& dialog) = 0;                  // 168
  // Gives a new graph its window; the shell owns it from now on.
  virtual graph::GraphDoc* ShowGraph(std::unique_ptr<graph::GraphDoc> graph) = 0;
  virtual std::string GraphTitle(const graph::GraphDoc& graph) const = 0;
  virtual void UpdateGraphViews(graph::GraphDoc& graph) = 0;
  // The host the graphs' plots are made for; the species-response command edits its models'
  // default options.
  virtual const graph::plots::PlotHost& Plots() const = 0;
  // The host new graphs are made with; its settings are the defaults they are built from.
  virtual graph::ShellServices& GraphHost() = 0;
};

class PlotCommands {
 public:
  PlotCommands(ProjectDoc& project, PlotCommandShell& shell, UserMessages& messages);

  static bool Handles(int command);
  // The item kinds (1 species, 2 samples, 4 environmental, 8 supplementary) of an ordination
  // diagram command; 0 for the other commands.
  static int OrdinationKinds(int command);

  bool IsEnabled(int command) const;
  bool Execute(int command);

  // A view's request to rebuild its graph (recreate: with the project's current labelling) from
  // the request the view filled; an undoable change of the old graph unless graphs are kept.
  bool RecreateGraph(graph::GraphDoc& graph, bool recreate, const graph::PlotRequest& plot);
  // A view's residual plot, from the request the view filled.
  bool ResidualPlot(const graph::PlotRequest& plot);
  // The attribute plot of one project variable with a model (1 symbols .. 4 GAM).
  bool CreateAttributePlot(int variableId, int model);

 private:
  bool HasAxes(int section) const;
  std::uint32_t OrdinationMask(int kinds) const;
  void AxisTitles(graph::PlotRequest& request) const;
  // A graph of the request for the project, built with the settings given (the host's when
  // none), or null. Its models are fitted beside the windows in one command of the host, whose
  // Cancel stops them all; `cancelled` then tells so.
  std::unique_ptr<graph::GraphDoc> MakeGraph(const graph::PlotRequest& request,
                                              const graph::DiagramSettings* settings = nullptr) const;
  // The failure's message, unless the user cancelled the graph.
  void ShowFailure(int message) const;
  bool NewGraph(const graph::PlotRequest& request, int failureMessage) const;
  bool OrdinationDiagram(int command);
  bool SimplePlot();
  bool TValueBiplot(bool supplementary);
  bool RegressionBiplot();
  bool SpeciesResponse();
  bool AttributePlot(bool data);
  bool XYPlot();

  ProjectDoc& project_;
  PlotCommandShell& shell_;
  UserMessages& messages_;
  mutable bool cancelled_ = false;  // by the last MakeGraph
};

}  // namespace grapher
