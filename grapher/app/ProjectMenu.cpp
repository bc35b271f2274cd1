// The project's diagram commands in the main window's "Project" menu, carried out on the active
// project, and the graph views' requests to rebuild a graph or make a residual plot.
#include <QMenu>
#include <QMenuBar>

#include "CommandIds.h"
#include "MainWindow.h"
#include "QtPlotShell.h"
#include "QtShell.h"
#include "commands/PlotCommands.h"
#include "document/GraphDoc.h"
#include "services/ShellServices.h"

namespace gradplot {
namespace cmd = grapher::cmd;

void MainWindow::buildProjectMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Project"));
  std::vector<int> ids;
  const auto add = [&](QMenu* into, int id, const char* text) {
    addCommand(into, id, QString::fromLatin1(text), {}, [this, id] { runPlotCommand(id); });
    ids.push_back(id);
  };
  QMenu* ordination = menu->addMenu(QStringLiteral("Ordination &Diagram"));
  const std::pair<int, const char*> kOrdination[] = {
      {cmd::kOrdinationSpecies, "S&pecies"}, {cmd::kOrdinationSamples, "S&amples"}, {cmd::kOrdinationEnvironmental, "&Environm. variables"}, {cmd::kOrdinationSupplementary, "&Supplem. variables"},
      {cmd::kOrdinationSpeciesSamples, "Species and samples"}, {cmd::kOrdinationSpeciesEnvironmental, "Species and env. variables"}, {cmd::kOrdinationSamplesEnvironmental, "Samples and env. variables"},
      {cmd::kOrdinationSpeciesSupplementary, "Species and suppl. variables"}, {cmd::kOrdinationSamplesSupplementary, "Samples and suppl. variables"},
      {cmd::kOrdinationEnvironmentalSupplementary, "Environm. and suppl. variables"}};
  for (const auto& [id, text] : kOrdination) add(ordination, id, text);
  QMenu* triplot = menu->addMenu(QStringLiteral("&Triplot"));
  add(triplot, cmd::kTriplotEnvironmental, "with &Environmental variables");
  add(triplot, cmd::kTriplotSupplementary, "with &Supplementary variables");
  add(triplot, cmd::kTriplotBoth, "with Env. &and suppl. variables");
  add(menu, cmd::kSimplePlot, "Simple &Ordination Plot ...");
  menu->addSeparator();
  add(menu, cmd::kDataAttributePlot, "&Data Attribute Plot ...");
  add(menu, cmd::kResultsAttributePlot, "&Results Attribute Plot ...");
  add(menu, cmd::kXYPlot, "&XY(Z) Plot ...");
  menu->addSeparator();
  add(menu, cmd::kTValueBiplot, "T-values biplot");
  add(menu, cmd::kTValueBiplotSupplementary, "T-values biplot for suppl. variables");
  add(menu, cmd::kRegressionBiplot, "Regression biplot");
  menu->addSeparator();
  add(menu, cmd::kSpeciesResponse, "&Species response curves ...");
  menu->addSeparator();
  addCommand(menu, cmd::kProjectSettings, QStringLiteral("&Settings ..."), {}, [this] {
    if (grapher::CProjectDoc* project = active_.get()) shell_->ExecuteProjectCommand(*project, cmd::kProjectSettings);
  })->setStatusTip(QStringLiteral("Change project-wide options"));
  updateProjectCommands();
  // The graph views' requests, answered by the graph's project.
  setProjectRequestHandler(
      [this](grapher::CProjectDoc& project, graph::CGraphDoc& graph, graph::ProjectRequest request, long param) {
        if (request == graph::kRecreateGraph)
          rebuildGraph(graph, param == 1);
        else
          residualPlot(project);
      });
  connect(menu, &QMenu::aboutToShow, this, [this, ids] {
    grapher::CProjectDoc* project = active_.get();
    QtPlotShell plots(*this);
    for (int id : ids)
      action(id)->setEnabled(project && grapher::CPlotCommands(*project, plots, *shell_).IsEnabled(id));
  });
}

bool MainWindow::runPlotCommand(int commandId) {
  grapher::CProjectDoc* project = active_.get();
  if (!project) return false;
  QtPlotShell plots(*this);
  return grapher::CPlotCommands(*project, plots, *shell_).Execute(commandId);
}

bool MainWindow::rebuildGraph(graph::CGraphDoc& graph, bool recreate) {
  grapher::CProjectDoc* project = graph.GetProjectDoc();
  if (!project) return false;
  QtPlotShell plots(*this);
  return grapher::CPlotCommands(*project, plots, *shell_).RecreateGraph(graph, recreate);
}

bool MainWindow::residualPlot(grapher::CProjectDoc& project) {
  QtPlotShell plots(*this);
  return grapher::CPlotCommands(project, plots, *shell_).ResidualPlot();
}

}  // namespace gradplot
