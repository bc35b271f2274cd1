#pragma once
// The services the graphs, the projects and the readers ask of the running program: message
// boxes with help, file dialogs, and through the window it serves the open documents, the
// active project, the global settings and the queue of the graphs' requests.
#include <memory>

#include "forms/LinkForms.h"
#include "forms/QtUserMessages.h"
#include "graph/services/ShellServices.h"
#include "project/document/ProjectShell.h"

namespace gradplot {

class QtProjectDialogs;
class ShellWindow;

class QtShell final : public graph::ShellServices, public grapher::ProjectShell {
 public:
  explicit QtShell(ShellWindow& window);
  ~QtShell() override;

  // The CON file the next new project imports without asking (command line or hand-over).
  void setPendingConFile(std::string path) { pendingConFile_ = std::move(path); }

  // grapher::ProjectShell
  void Show(const std::string& text, Icon icon, int helpId) override { messages_.Show(text, icon, helpId); }
  bool AskYesNo(const std::string& text, int helpId) override { return messages_.AskYesNo(text, helpId); }
  bool AskYesNoDefaultNo(const std::string& text, int helpId) override {
    return messages_.AskYesNoDefaultNo(text, helpId);
  }
  bool AskSavePath(const grapher::Document& document, std::string& path) override;
  int AskSaveChanges(const grapher::Document& document, const std::string& note) override;
  grapher::ShellOptions GetOptions() const override;
  std::time_t Now() const override;
  bool ChooseConFile(std::string& path) override;
  std::vector<grapher::ProjectGraph*> OpenGraphs() const override;
  std::string GraphTitle(const grapher::ProjectGraph& graph) const override;
  grapher::ProjectGraph* OpenGraph(const std::string& path) override;
  std::optional<std::vector<int>> VariablesPlottedInGraphFile(const std::string& path) override;
  bool FindFile(const std::string& title, const std::string& filter, const std::string& start,
                std::string& chosen) override;
  bool ManageDependentGraphs(const std::vector<std::string>& names, std::vector<bool>& open,
                             std::vector<bool>& remove) override;
  // grapher::LongWork, of both interfaces: beside the program's windows (platform::WorkSession).
  bool RunBesideWindows(const std::function<void(platform::WorkProgress&)>& work) override;
  std::unique_ptr<Command> BeginCommand() override;
  bool CommandCancelled() const override;

  // graph::ShellServices
  graph::DiagramSettings& GlobalSettings() override;
  void GetClassFill(int level, bool secondTable, graph::Color& colour, int& fillType) const override;
  grapher::LinkOpener& ProjectOpener() override;
  grapher::ProjectDoc* FindOpenProject(const std::string& path) override;
  bool IsProjectCommandEnabled(grapher::ProjectDoc& project, int commandId) override;
  void ExecuteProjectCommand(grapher::ProjectDoc& project, int commandId) override;
  void ShowMessage(const std::string& text) override { Show(text, Icon::Exclamation, 0); }
  grapher::ProjectLogSink& ProjectLog() override;
  void PostProjectRequest(graph::GraphDoc& graph, graph::ProjectRequest request, long param,
                          const graph::PlotRequest& plot) override;

 private:
  void RunProjectSettings(grapher::ProjectDoc& project);
  // The project's dialogs; an import or a deletion rebuilds the project's details window.
  std::unique_ptr<QtProjectDialogs> ProjectDialogsFor(grapher::ProjectDoc& project);

  class ProjectLink;

  ShellWindow& window_;
  QWidget* parent_;
  QtUserMessages messages_;
  std::unique_ptr<ProjectLink> opener_;
  std::string pendingConFile_;
};

}  // namespace gradplot
