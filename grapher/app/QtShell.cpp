/*
 * Answers what graphs, projects and readers ask of the running program, mostly by passing the call
 * to the main window, a dialog or a command object made for that one call. Project commands are
 * sorted by id in one fixed order: the settings, the project window commands, the plot commands,
 * and ProjectCommands for the rest. The enabled test and the execution share that order. Global
 * settings and open documents are reached through the window, while a pending CON file is kept
 * here until the first request for one uses it up.
 */
#include "app/QtShell.h"

#include <QFileInfo>

#include "app/ActiveProject.h"
#include "app/AppOptions.h"
#include "app/ProjectDetails.h"
#include "app/SaveAsDialog.h"
#include "app/SaveQuestion.h"
#include "app/ShellWindow.h"
#include "commands/PlotCommands.h"
#include "dialogs/DisplayText.h"
#include "dialogs/FileDialogs.h"
#include "forms/QtProjectDialogs.h"
#include "graph/document/GraphDoc.h"
#include "graph/document/GraphFileVariables.h"
#include "dialogs/MessageBox.h"
#include "dialogs/WorkBesideWindows.h"
#include "project/CommandIds.h"
#include "project/commands/ProjectCommands.h"
#include "project/document/ProjectDoc.h"

#include <QApplication>

namespace gradplot {

// A graph's link to its project: the project file opened as a project of the program.
class QtShell::ProjectLink final : public QtLinkFinder {
 public:
  explicit ProjectLink(ShellWindow& window) : QtLinkFinder(window.dialogParent()), window_(window) {}
  void* OpenDocument(const std::string& path) override { return window_.openProject(path); }
  std::string PathOf(const void* document) override {
    // A void pointer may only be cast back to the type it came from, so the document must be one
    // that OpenDocument returned as a ProjectDoc pointer.
    return static_cast<const grapher::ProjectDoc*>(document)->GetPathName();
  }

 private:
  ShellWindow& window_;
};

// Members are initialised in the order of their declaration, so parent_ must stay declared before
// messages_, which is built from it.
QtShell::QtShell(ShellWindow& window)
    : window_(window),
      parent_(window.dialogParent()),
      messages_(parent_),
      opener_(std::make_unique<ProjectLink>(window)) {}

// Defined here, where ProjectLink is a complete type, because the unique_ptr that owns it has to
// be able to delete it.
QtShell::~QtShell() = default;

bool QtShell::AskSavePath(const grapher::Document& document, std::string& path) {
  // An empty path proposes the document's title instead. The path is overwritten only once a name
  // is accepted, so Cancel leaves the caller's value as it was.
  const QString chosen = AskSaveAs(platform::displayPath(path.empty() ? document.GetTitle() : path),
                                   "GradPlot Projects (*.gpw)|*.gpw|All Files (*.*)|*.*||", QStringLiteral("gpw"), parent_,
                                   [this, &document](const QString& name) {
                                     const std::string named = platform::pathOf(name);
                                     // Returning true refuses the name. The || stops at the first
                                     // refusal, so one name is not refused twice. The second cast
                                     // gives null for a document that is not a project.
                                     if (window_.refuseFileOfAnotherWindow(named, dynamic_cast<const void*>(&document)) ||
                                         window_.refuseProjectFile(named, dynamic_cast<const grapher::ProjectDoc*>(&document)))
                                       return true;
                                     // Refused before the dialog could ask to replace the file.
                                     const std::string refusal = document.SaveRefusal(named);
                                     // The two window calls above tell the user their reason
                                     // themselves, but SaveRefusal only returns a text, so it is
                                     // shown here.
                                     if (!refusal.empty()) Show(refusal, Icon::Exclamation, 0);
                                     return !refusal.empty();
                                   });
  if (chosen.isEmpty()) return false;
  path = platform::pathOf(chosen);
  return true;
}

int QtShell::AskSaveChanges(const grapher::Document& document, const std::string& note) {
  return askSaveChanges(parent_, platform::displayPath(document.GetTitle()), platform::displayText(note));
}

// The result is a snapshot put together from the program options and the global diagram settings;
// later changes reach a caller only through a new call.
grapher::ShellOptions QtShell::GetOptions() const {
  const AppOptions& o = window_.options();
  grapher::ShellOptions options;
  options.showProjectStatusOnOpen = o.showProjectStatOnOpen;
  options.reopenGraphsWithProject = o.reopenGraphsWithProject;
  options.saveLogs = o.saveLogs;
  const graph::DiagramSettings& settings = window_.globalSettings();
  options.legendOption = settings.insertLegend;
  options.legendMode = settings.legendPosition;
  return options;
}

std::time_t QtShell::Now() const { return std::time(nullptr); }

bool QtShell::ChooseConFile(std::string& path) {
  if (!pendingConFile_.empty()) {
    // The exchange empties the pending name, so it serves one call only. After
    // setPendingConFile("a.con") the first call returns a.con without a dialog and the second one
    // asks the user.
    path = std::exchange(pendingConFile_, std::string());
    return true;
  }
  const QString chosen = platform::askOpenFile(
      parent_, {QString(), "Gradix Projects (*.con)|*.con|All Files (*.*)|*.*||", QString(),
                 QStringLiteral("Import Gradix Project")});
  if (chosen.isEmpty()) return false;
  path = platform::pathOf(chosen);
  return true;
}

std::vector<grapher::ProjectGraph*> QtShell::OpenGraphs() const {
  const std::vector<graph::GraphDoc*> graphs = window_.graphs();
  // A vector of GraphDoc pointers does not convert to a vector of ProjectGraph pointers, so the
  // range constructor converts them one by one.
  return {graphs.begin(), graphs.end()};
}

std::string QtShell::GraphTitle(const grapher::ProjectGraph& graph) const {
  const auto* doc = dynamic_cast<const graph::GraphDoc*>(&graph);
  const std::string title = doc ? window_.graphTitle(*doc) : std::string();
  // The path name stands in both for a graph that is not a GraphDoc and for one whose window title
  // is empty.
  return title.empty() ? graph.GetPathName() : title;
}

grapher::ProjectGraph* QtShell::OpenGraph(const std::string& path) { return window_.openGraph(path); }

std::optional<std::vector<int>> QtShell::VariablesPlottedInGraphFile(const std::string& path) {
  return graph::VariablesPlottedInGraphFile(*this, path);
}

bool QtShell::FindFile(const std::string& title, const std::string& filter, const std::string& start,
                       std::string& chosen) {
  return opener_->FindFile(title, filter, start, chosen);
}

bool QtShell::ManageDependentGraphs(const std::vector<std::string>& names, std::vector<bool>& open,
                                    std::vector<bool>& remove) {
  grapher::ProjectDoc* project = window_.activeProject().get();
  // The qualified name reaches the free function, since a plain call would find this member first.
  // Without an active project the path is passed as empty.
  return gradplot::ManageDependentGraphs(parent_, names, open, remove, project ? project->GetPathName() : std::string());
}

bool QtShell::RunBesideWindows(const std::function<void(platform::WorkProgress&)>& work) {
  return platform::runWithProgress(parent_, QApplication::applicationDisplayName(), work);
}

namespace {

// Keeps a WorkSession alive for exactly as long as the caller holds the command, so the returned
// pointer must be kept until the work is done.
class SessionCommand final : public grapher::LongWork::Command {
 public:
  explicit SessionCommand(QWidget* window) : session_(window, QApplication::applicationDisplayName()) {}

 private:
  platform::WorkSession session_;
};

}  // namespace

std::unique_ptr<grapher::LongWork::Command> QtShell::BeginCommand() {
  return std::make_unique<SessionCommand>(parent_);
}

bool QtShell::CommandCancelled() const {
  // The session is looked up at each call, not remembered, and having none counts as not
  // cancelled.
  const platform::WorkSession* session = platform::WorkSession::current();
  return session && session->cancelled();
}

graph::DiagramSettings& QtShell::GlobalSettings() { return window_.globalSettings(); }

void QtShell::GetClassFill(int level, bool secondTable, graph::Color& colour, int& fillType) const {
  graph::ClassFillOf(window_.globalSettings(), level, secondTable, colour, fillType);
}

grapher::LinkOpener& QtShell::ProjectOpener() { return *opener_; }

grapher::ProjectLogSink& QtShell::ProjectLog() { return window_.activeProject(); }

grapher::ProjectDoc* QtShell::FindOpenProject(const std::string& path) { return window_.findProject(path); }

std::unique_ptr<QtProjectDialogs> QtShell::ProjectDialogsFor(grapher::ProjectDoc& project) {
  // The callback holds the project by reference, so the dialogs must not be used after the project
  // is gone.
  return MakeProjectDialogs(parent_, messages_, [this, &project] { window_.projectDetails().refresh(project); });
}

bool QtShell::IsProjectCommandEnabled(grapher::ProjectDoc& project, int commandId) {
  if (commandId == grapher::cmd::kProjectSettings) return true;  // every open project has its settings
  if (isProjectWindowCommand(commandId)) return window_.projectWindowCommandEnabled(project, commandId);
  if (grapher::PlotCommands::Handles(commandId)) {
    // The local variable keeps the plot windows object alive while the temporary PlotCommands
    // works with it.
    const std::unique_ptr<grapher::PlotCommandShell> plots = window_.plotWindows();
    return grapher::PlotCommands(project, *plots, *this).IsEnabled(commandId);
  }
  // The dialogs are a temporary that lives to the end of this statement, which covers the call.
  // Keeping the ProjectCommands object in a variable would let it outlast them.
  return grapher::ProjectCommands(project, *ProjectDialogsFor(project), messages_).IsEnabled(commandId);
}

void QtShell::PostProjectRequest(graph::GraphDoc& graph, graph::ProjectRequest request, long param,
                                 const graph::PlotRequest& plot) {
  window_.postProjectRequest(graph, request, param, plot);
}

// The tests must keep the order used in IsProjectCommandEnabled, or a command could be enabled by
// one handler and run by another.
void QtShell::ExecuteProjectCommand(grapher::ProjectDoc& project, int commandId) {
  if (commandId == grapher::cmd::kProjectSettings) {
    RunProjectSettings(project);
    return;
  }
  if (isProjectWindowCommand(commandId)) {
    window_.runProjectWindowCommand(project, commandId);
    return;
  }
  if (grapher::PlotCommands::Handles(commandId)) {
    const std::unique_ptr<grapher::PlotCommandShell> plots = window_.plotWindows();
    grapher::PlotCommands(project, *plots, *this).Execute(commandId);
    return;
  }
  grapher::ProjectCommands(project, *ProjectDialogsFor(project), messages_).Execute(commandId);
}

void QtShell::RunProjectSettings(grapher::ProjectDoc& project) {
  // The refresh callback is empty here, unlike in ProjectDialogsFor, so these dialogs do not
  // rebuild the details window through it.
  const auto dialogs = MakeProjectDialogs(parent_, messages_, [] {});
  // The legend choice becomes the default of projects made from now on.
  dialogs->RunProjectSettings(project, [this](bool insertLegend, int legendPosition) {
    // This is the window's own settings object, so the next GetOptions call already reports the
    // new legend values. The lambda changes nothing unless the dialogs call it.
    graph::DiagramSettings& settings = window_.globalSettings();
    settings.insertLegend = insertLegend;
    settings.legendPosition = legendPosition;
    settings.modified = true;
  });
}

}  // namespace gradplot
