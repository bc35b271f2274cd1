#pragma once
// What a graph asks of the graphing program that hosts it: the global diagram settings it is
// built with, its project, the project log, messages and the running of long work (the fits of
// its models). Every graph document is made with its
// host; a stub host collects messages and log lines and holds default global settings, which
// tests and render programs use.

#include <set>
#include <string>
#include <vector>

#include "graph/attributes/Attributes.h"
#include "graph/objects/GrPieSymbol.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/settings/GlobalSettings.h"
#include "project/links/PersistentLink.h"
#include "project/LongWork.h"
#include "project/ProjectLog.h"

namespace grapher {
class ProjectDoc;
}  // namespace grapher

namespace graph {

class GraphDoc;

// What a graph asks of its project once the command that asks has ended: its rebuilding from
// the plot request posted with it (parameter 0 after a new range of axes, 1 to recreate it), or
// a residual plot of that request.
enum ProjectRequest : int { kRecreateGraph = 0x465, kCreateResidualPlot = 0x466 };

class ShellServices : public ClassFillSource, public grapher::LongWork {
 public:
  virtual ~ShellServices() = default;
  // The program-wide defaults new diagrams are built from.
  virtual DiagramSettings& GlobalSettings() = 0;
  // How a graph's project link finds and opens its project file.
  virtual grapher::LinkOpener& ProjectOpener() = 0;
  // The project document of that path when it is open.
  virtual grapher::ProjectDoc* FindOpenProject(const std::string& path) = 0;
  // The open project's own enabling rule and handler of a command the graph forwards.
  virtual bool IsProjectCommandEnabled(grapher::ProjectDoc& project, int commandId) = 0;
  virtual void ExecuteProjectCommand(grapher::ProjectDoc& project, int commandId) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  // The log of the project the user works in, which takes the graphs' saves, exports and notes.
  virtual grapher::ProjectLogSink& ProjectLog() = 0;
  // Queues the request with the plot it asks for; it names the graph, so it is dropped when the
  // graph closes first.
  virtual void PostProjectRequest(GraphDoc& graph, ProjectRequest request, long param, const PlotRequest& plot) = 0;
};

// The pie wedge fill of a class level from the species (first) or sample (second) wedge table.
void ClassFillOf(const DiagramSettings& settings, int level, bool secondTable, Color& colour, int& fillType);

// The host of graphs that tests and render programs make: it records messages and posted
// requests and holds the settings they set; as a project log it keeps the lines.
class StubShellServices final : public ShellServices, public grapher::LinkOpener, public grapher::ProjectLogSink {
 public:
  bool AddMessage(const std::string& text, grapher::LogType type, bool) override {
    log.push_back({text, type});
    return true;
  }
  DiagramSettings& GlobalSettings() override { return settings; }
  void GetClassFill(int level, bool secondTable, Color& colour, int& fillType) const override {
    ClassFillOf(settings, level, secondTable, colour, fillType);
  }
  grapher::LinkOpener& ProjectOpener() override { return *this; }
  grapher::ProjectDoc* FindOpenProject(const std::string& path) override;
  bool IsProjectCommandEnabled(grapher::ProjectDoc&, int commandId) override {
    return enabledProjectCommands.count(commandId) != 0;
  }
  void ExecuteProjectCommand(grapher::ProjectDoc&, int commandId) override { executedProjectCommands.push_back(commandId); }
  // The link's opener: only the listed projects exist; a moved file is not looked for.
  bool FileExists(const std::string& path) override { return FindOpenProject(path) != nullptr; }
  bool FindFile(const std::string&, const std::string&, const std::string&, std::string&) override { return false; }
  bool AskYesNo(const std::string&, int) override { return false; }
  void* OpenDocument(const std::string& path) override { return FindOpenProject(path); }
  std::string PathOf(const void* document) override;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  grapher::ProjectLogSink& ProjectLog() override { return *this; }
  void PostProjectRequest(GraphDoc& graph, ProjectRequest request, long param, const PlotRequest& plot) override {
    projectRequests.push_back({&graph, request, param, plot});
  }
  // Long work runs at once; with `cancelLongWork` the user cancels it at its first report.
  bool RunBesideWindows(const std::function<void(platform::WorkProgress&)>& work) override {
    return grapher::RunAtOnce(work, cancelLongWork);
  }
  bool cancelLongWork = false;

  struct LogLine {
    std::string text;
    grapher::LogType type;
  };
  std::vector<LogLine> log;
  std::vector<std::string> messages;
  struct PostedRequest {
    GraphDoc* graph;
    ProjectRequest request;
    long param;
    PlotRequest plot;
  };
  std::vector<PostedRequest> projectRequests;
  // Pie wedges take the species (first) and sample (second) wedge tables of these.
  DiagramSettings settings;
  // The open projects, by path.
  std::vector<std::pair<std::string, grapher::ProjectDoc*>> projects;
  std::set<int> enabledProjectCommands;
  std::vector<int> executedProjectCommands;
};

// The one shared stub host, for tests and render programs.
StubShellServices& StubShell();

}  // namespace graph
