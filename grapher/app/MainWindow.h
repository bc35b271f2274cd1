#pragma once
// gradplot's main window: menus, accelerators, the main and graph-tools tool bars with the
// zoom box, the MDI area with each project's summary and log windows and the graph windows,
// and the application's commands.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/ActiveProject.h"
#include "app/AppOptions.h"
#include "app/HandOver.h"
#include "app/ShellWindow.h"
#include "commands/CommandActions.h"
#include "graph/services/ShellServices.h"
#include "graph/settings/GlobalSettings.h"
#include "help/HelpService.h"
#include "plots/PlotHost.h"
#include "settings/SettingsStore.h"

class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QToolBar;

namespace grapher {
class ProjectDoc;
}
namespace graph {
class GraphDoc;
}

namespace gradplot {

class FloatSummaryDialog;
class SampleSummaryDialog;
class GraphTreeView;
class GraphView;
class GraphWindow;
class LogView;
class ProjectDetails;
class PropertiesSheet;
class PropertiesSheetLink;
class QtShell;
class ViewCommandSource;

class MainWindow : public QMainWindow, public ShellWindow {
  Q_OBJECT
 public:
  struct Stores {
    platform::SettingsStore& tips;  // the "Tip" section
    QString tipsFile;
    QStringList& recentFiles;  // at most kRecentFiles, the newest first
  };
  static constexpr int kRecentFiles = 8;

  MainWindow(AppOptions& options, graph::DiagramSettings& settings, platform::HelpService& help, Stores stores);
  ~MainWindow() override;

  // A new project imported from the CON file (asked for when empty); false when not made.
  bool newProject(const std::string& conFile = std::string());
  // Opens a graph (".gph") or a project file; brings it forward when it is open already.
  bool openFile(const QString& path);
  grapher::ProjectDoc* openProject(const std::string& path) override;
  graph::GraphDoc* openGraph(const std::string& path) override;
  bool refuseFileOfAnotherWindow(const std::string& path, const void* document) override;
  bool refuseProjectFile(const std::string& path, const grapher::ProjectDoc* saving) override;
  // The rule of every save of a file other than a project's: true, having said why, for a file
  // of a window other than `document`'s (null: of any window) or of an open project.
  bool refusesSaveName(const std::string& path, const void* document = nullptr);
  // A graph a project command made, in a new window titled "Graph<n>".
  graph::GraphDoc* showNewGraph(std::unique_ptr<graph::GraphDoc> doc);
  std::string graphTitle(const graph::GraphDoc& doc) const override;
  // A diagram command of the active project; false when it made nothing.
  bool runPlotCommand(int commandId);
  // A command of the "Project" menu: a graph window forwards it to its project, any other window
  // runs it on the active project.
  bool projectCommandEnabled(int commandId);
  void runProjectCommand(int commandId);
  // The project commands about the project's windows (see isProjectWindowCommand).
  bool projectWindowCommandEnabled(grapher::ProjectDoc& project, int commandId) const override;
  void runProjectWindowCommand(grapher::ProjectDoc& project, int commandId) override;
  ProjectDetails& projectDetails() override { return *details_; }
  // A project's title in its windows: numbered when another open project has the same.
  std::string projectTitle(const grapher::ProjectDoc& project) const;
  // After the project was saved under another name: its windows take the new one.
  void retitleProject(grapher::ProjectDoc& project);
  // A graph view's requests: the graph rebuilt from the plot request it posted (recreate: with
  // its project's current labelling), or a residual plot of the request.
  bool rebuildGraph(graph::GraphDoc& graph, bool recreate, const graph::PlotRequest& plot);
  bool residualPlot(grapher::ProjectDoc& project, const graph::PlotRequest& plot);
  // At start-up: the project open when the program last ended, when the options ask for it; a
  // project no longer there leaves the workspace empty and is said.
  void reopenLastProject();
  // A request another start handed over: carried out now, or once no modal window is open.
  void receiveHandOver(const HandOverRequest& request);
  void bringForward();
  // From the moment the program is asked to end until that is cancelled, or for good once it
  // ends: hand-overs are refused then, so a second start runs as the instance itself.
  bool closing() const { return closing_; }
  // Run when the program ends, after every document closed and while the window can still show
  // a box: writing the settings back.
  void setExitWork(std::function<void()> work) { exitWork_ = std::move(work); }

  grapher::ProjectDoc* findProject(const std::string& path) const override;
  std::vector<graph::GraphDoc*> graphs() const override;
  std::vector<grapher::ProjectDoc*> projects() const;
  ActiveProject& activeProject() override { return active_; }
  AppOptions& options() override { return options_; }
  graph::DiagramSettings& globalSettings() override { return settings_; }
  QWidget* dialogParent() override { return this; }
  std::unique_ptr<grapher::PlotCommandShell> plotWindows() override;
  QtShell& shell() { return *shell_; }
  // The host the plots of this window's graphs are made for (its services must outlive the
  // graphs); registered for the plot classes, so graph files and new diagrams make them for it.
  void usePlotHost(const graph::plots::PlotHost& host);
  const graph::plots::PlotHost& plotHost() const { return plotHost_.value(); }
  platform::HelpService& help() { return help_; }
  QMdiArea* mdiArea() const { return area_; }
  QComboBox* zoomBox() const { return zoomBox_; }
  QAction* action(int commandId) const;
  GraphWindow* activeGraphWindow() const;
  // The graph of the active window: a graph window or a graph's tree.
  graph::GraphDoc* activeGraphDocument() const;

  // View > Tree view: the graph's tree in a window of its own, which closes with the graph.
  GraphTreeView* openTreeView(graph::GraphDoc& doc);
  bool closeTreeView(graph::GraphDoc& doc);
  GraphTreeView* treeView(graph::GraphDoc& doc) const;
  GraphTreeView* activeTreeView() const;
  // The active graph's page on the printer at its true size; false when there is no graph window
  // (nothing to print) or the print failed (its reason shown).
  bool printActiveGraph(QPrinter& printer);
  // Where a print goes: a printer, or a file checked as every save's (refusesSaveName); false
  // when the user cancels.
  bool choosePrinterOrPdfFile(QPrinter& printer, QWidget* parent);
  PropertiesSheet* propertiesSheet() const { return properties_; }

  // Saves the graph under its path, or under one the user chooses when it has none or saveAs
  // is set; false when cancelled or failed (the failure said).
  bool saveGraph(graph::GraphDoc& doc, bool saveAs);
  // Asks about every modified graph by name, then about every modified project, naming what No
  // would discard of it: Yes saves, No discards; false when the user cancels or a save fails.
  bool saveAllModified();
  GraphView* activeGraphView() const;

  void showTipOfDay();
  void showWorkspaceSettings();
  void showAbout();
  void loadDiagramSettings();
  void saveDiagramSettings();
  void printSetup();

  // A graph's request to its project, delivered once the current command has ended to the
  // handler (the project's answer) when the graph is still open and its project too.
  using ProjectRequestHandler = std::function<void(grapher::ProjectDoc&, graph::GraphDoc&, graph::ProjectRequest,
                                                   long, const graph::PlotRequest&)>;
  void setProjectRequestHandler(ProjectRequestHandler handler) { projectRequestHandler_ = std::move(handler); }
  void postProjectRequest(graph::GraphDoc& doc, graph::ProjectRequest request, long param,
                          const graph::PlotRequest& plot) override;
  FloatSummaryDialog* variableSummary() const { return variableSummary_; }

 signals:
  // The program's end was confirmed: every question answered, the documents closed.
  void exitConfirmed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A window shown again after its end (as tests do) runs again.
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Project;
  struct Graph;
  class ViewCommands;

  // A command without `run` belongs to a window that is not part of the program yet: disabled.
  QAction* addCommand(QMenu* menu, int id, const QString& text, const QKeySequence& keys, std::function<void()> run);
  void buildMenus();
  void buildProjectMenu();
  // A command of the "Project" menu, run on the active project and enabled by its rules.
  void addProjectCommand(QMenu* menu, int id, const char* text);
  void buildProjectDataMenus(QMenu* menu);
  void closeProjectGraphs(grapher::ProjectDoc& project);
  void buildToolBars();
  void buildZoomBox();
  void updateZoomBox();
  void subWindowActivated(QMdiSubWindow* window);
  void addProjectWindows(std::unique_ptr<grapher::ProjectDoc> doc);
  bool closeProject(Project& project);
  graph::GraphDoc* addGraphWindow(std::unique_ptr<graph::GraphDoc> doc, const std::string& title);
  void closeGraph(Graph& graph);
  void addRecent(const QString& path);
  void updateRecentMenu();
  void runHandOvers();
  void runProjectRequest(int graphId, graph::ProjectRequest request, long param, const graph::PlotRequest& plot);
  void applyLogOptions();
  // The "Project" menu's commands by their rules (its submenus only with a project).
  void updateProjectCommands();
  void buildExportMenu(QMenu* file);
  void buildGraphMenu();
  void updateGraphCommands();
  void chooseAxesRange(GraphWindow& window);
  ViewCommandSource* viewCommandSource() const;
  void buildTreeCommands(QMenu* view);
  void updateTreeCommands();
  // The Properties sheet follows the view of the window the user turned to, and the commands
  // of graph windows what it shows.
  void activateGraphViews(QMdiSubWindow* window);
  void buildPrintCommands(QMenu* file);
  void updatePrintCommands();
  void printWithDialog();
  void previewActiveGraph();

  // Graph files: Close, Save, Save As and the questions before closing (GraphFileCommands.cpp).
  void buildDocumentFileCommands(QMenu* file);
  void saveActiveDocument(bool saveAs);
  void closeActiveDocument();
  // Asks about the graph when it is modified; false when it must stay open.
  bool saveModifiedGraph(graph::GraphDoc& doc);
  void closeAllDocuments();
  Graph* findGraph(const graph::GraphDoc& doc) const;
  // Undo, redo, the object commands and the graph tools (ObjectMenu.cpp).
  void buildUndoCommands(QMenu* edit);
  void buildObjectEditCommands(QMenu* edit);
  void buildObjectMenu();
  void buildToolMenu();
  void updateObjectCommands();
  void attributePlot(int model);
  void copyGraphLabels();
  // Window: Cascade, Tile and the list of open windows; each new window placed
  // wholly inside the workspace (WindowMenu.cpp).
  void buildWindowMenu();
  void placeInWorkspace(QMdiSubWindow& window);
  void cascadeWindows();
  // Enables Save, Print and Zoom when there is something for them (ObjectMenu.cpp).
  void updateDocumentCommands();

  AppOptions& options_;
  graph::DiagramSettings& settings_;
  platform::HelpService& help_;
  Stores stores_;
  ActiveProject active_;
  std::unique_ptr<QtShell> shell_;
  std::optional<graph::plots::PlotHost> plotHost_;
  std::vector<std::unique_ptr<Project>> projects_;
  std::vector<std::unique_ptr<Graph>> graphs_;
  platform::CommandActions commands_{*this};
  QMdiArea* area_;
  QToolBar* mainBar_ = nullptr;
  QToolBar* toolsBar_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  PropertiesSheet* properties_ = nullptr;
  std::unique_ptr<PropertiesSheetLink> propertiesLink_;  // how the graph views reach the sheet
  std::unique_ptr<ViewCommands> viewCommands_;  // how the graph views' popup menus reach the commands
  std::map<graph::GraphDoc*, QPointer<QMdiSubWindow>> treeFrames_;
  std::unique_ptr<ProjectDetails> details_;
  std::vector<int> projectCommandIds_;
  std::vector<QMenu*> projectSubmenus_;
  FloatSummaryDialog* variableSummary_ = nullptr;
  SampleSummaryDialog* sampleSummary_ = nullptr;
  ProjectRequestHandler projectRequestHandler_;
  int nextGraphId_ = 1;
  std::vector<HandOverRequest> handedOver_;
  bool closing_ = false;
  std::function<void()> exitWork_;
  bool settingZoomBox_ = false;
  int newGraphs_ = 0;
};

}  // namespace gradplot
