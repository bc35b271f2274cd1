/*
 * Runs the program's main window: an MDI area holding a project window and a log window for each
 * open project, and the commands that work on the active one. Menus register each command under an
 * id, by which the toolbar, the enabling and the help mode find it again. Projects enter the list
 * in openProject and leave it when they report that they closed. Saving checks a path against the
 * files of the projects in that list. Files handed over by another start wait in a queue while the
 * engine runs or a work session is open.
 */
#include "app/GradwinMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWhatsThis>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/GradwinAboutBox.h"
#include "services/FailureLoggingBoxes.h"
#include "services/GradwinCannotText.h"
#include "dialogs/WorkBesideWindows.h"
#include "dialogs/DisplayText.h"
#include "app/GradwinCommandLine.h"
#include "files/DiskRecord.h"
#include "app/GrapherLocation.h"
#include "help/ContextHelpMode.h"
#include "help/HelpButton.h"
#include "help/HelpWindow.h"
#include "log/LogView.h"
#include "app/OptionsDialog.h"
#include "app/ProjectPort.h"
#include "app/ProjectView.h"
#include "app/ProjectWindows.h"
#include "settings/RecentFiles.h"
#include "files/SameFile.h"
#include "app/GradwinTipDialog.h"

namespace gradwin {
namespace {

constexpr int kMaxRecentFiles = 10;
constexpr int kHelpGrapherMissing = 3107;
constexpr int kHelpGrapherNotStarted = 3108;
constexpr int kHelpClearLog = 3147;
constexpr const char* kNoInformation = "There is no information available\r\n for the item you clicked on!";

// A save before an analysis that does not happen says why in the log too, which then tells why
// the run is missing.
void logIfRunning(ProjectWindows& project, const std::string& line) {
  if (project.running()) project.log().logMessage(line);
}

// These numbers are more than menu ids: addCommand stores them in the action, and
// helpOnMenuCommand opens the help topic of the same number. Changing one cuts the command off
// from its topic.
enum Command : int {
  kSaveLog = 3,
  kRunGrapher = 4,
  kSetupWizard = 51,
  kAnalyze = 52,
  kSwitchViews = 100,
  kHelpContents = 2001,
  kHelpUsing = 2002,
  kHelpAbout = 2009,
  kTipOfDay = 9018,
  kOptions = 9019,
  kExit = 24310,
  kUndo = 24321,
  kCut = 24322,
  kCopy = 24323,
  kPaste = 24324,
  kDelete = 24325,
  kClearAll = 24326,
  kNew = 24331,
  kOpen = 24332,
  kSave = 24333,
  kSaveAs = 24334,
  kPrint = 24337,
  kPageSetup = 24338,
  kClose = 24339,
  kPrintPreview = 24340,
  kFind = 24351,
  kReplace = 24352,
  kNext = 24353,
  kCascade = 24361,
  kTile = 24362,
  kArrangeIcons = 24364,
  kCloseAll = 24365,
};

QString tipFilePath() {
  // The file beside the program wins. Otherwise the bare name is looked up in the current folder,
  // as it is while the window is constructed, the one time the tips are read.
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("gradwin.tip"));
  return QFileInfo::exists(beside) ? beside : QStringLiteral("gradwin.tip");
}

TipFile readTips() { return TipFile::readFile(platform::pathOf(tipFilePath())); }

// A dropped file is opened where it is, never taken: the source is told it was copied, since a
// file manager told "moved" would remove the user's file, and a source that offers only a move
// is refused.
bool takeAsCopy(QDropEvent* event) {
  if (!event->mimeData()->hasUrls() || !(event->possibleActions() & Qt::CopyAction)) {
    event->ignore();
    return false;
  }
  // The action is set before the event is accepted, so the source is answered with a copy even
  // when it proposed a move and merely allowed the copy.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  return true;
}

}  // namespace

// The order of the body matters. buildMenus creates the actions that buildToolBar and
// updateCommands look up by id, and the submenu that loadRecent fills. The event filter goes on
// the application object, so eventFilter sees the events of all the program's widgets and not just
// this window's.
MainWindow::MainWindow(AppSettings& settings, ProjectFactory factory, QString recentFilesPath,
                       const std::filesystem::path& helpFolder)
    : settings_(settings),
      factory_(std::move(factory)),
      recentStore_(recentFilesPath, QStringLiteral("Recent File List")),
      help_(helpFolder, QStringLiteral("Gradix for Windows Help")),
      prompts_([this] { return static_cast<QWidget*>(this); }, [this](int id) { help_.showContext(id); }),
      printing_(prompts_, [this] { return settings_.printFontSize; }),
      tips_(readTips()) {
  setObjectName(QStringLiteral("GradWin"));
  setWindowTitle(QLatin1String(kProductName));
  setAcceptDrops(true);
  area_ = new QMdiArea;
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  buildMenus();
  buildToolBar();
  statusBar()->showMessage(tr("Ready"));
  loadRecent();
  connect(area_, &QMdiArea::subWindowActivated, this, &MainWindow::projectActivated);
  qApp->installEventFilter(this);
  updateCommands();
}

// The projects are deleted in the body, while the members that their callbacks use (prompts,
// settings, help) still exist.
MainWindow::~MainWindow() {
  // A project's windows going may activate another's, and the commands then look for the active
  // project: none is listed by then.
  for (ProjectWindows* project : std::exchange(projects_, {})) delete project;
}

// Registers a command once, under its id; action() finds it again for the toolbar and for
// enabling. A null menu gives a command that is reached only by its key or the toolbar.
QAction* MainWindow::addCommand(QMenu* menu, int id, const QString& text, const QString& hint,
                                const QKeySequence& keys, std::function<void()> run) {
  QAction* act = commands_.add(menu, id, text, keys, std::move(run));
  act->setStatusTip(hint);
  // The shortcut belongs to the whole application, not just to the window that holds the action,
  // so a key given here must not clash with one in another window.
  act->setShortcutContext(Qt::ApplicationShortcut);
  // Read by helpOnMenuCommand, which treats an action without this number as one that has no
  // topic.
  act->setData(id);
  return act;
}

QAction* MainWindow::action(int commandId) const { return commands_.find(commandId); }

// Creates the commands that the rest of the class looks up by id. Ctrl+C, Ctrl+V and Ctrl+S are
// taken by GradPlot, Save and the setup wizard, so the clipboard commands use the Shift+Del,
// Ctrl+Ins and Shift+Ins keys instead.
void MainWindow::buildMenus() {
  // Wraps a log view call into a command. The active log is looked up when the command runs, not
  // when the menu is built, and with no log window in front the command does nothing.
  const auto withLog = [this](auto call) {
    return [this, call] {
      if (LogView* view = activeLogView()) call(*view);
    };
  };
  QMenu* file = menuBar()->addMenu(tr("&File"));
  addCommand(file, kNew, tr("&New project\t^N"), tr("Creates new Gradix project file (.CON)"), QKeySequence("Ctrl+N"),
             [this] { newProject(); });
  addCommand(file, kOpen, tr("&Open...\t^O"), tr("Opens an existing Gradix project file (.CON)"),
             QKeySequence("Ctrl+O"), [this] {
               const QString path = QFileDialog::getOpenFileName(this, tr("Open"), QString(),
                                                                 tr("Project View (*.con)"));
               if (!path.isEmpty()) open(path);
             });
  addCommand(file, kClose, tr("&Close"), tr("Closes the active Gradix project"), {}, [this] { closeProject(); });
  addCommand(file, kSave, tr("&Save\t^V"), tr("Save analysis options in Gradix project file (.CON)"),
             QKeySequence("Ctrl+V"), [this] {
               if (ProjectWindows* p = activeProject()) saveProject(p);
             });
  addCommand(file, kSaveAs, tr("Save &As..."), tr("Saves Gradix project (CON file) with a new name"), {}, [this] {
    if (ProjectWindows* p = activeProject()) saveProjectAs(p);
  });
  addCommand(file, kSaveLog, tr("Save &log...\t^L"), tr("Save analysis log"), QKeySequence("Ctrl+L"), [this] {
    if (ProjectWindows* project = activeProject()) project->log().saveLog();
  });
  file->addSeparator();
  // Title and log are fetched at the moment of printing. With no active project they are an empty
  // title and a null log.
  const auto activeTitle = [this] {
    ProjectWindows* project = activeProject();
    return project ? QString::fromLocal8Bit(project->project().title()) : QString();
  };
  const auto activeLog = [this]() -> const LogDocument* {
    ProjectWindows* project = activeProject();
    return project ? &project->log() : nullptr;
  };
  addCommand(file, kPrintPreview, tr("Print Pre&view..."), tr("Displays print preview of the analysis log"), {},
             [this, activeTitle, activeLog] { printing_.preview(*this, activeLog(), activeTitle()); });
  addCommand(file, kPrint, tr("&Print...\t^P"), tr("Prints the active project log view"), QKeySequence("Ctrl+P"),
             [this, activeTitle, activeLog] { printing_.print(this, activeLog(), activeTitle()); });
  addCommand(file, kPageSetup, tr("Pa&ge Setup..."), tr("Sets page characteristics..."), {},
             [this] { printing_.pageSetup(this); });
  file->addSeparator();
  recentMenu_ = file->addMenu(tr("Recent &Files"));
  file->addSeparator();
  // Exit merely closes the window; closeEvent asks the questions and confirms the end, so the
  // window's close button takes the same path.
  addCommand(file, kExit, tr("E&xit\t^X"), tr("Quits Gradix for Windows and prompts to save the documents"),
             QKeySequence("Ctrl+X"), [this] { close(); });

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  addCommand(edit, kUndo, tr("&Undo\tAl+BkSp"), tr("Reverses the last Project/Options or Log view modifications"),
             QKeySequence("Alt+Backspace"), withLog([](LogView& v) { v.undo(); }));
  edit->addSeparator();
  addCommand(edit, kCut, tr("Cu&t\tShift+Del"), tr("Cuts the selection and puts it on the Clipboard"),
             QKeySequence("Shift+Del"), withLog([](LogView& v) { v.cut(); }));
  addCommand(edit, kCopy, tr("&Copy\tCtrl+Ins"), tr("Copies the selection and puts it on the Clipboard"),
             QKeySequence("Ctrl+Ins"), withLog([](LogView& v) { v.copy(); }));
  addCommand(edit, kPaste, tr("&Paste\tShift+Ins"), tr("Inserts the Clipboard contents at the insertion point"),
             QKeySequence("Shift+Ins"), withLog([](LogView& v) { v.paste(); }));
  edit->addSeparator();
  addCommand(edit, kClearAll, tr("Clear &All\tCtrl+Del"), tr("Clears the active document"), QKeySequence("Ctrl+Del"),
             withLog([](LogView& v) { v.clear(); }));
  addCommand(edit, kDelete, tr("&Delete\tDel"), tr("Deletes the selection"), {},
             withLog([](LogView& v) { v.textCursor().removeSelectedText(); }));

  QMenu* search = menuBar()->addMenu(tr("&Search"));
  addCommand(search, kFind, tr("&Find..."), tr("Finds the specified text"), {}, withLog([](LogView& v) { v.find(); }));
  addCommand(search, kReplace, tr("&Replace..."), tr("Finds the specified text and changes it"), {},
             withLog([](LogView& v) { v.replace(); }));
  addCommand(search, kNext, tr("&Next"), tr("Finds the next match"), {}, withLog([](LogView& v) { v.findNext(); }));

  QMenu* project = menuBar()->addMenu(tr("&Project"));
  addCommand(project, kSetupWizard, tr("&Setup wizard...\t^S"), tr("Set or modify Gradix project options"),
             QKeySequence("Ctrl+S"), [this] {
               if (ProjectWindows* p = activeProject()) p->setupWizard();
             });
  // The summary is asked again here because the action's enabled state dates from the last
  // updateCommands and may be behind the project.
  addCommand(project, kAnalyze, tr("&Analyze\t^A"), tr("Analyze current project"), QKeySequence("Ctrl+A"), [this] {
    if (ProjectWindows* p = activeProject(); p && p->view().summary().analyzeEnabled) p->analyze();
  });
  addCommand(project, kRunGrapher, tr("R&un GradPlot\t^C"),
             tr("Run GradPlot with the current project settings and results"), QKeySequence("Ctrl+C"), [this] {
               if (ProjectWindows* p = activeProject(); p && p->view().summary().grapherEnabled) runGrapher(p);
             });
  project->addSeparator();
  addCommand(project, kOptions, tr("&Options..."), tr("Change application-wide options"), {}, [this] { showOptions(); });

  QMenu* window = windowMenu_ = menuBar()->addMenu(tr("&Window"));
  addCommand(window, kCascade, tr("&Cascade"), tr("Cascades open windows"), {}, [this] { area_->cascadeSubWindows(); });
  addCommand(window, kTile, tr("&Tile"), tr("Tiles open windows"), {}, [this] { area_->tileSubWindows(); });
  addCommand(window, kArrangeIcons, tr("Arrange &Icons"), tr("Arranges iconic windows along bottom"), {},
             [this] { area_->tileSubWindows(); });
  // The loop runs over a copy, since a project that closes is erased from projects_ meanwhile.
  addCommand(window, kCloseAll, tr("C&lose All"), tr("Closes all open windows"), {}, [this] {
    // A project the user keeps open (Cancel) ends the command.
    for (ProjectWindows* p : std::vector<ProjectWindows*>(projects_))
      if (p->projectWindow() && !p->projectWindow()->close()) break;
  });

  QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
  addCommand(helpMenu, kHelpContents, tr("&Contents"), tr("Help table of contents"), {}, [this] { help_.showContents(); });
  addCommand(helpMenu, kHelpUsing, tr("&Using help"), tr("Help on using online Help"), {},
             [this] { help_.showContext(kHelpUsing); });
  helpMenu->addSeparator();
  addCommand(helpMenu, kTipOfDay, tr("&Tip of day..."), tr("Display Tip of the Day dialog box"), {},
             [this] { showTipOfDay(); });
  addCommand(helpMenu, kHelpAbout, tr("&About..."), tr("About the Gradix for Windows application"), {},
             [this] { showAbout(); });

  // In no menu: it is reached by F3 and by the toolbar button.
  addCommand(nullptr, kSwitchViews, tr("Switch views"), tr("Switches between project and log window (short cut: F3)"),
             QKeySequence(Qt::Key_F3), [this] { switchViews(); });
  // What a command allows can change without a signal to this window, so the state is worked out
  // again each time one of these menus opens.
  connect(file, &QMenu::aboutToShow, this, &MainWindow::updateCommands);
  connect(edit, &QMenu::aboutToShow, this, &MainWindow::updateCommands);
  connect(project, &QMenu::aboutToShow, this, &MainWindow::updateCommands);
  connect(window, &QMenu::aboutToShow, this, &MainWindow::rebuildWindowMenu);
}

// The open windows after the Window menu's commands, the active one checked.
void MainWindow::rebuildWindowMenu() {
  // Deleting an action also takes it out of the menu, so the fixed commands above the list stay
  // untouched.
  for (QAction* entry : windowList_) delete entry;
  windowList_.clear();
  const QList<QMdiSubWindow*> windows = area_->subWindowList();
  // With no window open the separator is left out too.
  if (windows.isEmpty()) return;
  windowList_ << windowMenu_->addSeparator();
  for (int i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* child = windows[i];
    // The entry keeps a guarded pointer: the window may be gone by the time the entry is chosen,
    // since the list is rebuilt only when the menu opens. Entries count from 1, so the first
    // window's is "1" followed by its title.
    QAction* entry = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle()), this,
                                            [this, child = QPointer<QMdiSubWindow>(child)] {
                                              if (child) area_->setActiveSubWindow(child);
                                            });
    entry->setCheckable(true);
    entry->setChecked(child == area_->activeSubWindow());
    windowList_ << entry;
  }
}

// Puts the menus' own actions on the toolbar, so enabling or disabling a command shows in both
// places at once. It must run after buildMenus.
void MainWindow::buildToolBar() {
  toolBar_ = addToolBar(tr("Toolbar"));
  toolBar_->setObjectName(QStringLiteral("Toolbar"));
  QFont gadgets = toolBar_->font();
  gadgets.setPointSize(10);
  toolBar_->setFont(gadgets);
  toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Each button: its word, the icon theme's name for it, and the picture used where the
  // theme has none (the style's own, or one of the program's).
  struct Button {
    int id;
    QString word;
    const char* themeName;
    QIcon fallback;
  };
  const auto own = [](const char* name) { return QIcon(QStringLiteral(":/gradwin/icons/%1.xpm").arg(name)); };
  const auto standard = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };
  // Each inner list is one group of buttons; a separator goes before each group but the first.
  const std::vector<std::vector<Button>> groups = {
      {{kNew, tr("New"), "document-new", standard(QStyle::SP_FileIcon)},
       {kOpen, tr("Open"), "document-open", standard(QStyle::SP_DialogOpenButton)},
       {kSave, tr("Save"), "document-save", standard(QStyle::SP_DialogSaveButton)},
       {kSaveAs, tr("Save As"), "document-save-as", standard(QStyle::SP_DialogSaveButton)}},
      {{kCut, tr("Cut"), "edit-cut", own("cut")},
       {kCopy, tr("Copy"), "edit-copy", own("copy")},
       {kPaste, tr("Paste"), "edit-paste", own("paste")}},
      {{kUndo, tr("Undo"), "edit-undo", standard(QStyle::SP_ArrowBack)}},
      {{kFind, tr("Find"), "edit-find", own("find")}, {kNext, tr("Next"), "go-next", standard(QStyle::SP_ArrowForward)}},
      {{kAnalyze, tr("Analyze"), nullptr, own("analyze")}, {kSwitchViews, tr("Switch views"), nullptr, own("switch")}},
      {{kPrint, tr("Print"), "document-print", own("print")},
       {kPrintPreview, tr("Preview"), "document-print-preview", own("preview")}},
      {{kHelpContents, tr("Help"), "help-contents", standard(QStyle::SP_DialogHelpButton)},
       {kTipOfDay, tr("Tip"), nullptr, own("tip")}}};
  bool first = true;
  for (const auto& group : groups) {
    if (!first) toolBar_->addSeparator();
    first = false;
    for (const Button& button : group) {
      // The id must already be registered: the pointer is used without a test.
      QAction* act = action(button.id);
      // A null theme name means that the program's own picture is used whatever the theme offers.
      act->setIcon(button.themeName ? QIcon::fromTheme(QLatin1String(button.themeName), button.fallback)
                                    : button.fallback);
      // The icon text and tooltip carry the short word, while the menu keeps the longer text with
      // its key.
      act->setIconText(button.word);
      act->setToolTip(button.word);
      toolBar_->addAction(act);
    }
  }
}

// Works out the enabled state of the commands from the active project and the kind of the active
// window. It looks actions up by id, so it may run only after buildMenus. Call it after anything
// that changes the active window, the project list or a project's state.
void MainWindow::updateCommands() {
  ProjectWindows* project = activeProject();
  const bool any = project != nullptr;
  for (int id : {kClose, kSaveLog, kSetupWizard, kSwitchViews}) action(id)->setEnabled(any);
  // Only a consistent project can be saved; Save also needs a change to save.
  const bool consistent = any && project->project().consistent();
  action(kSaveAs)->setEnabled(consistent);
  action(kSave)->setEnabled(consistent && project->project().dirty());
  // The printer is asked about only when there is a project to print.
  const bool printable = any && printing_.printerReady();
  for (int id : {kPrint, kPageSetup, kPrintPreview}) action(id)->setEnabled(printable);
  action(kAnalyze)->setEnabled(any && project->view().summary().analyzeEnabled);
  action(kRunGrapher)->setEnabled(any && project->view().summary().grapherEnabled);
  // Editing and searching work on the log alone, so they are off while a project window is in
  // front.
  const bool logActive = activeLogView() != nullptr;
  for (int id : {kUndo, kCut, kCopy, kPaste, kClearAll, kDelete, kFind, kReplace, kNext})
    action(id)->setEnabled(logActive);
}

// Finds the listed project that owns the active child window, whichever of its two windows that
// is. The result is null when no child is active, and also while a project's windows exist but it
// is not yet in projects_, as during its construction in openProject.
ProjectWindows* MainWindow::activeProject() const {
  auto* child = dynamic_cast<ProjectChildWindow*>(area_->activeSubWindow());
  if (!child) return nullptr;
  for (ProjectWindows* project : projects_)
    if (project->projectWindow() == child || project->logWindow() == child) return project;
  return nullptr;
}

// Null unless the active child is a log window; a project window in front gives null even though
// its project has a log.
LogView* MainWindow::activeLogView() const {
  auto* child = dynamic_cast<ProjectChildWindow*>(area_->activeSubWindow());
  if (!child || child->kind() != ProjectWindowKind::Log) return nullptr;
  return qobject_cast<LogView*>(child->widget());
}

// Opens a project, or creates a new one for an empty path. The checks run from cheap to costly:
// the extension, then whether the project is open already, then reading the file. Refusals have
// been shown to the user by the time this returns, so callers need not show the outcome again.
platform::Outcome MainWindow::openProject(const QString& path) {
  // The current folder follows the active window, so a relative path means something only now.
  const QString full = path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const std::string name = full.toLocal8Bit().toStdString();
  if (platform::Outcome matched = projectTemplateMatch(name); !matched) {
    prompts_.show({cannotText("open", name, matched), LogButtons::Ok, LogIcon::Exclamation, 0, 0});
    return matched;
  }
  // A project that is already open counts as success: its window comes forward, and no second
  // document is made for the same file.
  if (ProjectWindows* already = projectOpenOn(name)) {
    area_->setActiveSubWindow(already->projectWindow());
    return platform::Outcome::success();
  }
  std::unique_ptr<ProjectPort> document = factory_(name);
  if (!document) return platform::Outcome::failure("the project file cannot be read");  // its box said why
  // The project is owned through projects_: it is deleted after its closed signal, or by the
  // destructor if it is still open then. Its services are callbacks into this window, so settings
  // are read when they are needed and a change in the options reaches projects already open.
  auto* project = new ProjectWindows(
      *area_, std::move(document),
      ProjectWindows::Services{prompts_, [this] { return LogOptions{settings_.deleteOldLog, false}; },
                               [this] { return settings_.screenFontSize; },
                               [this] {
                                 return GrapherLimits{settings_.grapherMaxSpecies, settings_.grapherMaxSamples,
                                                      settings_.grapherMaxVariables};
                               },
                               [this](int id) { help_.showContext(id); },
                               [this] { return settings_.showProgressBox; },
                               [this](ProjectWindows& named) { return saveProject(&named); },
                               [this](const ProjectWindows& saving, const std::string& path,
                                      std::optional<engine::ProjectFileRole> own) {
                                 return projectFileRefusal(path, &saving, own);
                               },
                               [this](const ProjectWindows& asking) { return otherProjectsFiles(asking); }});
  projects_.push_back(project);
  // The project leaves the list at once, so no command finds it any more, but it is deleted later
  // because it is still in the middle of sending this signal.
  connect(project, &ProjectWindows::closed, this, [this](ProjectWindows* closed) {
    std::erase(projects_, closed);
    closed->deleteLater();
    updateCommands();
  });
  connect(project, &ProjectWindows::grapherRequested, this, &MainWindow::runGrapher);
  // A change in a project, such as its first unsaved edit, can turn Save or Analyze on or off.
  connect(project, &ProjectWindows::changed, this, &MainWindow::updateCommands);
  // Queued, so that files waiting in handedOver_ are opened from the event loop, after the code
  // that reports the end of the run has returned.
  connect(project, &ProjectWindows::runFinished, this, &MainWindow::openHandedOver, Qt::QueuedConnection);
  // A new project has no name yet; saveProjectAs adds it to the recent files once it has one.
  if (!name.empty()) addRecent(full);
  projectActivated();  // its window came up active before the project was listed
  return platform::Outcome::success();
}

void MainWindow::open(const QString& path) {
  // The outcome can be dropped, since the failures have been shown in a box.
  static_cast<void>(openProject(path));
  // A project handed over while this one was read waits for its end.
  if (!handedOver_.isEmpty()) QTimer::singleShot(0, this, &MainWindow::openHandedOver);
}

// A new project whose setup is cancelled was never anything: its windows go.
void MainWindow::newProject() {
  if (!openProject(QString())) return;
  // openProject appends the project it creates, so the new one is the last in the list.
  ProjectWindows* project = projects_.back();
  if (project->setupWizard() == ProjectPort::WizardEnd::Cancelled) project->discard();
}

// A failed save has said which file and why in its own box.
bool MainWindow::saveProject(ProjectWindows* project) {
  // A project that was never saved has no path, so Save turns into Save As.
  if (project->project().path().empty()) return saveProjectAs(project);
  // The log and the view are told of the save only after it has succeeded; each earlier return
  // leaves them as they were.
  if (!mayWriteOver(*project, project->project().path())) return false;
  if (!project->project().saveAs(project->project().path())) return false;
  // The log is told the path before the view is refreshed.
  project->log().projectCommitted(project->project().path());
  project->refresh();
  return true;
}

// Saves under a name the user chooses. It returns false both when the dialog is cancelled and when
// the save fails, and in neither case does the recent list or the log change.
bool MainWindow::saveProjectAs(ProjectWindows* project) {
  // Copied before the save, because the question about clearing the log needs both the old name
  // and the new one.
  const std::string oldPath = project->project().path();
  // A name that is refused is refused before the dialog asks to replace its file, and the dialog
  // comes back for another name.
  const auto refuses = [this, project](const std::string& path) { return refusesToSave(*project, path); };
  // The old path is offered as the starting name, and an empty result means that the user
  // cancelled.
  const auto chosen =
      prompts_.saveFileName({"Gradix Project", "Gradix projects (*.con)|*.con|", "con", oldPath, refuses});
  if (!chosen) return false;
  // The refusal is tested again through mayWriteOver, which also asks about a file changed on
  // disk; saveAs runs only when both let it through.
  if (!mayWriteOver(*project, *chosen) || !project->project().saveAs(*chosen)) return false;
  project->log().projectCommitted(*chosen);
  project->refresh();
  addRecent(QString::fromLocal8Bit(*chosen));
  // The question comes after the save, so answering No leaves the project saved and just keeps the
  // log's text.
  if (askToClearLogAfterSaveAs(oldPath, *chosen) &&
      prompts_.show({"Project name changed:\r\n Clear the log window?", LogButtons::YesNo, LogIcon::Question, 0,
                     kHelpClearLog, true}) == LogAnswer::Yes)
    project->log().clearLog();
  return true;
}

// Every save of a project goes through here (Save, Save As, the save before an analysis).
bool MainWindow::mayWriteOver(ProjectWindows& project, const std::string& path) {
  // A refusal comes first: there is no point in asking about a changed file that may not be
  // written anyway.
  if (refusesToSave(project, path)) return false;
  // Only a file that has changed on disk needs the user's consent; otherwise the save goes ahead
  // without a question.
  if (!project.project().changedOnDisk(path)) return true;
  const std::string question = platform::changedOnDiskQuestion(path);
  if (prompts_.show({question, LogButtons::YesNo, LogIcon::Question, 0, 0, true}) == LogAnswer::Yes) return true;
  std::string line = logLineOf(question);
  // The answer goes in ahead of the line's last character, so the line must not be empty.
  line.insert(line.size() - 1, " No: the project is not saved");
  logIfRunning(project, line);
  return false;
}

// Tells the user why a path cannot be written and returns true, or returns false without a box
// when nothing speaks against it. It is called from the file dialog as well as from mayWriteOver.
bool MainWindow::refusesToSave(ProjectWindows& project, const std::string& path) {
  // The project's own CON file is its to write; a file of any open project (a CON file open in
  // another window, a data file, an output) is not.
  std::string text = projectFileRefusal(path, &project, engine::ProjectFileRole::ConFile);
  if (text.empty()) {
    // The project's own objection is asked for only when no open project's file stands in the way.
    // An empty text means no objection.
    const std::string refusal = project.project().saveRefusal(path);
    if (refusal.empty()) return false;
    text = "Cannot save the project:\r\n" + refusal;
  }
  prompts_.show({text, LogButtons::Ok, LogIcon::Exclamation, 0, 0});
  logIfRunning(project, logLineOf(text));
  return true;
}

// Collects the files of the open projects and returns the reason why path may not be written,
// empty when it may. Only files with the role own of the project saving are left out. With
// projects A and B open and A saving its CON file, A's CON file is left out, while A's data files
// and all of B's files count. With no role given, nothing is left out.
std::string MainWindow::projectFileRefusal(const std::string& path, const ProjectWindows* saving,
                                           std::optional<engine::ProjectFileRole> own) const {
  std::vector<engine::ProjectFile> files;
  for (ProjectWindows* open : projects_)
    for (engine::ProjectFile& file : open->project().ownFiles())
      if (open != saving || file.role != own) files.push_back(std::move(file));
  return engine::projectFileRefusal(path, files);
}

// Unlike projectFileRefusal, this leaves out all the files of the asking project, whatever their
// role, and returns the list itself.
std::vector<engine::ProjectFile> MainWindow::otherProjectsFiles(const ProjectWindows& asking) const {
  std::vector<engine::ProjectFile> files;
  for (ProjectWindows* open : projects_)
    if (open != &asking)
      for (engine::ProjectFile& file : open->project().ownFiles()) files.push_back(std::move(file));
  return files;
}

// Compares through namesSameFile rather than as text, so the decision whether two names mean one
// file is made in a single place.
ProjectWindows* MainWindow::projectOpenOn(const std::string& path) const {
  for (ProjectWindows* open : projects_)
    if (platform::namesSameFile(open->project().path(), path)) return open;
  return nullptr;
}

// Closes through the project's window, so the window can refuse; the list changes only when the
// closed signal arrives.
void MainWindow::closeProject() {
  if (ProjectWindows* project = activeProject(); project && project->projectWindow()) project->projectWindow()->close();
}

// Goes from a project's window to its log and back. The pair is found through the child window
// itself, and nothing happens if the other window does not exist.
void MainWindow::switchViews() {
  auto* child = dynamic_cast<ProjectChildWindow*>(area_->activeSubWindow());
  if (!child) return;
  ProjectWindows& project = child->project();
  QMdiSubWindow* other =
      child->kind() == ProjectWindowKind::Project ? static_cast<QMdiSubWindow*>(project.logWindow()) : project.projectWindow();
  if (other) area_->setActiveSubWindow(other);
}

// The graphing program is started from this program's own folder, never from the current one.
void MainWindow::runGrapher(ProjectWindows* project) {
  project->log().logMessage("Running GradPlot\n");
  // startGrapher is reached only when the project is ready, and it gets the path of the saved
  // project file.
  const bool started = project->project().readyForGrapher() && startGrapher(project->project().path());
  project->log().logMessage(started ? "GradPlot call succeeded\n" : "GradPlot call failed\n");
}

// Finds and starts the graphing program, with a box for each way this can fail, and returns
// whether it was started. The result says nothing about what the program does with the project
// afterwards.
bool MainWindow::startGrapher(const std::string& projectPath) {
  const auto program = locateGrapher(
      settings_.grapherLocation, QCoreApplication::applicationDirPath().toStdString(), qgetenv("PATH").toStdString(),
      [](const std::string& path) {
        // A folder, or a file without permission to execute, does not count as the program.
        const QFileInfo file(QString::fromLocal8Bit(path.c_str()));
        return file.isFile() && file.isExecutable();
      });
  if (!program) {
    prompts_.show({std::string(kGrapherProgram) + " not found!", LogButtons::Ok, LogIcon::Exclamation, 5214,
                   kHelpGrapherMissing});
    return false;
  }
  QProcess process;
  process.setProgram(QString::fromLocal8Bit(program->c_str()));
  process.setArguments({QStringLiteral("-A"), QString::fromLocal8Bit(projectPath)});
  // A detached program goes on after the local QProcess is destroyed and after this program ends.
  if (process.startDetached()) return true;
  prompts_.show({"Unable to start gradplot:\r\n" + process.errorString().toStdString(), LogButtons::Ok,
                 LogIcon::Exclamation, 5215, kHelpGrapherNotStarted});
  return false;
}

// The current folder follows the active project, except while the engine runs: it writes
// its files there.
void MainWindow::projectActivated() {
  // Done ahead of the early return, so that the commands are also turned off when the last
  // project's window goes.
  updateCommands();
  ProjectWindows* project = activeProject();
  // The current folder belongs to the whole process, so switching windows during a run of any
  // project must leave it alone.
  if (!project || engineRunning()) return;
  const QString folder = QFileInfo(QString::fromLocal8Bit(project->project().path())).path();
  // A new project without a path leaves the current folder as it was.
  if (!project->project().path().empty() && !folder.isEmpty()) QDir::setCurrent(folder);
}

// True when any open project is running, not just the active one.
bool MainWindow::engineRunning() const {
  return std::any_of(projects_.begin(), projects_.end(), [](const ProjectWindows* p) { return p->running(); });
}

// The path goes through the queue even when nothing is running, so files are opened in the order
// in which they came.
void MainWindow::receiveHandOver(const QString& path) {
  handedOver_ << path;
  if (!busy()) openHandedOver();
}

// Opens the waiting files one by one and stops as soon as the program becomes busy; the rest stay
// queued. It is safe to call at any time, since it tests both conditions itself.
void MainWindow::openHandedOver() {
  while (!handedOver_.isEmpty() && !busy()) {
    // The path leaves the queue before it is opened, so a call that arrives while a box of this
    // file waits cannot open it a second time.
    open(handedOver_.takeFirst());
  }
}

// Hand-overs wait for a work session as well as for the engine; the current folder depends on the
// engine alone.
bool MainWindow::busy() const { return engineRunning() || platform::WorkSession::current(); }

// With a modal dialog open the main window takes no input, so the dialog is what comes forward.
void MainWindow::bringForward() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
    return;
  }
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

// Moves a path to the front of the list. Removing it first keeps it from appearing twice, and an
// eleventh file pushes out the last one.
void MainWindow::addRecent(const QString& path) {
  const QString full = QFileInfo(path).absoluteFilePath();
  recent_.removeAll(full);
  recent_.prepend(full);
  while (recent_.size() > kMaxRecentFiles) recent_.removeLast();
  storeRecent();
  // Rebuilt after storing, because the merge in storeRecent may have changed recent_.
  rebuildRecentMenu();
}

// Reads the entries File1 to File10, counted from 1. Missing and empty ones are skipped, so File1
// and File3 with an empty File2 give a list of two.
QStringList MainWindow::storedRecent() const {
  QStringList stored;
  for (int i = 1; i <= kMaxRecentFiles; ++i)
    if (const auto entry = recentStore_.value("File" + std::to_string(i)); entry && !entry->empty())
      stored << QString::fromStdString(*entry);
  return stored;
}

void MainWindow::loadRecent() {
  recent_ = storedRecent();
  // The list as last known from the file, kept beside the working list so that a merge can compare
  // the two.
  recentRead_ = recent_;
  rebuildRecentMenu();
}

// Leaves the merged list in recent_ and sets it in the store without writing it out. storeRecent,
// and runGradWin at the end, call sync afterwards.
void MainWindow::mergeRecentIntoStore() {
  // The stored list is read afresh: a list that could not be read at the start, or one another
  // instance wrote, is never replaced by the files of this run, which go ahead of it.
  recentStore_.dropChanges();
  // If the file cannot be read, the merge goes on with an empty stored list.
  const QStringList stored = recentStore_.sync() ? storedRecent() : QStringList();
  recent_ = platform::mergedRecentFiles(recentRead_, recent_, stored, kMaxRecentFiles);
  // All ten entries are set, blank past the end of the list. With three files, File4 to File10 are
  // emptied and cannot bring back older names.
  for (int i = 0; i < kMaxRecentFiles; ++i)
    recentStore_.setValue("File" + std::to_string(i + 1), i < recent_.size() ? recent_[i].toStdString() : std::string());
}

// recentRead_ moves on only after a successful write, so after a failure the next merge still
// compares with what was last known from the file.
void MainWindow::storeRecent() {
  mergeRecentIntoStore();
  // Written at once, so that a start on another display, or after a crash, finds the list; a
  // write that fails keeps the list pending, and the exit merges and writes it again and says
  // why it failed.
  if (recentStore_.sync()) recentRead_ = recent_;
}

// Choosing an entry goes through open, like the Open command, so a file that has gone since is
// refused there and not here.
void MainWindow::rebuildRecentMenu() {
  recentMenu_->clear();
  for (int i = 0; i < recent_.size(); ++i) {
    const QString path = recent_[i];
    recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path), this, [this, path] { open(path); });
  }
  recentMenu_->setEnabled(!recent_.isEmpty());
}

// Cancelling leaves the settings untouched.
void MainWindow::showOptions() {
  OptionsDialog dialog(this, settings_, [this](int id) { help_.showContext(id); });
  if (dialog.exec() != QDialog::Accepted) return;
  settings_ = dialog.chosen(settings_);
  // The logs are handed the new options at once; the other settings reach open projects through
  // their callbacks.
  for (ProjectWindows* project : projects_) project->log().setOptions(LogOptions{settings_.deleteOldLog, false});
}

// The choice whether to show tips at the start is kept only when the dialog is accepted.
void MainWindow::showTipOfDay() {
  TipDialog dialog(this, tips_, settings_.showTipOnStart, [] { return QRandomGenerator::global()->generate(); });
  if (dialog.exec() == QDialog::Accepted) settings_.showTipOnStart = dialog.showAtStart();
}

void MainWindow::showAbout() {
  AboutBox box(this);
  box.exec();
}

// A show asked for by the program itself resets closing_, so a window that was closed and is shown
// again can be closed again. A spontaneous show comes from the window system and leaves the flag
// alone.
void MainWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) closing_ = false;  // not a restore from minimized during the questions
  QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Only the answers to the questions end the program: another close meanwhile (a second Exit,
  // the window's close button) is ignored, and so is one after the end was confirmed.
  if (closing_) {
    event->ignore();
    return;
  }
  // A project handed over before the end was asked for is opened instead.
  if (!handedOver_.isEmpty() && !engineRunning()) {
    event->ignore();
    openHandedOver();
    return;
  }
  // Set before the first question, because its box runs an event loop in which another close can
  // arrive.
  closing_ = true;
  // A copy again, as closing projects are erased from the list. The first refusal ends the loop:
  // if the second of three projects is kept, the first is already closed, the third is not asked,
  // and the program stays open.
  for (ProjectWindows* project : std::vector<ProjectWindows*>(projects_)) {
    if (!project->projectWindow()) continue;
    if (!project->projectWindow()->close()) {
      closing_ = false;
      event->ignore();
      return;
    }
  }
  // The exit work runs while the window is still up, before the help window is shut and the event
  // accepted. closing_ stays true from here on.
  if (exitWork_) exitWork_();
  help_.quit();
  event->accept();
  emit exitConfirmed();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) { takeAsCopy(event); }

void MainWindow::dragMoveEvent(QDragMoveEvent* event) { takeAsCopy(event); }

// Files are gathered first and opened together after the loop, because droppedFilesToOpen must see
// the whole drop to tell whether it holds a project.
void MainWindow::dropEvent(QDropEvent* event) {
  if (!takeAsCopy(event)) return;
  std::vector<std::string> dropped;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) {
      dropped.push_back(url.toLocalFile().toLocal8Bit().toStdString());
      continue;
    }
    // A file on another computer (sftp://, smb://) is not opened: the drop says so.
    prompts_.show({cannotText("open", url.toDisplayString().toStdString(),
                              platform::Outcome::failure("it is not a file on this computer")),
                   LogButtons::Ok, LogIcon::Exclamation, 0, 0});
  }
  for (const std::string& file : droppedFilesToOpen(dropped)) open(QString::fromLocal8Bit(file));
}

// F1 in a dialog presses its Help button, and elsewhere (or in a dialog without one) opens the
// contents; Shift+F1 starts the help mode, in which a click on a control or a menu command shows
// its topic (Escape leaves the mode). The keys of every window of the program come here.
bool MainWindow::helpKey(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1) return false;
  QWidget* window = static_cast<QWidget*>(watched)->window();
  // The help window keeps its F1 for itself.
  if (qobject_cast<platform::HelpWindow*>(window)) return false;
  if (key->modifiers() & Qt::ShiftModifier)
    QWhatsThis::enterWhatsThisMode();
  else if (!qobject_cast<QDialog*>(window) || !platform::pressHelpButton(*window))
    help_.showContents();
  return true;
}

// In the help mode a menu command shows the topic of its command id instead of running.
bool MainWindow::helpOnMenuCommand(QObject* watched, QEvent* event) {
  // Does something only for events of a menu while the help mode is on; otherwise the menu works
  // as usual.
  auto* menu = qobject_cast<QMenu*>(watched);
  if (!menu || !QWhatsThis::inWhatsThisMode()) return false;
  QAction* command = nullptr;
  if (event->type() == QEvent::MouseButtonRelease) {
    // The entry under the pointer is taken on release, the moment at which the menu would run it.
    command = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) command = menu->activeAction();
  }
  // An entry that opens a submenu must still open it, and the entries for recent files and open
  // windows carry no id, so both are left to the menu.
  if (!command || command->menu() || !command->data().isValid()) return false;
  // The mode ends and the open menus close before the topic is shown, as an open popup would hold
  // on to mouse and keyboard.
  QWhatsThis::leaveWhatsThisMode();
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  // The command's id serves as the topic number.
  help_.showContext(command->data().toInt());
  return true;
}

// A control's help: its topic, or for a control without one the no-information box.
void MainWindow::helpPopup(int contextId) {
  if (contextId != 0)
    help_.showContext(static_cast<unsigned long>(contextId));
  else
    prompts_.show({kNoInformation, LogButtons::Ok, LogIcon::Information, 0, 0});
}

// Sees the events of the whole program, since it is installed on the application. Returning true
// stops an event from reaching its target, so this happens only for a help key, a menu command in
// the help mode, or a click that was answered here.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (helpKey(watched, event) || helpOnMenuCommand(watched, event)) return true;
  if (event->type() == QEvent::WhatsThis && watched->isWidgetType()) {
    const auto* control = static_cast<QWidget*>(watched);
    // A result of 0 means that no topic was found for the control; helpPopup then shows the box in
    // its place.
    const int context = static_cast<int>(platform::ContextHelpMode::nearestContext(*control));
    // A dialog with topic tables of its own (the wizard, the run dialogs) answers for its controls.
    if (context == 0 && control->window() != this) return QMainWindow::eventFilter(watched, event);
    // One click answers: the topic's window and the box for a place without one take clicks.
    QWhatsThis::leaveWhatsThisMode();
    helpPopup(context);
    event->accept();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace gradwin
