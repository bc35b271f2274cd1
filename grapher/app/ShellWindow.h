#pragma once
// What the program's shell asks of the main window it serves: the open documents, the options
// and global settings, the project windows' commands, the windows of the plot commands and the
// queue of the graphs' requests to their projects. The main window implements it and hands
// itself to its shell.
#include <memory>
#include <string>
#include <vector>

#include "graph/services/ShellServices.h"
#include "project/CommandIds.h"

class QWidget;

namespace grapher {
class ProjectDoc;
class PlotCommandShell;
}  // namespace grapher
namespace graph {
class DiagramSettings;
class GraphDoc;
class PlotRequest;
}  // namespace graph

namespace gradplot {

class ActiveProject;
class ProjectDetails;
struct AppOptions;

// The project commands about the project's windows: "&Project Details", "Close &graphs of active
// project" and "&Manage graphs ...".
inline bool isProjectWindowCommand(int commandId) {
  namespace cmd = grapher::cmd;
  return commandId == cmd::kProjectDetails || commandId == cmd::kCloseProjectGraphs || commandId == cmd::kManageGraphs;
}

class ShellWindow {
 public:
  virtual ~ShellWindow() = default;
  // The parent of the shell's dialogs.
  virtual QWidget* dialogParent() = 0;
  virtual AppOptions& options() = 0;
  virtual graph::DiagramSettings& globalSettings() = 0;
  virtual grapher::ProjectDoc* openProject(const std::string& path) = 0;
  virtual grapher::ProjectDoc* findProject(const std::string& path) const = 0;
  virtual graph::GraphDoc* openGraph(const std::string& path) = 0;
  // One file, one window: true when a window of another document than `document` holds the file
  // at `path`, which is then refused naming that window, and the window brought forward. The
  // document is given as its most derived object (dynamic_cast<const void*>).
  virtual bool refuseFileOfAnotherWindow(const std::string& path, const void* document) = 0;
  // True, having said why, when `path` is a file of the analysis of an open project, or of
  // `saving` (a project being made, which no window shows yet): no save of the program writes
  // over the CON file, the data files or the outputs of a project it has open.
  virtual bool refuseProjectFile(const std::string& path, const grapher::ProjectDoc* saving) = 0;
  virtual std::vector<graph::GraphDoc*> graphs() const = 0;
  // The title of an open graph's window; empty for a graph without one.
  virtual std::string graphTitle(const graph::GraphDoc& doc) const = 0;
  virtual ActiveProject& activeProject() = 0;
  virtual ProjectDetails& projectDetails() = 0;
  virtual bool projectWindowCommandEnabled(grapher::ProjectDoc& project, int commandId) const = 0;
  virtual void runProjectWindowCommand(grapher::ProjectDoc& project, int commandId) = 0;
  // The windows a project's diagram commands open.
  virtual std::unique_ptr<grapher::PlotCommandShell> plotWindows() = 0;
  virtual void postProjectRequest(graph::GraphDoc& doc, graph::ProjectRequest request, long param,
                                  const graph::PlotRequest& plot) = 0;
};

}  // namespace gradplot
