#pragma once
// The two windows of an open project in the main window's MDI area: its project view and
// its log, which closes only with the project.
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "log/LogDocument.h"
#include "app/ProjectPort.h"
#include "app/WindowCaptions.h"

class QMdiArea;

namespace gradwin {

class LogView;
class ProjectView;
class ProjectWindows;

class ProjectChildWindow : public QMdiSubWindow {
  Q_OBJECT
 public:
  ProjectChildWindow(ProjectWindows& project, ProjectWindowKind kind);

  ProjectWindowKind kind() const { return kind_; }
  ProjectWindows& project() { return project_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  ProjectWindows& project_;
  ProjectWindowKind kind_;
};

class ProjectWindows : public QObject {
  Q_OBJECT
 public:
  struct Services {
    LogPrompts& prompts;
    std::function<LogOptions()> logOptions;
    std::function<int()> screenFontSize;
    std::function<GrapherLimits()> grapherLimits;
    std::function<void(int)> openHelp;
    std::function<bool()> showProgressBox;  // the engine run shows its progress box
    // The program's Save command on this project (a new one is named first); false when
    // the project was not saved.
    std::function<bool(ProjectWindows&)> save;
    // Why no save may write `path`, in the words of the box that refuses it: a file of a project
    // open in the program, other than this project's file of the role `own` (the file the save
    // replaces as its own); empty when the save may go on.
    std::function<std::string(const ProjectWindows& saving, const std::string& path,
                              std::optional<engine::ProjectFileRole> own)>
        fileRefusal;
    // The files of the projects open in the program other than `asking`.
    std::function<std::vector<engine::ProjectFile>(const ProjectWindows& asking)> otherProjectsFiles;
  };

  ProjectWindows(QMdiArea& area, std::unique_ptr<ProjectPort> project, Services services);
  ~ProjectWindows() override;

  ProjectPort& project() { return *project_; }
  LogPrompts& prompts() { return services_.prompts; }
  LogDocument& log() { return log_; }
  ProjectView& view() { return *view_; }
  LogView& logView() { return *logView_; }
  ProjectChildWindow* projectWindow() const { return projectWindow_; }
  ProjectChildWindow* logWindow() const { return logWindow_; }

  // Captions and the summary after the document changed (saved, renamed, edited).
  void refresh();
  // The project view's commands.
  ProjectPort::WizardEnd setupWizard();
  void analyze();
  void showSelectionSummary();
  // Whether the project may close: a changed project and then a changed log may ask to be
  // saved first.
  bool canClose();
  // Whether the engine runs on this project now.
  bool running() const { return running_; }
  // True, having said why in a box, when no save of this project's windows may write `path`
  // (Services::fileRefusal).
  bool refusesName(const std::string& path, std::optional<engine::ProjectFileRole> own = std::nullopt);
  // Closes the windows without a question: a new project whose setup was cancelled holds
  // nothing to keep.
  void discard();
  // The project view's window has gone: the log window follows and the project ends.
  void projectWindowClosed();
  bool projectWindowOpen() const { return projectWindow_ != nullptr; }

 signals:
  void closed(ProjectWindows* project);
  void grapherRequested(ProjectWindows* project);
  // The project's state changed (saved, edited, run): the program's commands follow it.
  void changed();
  void runFinished();

 private:
  std::unique_ptr<ProjectPort> project_;
  Services services_;
  LogDocument log_;
  ProjectView* view_;
  LogView* logView_;
  QPointer<ProjectChildWindow> projectWindow_;
  QPointer<ProjectChildWindow> logWindow_;
  bool running_ = false;
  bool discarded_ = false;
};

}  // namespace gradwin
