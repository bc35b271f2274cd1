// The main window's "Project" menu: the project's diagram commands, its data commands (item
// lists, nominal variables, classifications, series, groups, imports, PRC scores, statistics)
// and the commands about its windows. A graph window forwards them to its project; any other
// window runs them on the active project. Also the graph views' requests to rebuild a graph or
// make a residual plot.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/GraphWindow.h"
#include "app/MainWindow.h"
#include "app/ProjectDetails.h"
#include "app/QtPlotShell.h"
#include "app/QtShell.h"
#include "commands/PlotCommands.h"
#include "dialogs/DisplayText.h"
#include "graph/document/GraphDoc.h"
#include "graph/services/ShellServices.h"
#include "dialogs/MessageBox.h"
#include "project/CommandIds.h"
#include "project/document/ProjectDoc.h"

namespace gradplot {
namespace cmd = grapher::cmd;
namespace {

const char* const kAskAboutSaving = "Do you want to be asked about saving\r\nthe graphs with outstanding changes?";

// The four item types of a data command, in the order of their ids.
const char* const kItemTypes[] = {"S&pecies ...", "S&amples ...", "&Env. variables ...", "S&uppl. variables ..."};

}  // namespace

// Builds the menu once, then sets its first enabled state and installs the handler for requests
// from graph views. Commands go through addProjectCommand(), which registers their ids, and
// submenus are noted in projectSubmenus_; updateProjectCommands() works from those two lists, so
// an item added another way would not be enabled or disabled with the rest.
void MainWindow::buildProjectMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Project"));
  const auto add = [this](QMenu* into, int id, const char* text) { addProjectCommand(into, id, text); };
  QMenu* ordination = menu->addMenu(QStringLiteral("Ordination &Diagram"));
  projectSubmenus_.push_back(ordination);
  const std::pair<int, const char*> kOrdination[] = {
      {cmd::kOrdinationSpecies, "S&pecies"},
      {cmd::kOrdinationSamples, "S&amples"},
      {cmd::kOrdinationEnvironmental, "&Environm. variables"},
      {cmd::kOrdinationSupplementary, "&Supplem. variables"},
      {cmd::kOrdinationSpeciesSamples, "Species and samples"},
      {cmd::kOrdinationSpeciesEnvironmental, "Species and env. variables"},
      {cmd::kOrdinationSamplesEnvironmental, "Samples and env. variables"},
      {cmd::kOrdinationSpeciesSupplementary, "Species and suppl. variables"},
      {cmd::kOrdinationSamplesSupplementary, "Samples and suppl. variables"},
      {cmd::kOrdinationEnvironmentalSupplementary, "Environm. and suppl. variables"}};
  for (const auto& [id, text] : kOrdination) add(ordination, id, text);
  QMenu* triplot = menu->addMenu(QStringLiteral("&Triplot"));
  projectSubmenus_.push_back(triplot);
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
  buildProjectDataMenus(menu);
  menu->addSeparator();
  add(menu, cmd::kProjectSettings, "&Settings ...");
  // Works only after the add() above, since action() looks up a command that must already be
  // there.
  action(cmd::kProjectSettings)->setStatusTip(QStringLiteral("Change project-wide options"));
  menu->addSeparator();
  add(menu, cmd::kProjectDetails, "&Project Details");
  // The tick shows whether the project's details window is open; updateProjectCommands() sets it.
  action(cmd::kProjectDetails)->setCheckable(true);
  add(menu, cmd::kCloseProjectGraphs, "Close &graphs of active project");
  add(menu, cmd::kManageGraphs, "&Manage graphs ...");
  updateProjectCommands();
  // The graph views' requests, answered by the graph's project.
  setProjectRequestHandler(
      [this](grapher::ProjectDoc& project, graph::GraphDoc& graph, graph::ProjectRequest request, long param,
             const graph::PlotRequest& plot) {
        // For a rebuild, param 1 asks to recreate the graph and any other value passes false. Each
        // request other than kRecreateGraph is taken as a residual plot.
        if (request == graph::kRecreateGraph)
          rebuildGraph(graph, param == 1, plot);
        else
          residualPlot(project, plot);
      });
  // Documents and windows change while the menu is closed, so the states are worked out again each
  // time it opens.
  connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateProjectCommands);
}

// The id is captured by value, so one handler serves all project commands, and it is also recorded
// for the enabling pass.
void MainWindow::addProjectCommand(QMenu* menu, int id, const char* text) {
  addCommand(menu, id, QString::fromLatin1(text), {}, [this, id] { runProjectCommand(id); });
  projectCommandIds_.push_back(id);
}

void MainWindow::buildProjectDataMenus(QMenu* menu) {
  // Records each submenu as it makes it, so that none misses the enabling pass.
  const auto submenu = [&](const char* text) {
    QMenu* sub = menu->addMenu(QString::fromLatin1(text));
    projectSubmenus_.push_back(sub);
    return sub;
  };
  const auto add = [this](QMenu* into, int id, const char* text) { addProjectCommand(into, id, text); };
  QMenu* nominal = submenu("&Nominal variables");
  add(nominal, cmd::kNominalEnvironmental, "&Environmental variables");
  add(nominal, cmd::kNominalSupplementary, "&Supplementary variables");
  // Each pair gives the id for species only; the ids for the other three item types must follow it
  // directly, in the order of kItemTypes.
  const std::pair<const char*, int> kByItemType[] = {{"S&uppress", cmd::kSuppressSpecies},
                                                     {"&Enforce", cmd::kEnforceSpecies},
                                                     {"&Classify", cmd::kClassifySpecies},
                                                     {"Ser&ies", cmd::kSeriesOfSpecies}};
  for (const auto& [text, first] : kByItemType) {
    QMenu* sub = submenu(text);
    // The id is the first one plus the type: under Suppress, type 0 gives kSuppressSpecies and
    // type 2 gives the id two higher, for environmental variables.
    for (int type = 0; type < 4; ++type) add(sub, first + type, kItemTypes[type]);
  }
  QMenu* groups = submenu("Gr&oups");
  add(groups, cmd::kGroupsOfSpecies, "of &Species ...");
  add(groups, cmd::kGroupsOfSamples, "of S&amples ...");
  QMenu* imports = submenu("Import &variables");
  add(imports, cmd::kImportClipboard, "From &Clipboard ...");
  add(imports, cmd::kImportDataFile, "&From Gradix file ...");
  add(imports, cmd::kDeleteImported, "&Delete ...");
  add(menu, cmd::kSetupPRC, "Setup &PRC scores ...");
  add(menu, cmd::kExportStatistics, "E&xport statistics ...");
}

// Brings items, submenus and the details tick in line with the project that a command would reach
// now.
void MainWindow::updateProjectCommands() {
  for (int id : projectCommandIds_) action(id)->setEnabled(projectCommandEnabled(id));
  // An active graph window decides alone: if its graph has no project, the submenus are disabled
  // even when active_ holds one.
  const bool withProject = activeGraphWindow() ? activeGraphWindow()->document().GetProjectDoc() != nullptr
                                               : active_.get() != nullptr;
  for (QMenu* sub : projectSubmenus_) sub->menuAction()->setEnabled(withProject);
  grapher::ProjectDoc* project = activeGraphWindow() ? activeGraphWindow()->document().GetProjectDoc() : active_.get();
  // Without a project, or before details_ exists, the tick is cleared.
  action(cmd::kProjectDetails)->setChecked(project && details_ && details_->isOpen(*project));
}

// Follows the same routing as runProjectCommand(), so an item is enabled by the side that will
// carry it out. Keep the two in step.
bool MainWindow::projectCommandEnabled(int commandId) {
  if (GraphWindow* graph = activeGraphWindow()) return graph->document().IsProjectCommandEnabled(commandId);
  grapher::ProjectDoc* project = active_.get();
  return project && shell_->IsProjectCommandEnabled(*project, commandId);
}

// With a graph window in front, the command goes to its document and the active project is not
// consulted, even if it is a different one.
void MainWindow::runProjectCommand(int commandId) {
  if (GraphWindow* graph = activeGraphWindow()) {
    graph->document().ForwardProjectCommand(commandId);
    return;
  }
  grapher::ProjectDoc* project = active_.get();
  // Asked again here because the item's state dates from the last update and the project may have
  // changed since.
  if (project && shell_->IsProjectCommandEnabled(*project, commandId)) shell_->ExecuteProjectCommand(*project, commandId);
}

// Covers just the three commands about a project's windows; every other id gives false. A command
// added to runProjectWindowCommand() needs a case here too.
bool MainWindow::projectWindowCommandEnabled(grapher::ProjectDoc& project, int commandId) const {
  switch (commandId) {
    case cmd::kProjectDetails: return true;
    case cmd::kCloseProjectGraphs: return !project.GetOpenLinkedGraphs().empty();
    case cmd::kManageGraphs: return project.HasClosedGraphLinks();
    default: return false;
  }
}

void MainWindow::runProjectWindowCommand(grapher::ProjectDoc& project, int commandId) {
  switch (commandId) {
    case cmd::kProjectDetails:
      // Works as a toggle: close() returns false when no window was open, and only then is one
      // opened. After the user closed the window by hand, close() clears the old entry and a new
      // window opens.
      if (!details_->close(project)) details_->open(project, projectTitle(project));
      break;
    case cmd::kCloseProjectGraphs: closeProjectGraphs(project); break;
    case cmd::kManageGraphs: project.ReEstablishGraphLinks(true); break;
    default: break;
  }
}

// Asks at most one question up front, then closes the graph windows. With no modified graph there
// is no question, and the windows are deleted at once.
void MainWindow::closeProjectGraphs(grapher::ProjectDoc& project) {
  // A local copy, so the loop below does not depend on the project's own list while graphs are
  // closing.
  std::vector<grapher::ProjectGraph*> linked = project.GetOpenLinkedGraphs();
  bool askEach = false;
  if (std::any_of(linked.begin(), linked.end(), [](const grapher::ProjectGraph* graph) { return graph->IsModified(); })) {
    platform::MessageBox box(this, QStringLiteral("GradPlot"), platform::displayText(kAskAboutSaving),
                             platform::MessageIcon::Question, platform::MessageBox::Buttons::YesNoCancel);
    const platform::MessageBox::Answer answer = box.answer();
    // Cancel comes before the first window is touched, so all graphs stay open.
    if (answer == platform::MessageBox::Answer::Cancel) return;
    // Yes means that each graph asks for itself as it closes; No drops the changes of all of them.
    askEach = answer == platform::MessageBox::Answer::Yes;
  }
  // From the last link to the first; a graph's own close asks about saving it.
  for (auto graph = linked.rbegin(); graph != linked.rend(); ++graph)
    for (QMdiSubWindow* sub : area_->subWindowList())
      if (auto* window = qobject_cast<GraphWindow*>(sub->widget());
          window && static_cast<grapher::ProjectGraph*>(&window->document()) == *graph) {
        // close() runs the window's normal close handling, where the question about saving is put;
        // delete bypasses it.
        if (askEach)
          sub->close();
        else
          delete sub;  // closed without saving, as the user said
        // The graph's window has been found and may no longer exist, so the search stops. The next
        // graph starts with a fresh window list.
        break;
      }
}

// Runs on the active project, with a shell and command object made for this one call; false when
// there is no active project.
bool MainWindow::runPlotCommand(int commandId) {
  grapher::ProjectDoc* project = active_.get();
  if (!project) return false;
  QtPlotShell plots(*this);
  return grapher::PlotCommands(*project, plots, *shell_).Execute(commandId);
}

// Takes the project from the graph itself, not active_, because the graph being rebuilt may belong
// to another open project.
bool MainWindow::rebuildGraph(graph::GraphDoc& graph, bool recreate, const graph::PlotRequest& plot) {
  grapher::ProjectDoc* project = graph.GetProjectDoc();
  if (!project) return false;
  QtPlotShell plots(*this);
  return grapher::PlotCommands(*project, plots, *shell_).RecreateGraph(graph, recreate, plot);
}

bool MainWindow::residualPlot(grapher::ProjectDoc& project, const graph::PlotRequest& plot) {
  QtPlotShell plots(*this);
  return grapher::PlotCommands(project, plots, *shell_).ResidualPlot(plot);
}

// Other methods here use a shell on the stack; this one hands ownership to the caller, who must
// not keep it longer than this main window, as it holds a reference to it.
std::unique_ptr<grapher::PlotCommandShell> MainWindow::plotWindows() { return std::make_unique<QtPlotShell>(*this); }

}  // namespace gradplot
