#pragma once
// The services the graph model, the projects and the readers ask of the running program, given
// by the main window: message boxes with help, file dialogs, the open documents, the active
// project's log, the global settings and the current plot request.
#include <memory>

#include "forms/LinkForms.h"
#include "forms/QtUserMessages.h"
#include "graph/services/ShellServices.h"
#include "project/document/ProjectShell.h"

namespace graph {
class CPlotRequest;
}

namespace gradplot {

class MainWindow;
class QtProjectDialogs;

class QtShell final : public graph::CShellServices, public grapher::ProjectShell {
 public:
  explicit QtShell(MainWindow& window);
  ~QtShell() override;

  // The CON file the next new project imports without asking (command line or hand-over).
  void setPendingConFile(std::string path) { pendingConFile_ = std::move(path); }

  // grapher::ProjectShell
  void Show(const std::string& text, Icon icon, int helpId) override { messages_.Show(text, icon, helpId); }
  bool AskYesNo(const std::string& text, int helpId) override { return messages_.AskYesNo(text, helpId); }
  bool AskSavePath(const grapher::CDocument& document, std::string& path) override;
  int AskSaveChanges(const grapher::CDocument& document, const std::string& note) override;
  grapher::ShellOptions GetOptions() const override;
  std::time_t Now() const override;
  bool ChooseConFile(std::string& path) override;
  std::vector<grapher::ProjectGraph*> OpenGraphs() const override;
  grapher::ProjectGraph* OpenGraph(const std::string& path) override;
  bool FindFile(const std::string& title, const std::string& filter, const std::string& start,
                std::string& chosen) override;
  bool ManageDependentGraphs(const std::vector<std::string>& names, std::vector<bool>& open,
                             std::vector<bool>& remove) override;
  std::unique_ptr<grapher::FileProgress> BeginFileProgress(const std::string& text) override;

  // graph::CShellServices
  graph::CGlobalSettings& GlobalSettings() override;
  void GetClassFill(int level, bool secondTable, graph::CColor& colour, int& fillType) const override;
  graph::CPlotRequest& CurrentPlotRequest() override { return *request_; }
  grapher::LinkOpener& ProjectOpener() override;
  grapher::CProjectDoc* FindOpenProject(const std::string& path) override;
  bool IsProjectCommandEnabled(grapher::CProjectDoc& project, int commandId) override;
  void ExecuteProjectCommand(grapher::CProjectDoc& project, int commandId) override;
  void ShowMessage(const std::string& text) override { Show(text, Icon::Exclamation, 0); }
  void PostProjectRequest(graph::CGraphDoc& graph, graph::ProjectRequest request, long param) override;

 private:
  void RunProjectSettings(grapher::CProjectDoc& project);
  // The project's dialogs; an import or a deletion rebuilds the project's details window.
  std::unique_ptr<QtProjectDialogs> ProjectDialogsFor(grapher::CProjectDoc& project);

  class ProjectLink;

  MainWindow& window_;
  QtUserMessages messages_;
  std::unique_ptr<ProjectLink> opener_;
  std::unique_ptr<graph::CPlotRequest> request_;
  std::string pendingConFile_;
};

}  // namespace gradplot
