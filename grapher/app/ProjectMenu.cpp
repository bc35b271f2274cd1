// The project's diagram commands in the main window's "Project" menu, carried out on the active
// project, and the graph views' requests to rebuild a graph or make a residual plot.
#include <QMenu>
#include <QMenuBar>

#include "MainWindow.h"
#include "QtPlotShell.h"
#include "QtShell.h"
#include "commands/PlotCommands.h"
#include "document/GraphDoc.h"
#include "services/ShellServices.h"

namespace gradplot {

void MainWindow::buildProjectMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Project"));
  std::vector<int> ids;
  const auto add = [&](QMenu* into, int id, const char* text) {
    addCommand(into, id, QString::fromLatin1(text), {}, [this, id] { runPlotCommand(id); });
    ids.push_back(id);
  };
  QMenu* ordination = menu->addMenu(QStringLiteral("Ordination &Diagram"));
  const std::pair<int, const char*> kOrdination[] = {
      {32773, "S&pecies"}, {32774, "S&amples"}, {32775, "&Environm. variables"}, {32776, "&Supplem. variables"},
      {32777, "Species and samples"}, {32778, "Species and env. variables"}, {32779, "Samples and env. variables"},
      {32780, "Species and suppl. variables"}, {32781, "Samples and suppl. variables"},
      {32782, "Environm. and suppl. variables"}};
  for (const auto& [id, text] : kOrdination) add(ordination, id, text);
  QMenu* triplot = menu->addMenu(QStringLiteral("&Triplot"));
  add(triplot, 32783, "with &Environmental variables");
  add(triplot, 32784, "with &Supplementary variables");
  add(triplot, 32785, "with Env. &and suppl. variables");
  add(menu, 32887, "Simple &Ordination Plot ...");
  menu->addSeparator();
  add(menu, 32811, "&Data Attribute Plot ...");
  add(menu, 32812, "&Results Attribute Plot ...");
  add(menu, 32832, "&XY(Z) Plot ...");
  menu->addSeparator();
  add(menu, 32856, "T-values biplot");
  add(menu, 32858, "T-values biplot for suppl. variables");
  add(menu, 32867, "Regression biplot");
  menu->addSeparator();
  add(menu, 32838, "&Species response curves ...");
  menu->addSeparator();
  addCommand(menu, QtShell::kProjectSettings, QStringLiteral("&Settings ..."), {}, [this] {
    if (grapher::CProjectDoc* project = active_.get()) shell_->ExecuteProjectCommand(*project, QtShell::kProjectSettings);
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
