#pragma once
// What the project document needs of the graphing program's shell: its options, the clock,
// message boxes, the save-as step, the links dialog, the open graph documents and the running of
// long work (its saves, opens and imports). The Qt shell implements it; tests script it.
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project/framework/Document.h"
#include "project/LongWork.h"
#include "project/UserMessages.h"

namespace grapher {

class ProjectDoc;

// What a project needs of an open graph document made from it.
class ProjectGraph {
 public:
  virtual ~ProjectGraph() = default;
  virtual std::string GetPathName() const = 0;
  virtual bool IsModified() const = 0;
  virtual void SetProjectDoc(ProjectDoc* project) = 0;
  virtual void OnProjectRenamed(const std::string& path) = 0;
  virtual void OnProjectClosing() = 0;
  // Whether one of its diagrams plots the project's variable of that id.
  virtual bool UsesProjectVariable(int id) const = 0;
};

struct ShellOptions {
  bool showProjectStatusOnOpen = false;
  bool reopenGraphsWithProject = true;
  bool saveLogs = true;
  bool legendOption = false;  // the global legend settings a new project starts from
  int legendMode = 0;
};

class ProjectShell : public UserMessages, public DocumentPrompts, public LongWork {
 public:
  virtual ShellOptions GetOptions() const = 0;
  virtual std::time_t Now() const = 0;
  // The CON file of a new project: the path handed over on the command line or by another
  // instance, else the "Import Gradix Project" file dialog; false on cancel.
  virtual bool ChooseConFile(std::string& path) = 0;
  // The open graph documents of the program.
  virtual std::vector<ProjectGraph*> OpenGraphs() const = 0;
  // The title under which the user sees an open graph: its window's; its file without windows.
  virtual std::string GraphTitle(const ProjectGraph& graph) const { return graph.GetPathName(); }
  virtual ProjectGraph* OpenGraph(const std::string& path) = 0;
  // The ids of the project's variables that a saved graph file plots, read from the file without
  // opening the graph; nothing when the file cannot be read as a graph.
  virtual std::optional<std::vector<int>> VariablesPlottedInGraphFile(const std::string& path) = 0;
  // The open-file dialog through which a graph link finds a file that has moved; false on cancel.
  virtual bool FindFile(const std::string& title, const std::string& filter, const std::string& start,
                        std::string& chosen) = 0;
  // "Manage Dependent Graphs" (142): the listed links; fills which to open and which to delete.
  virtual bool ManageDependentGraphs(const std::vector<std::string>& names, std::vector<bool>& open,
                                     std::vector<bool>& remove) = 0;
};

}  // namespace grapher
