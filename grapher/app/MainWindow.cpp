/*
 * Runs the main window: it builds the menus and tool bars, keeps the open projects and graphs with
 * their windows, and routes files and commands to them. Files enter through openFile, which leads
 * to openProject or openGraph and on to addProjectWindows or addGraphWindow; these put a document
 * with its windows into projects_ or graphs_. Closing takes the entry out of its list first, then
 * deletes the windows, then the document. Commands are found by id, so the menus must be built
 * before anything looks one up. A timer and window activation keep command states in step with the
 * active window.
 */
#include "app/MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

#include "dialogs/AboutBox.h"
#include "app/GraphWindow.h"
#include "app/MainWindowDocuments.h"
#include "app/PreviewFileDialog.h"
#include "app/ProjectDetails.h"
#include "app/ProjectStatusView.h"
#include "app/QtResidualPlotDialogs.h"
#include "app/QtShell.h"
#include "app/SaveAsDialog.h"
#include "app/TipDialog.h"
#include "app/ToolBarIcons.h"
#include "app/views/GraphReplot.h"
#include "app/views/GraphView.h"
#include "app/views/PropertiesSheetLink.h"
#include "app/WindowTitles.h"
#include "app/WorkspaceDialog.h"
#include "dialogs/DisplayText.h"
#include "dialogs/WorkBesideWindows.h"
#include "draw/qt/PainterContext.h"
#include "draw/qt/QtTextMeasurer.h"
#include "draw/qt/ToolBars.h"
#include "dialogs/FileDialogs.h"
#include "forms/export/GraphExportCommands.h"
#include "forms/PlotForms.h"
#include "forms/ProjectForms.h"
#include "forms/settings/AttributeSheetForms.h"
#include "forms/settings/DiagramSettingsDialog.h"
#include "forms/SummaryForms.h"
#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/settings/DiagramSettingsFile.h"
#include "dialogs/MessageBox.h"
#include "files/SameFile.h"
#include "plots/PlotClasses.h"
#include "print/PrintTarget.h"
#include "project/CannotText.h"
#include "project/CommandIds.h"
#include "project/document/ProjectDoc.h"
#include "project/summaries/ProjectSampleSummary.h"
#include "project/variables/VarFloat.h"

namespace gradplot {
namespace cmd = grapher::cmd;
namespace {

const char* const kSettingsChanged = "Current diagram settings were changed:\r\nDo you want to save them first?";
constexpr int kSettingsChangedHelp = 508;
const char* const kUnlockLegend =
    "The legend's items will no longer move with its frame\r\nand may be edited one by one.\r\nUnlock the legend?";
const char* const kNoValues = "Cannot summarize this kind of variable!";

// Documents keep full paths, so that a start from another folder finds them again (the last
// project, the recent files, a graph's project).
std::string fullPath(const std::string& path) {
  if (path.empty()) return path;
  // In the folder /data, "runs/../a.gph" becomes "/data/a.gph". cleanPath works on the text alone,
  // so symbolic links stay in the path as they are.
  return platform::pathOf(QDir::cleanPath(QFileInfo(platform::displayPath(path)).absoluteFilePath()));
}

// Closing this window alone does nothing: it closes with its project.
class LogFrame : public QMdiSubWindow {
 public:
  using QMdiSubWindow::QMdiSubWindow;

 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// The commands of a menu and its submenus.
void collectCommands(const QList<QAction*>& actions, QList<QAction*>& commands) {
  for (QAction* action : actions) {
    // A submenu's own action is replaced by the commands inside it, at whatever depth they stand.
    if (QMenu* menu = action->menu())
      collectCommands(menu->actions(), commands);
    else if (!action->isSeparator())
      commands.append(action);
  }
}

}  // namespace

// Gives the graph and tree views access to the window's commands and to the two summary windows
// without making them depend on MainWindow. It holds only a reference, which stays valid because
// the window owns this object through viewCommands_.
class MainWindow::ViewCommands final : public ViewCommandSource {
 public:
  explicit ViewCommands(MainWindow& window) : window_(window) {}
  QAction* Command(int id) override {
    // The states are refreshed first, so a view that builds a menu from the action shows what
    // applies now and not what the last timer pass found.
    window_.updateGraphCommands();
    return window_.action(id);
  }
  bool SummaryOffered(GraphItem::Kind kind) const override {
    switch (kind) {
      // A summary is offered only while its window is hidden; once shown, it can be kept up to
      // date through ShowSummary with onlyWhenShown set.
      case GraphItem::Kind::kVariable: return !window_.variableSummary_->isVisible();
      case GraphItem::Kind::kSample: return !window_.sampleSummary_->isVisible();
      case GraphItem::Kind::kNone: break;
    }
    return false;
  }
  // With onlyWhenShown set, a hidden summary stays hidden and the call merely refreshes a visible
  // one; without it, the summary is opened. An item of kind kNone matches neither test and does
  // nothing.
  void ShowSummary(const GraphItem& item, bool onlyWhenShown) override {
    if (item.kind == GraphItem::Kind::kVariable) ShowVariable(item, onlyWhenShown);
    if (item.kind == GraphItem::Kind::kSample) ShowSample(item, onlyWhenShown);
  }

 private:
  void ShowVariable(const GraphItem& item, bool onlyWhenShown) {
    FloatSummaryDialog& summary = *window_.variableSummary_;
    if (onlyWhenShown && !summary.isVisible()) return;
    const auto* values = dynamic_cast<const grapher::CVarFloat*>(item.variable);
    // The cast gives null for a variable of another class, or for no variable at all. The message
    // appears only for an explicit request, since following the pointer would otherwise raise it
    // again and again.
    if (!values) {
      if (!onlyWhenShown) window_.shell_->ShowMessage(kNoValues);
      return;
    }
    std::vector<unsigned char> mask;
    // An item without a mask stands for all its values: a variable with 5 values gets the mask 1,
    // 1, 1, 1, 1.
    if (item.sampleMask) mask.assign(item.sampleMask->begin(), item.sampleMask->end());
    else mask.assign(static_cast<std::size_t>(values->GetCount()), 1);
    summary.Model().SetInfo(values, values->GetName(), &mask, nullptr);
    summary.Model().itemType = item.sampleMask ? 1 : -1;  // a data file's values are per sample
    summary.visibleFlag = true;
    summary.show();
    summary.Refresh();
  }
  void ShowSample(const GraphItem& item, bool onlyWhenShown) {
    SampleSummaryDialog& summary = *window_.sampleSummary_;
    // A sample item comes only from a graph whose project is open.
    if (onlyWhenShown && !summary.isVisible()) return;
    const grapher::ProjectSampleSummary sample = grapher::SummariseSample(*item.project, item.sampleNumber);
    summary.Show(sample.label, sample.species, sample.environmental, sample.supplementary, sample.covariables);
    summary.visibleFlag = true;
    summary.show();
  }

  MainWindow& window_;
};

void MainWindow::usePlotHost(const graph::plots::PlotHost& host) {
  plotHost_ = host;
  graph::plots::RegisterPlotClasses(host);
}

// The order of the steps matters. The menus create the actions that the tool bars and the
// Properties sheet then take over, and the variable summary must exist before ProjectDetails
// receives a reference to it. The shell comes first of all, in the initializer list, because the
// dialogs made here are given it.
MainWindow::MainWindow(AppOptions& options, graph::DiagramSettings& settings, platform::HelpService& help, Stores stores)
    : options_(options), settings_(settings), help_(help), stores_(stores), shell_(std::make_unique<QtShell>(*this)) {
  setWindowTitle(QStringLiteral("GradPlot"));
  setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  area_ = new QMdiArea(this);
  area_->setBackground(palette().brush(QPalette::Dark));
  setCentralWidget(area_);
  connect(area_, &QMdiArea::subWindowActivated, this, &MainWindow::subWindowActivated);
  buildMenus();
  buildToolBars();
  statusBar()->showMessage(QStringLiteral("Ready"));
  properties_ = new PropertiesSheet(*shell_, options_.showTips, this);
  properties_->setWindowTitle(QStringLiteral("Properties"));
  properties_->hide();
  propertiesLink_ = std::make_unique<PropertiesSheetLink>(*properties_);
  QList<QAction*> commands;
  // Reads the finished menu bar, so it must stay after buildMenus; an action added to the menus
  // later would be missing from the list.
  collectCommands(menuBar()->actions(), commands);
  properties_->ShareShortcuts(commands);
  viewCommands_ = std::make_unique<ViewCommands>(*this);
  // Modeless, made hidden: the graph views show them for the item under the pointer.
  variableSummary_ = new FloatSummaryDialog(*shell_, this);
  variableSummary_->hide();
  sampleSummary_ = new SampleSummaryDialog(this);
  sampleSummary_->hide();
  details_ = std::make_unique<ProjectDetails>(*area_, *variableSummary_, *shell_, options_.showTips);
  QTimer* idle = new QTimer(this);
  connect(idle, &QTimer::timeout, this, &MainWindow::updateZoomBox);
  connect(idle, &QTimer::timeout, this, &MainWindow::updateGraphCommands);
  // Five passes a second catch changes that send no signal here, such as a zoom set inside the
  // view. A pass therefore has to stay cheap.
  idle->start(200);
  // A command's effect and an opened menu show what the commands offer now, not at the next pass.
  commands_.setAfterEach([this] { updateGraphCommands(); });
  for (QAction* top : menuBar()->actions())
    if (top->menu()) connect(top->menu(), &QMenu::aboutToShow, this, &MainWindow::updateGraphCommands);
}

MainWindow::~MainWindow() {
  // Deleting windows can make others active, so the active project is let go before the first one
  // is deleted.
  active_.activate(nullptr);
  // From here on details_ is null, and subWindowActivated tests for that, because it can still be
  // called while the windows below are deleted.
  details_.reset();
  // Windows go before the documents they show.
  while (!graphs_.empty()) closeGraph(*graphs_.back());
  // The project documents are destroyed with projects_, after this body has ended, so their
  // windows have to be deleted here by hand.
  for (auto& project : projects_) {
    delete project->status;
    delete project->log;
  }
}

// The action is kept in commands_ under its id, which is how action() finds it later. The menu may
// be null for a command that is reached by its keys or from elsewhere, as the two pane commands
// are.
QAction* MainWindow::addCommand(QMenu* menu, int id, const QString& text, const QKeySequence& keys,
                                std::function<void()> run) {
  return commands_.add(menu, id, text, keys, std::move(run));
}

ViewCommandSource* MainWindow::viewCommandSource() const { return viewCommands_.get(); }

QAction* MainWindow::action(int commandId) const { return commands_.find(commandId); }

// Adds the menus in the order in which the menu bar shows them, with the helpers filling in their
// own parts on the way. It has to finish before buildToolBars and the update methods run, since
// these look actions up by id and use the result without testing it.
void MainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  addCommand(file, cmd::kNewProject, QStringLiteral("&New Project\tCtrl+N"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newProject(); });
  addCommand(file, cmd::kOpenProject, QStringLiteral("&Open Project ...\tCtrl+O"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
    // Several files may be chosen at once and are opened one after the other; a cancelled dialog
    // gives an empty list and opens nothing.
    for (const QString& path : PreviewFileDialog::choose(PreviewKind::Project, options_.showTips, this)) openFile(path);
  });
  addCommand(file, cmd::kOpenGraph, QStringLiteral("Open &Graph ...\tCtrl+G"), QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
    for (const QString& path : PreviewFileDialog::choose(PreviewKind::Graph, options_.showTips, this)) openFile(path);
  });
  buildDocumentFileCommands(file);
  file->addSeparator();
  QMenu* diagramSettings = file->addMenu(QStringLiteral("Diagram Settings"));
  addCommand(diagramSettings, cmd::kLoadDiagramSettings, QStringLiteral("Load ..."), {}, [this] { loadDiagramSettings(); });
  addCommand(diagramSettings, cmd::kSaveDiagramSettings, QStringLiteral("Save ..."), {}, [this] { saveDiagramSettings(); });
  buildPrintCommands(file);
  addCommand(file, cmd::kPrintSetup, QStringLiteral("P&rint Setup..."), {}, [this] { printSetup(); });
  buildExportMenu(file);
  addCommand(file, cmd::kCloseAll, QStringLiteral("C&lose all"), {}, [this] {
    // All questions come before the first close. A Cancel at the last document leaves every window
    // open, although documents already answered with Yes have been saved by then.
    if (saveAllModified()) closeAllDocuments();
  });
  file->addSeparator();
  recentMenu_ = file->addMenu(QStringLiteral("Recent &Files"));
  updateRecentMenu();
  file->addSeparator();
  addCommand(file, cmd::kExit, QStringLiteral("E&xit"), {}, [this] { close(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  buildUndoCommands(edit);
  edit->addSeparator();
  // The active log's commands; a graph's are its view's.
  addCommand(edit, cmd::kEditCut, QStringLiteral("Cu&t\tCtrl+X"), {}, [this] {
    // The cast gives null when the active window shows something other than a log, and a null
    // widget is passed when no window is active; the command then does nothing.
    if (auto* log = dynamic_cast<LogView*>(area_->activeSubWindow() ? area_->activeSubWindow()->widget() : nullptr)) log->Cut();
  });
  addCommand(edit, cmd::kEditCopy, QStringLiteral("&Copy\tCtrl+C"), {}, [this] {
    // The return ends the command here, so the log below is tried only when no graph window is
    // active.
    if (GraphWindow* window = activeGraphWindow()) return CopyGraphCommand(window->document(), this);
    if (auto* log = dynamic_cast<LogView*>(area_->activeSubWindow() ? area_->activeSubWindow()->widget() : nullptr)) log->Copy();
  });
  addCommand(edit, cmd::kEditPaste, QStringLiteral("&Paste\tCtrl+V"), {}, [this] {
    if (auto* log = dynamic_cast<LogView*>(area_->activeSubWindow() ? area_->activeSubWindow()->widget() : nullptr)) log->Paste();
  });
  // The part of the text after the tab is only a label. The keys that work are set here, two for
  // each command: the Ctrl letter and the Insert or Delete combination.
  action(cmd::kEditCut)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
  action(cmd::kEditCopy)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
  action(cmd::kEditPaste)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
  // F6 and Shift+F6 step through the windows.
  addCommand(nullptr, cmd::kNextPane, QStringLiteral("Next Pane"), QKeySequence(Qt::Key_F6), [this] { area_->activateNextSubWindow(); });
  addCommand(nullptr, cmd::kPreviousPane, QStringLiteral("Previous Pane"), QKeySequence(Qt::SHIFT | Qt::Key_F6),
             [this] { area_->activatePreviousSubWindow(); });
  edit->addSeparator();
  buildObjectEditCommands(edit);

  buildProjectMenu();
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  QMenu* bars = view->addMenu(QStringLiteral("Bars"));
  // The run functions of these three are empty because the work hangs on the toggled signal, which
  // follows the check mark whether the user or the code changes it.
  QAction* mainBar = addCommand(bars, cmd::kViewMainToolbar, QStringLiteral("&Main toolbar"), {}, [] {});
  QAction* toolsBar = addCommand(bars, cmd::kViewGraphTools, QStringLiteral("&Graph tools"), {}, [] {});
  QAction* status = addCommand(bars, cmd::kViewStatusBar, QStringLiteral("&Status bar"), {}, [] {});
  for (QAction* bar : {mainBar, toolsBar, status}) {
    bar->setCheckable(true);
    bar->setChecked(true);
  }
  // Connected only after setChecked(true) above: that call sends toggled as well, and mainBar_ and
  // toolsBar_ do not exist until buildToolBars has run.
  connect(mainBar, &QAction::toggled, this, [this](bool on) { mainBar_->setVisible(on); });
  connect(toolsBar, &QAction::toggled, this, [this](bool on) { toolsBar_->setVisible(on); });
  connect(status, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
  view->addSeparator();
  addCommand(view, cmd::kDiagramSettings, QStringLiteral("&Diagram Settings ..."), {}, [this] {
    DiagramSettingsDialog dialog(settings_, *shell_, options_.showTips, this);
    dialog.setWindowTitle(QStringLiteral("Diagram Settings"));
    dialog.exec();
  });
  addCommand(view, cmd::kVisualAttributes, QStringLiteral("Visual &Attributes ..."), {}, [this] {
    VisualAttributesDialog dialog(settings_.diagrAttributes, *shell_, options_.showTips, this);
    dialog.exec();
  });
  addCommand(view, cmd::kWorkspaceSettings, QStringLiteral("&Workspace Settings ..."), {}, [this] { showWorkspaceSettings(); });
  QAction* properties = addCommand(view, cmd::kPropertiesSheet, QStringLiteral("&Properties Sheet\tF5"), QKeySequence(Qt::Key_F5), {});
  properties->setEnabled(true);
  properties->setCheckable(true);
  // Uses triggered and not toggled, because updateZoomBox sets the check mark from the sheet's
  // visibility. Only a choice by the user may show or hide the sheet, and setChecked does not send
  // triggered.
  connect(properties, &QAction::triggered, this, [this](bool on) { properties_->setVisible(on); });
  view->addSeparator();
  addCommand(view, cmd::kZoom, QStringLiteral("&Zoom ..."), {}, [this] {
    if (GraphWindow* window = activeGraphWindow()) window->chooseZoom(options_.showTips);
  });
  buildTreeCommands(view);

  buildGraphMenu();
  buildObjectMenu();
  buildToolMenu();

  buildWindowMenu();
  QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
  addCommand(helpMenu, cmd::kHelpTopics, QStringLiteral("&Help Topics"), QKeySequence(Qt::Key_F1), [this] { help_.showContents(); });
  addCommand(helpMenu, cmd::kContextHelp, QStringLiteral("&What's This?\tShift+F1"), QKeySequence(Qt::SHIFT | Qt::Key_F1),
             [] { QWhatsThis::enterWhatsThisMode(); });
  helpMenu->addSeparator();
  addCommand(helpMenu, cmd::kAbout, QStringLiteral("&About GradPlot..."), {}, [this] { showAbout(); });
  addCommand(helpMenu, cmd::kTipOfDay, QStringLiteral("Tip of the Day ..."), {}, [this] { showTipOfDay(); });
}

void MainWindow::buildToolBars() {
  // The bars use the same action objects as the menus, so an icon, a check mark or a disabled
  // state set once shows in both places. An id listed here must already have been added by
  // buildMenus.
  for (int id : {cmd::kNewProject, cmd::kOpenGraph, cmd::kOpenProject, cmd::kFileSave, cmd::kEditCut, cmd::kEditCopy,
                 cmd::kEditPaste, cmd::kPrint, cmd::kAbout, cmd::kContextHelp, cmd::kZoom, cmd::kRecreateGraph,
                 cmd::kRangeOfAxes, cmd::kToolSelection, cmd::kToolArrow, cmd::kToolLabel, cmd::kToolLine})
    action(id)->setIcon(toolBarIcon(id, *style()));

  mainBar_ = draw::CreateFrameToolBar(this, QStringLiteral("Main toolbar"),
                                      {action(cmd::kNewProject), action(cmd::kOpenGraph), action(cmd::kOpenProject)});
  mainBar_->addSeparator();
  mainBar_->addAction(action(cmd::kFileSave));
  mainBar_->addSeparator();
  mainBar_->addActions({action(cmd::kEditCut), action(cmd::kEditCopy), action(cmd::kEditPaste)});
  mainBar_->addSeparator();
  mainBar_->addAction(action(cmd::kPrint));
  mainBar_->addSeparator();
  mainBar_->addActions({action(cmd::kAbout), action(cmd::kContextHelp)});
  mainBar_->addSeparator();
  mainBar_->addAction(action(cmd::kZoom));
  // The box is appended to the end of mainBar_, so the place of this call puts it directly after
  // the Zoom button.
  buildZoomBox();
  mainBar_->addSeparator();
  mainBar_->addActions({action(cmd::kRecreateGraph), action(cmd::kRangeOfAxes)});
  addToolBar(Qt::TopToolBarArea, mainBar_);

  toolsBar_ = draw::CreateFrameToolBar(this, QStringLiteral("Graph tools"), {action(cmd::kToolSelection)});
  toolsBar_->addSeparator();
  toolsBar_->addActions({action(cmd::kToolArrow), action(cmd::kToolLabel), action(cmd::kToolLine)});
  // Placed relative to mainBar_, which must already have been added to the window.
  draw::DockToolBarNextTo(this, toolsBar_, Qt::TopToolBarArea, mainBar_);
}

void MainWindow::buildExportMenu(QMenu* file) {
  QMenu* exports = file->addMenu(QStringLiteral("E&xport"));
  // This function object and the next are captured by value in the commands below. The commands
  // outlive this method, so a reference to either local would be left dangling.
  const auto title = [this](const graph::GraphDoc& doc) { return graphTitle(doc); };
  // An export writes over no open document, its own graph's file included.
  const platform::RefusedName refused = [this](const QString& name) { return refusesSaveName(platform::pathOf(name)); };
  addCommand(exports, cmd::kExportIllustrator, QStringLiteral("Adobe Illustrator ..."), {}, [this, title, refused] {
    // The active window is looked up when the command runs, not when the menu is built, so one
    // action serves whichever graph is in front.
    if (GraphWindow* window = activeGraphWindow())
      ExportIllustratorCommand(window->document(), title(window->document()), this, refused);
  });
  addCommand(exports, cmd::kExportMetafile, QStringLiteral("Metafile ...."), {}, [this, title, refused] {
    if (GraphWindow* window = activeGraphWindow())
      ExportMetafileCommand(window->document(), title(window->document()), options_.showTips, this, refused);
  });
  addCommand(exports, cmd::kExportBitmap, QStringLiteral("Bitmap ..."), {}, [this, title, refused] {
    if (GraphWindow* window = activeGraphWindow())
      ExportBitmapCommand(window->document(), title(window->document()), options_.defaultBmpDpi, options_.showTips, this,
                          refused);
  });
  addCommand(exports, cmd::kExportPng, QStringLiteral("&PNG ..."), {}, [this, title, refused] {
    if (GraphWindow* window = activeGraphWindow())
      ExportPngCommand(window->document(), title(window->document()), options_.defaultBmpDpi, options_.showTips, this,
                       refused);
  });
}

void MainWindow::buildGraphMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Graph"));
  addCommand(menu, cmd::kRecreateGraph, QStringLiteral("Re&create graph"), {}, [this] {
    // The condition is tested again although updateGraphCommands disables the action, because that
    // state may be up to one timer pass old when the command arrives.
    if (GraphWindow* window = activeGraphWindow(); window && CanReplot(window->document())) {
      // Cleared before the diagram is made anew, so that no selection of the old objects is
      // carried over to the new ones.
      window->view().Editor().Selection().Clear();
      RequestRecreate(window->document());
      window->view().viewport()->update();
    }
  });
  addCommand(menu, cmd::kRangeOfAxes, QStringLiteral("&Range of axes..."), {}, [this] {
    if (GraphWindow* window = activeGraphWindow(); window && CanReplot(window->document())) chooseAxesRange(*window);
  });
  addCommand(menu, cmd::kResidualPlots, QStringLiteral("R&esidual plots ..."), {}, [this] {
    if (GraphWindow* window = activeGraphWindow(); window && CanPlotResiduals(window->document())) {
      QtResidualPlotDialogs dialogs(*shell_, this);
      PlotResiduals(window->document(), dialogs);
    }
  });
  addCommand(menu, cmd::kDescribeContents, QStringLiteral("&Describe contents ..."), {}, [this] {
    if (GraphWindow* window = activeGraphWindow(); window && CanDescribeContents(window->document()))
      DescribeContentsCommand(window->document(), options_.descriptionBitmaps, options_.showTips, this);
  });
  menu->addSeparator();
  addCommand(menu, cmd::kLockLegend, QStringLiteral("Loc&k legend"), {}, [this] {
    GraphWindow* window = activeGraphWindow();
    graph::CDiagram* diagram = window ? window->document().GetFirstDiagram() : nullptr;
    // The views are redrawn only when LockLegend reports success; without a diagram nothing
    // happens.
    if (diagram && diagram->LockLegend()) UpdateAllViews(window->document());
  });
  addCommand(menu, cmd::kUnlockLegend, QStringLiteral("Un&lock legend"), {}, [this] {
    GraphWindow* window = activeGraphWindow();
    graph::CDiagram* diagram = window ? window->document().GetFirstDiagram() : nullptr;
    // The order of the conditions counts: no question without a diagram, no unlocking without a
    // Yes, and no redrawing unless the unlocking succeeded.
    if (diagram && shell_->AskYesNo(kUnlockLegend, 0) && diagram->UnlockLegend()) UpdateAllViews(window->document());
  });
  addCommand(menu, cmd::kOpenGraphProject, QStringLiteral("Open graph &project"), {}, [this] {
    if (GraphWindow* window = activeGraphWindow()) window->document().OnOpenGraphProject();
  });
}

void MainWindow::chooseAxesRange(GraphWindow& window) {
  graph::GraphDoc& doc = window.document();
  const graph::CDiagram& diagram = *doc.GetFirstDiagram();
  // The starting ranges of -1 to 1 are handed to GetAxesRanges, which puts the diagram's own
  // ranges in their place.
  float hFrom = -1, hTo = 1, vFrom = -1, vTo = 1;
  diagram.GetAxesRanges(hFrom, hTo, vFrom, vTo);
  bool fixed = diagram.Request().fixedAxesRange;
  graph::plots::AxesRangeDlg model(hFrom, hTo, vFrom, vTo, fixed);
  AxesRangeForm form(model, *shell_, this);
  // A cancelled form leaves both the selection and the diagram as they were, since the request is
  // made only below this line.
  if (form.exec() != QDialog::Accepted) return;
  window.view().Editor().Selection().Clear();
  RequestAxesRange(doc, fixed, hFrom, hTo, vFrom, vTo);
  window.view().viewport()->update();
}

// Sets the enabled states from the active window. It is called by the timer, after each command,
// when a top menu opens and when a view asks for an action, so it may run at any moment and should
// only read the documents. With no graph window active, doc is null and every graph command set
// here is disabled.
void MainWindow::updateGraphCommands() {
  GraphWindow* window = activeGraphWindow();
  graph::GraphDoc* doc = window ? &window->document() : nullptr;
  for (int id : {cmd::kExportIllustrator, cmd::kExportMetafile, cmd::kExportBitmap, cmd::kExportPng}) action(id)->setEnabled(doc != nullptr);
  action(cmd::kDescribeContents)->setEnabled(doc && CanDescribeContents(*doc));
  action(cmd::kRecreateGraph)->setEnabled(doc && CanReplot(*doc));
  action(cmd::kRangeOfAxes)->setEnabled(doc && CanReplot(*doc));
  action(cmd::kResidualPlots)->setEnabled(doc && CanPlotResiduals(*doc));
  // Offered only while the graph has no open project: once GetProjectDoc returns one, there is
  // nothing left to open.
  action(cmd::kOpenGraphProject)->setEnabled(doc && !doc->GetProjectDoc());
  bool locked = false;
  // GetLegendContent tells whether there is a legend and fills in locked. An unlocked legend
  // enables Lock and disables Unlock, a locked one does the reverse, and without a legend both are
  // disabled.
  const bool legend = doc && doc->GetFirstDiagram() && doc->GetFirstDiagram()->GetLegendContent(locked);
  action(cmd::kLockLegend)->setEnabled(legend && !locked);
  action(cmd::kUnlockLegend)->setEnabled(legend && locked);
  updateTreeCommands();
  updatePrintCommands();
  updateObjectCommands();
  updateDocumentCommands();
}

// Puts a graph's request to its project off until control is back in the event loop, so the
// project does not work on the graph in the middle of the caller's own code. A document that is
// not in graphs_ has its request dropped.
void MainWindow::postProjectRequest(graph::GraphDoc& doc, graph::ProjectRequest request, long param,
                                    const graph::PlotRequest& plot) {
  const auto found = std::find_if(graphs_.begin(), graphs_.end(), [&doc](const auto& open) { return open->doc.get() == &doc; });
  if (found == graphs_.end()) return;
  // The id is stored rather than the document's address, since the graph may be closed before the
  // timer fires. nextGraphId_ only counts up, so a later graph cannot be mistaken for this one.
  // The plot request is copied for the same reason.
  QTimer::singleShot(0, this, [this, id = (*found)->id, request, param, plot] { runProjectRequest(id, request, param, plot); });
}

void MainWindow::runProjectRequest(int graphId, graph::ProjectRequest request, long param, const graph::PlotRequest& plot) {
  // Long work runs beside the windows: the request waits for its end, as the user's input does.
  if (platform::WorkSession::current()) {
    QTimer::singleShot(100, this, [this, graphId, request, param, plot] { runProjectRequest(graphId, request, param, plot); });
    return;
  }
  // The graph may have closed meanwhile; then the request goes with it.
  for (const auto& graph : graphs_)
    if (graph->id == graphId) {
      grapher::ProjectDoc* project = graph->doc->GetProjectDoc();
      // The request is dropped when the graph has no open project or when no handler has been set.
      if (project && projectRequestHandler_) projectRequestHandler_(*project, *graph->doc, request, param, plot);
      return;
    }
}

void MainWindow::buildZoomBox() {
  zoomBox_ = new QComboBox(mainBar_);
  zoomBox_->setObjectName(QStringLiteral("zoomBox"));
  zoomBox_->setMinimumWidth(120);
  // The position in the box is the key to the zoom: zoomOfItem and itemOfZoom both work with this
  // index. Sorting the box or adding an entry only here would make them pick the wrong zoom.
  for (const ZoomBoxItem& item : kZoomBoxItems)
    zoomBox_->addItem(QString::fromLatin1(item.text.data(), static_cast<qsizetype>(item.text.size())), item.dialogButton);
  zoomBox_->setCurrentIndex(0);
  zoomBox_->setEnabled(false);
  mainBar_->addWidget(zoomBox_);
  // The activated signal is sent for the user's choices, even when the same entry is picked again,
  // so a fitted zoom can be applied once more after the window was resized.
  connect(zoomBox_, &QComboBox::activated, this, [this](int index) {
    if (settingZoomBox_) return;
    if (GraphWindow* window = activeGraphWindow()) {
      const ZoomSetting zoom = zoomOfItem(index, window->pageWidthPercent(), window->wholePagePercent());
      window->setZoom(zoom.factor, zoom.mode);
    }
  });
}

void MainWindow::updateZoomBox() {
  GraphWindow* window = activeGraphWindow();
  zoomBox_->setEnabled(window != nullptr);
  // While the list is open the index is left alone, as the timer would otherwise move the
  // highlight away from under the user's pointer.
  if (!window || zoomBox_->view()->isVisible()) return;
  // The flag tells the handler in buildZoomBox that the index is being set from the current zoom
  // and is not a request to change it.
  settingZoomBox_ = true;
  zoomBox_->setCurrentIndex(itemOfZoom(window->zoom(), window->pageWidthPercent(), window->wholePagePercent()));
  settingZoomBox_ = false;
  action(cmd::kPropertiesSheet)->setChecked(properties_->isVisible());
}

// Null for a log, a project or a tree window as well as for no window, so callers must test the
// result. A graph's tree is covered by activeGraphDocument instead.
GraphWindow* MainWindow::activeGraphWindow() const {
  QMdiSubWindow* active = area_->activeSubWindow();
  return active ? qobject_cast<GraphWindow*>(active->widget()) : nullptr;
}

void MainWindow::subWindowActivated(QMdiSubWindow* window) {
  // The area sends null when no window is active any more; the active project then stays as it
  // was.
  if (!window) return;
  activateGraphViews(window);
  // The window is matched to its project in three ways: as the project's own status or log window,
  // as a window of details_, or as a graph whose project is open. A graph without an open project
  // leaves the active project unchanged.
  for (auto& project : projects_)
    if (project->status == window || project->log == window) active_.activate(project->doc.get());
  if (grapher::ProjectDoc* project = details_ ? details_->projectOf(window) : nullptr) active_.activate(project);
  for (auto& graph : graphs_)
    if (graph->frame == window)
      if (grapher::ProjectDoc* project = graph->doc->GetProjectDoc()) active_.activate(project);
  updateZoomBox();
  updateProjectCommands();
}

// Brings logs that are already open in line with changed options; a project opened later gets them
// in addProjectWindows.
void MainWindow::applyLogOptions() {
  for (auto& project : projects_) project->doc->GetLogDoc()->SetOptions(logOptionsOf(options_));
}

// Makes a new project, importing the CON file when one is named. The file reaches OnNewDocument
// through the shell, because the call itself takes no argument. False means that no project was
// made, and the document is then discarded.
bool MainWindow::newProject(const std::string& conFile) {
  auto doc = std::make_unique<grapher::ProjectDoc>(*shell_);
  if (!conFile.empty()) shell_->setPendingConFile(fullPath(conFile));
  const bool made = doc->OnNewDocument();
  // Cleared after success and failure alike, or the next new project would import the same file
  // again.
  shell_->setPendingConFile({});
  if (!made) return false;
  // The path is read before the document is moved away on the next line, after which doc is null.
  addRecent(platform::displayPath(doc->GetPathName()));
  addProjectWindows(std::move(doc));
  return true;
}

grapher::ProjectDoc* MainWindow::findProject(const std::string& path) const {
  for (const auto& project : projects_)
    if (platform::namesSameFile(project->doc->GetPathName(), path)) return project->doc.get();
  return nullptr;
}

// Refuses a path that another open document already uses, and tells the user which window holds
// it. The document being saved is passed in, so that it may be written over its own file; null
// exempts no document at all.
bool MainWindow::refuseFileOfAnotherWindow(const std::string& path, const void* document) {
  QMdiSubWindow* holder = nullptr;
  std::string title;
  // The cast to const void* gives the address of the complete object, so two pointers to different
  // bases of the same document still compare equal.
  for (const auto& project : projects_)
    if (dynamic_cast<const void*>(project->doc.get()) != document &&
        platform::namesSameFile(project->doc->GetPathName(), path)) {
      // The log stands in when the status window is already gone.
      holder = project->status ? project->status.data() : project->log.data();
      title = projectWindowTitle(project->title);
    }
  for (const auto& graph : graphs_)
    if (dynamic_cast<const void*>(graph->doc.get()) != document && platform::namesSameFile(graph->doc->PathName(), path)) {
      holder = graph->frame;
      title = graphWindowTitle(graph->title);
    }
  // The title doubles as the mark that a match was found, since holder may be null even for a
  // match.
  if (title.empty()) return false;
  // Written over, the file would lose what the other window saved, and that window's next save
  // what this one wrote.
  shell_->Show(grapher::CannotText("save", path, "it is open in the window \"" + title +
                                                     "\". Save it there, close that window first, or choose another name."),
               grapher::UserMessages::Icon::Exclamation, 0);
  // Comes after the message, so the window named in it is in front once the user has read it.
  if (holder) area_->setActiveSubWindow(holder);
  return true;
}

// Gathers the analysis files of all open projects and refuses a path that would overwrite one of
// them. The project being saved is passed separately because a project still being made is not yet
// in projects_; a file that is listed twice merely gets compared twice.
bool MainWindow::refuseProjectFile(const std::string& path, const grapher::ProjectDoc* saving) {
  std::vector<engine::ProjectFile> files;
  if (saving) files = saving->AnalysisFiles();
  for (const auto& project : projects_)
    for (engine::ProjectFile& file : project->doc->AnalysisFiles()) files.push_back(std::move(file));
  const std::string refusal = engine::projectFileRefusal(path, files);
  if (!refusal.empty()) shell_->Show(refusal, grapher::UserMessages::Icon::Exclamation, 0);
  return !refusal.empty();
}

bool MainWindow::refusesSaveName(const std::string& path, const void* document) {
  // The second check runs only when the first one passes, so the user gets one message and not
  // two.
  return refuseFileOfAnotherWindow(path, document) || refuseProjectFile(path, nullptr);
}

grapher::ProjectDoc* MainWindow::openProject(const std::string& named) {
  const std::string path = fullPath(named);
  // An open project is returned as it is and not loaded a second time. Its window is not brought
  // forward here; openFile does that.
  if (grapher::ProjectDoc* open = findProject(path)) return open;
  std::unique_ptr<grapher::ProjectDoc> doc = grapher::ProjectDoc::Open(path, *shell_);
  if (!doc) return nullptr;
  // The plain pointer is taken before ownership moves to projects_, and it stays valid until
  // closeProject removes the entry.
  grapher::ProjectDoc* project = doc.get();
  addRecent(platform::displayPath(path));
  addProjectWindows(std::move(doc));
  return project;
}

// Takes over the document and builds its log and status windows. The status window is made last
// and activated, so that it ends up in front of the log.
void MainWindow::addProjectWindows(std::unique_ptr<grapher::ProjectDoc> doc) {
  auto project = std::make_unique<Project>();
  project->doc = std::move(doc);
  grapher::ProjectDoc* raw = project->doc.get();
  // The titles of the other open projects are collected so that distinctTitle can tell two
  // projects of the same name apart in window titles and messages.
  std::vector<std::string> taken;
  for (const auto& open : projects_) taken.push_back(open->title);
  project->title = distinctTitle(raw->GetTitle(), taken);
  raw->GetLogDoc()->SetOptions(logOptionsOf(options_));
  raw->GetLogDoc()->SetProjectDoc(raw);

  project->logView = new LogView;
  project->logView->Show(*raw->GetLogDoc());
  project->log = new LogFrame;
  project->log->setWidget(project->logView);
  // Without effect on a close by the user, since LogFrame ignores that event; closeProject deletes
  // the frame by hand.
  project->log->setAttribute(Qt::WA_DeleteOnClose);
  project->log->setWindowTitle(platform::displayText(logWindowTitle(project->title)));
  area_->addSubWindow(project->log);
  project->log->resize(area_->width() / 2, area_->height() / 3);
  project->log->show();
  placeInWorkspace(*project->log);

  auto* status = new ProjectStatusView(*raw, options_.showTips);
  project->status = area_->addSubWindow(status);
  project->status->setAttribute(Qt::WA_DeleteOnClose);
  project->status->setWindowTitle(platform::displayText(projectWindowTitle(project->title)));
  // A close of this window is caught in eventFilter, where it becomes the close of the whole
  // project.
  project->status->installEventFilter(this);
  project->status->show();
  // Entered before the window is activated, because subWindowActivated searches projects_ for the
  // owner of the window.
  projects_.push_back(std::move(project));
  area_->setActiveSubWindow(projects_.back()->status);
  // Called directly too: show() may already have activated the status window before the project
  // was in the list, and activating it again would then send no signal.
  active_.activate(raw);
  if (options_.showProjectStatOnOpen) details_->open(*raw, projects_.back()->title);
  updateProjectCommands();
}

void MainWindow::retitleProject(grapher::ProjectDoc& doc) {
  for (auto& project : projects_) {
    if (project->doc.get() != &doc) continue;
    std::vector<std::string> taken;
    // The project's own title is left out, or an unchanged title would clash with itself and be
    // altered at every save.
    for (const auto& open : projects_)
      if (open != project) taken.push_back(open->title);
    project->title = distinctTitle(doc.GetTitle(), taken);
    if (project->status) project->status->setWindowTitle(platform::displayText(projectWindowTitle(project->title)));
    if (project->log) project->log->setWindowTitle(platform::displayText(logWindowTitle(project->title)));
    details_->retitle(doc, project->title);
  }
}

std::string MainWindow::projectTitle(const grapher::ProjectDoc& project) const {
  for (const auto& open : projects_)
    if (open->doc.get() == &project) return open->title;
  return project.GetTitle();
}

// Catches close events of the graph and status windows. Returning true stops the event, returning
// false lets it reach the window.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close)
    for (auto& graph : graphs_)
      if (graph->frame == watched) {
        // When the graph was saved or its changes given up, the close goes on: the frame deletes
        // itself, and its destroyed signal leads to closeGraph. A Cancel, or a save that failed,
        // ignores the event, and the window stays.
        if (saveModifiedGraph(*graph->doc)) return false;
        event->ignore();
        return true;
      }
  if (event->type() == QEvent::Close)
    for (auto& project : projects_)
      if (project->status == watched) {
        event->ignore();
        // Closed later: the window must not go while it handles its own event.
        QTimer::singleShot(0, this, [this, doc = project->doc.get()] {
          // The project may have been closed by another way before the timer fires. The stored
          // address is therefore only compared with the open ones and is never followed itself.
          for (auto& open : projects_)
            if (open->doc.get() == doc) {
              closeProject(*open);
              return;
            }
        });
        return true;
      }
  return QMainWindow::eventFilter(watched, event);
}

// Asks about changes first and returns false, with nothing altered, when the user cancels.
// Otherwise the project leaves the list and its windows and document are destroyed.
bool MainWindow::closeProject(Project& project) {
  if (!project.doc->SaveModified()) return false;
  const auto found = std::find_if(projects_.begin(), projects_.end(), [&project](const auto& open) { return open.get() == &project; });
  // The entry moves into a local that lives until the method ends, so the document outlasts the
  // windows deleted below and the project parameter stays usable.
  std::unique_ptr<Project> closing = std::move(*found);
  // Out of the list first, so that activating the next window cannot make it active again.
  projects_.erase(found);
  // From here on the document is no longer the active one, so the commands updated next do not act
  // on a project that is being closed.
  active_.forget(closing->doc.get());
  updateProjectCommands();
  details_->close(*closing->doc);
  closing->doc->OnCloseDocument();
  if (closing->status) closing->status->removeEventFilter(this);
  // The windows go before the document they show.
  delete closing->log;
  delete closing->status;
  return true;
}

std::vector<grapher::ProjectDoc*> MainWindow::projects() const {
  std::vector<grapher::ProjectDoc*> open;
  for (const auto& project : projects_) open.push_back(project->doc.get());
  return open;
}

std::vector<graph::GraphDoc*> MainWindow::graphs() const {
  std::vector<graph::GraphDoc*> open;
  for (const auto& graph : graphs_) open.push_back(graph->doc.get());
  return open;
}

graph::GraphDoc* MainWindow::openGraph(const std::string& named) {
  const std::string path = fullPath(named);
  // A file that is already open has its window activated and is not loaded again, since two
  // documents on one file would overwrite each other's saves.
  for (const auto& graph : graphs_)
    if (platform::namesSameFile(graph->doc->GetPathName(), path)) {
      area_->setActiveSubWindow(graph->frame);
      return graph->doc.get();
    }
  auto doc = std::make_unique<graph::GraphDoc>(*shell_);
  std::string error;
  // On failure the document is freed with its pointer; neither a window nor an entry among the
  // recent files is made.
  if (!doc->OnOpenDocument(path, error)) {
    shell_->Show(error.empty() ? "Cannot open the graph file\r\n" + path : error, grapher::UserMessages::Icon::Exclamation, 0);
    return nullptr;
  }
  graph::GraphDoc* opened = addGraphWindow(std::move(doc), gradplot::graphTitle(path));
  addRecent(platform::displayPath(path));
  return opened;
}

graph::GraphDoc* MainWindow::showNewGraph(std::unique_ptr<graph::GraphDoc> doc) {
  // The counter is never turned back: after "Graph1" and "Graph2" comes "Graph3", even if the
  // first two were closed. With no file yet, the graph is not added to the recent files.
  return addGraphWindow(std::move(doc), "Graph" + std::to_string(++newGraphs_));
}

std::string MainWindow::graphTitle(const graph::GraphDoc& doc) const {
  for (const auto& graph : graphs_)
    if (graph->doc.get() == &doc) return graph->title;
  return std::string();
}

// Takes over the document, puts it into a window and returns a plain pointer that is valid until
// closeGraph. The frame and the entry refer to each other, and the destroyed handler below keeps
// the two in step.
graph::GraphDoc* MainWindow::addGraphWindow(std::unique_ptr<graph::GraphDoc> doc, const std::string& title) {
  auto graph = std::make_unique<Graph>();
  graph->doc = std::move(doc);
  graph->title = title;
  // Numbers are not reused, which is what lets a posted request recognise its graph later.
  graph->id = nextGraphId_++;
  graph->window = new GraphWindow(*graph->doc, propertiesLink_.get());
  graph->window->view().SetCommandSource(viewCommands_.get());
  graph->frame = area_->addSubWindow(graph->window);
  graph->frame->setAttribute(Qt::WA_DeleteOnClose);
  graph->frame->installEventFilter(this);  // asks about unsaved changes before it closes
  graph->frame->setWindowTitle(platform::displayText(graphWindowTitle(title)));
  graph->frame->resize(area_->width() * 2 / 3, area_->height() * 2 / 3);
  // The entry lies on the heap behind a unique_ptr, so this address stays the same when graphs_
  // grows or other graphs are removed.
  Graph* raw = graph.get();
  connect(graph->frame, &QObject::destroyed, this, [this, raw] {
    // The frame is already being destroyed here; with the pointer set to null, closeGraph does not
    // delete it a second time.
    raw->frame = nullptr;
    closeGraph(*raw);
  });
  graph->frame->show();
  placeInWorkspace(*graph->frame);
  graph::GraphDoc* shown = graph->doc.get();
  graphs_.push_back(std::move(graph));
  return shown;
}

// Removes a graph without asking about changes, so whoever closes it must have asked before:
// eventFilter for one window, saveAllModified for all. It is reached either from the frame's
// destroyed signal or by a direct call, and a graph no longer in the list is left alone.
void MainWindow::closeGraph(Graph& graph) {
  const auto found = std::find_if(graphs_.begin(), graphs_.end(), [&graph](const auto& open) { return open.get() == &graph; });
  if (found == graphs_.end()) return;
  std::unique_ptr<Graph> closing = std::move(*found);
  graphs_.erase(found);
  // The tree view shows the document's objects, so it goes while the document still exists.
  closeTreeView(*closing->doc);
  if (closing->frame) {
    // Disconnected before the delete, or the frame's destroyed signal would call closeGraph again
    // for a graph that is already being closed.
    closing->frame->disconnect(this);
    delete closing->frame;
  }
  closing->doc->OnCloseDocument();
}

// The one way in for files from the dialogs, the recent files and a hand-over. It returns true
// when the document is open afterwards, whether it was just loaded or was open before.
bool MainWindow::openFile(const QString& path) {
  const std::string bytes = platform::pathOf(path);
  // The ending alone decides, in any case: "Plot.GPH" is opened as a graph, and every other name
  // is tried as a project.
  if (path.endsWith(QStringLiteral(".gph"), Qt::CaseInsensitive)) return openGraph(bytes) != nullptr;
  grapher::ProjectDoc* project = openProject(bytes);
  if (!project) return false;
  for (auto& open : projects_)
    if (open->doc.get() == project) area_->setActiveSubWindow(open->status);
  return true;
}

void MainWindow::reopenLastProject() {
  const std::string& last = options_.lastProjectName;
  if (!options_.reopenLastProject || last.empty()) return;
  // Tested beforehand so that a moved or deleted project gets a message explaining where the name
  // comes from, and not just a failed opening.
  if (QFileInfo(platform::displayPath(last)).isFile()) {
    openFile(platform::displayPath(last));
    return;
  }
  shell_->Show("Cannot find the project open when GradPlot last ended:\r\n" + last,
               grapher::UserMessages::Icon::Exclamation, 0);
}

void MainWindow::receiveHandOver(const HandOverRequest& request) {
  // Queued even when it could run at once, so that requests are handled in the order in which they
  // arrived.
  handedOver_.push_back(request);
  runHandOvers();
}

void MainWindow::runHandOvers() {
  // A modal window (a dialog, a question) or long work beside the windows must end first; look
  // again shortly.
  if (QApplication::activeModalWidget() || platform::WorkSession::current()) {
    QTimer::singleShot(250, this, &MainWindow::runHandOvers);
    return;
  }
  while (!handedOver_.empty()) {
    // Copied and taken out of the queue before it is carried out. Opening a file can show a
    // message or a dialog, whose event loop may call this method again, and the same request must
    // not be found twice.
    const HandOverRequest request = handedOver_.front();
    handedOver_.erase(handedOver_.begin());
    if (request.importConFile)
      newProject(request.path);
    else
      openFile(platform::displayPath(request.path));
  }
}

void MainWindow::bringForward() {
  // While a modal dialog is open the main window takes no input, so the dialog is brought to the
  // front in its place.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
    return;
  }
  // Only a minimized window is restored, as showNormal would also undo a maximized one.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void MainWindow::addRecent(const QString& path) {
  if (path.isEmpty()) return;
  const QString full = QFileInfo(path).absoluteFilePath();
  // Removed before it is put in front, so each path stands in the list once: with A, B, C in the
  // list, opening B gives B, A, C. The loop below then drops the oldest entries beyond
  // kRecentFiles.
  stores_.recentFiles.removeAll(full);
  stores_.recentFiles.prepend(full);
  while (stores_.recentFiles.size() > kRecentFiles) stores_.recentFiles.removeLast();
  updateRecentMenu();
}

void MainWindow::updateRecentMenu() {
  // The menu is rebuilt as a whole, because one opened file can change the number of every entry.
  // The first one reads "&1" and its path, so the key 1 chooses it.
  recentMenu_->clear();
  int number = 0;
  for (const QString& path : stores_.recentFiles)
    recentMenu_->addAction(QStringLiteral("&%1 %2").arg(++number).arg(path), this, [this, path] { openFile(path); });
  recentMenu_->setEnabled(!stores_.recentFiles.isEmpty());
}

void MainWindow::showTipOfDay() {
  TipBook book = openTipBook(platform::pathOf(stores_.tipsFile), stores_.tips);
  TipDialog dialog(book, options_.showTips, this);
  dialog.exec();
  // The state is put back whichever way the dialog was closed, as the result of exec is not looked
  // at.
  writeTipState(book.state(), stores_.tips);
}

void MainWindow::showWorkspaceSettings() {
  WorkspaceDialog dialog(options_, this);
  // Logs of projects that are already open take the new options at once; after a Cancel nothing is
  // applied.
  if (dialog.exec() == QDialog::Accepted) applyLogOptions();
}

void MainWindow::showAbout() {
  platform::AboutBox box(QStringLiteral("About GradPlot"),
                         QStringLiteral("GradPlot for Windows 4.0\n"
                                        "Diagrams of ordination results and response models, made with the Gradix suite\n"
                                        "PNG pictures are written with libpng\n"
                                        "Loess models are fitted by the suite's own loess library\n"
                                        "See the help topics for the suite's documentation"),
                         this);
  box.exec();
}

void MainWindow::loadDiagramSettings() {
  // Loading replaces the current settings, so changed ones are asked about first, and a Cancel
  // ends the command before a file is chosen.
  if (settings_.modified) {
    platform::MessageBox box(this, QStringLiteral("GradPlot"), platform::displayText(kSettingsChanged),
                             platform::MessageIcon::Question, platform::MessageBox::Buttons::YesNoCancel,
                             [this] { help_.showContext(kSettingsChangedHelp); });
    const platform::MessageBox::Answer answer = box.answer();
    if (answer == platform::MessageBox::Answer::Cancel) return;
    if (answer == platform::MessageBox::Answer::Yes) saveDiagramSettings();
  }
  const QString path = platform::askOpenFile(this, {QString(), kDiagramSettingsFilter, QStringLiteral("gpo"),
                                                    QStringLiteral("Load Diagram Settings")});
  if (!path.isEmpty()) graph::LoadDiagramSettings(platform::pathOf(path), settings_, *shell_);
}

void MainWindow::saveDiagramSettings() {
  // The dialog is given the check for names in use, so a file that belongs to an open document or
  // to a project's analysis is refused while the user can still choose another name.
  const QString path = ChosenSavePath(*MakeSaveDiagramSettingsDialog(this),
                                      [this](const QString& name) { return refusesSaveName(platform::pathOf(name)); });
  if (!path.isEmpty()) graph::SaveDiagramSettings(platform::pathOf(path), settings_, *shell_);
}

void MainWindow::printSetup() {
  if (!platform::printersInstalled()) {
    shell_->Show(platform::kNoPrinterInstalled, grapher::UserMessages::Icon::Information, 0);
    return;
  }
  QPrinter printer;
  printer.setPageOrientation(options_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPrintDialog dialog(&printer, this);
  dialog.exec();
}

void MainWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) closing_ = false;  // not a restore from minimized during the questions
  QMainWindow::showEvent(event);
}

// Ends the program in a fixed order: the questions, then the closing of all documents, then the
// exit work, and the signal last. Nothing is closed before every question has been answered.
void MainWindow::closeEvent(QCloseEvent* event) {
  // Only the answers to the questions end the program: another close meanwhile (a second Exit,
  // the window's close button) is ignored, and so is one after the end was confirmed.
  if (closing_) {
    event->ignore();
    return;
  }
  // A file handed over before the end was asked for is opened instead.
  if (!handedOver_.empty()) {
    // This close is given up altogether; the user has to ask for the end again once the files are
    // open.
    event->ignore();
    runHandOvers();
    return;
  }
  // Set before the questions, because their event loops can deliver another close event. It stays
  // set after a confirmed end.
  closing_ = true;
  // The one open project is reopened at the next start.
  options_.lastProjectName = projects_.size() == 1 ? projects_.front()->doc->GetPathName() : std::string();
  // A Cancel at any question keeps all documents open and makes the window ready for the next
  // close.
  if (!saveAllModified()) {
    closing_ = false;
    event->ignore();
    return;
  }
  // Empties projects_, so the name of the last project has to be noted before this point. With two
  // projects open, or none, that name is empty and the next start reopens nothing.
  closeAllDocuments();
  if (exitWork_) exitWork_();
  properties_->hide();
  help_.quit();
  event->accept();
  // Sent last, when the documents are gone and the exit work is done, so a receiver may end the
  // program right away.
  emit exitConfirmed();
}

}  // namespace gradplot
