#pragma once
// gradplot's main window: menus, accelerators, the main and graph-tools tool bars with the
// zoom box, the MDI area with each project's summary and log windows and the graph windows,
// and the application's commands.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ActiveProject.h"
#include "AppOptions.h"
#include "HandOver.h"
#include "HelpService.h"
#include "SettingsStore.h"
#include "settings/GlobalSettings.h"

class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace grapher {
class CProjectDoc;
}
namespace graph {
class CGraphDoc;
}

namespace gradplot {

class GraphWindow;
class LogView;
class PropertiesSheet;
class PropertiesSheetLink;
class QtShell;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  struct Stores {
    platform::SettingsStore& tips;  // the "Tip" section
    QString tipsFile;
    QStringList& recentFiles;  // at most kRecentFiles, the newest first
  };
  static constexpr int kRecentFiles = 8;

  MainWindow(AppOptions& options, graph::CGlobalSettings& settings, platform::HelpService& help, Stores stores);
  ~MainWindow() override;

  // A new project imported from the CON file (asked for when empty); false when not made.
  bool newProject(const std::string& conFile = std::string());
  // Opens a graph (".gph") or a project file; brings it forward when it is open already.
  bool openFile(const QString& path);
  grapher::CProjectDoc* openProject(const std::string& path);
  graph::CGraphDoc* openGraph(const std::string& path);
  // A request another start handed over: carried out now, or once no modal window is open.
  void receiveHandOver(const HandOverRequest& request);
  void bringForward();

  grapher::CProjectDoc* findProject(const std::string& path) const;
  std::vector<graph::CGraphDoc*> graphs() const;
  std::vector<grapher::CProjectDoc*> projects() const;
  ActiveProject& activeProject() { return active_; }
  AppOptions& options() { return options_; }
  graph::CGlobalSettings& globalSettings() { return settings_; }
  QtShell& shell() { return *shell_; }
  platform::HelpService& help() { return help_; }
  QMdiArea* mdiArea() const { return area_; }
  QComboBox* zoomBox() const { return zoomBox_; }
  QAction* action(int commandId) const;
  QToolBar* mainToolBar() const { return mainBar_; }
  QToolBar* graphToolBar() const { return toolsBar_; }
  GraphWindow* activeGraphWindow() const;
  PropertiesSheet* propertiesSheet() const { return properties_; }

  void showTipOfDay();
  void showWorkspaceSettings();
  void showAbout();
  void loadDiagramSettings();
  void saveDiagramSettings();
  void printSetup();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Project;
  struct Graph;

  QAction* addCommand(QMenu* menu, int id, const QString& text, const QKeySequence& keys, std::function<void()> run);
  void buildMenus();
  void buildToolBars();
  void buildZoomBox();
  void updateZoomBox();
  void subWindowActivated(QMdiSubWindow* window);
  void addProjectWindows(std::unique_ptr<grapher::CProjectDoc> doc);
  bool closeProject(Project& project);
  void closeGraph(Graph& graph);
  void addRecent(const QString& path);
  void updateRecentMenu();
  void runHandOvers();
  void applyLogOptions();

  AppOptions& options_;
  graph::CGlobalSettings& settings_;
  platform::HelpService& help_;
  Stores stores_;
  ActiveProject active_;
  std::unique_ptr<QtShell> shell_;
  std::vector<std::unique_ptr<Project>> projects_;
  std::vector<std::unique_ptr<Graph>> graphs_;
  std::map<int, QAction*> actions_;
  QMdiArea* area_;
  QToolBar* mainBar_ = nullptr;
  QToolBar* toolsBar_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  PropertiesSheet* properties_ = nullptr;
  std::unique_ptr<PropertiesSheetLink> propertiesLink_;  // how the graph views reach the sheet
  std::vector<HandOverRequest> handedOver_;
  bool settingZoomBox_ = false;
};

}  // namespace gradplot
