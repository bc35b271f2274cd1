#pragma once
// The main window: menus, tool bar, status hints, the MDI area with each project's two
// windows, the document commands (new, open, save, save as, close), the log's print
// commands, dropped files and the recent-files list.
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/ProjectFiles.h"
#include "services/AppSettings.h"
#include "commands/CommandActions.h"
#include "help/HelpService.h"
#include "settings/IniSettingsStore.h"
#include "log/LogPrintCommands.h"
#include "files/Outcome.h"
#include "app/QtLogPrompts.h"
#include "app/TipFile.h"

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace gradwin {

class ProjectPort;
class ProjectWindows;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Makes the document of a project file (or of a new, untitled project for an empty path).
  using ProjectFactory = std::function<std::unique_ptr<ProjectPort>(const std::string& path)>;

  // `recentFilesPath` is the INI file of the recent-files list; `helpFolder` holds the help
  // topics (see platform::HelpTopics).
  MainWindow(AppSettings& settings, ProjectFactory factory, QString recentFilesPath,
             const std::filesystem::path& helpFolder);
  ~MainWindow() override;

  // Opens a project file when it matches the project template and can be read (a path
  // relative to the current folder is made absolute first). A failure is shown in one box,
  // which names the file and the reason (a project file that cannot be read has its own box),
  // and returned.
  platform::Outcome openProject(const QString& path);
  void newProject();
  // A project another start of the program handed over, or one it refused (to say why): opened
  // now, or once the engine run going on has ended (a run's folder and windows must not change
  // under it).
  void receiveHandOver(const QString& path);
  // Another start asked for this program: its window comes forward, or the modal window of
  // a run or dialog when one is up.
  void bringForward();
  bool engineRunning() const;
  // The engine runs, or a project is read beside the windows: a project handed over waits.
  bool busy() const;
  // From the moment the program is asked to end until that is cancelled, or for good once it
  // ends: hand-overs are refused then, so a second start runs as the program itself.
  bool closing() const { return closing_; }
  // Run when the program ends, after every project closed and while the window can still show
  // a box: writing the settings back.
  void setExitWork(std::function<void()> work) { exitWork_ = std::move(work); }

  // The action of a command id of the menus, the tool bar or the accelerators.
  QAction* action(int commandId) const;
  QToolBar* toolBar() const { return toolBar_; }
  QMdiArea* mdiArea() const { return area_; }
  const std::vector<ProjectWindows*>& projects() const { return projects_; }
  ProjectWindows* activeProject() const;
  QStringList recentFiles() const { return recent_; }
  // Where the recent-files list is kept: written to its file when the program ends, which
  // then says whether that worked.
  platform::IniSettingsStore& recentFilesStore() { return recentStore_; }
  // Sets the list into its store, behind the files of this run what the store holds now
  // (another instance's files, or a list that could not be read at the start), for the next
  // sync to write.
  void mergeRecentIntoStore();
  platform::HelpService& help() { return help_; }
  LogPrompts& prompts() { return prompts_; }

  void showOptions();
  void showTipOfDay();
  void showAbout();

 signals:
  // The program's end was confirmed: every question answered, the projects closed.
  void exitConfirmed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A window shown again after its end (as tests do) runs again.
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Reachable from the whole program, with its status hint; its id is its help context.
  QAction* addCommand(QMenu* menu, int id, const QString& text, const QString& hint,
                      const QKeySequence& keys, std::function<void()> run);
  void buildMenus();
  void buildToolBar();
  void updateCommands();
  bool saveProject(ProjectWindows* project);
  bool saveProjectAs(ProjectWindows* project);
  // False when the file at `path` changed on disk since the project read or wrote it and the
  // user does not want it replaced.
  bool mayWriteOver(ProjectWindows& project, const std::string& path);
  // True, having said why, when the project may not be saved as `path` at all: a file of an open
  // project other than its own CON file, or a name its file record refuses.
  bool refusesToSave(ProjectWindows& project, const std::string& path);
  // Why no save may write `path`: a file of an open project (every save of the program is kept
  // off them), other than `saving`'s file of role `own`; empty when the save may go on.
  std::string projectFileRefusal(const std::string& path, const ProjectWindows* saving,
                                 std::optional<engine::ProjectFileRole> own) const;
  // The files of the open projects other than `asking`, which its run does not write.
  std::vector<engine::ProjectFile> otherProjectsFiles(const ProjectWindows& asking) const;
  // The project open on that file, if any.
  ProjectWindows* projectOpenOn(const std::string& path) const;
  void closeProject();
  void switchViews();
  bool helpKey(QObject* watched, QEvent* event);
  bool helpOnMenuCommand(QObject* watched, QEvent* event);
  void helpPopup(int contextId);
  // A user's command to open a file: its failure has been shown.
  void open(const QString& path);
  void runGrapher(ProjectWindows* project);
  bool startGrapher(const std::string& projectPath);
  void projectActivated();
  void addRecent(const QString& path);
  QStringList storedRecent() const;
  void loadRecent();
  void storeRecent();
  void rebuildRecentMenu();
  void rebuildWindowMenu();
  void openHandedOver();
  class LogView* activeLogView() const;

  AppSettings& settings_;
  ProjectFactory factory_;
  platform::IniSettingsStore recentStore_;
  platform::HelpService help_;
  QtLogPrompts prompts_;
  LogPrintCommands printing_;
  QMdiArea* area_;
  QToolBar* toolBar_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  QList<QAction*> windowList_;
  QStringList handedOver_;
  bool closing_ = false;
  std::function<void()> exitWork_;
  platform::CommandActions commands_{*this};
  std::vector<ProjectWindows*> projects_;
  QStringList recent_;
  QStringList recentRead_;  // the list as last read from or written to its store
  TipFile tips_;
};

}  // namespace gradwin
