/*
 * Binds one project to a pair of subwindows, its project view and its log, and carries out the
 * view's commands. Commands go from a button to a method here, on to the project or the shared
 * services, then into the log, and refresh() brings titles, log path and button states up to date
 * afterwards. The project window leads: its close event asks canClose(), and once it has closed it
 * takes the log window with it. Until then the log window refuses to close.
 */
#include "app/ProjectWindows.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QPushButton>
#include <QStyle>

#include "log/LogView.h"
#include "app/ProjectView.h"

namespace gradwin {
namespace {

constexpr int kHelpProjectView = 1240;
constexpr int kHelpLogClose = 3006;

// What the log says when a run ends.
const char* runEndMessage(RunEnd end) {
  // Failed, and any value outside the enumeration, falls through to the last line.
  switch (end) {
    case RunEnd::Succeeded: return "GRADIX call succeeded\n";
    case RunEnd::SucceededWithoutTables: return "GRADIX call succeeded, but the run wrote no result tables to the SOL file\n";
    case RunEnd::Declined: return "GRADIX not started: the user declined to write its output files\n";
    case RunEnd::Failed: break;
  }
  return "GRADIX call failed\n";
}

}  // namespace

// An accepted close deletes the window, so its owner must drop or guard its pointer to it.
ProjectChildWindow::ProjectChildWindow(ProjectWindows& project, ProjectWindowKind kind)
    : project_(project), kind_(kind) {
  setAttribute(Qt::WA_DeleteOnClose);
  if (kind == ProjectWindowKind::Project)
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

// The log window gives way only after projectWindowClosed() has cleared the project window's
// pointer. The project window asks canClose() first, and an ignored event leaves both windows as
// they were.
void ProjectChildWindow::closeEvent(QCloseEvent* event) {
  if (kind_ == ProjectWindowKind::Log) {
    if (project_.projectWindowOpen()) {
      event->ignore();
      project_.prompts().show(
          {"Cannot close log window\r\nClose the project view window", LogButtons::Ok, LogIcon::Information, 0x1104,
           kHelpLogClose});
      return;
    }
    QMdiSubWindow::closeEvent(event);
    return;
  }
  if (!project_.canClose()) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
  project_.projectWindowClosed();
}

// A project window is never maximized; a maximize from elsewhere is undone at once.
void ProjectChildWindow::changeEvent(QEvent* event) {
  QMdiSubWindow::changeEvent(event);
  if (kind_ == ProjectWindowKind::Project && event->type() == QEvent::WindowStateChange && isMaximized())
    showNormal();
}

// log_ takes its prompts from the services_ member, not from the parameter, which has already been
// moved from; services_ must therefore stay declared ahead of log_.
ProjectWindows::ProjectWindows(QMdiArea& area, std::unique_ptr<ProjectPort> project, Services services)
    : project_(std::move(project)), services_(std::move(services)), log_(services_.prompts, systemClock(), services_.logOptions()) {
  log_.setProjectPath(project_->path());
  // An empty text means the log may be saved there, which is also the answer when no fileRefusal
  // service was given. No role is passed, so no file is claimed as the project's own.
  log_.setSaveRefusal([this](const std::string& path) {
    return services_.fileRefusal ? services_.fileRefusal(*this, path, std::nullopt) : std::string();
  });
  view_ = new ProjectView;
  projectWindow_ = new ProjectChildWindow(*this, ProjectWindowKind::Project);
  projectWindow_->setWidget(view_);
  projectWindow_->setWindowIcon(view_->style()->standardIcon(QStyle::SP_FileDialogInfoView));
  area.addSubWindow(projectWindow_);

  logView_ = new LogView(log_, services_.screenFontSize());
  logWindow_ = new ProjectChildWindow(*this, ProjectWindowKind::Log);
  logWindow_->setWidget(logView_);
  logWindow_->setWindowIcon(logView_->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  area.addSubWindow(logWindow_);
  log_.start();

  connect(view_->optionsButton(), &QPushButton::clicked, this, &ProjectWindows::setupWizard);
  connect(view_->analyzeButton(), &QPushButton::clicked, this, &ProjectWindows::analyze);
  connect(view_->grapherButton(), &QPushButton::clicked, this, [this] { emit grapherRequested(this); });
  connect(view_->helpButton(), &QPushButton::clicked, this, [this] { services_.openHelp(kHelpProjectView); });
  connect(view_->saveLogButton(), &QPushButton::clicked, this, [this] { log_.saveLog(); });
  connect(view_->fsSummaryButton(), &QPushButton::clicked, this, &ProjectWindows::showSelectionSummary);

  refresh();
  projectWindow_->show();
  // The project window keeps its place and width and grows by 100 pixels; it is never
  // larger than its view. The log stands beside it.
  const QSize natural = projectWindow_->sizeHint();
  // With a natural height of 400 the window opens at 500 and can be made smaller, but not larger.
  projectWindow_->resize(natural.width(), natural.height() + 100);
  projectWindow_->setMaximumSize(natural.width(), natural.height() + 100);
  logWindow_->setGeometry(projectWindow_->geometry().right() + 8, projectWindow_->y(), 560, 360);
  logWindow_->show();
  projectWindow_->raise();
  area.setActiveSubWindow(projectWindow_);
}

// The windows go first: the log's window shows the log that this object owns.
ProjectWindows::~ProjectWindows() {
  delete logWindow_.data();
  delete projectWindow_.data();
}

// Call this after anything that may change the project, its path or the log, since nothing here
// watches them.
void ProjectWindows::refresh() {
  const std::string title = project_->title();
  projectWindow_->setWindowTitle(QString::fromLocal8Bit(windowCaption(ProjectWindowKind::Project, title)));
  logWindow_->setWindowTitle(QString::fromLocal8Bit(windowCaption(ProjectWindowKind::Log, title)));
  log_.setProjectPath(project_->path());
  ProjectSummaryInput input = project_->summaryInput();
  // The project does not see the log, so this flag is filled in here; without it the selection
  // summary button would stay disabled.
  input.logHoldsEngineListing = log_.keptEngineOutput().has_value();
  view_->showSummary(input, services_.grapherLimits());
  emit changed();
}

// Returns true when the name is refused, after the reason was shown in a box. `own` names the role
// in which the project itself may already hold the file.
bool ProjectWindows::refusesName(const std::string& path, std::optional<engine::ProjectFileRole> own) {
  const std::string refusal = services_.fileRefusal ? services_.fileRefusal(*this, path, own) : std::string();
  if (!refusal.empty()) services_.prompts.show({refusal, LogButtons::Ok, LogIcon::Exclamation, 0, 0});
  return !refusal.empty();
}

ProjectPort::WizardEnd ProjectWindows::setupWizard() {
  // The SOL file may stay the one the project names.
  const ProjectPort::WizardEnd end = project_->runSetupWizard(
      view_, [this](const std::string& path) { return refusesName(path, engine::ProjectFileRole::Solution); });
  if (end == ProjectPort::WizardEnd::Cancelled) {
    refresh();
    log_.logMessage("Settings change cancelled\n");
    return end;
  }
  refresh();
  log_.logMessage("Settings changed\n");
  // Queued, so the save starts from the event loop after this method has returned. With this
  // object as context, the call is dropped if the project goes away first.
  if (end == ProjectPort::WizardEnd::FinishedNeedsName)
    QMetaObject::invokeMethod(this, [this] { services_.save(*this); }, Qt::QueuedConnection);
  return end;
}

// The program's window shows that it waits for the engine; the run's own boxes and dialogs
// are windows of their own and keep the ordinary cursor.
void ProjectWindows::analyze() {
  QWidget* window = view_->window();
  window->setCursor(Qt::WaitCursor);
  log_.logMessage("Running GRADIX:\n");
  bool reported = false;
  // The callbacks capture `this` and the local `reported` by reference, so the host must not be
  // kept beyond the analyze() call.
  const ProjectPort::RunHost host{view_, services_.showProgressBox(), [this] { return services_.save(*this); },
                                  [this, &reported](std::string text) {
                                    // False when the log did not take the report; the view then
                                    // does not jump to a report line left from an earlier run.
                                    reported = log_.appendEngineOutput(std::move(text));
                                    return reported;
                                  },
                                  [this](const std::string& text) { log_.logMessage(text); },
                                  [this](const std::string& path) { return refusesName(path); },
                                  [this] {
                                    return services_.otherProjectsFiles ? services_.otherProjectsFiles(*this)
                                                                        : std::vector<engine::ProjectFile>{};
                                  }};
  running_ = true;
  const RunEnd end = project_->analyze(host);
  running_ = false;
  log_.logMessage(runEndMessage(end));
  // The report is what the user wants to read, not the one line that ends the run.
  if (reported && log_.reportLine()) logView_->showLineAtTop(*log_.reportLine());
  // Comes after the report went into the log, so that the buttons reflect the new results and the
  // listing now kept.
  refresh();
  window->unsetCursor();
  emit runFinished();
}

void ProjectWindows::showSelectionSummary() { project_->showSelectionSummary(view_, log_.keptEngineOutput()); }

void ProjectWindows::discard() {
  // Set before close(), because the close event asks canClose() at once, and the flag makes it
  // agree without a question about changes or the log.
  discarded_ = true;
  if (projectWindow_) projectWindow_->close();
}

// Asks about the project first and the log second, and either can stop the close. A Yes whose save
// fails counts as a stop, so changes are not lost; No goes on to the log's own question.
bool ProjectWindows::canClose() {
  if (discarded_) return true;
  if (project_->dirty()) {
    switch (services_.prompts.show({projectChangedQuestion(project_->path()), LogButtons::YesNoCancel, LogIcon::Question, 0, 0})) {
      case LogAnswer::Yes:
        if (!services_.save(*this)) return false;
        break;
      case LogAnswer::No: break;
      // Cancel, or any answer other than Yes and No, keeps the windows open.
      default: return false;
    }
  }
  return log_.canClose();
}

// The order matters: the project pointer is cleared first, because the log window refuses to close
// while the project window counts as open. closed() goes out last, when both pointers are already
// null.
void ProjectWindows::projectWindowClosed() {
  projectWindow_ = nullptr;
  if (logWindow_) logWindow_->close();
  logWindow_ = nullptr;
  emit closed(this);
}

}  // namespace gradwin
