#pragma once
// A graph: its diagrams and their places on the page, the undo history of its edits, the map
// from objects to project items, the link to its project and the page it is laid out on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/DiskRecord.h"
#include "draw/PageSetup.h"
#include "graph/commands/Command.h"
#include "graph/document/Diagram.h"
#include "graph/document/GraphLayout.h"
#include "project/document/ProjectShell.h"
#include "project/links/IdsMap.h"
#include "project/links/PersistentLink.h"

namespace graph {

using grapher::CIdsMap;
using grapher::GraphToProjectLink;

class DrawingToolCache;
class CGrObject;
class ShellServices;

class GraphDoc : public ObjectIdSource, public grapher::ProjectGraph {
 public:
  // A snapshot of the whole graph, for the axes-range command.
  struct Memento {
    GraphToProjectLink link;
    std::vector<std::unique_ptr<CDiagram>> diagrams;
    std::vector<WorldRect> rectangles;
    std::uint32_t objectIdCounter = 0;
    bool treeViewOpen = false;
    CIdsMap idsMap;
    std::uint32_t creationTime = 0;
    std::string sourceCaption;
  };

  static constexpr std::size_t kUndoDepth = 32;

  // The host is the program's side of the graph: its settings, messages and open projects.
  explicit GraphDoc(ShellServices& host);
  ~GraphDoc();
  GraphDoc(const GraphDoc&) = delete;
  GraphDoc& operator=(const GraphDoc&) = delete;

  // A new graph of the request, built with the host's settings or the ones given; false, after
  // saying why, without a source project, or when the plot cannot be built.
  bool OnNewDocument(const PlotRequest& request);
  bool OnNewDocument(const PlotRequest& request, const DiagramSettings& settings);
  // Reads a graph file and finds its project when it is open.
  bool OnOpenDocument(const std::string& path, std::string& error);
  // Loads a graph file as it is read, so a file that is no graph is refused by its header; the
  // graph takes neither the file's name nor its project. False with the reason in `error`.
  bool ReadFile(const std::string& path, std::string& error);
  // Writes the graph file through a temporary file beside it and logs the save once the file
  // is complete; refuses, leaving the file as it was, when the bytes would not load again.
  bool OnSaveDocument(const std::string& path, std::string& error);
  // Whether another window or program saved over `path` since this graph read or wrote it.
  bool ChangedOnDisk(const std::string& path) const { return disk_.changedSince(path); }
  // Why a save to `path` is refused (DiskRecord.h); empty when it may go on.
  std::string SaveRefusal(const std::string& path) const { return disk_.saveRefusal(path); }
  void OnCloseDocument();
  // The graph file's contents after its header, both ways.
  void Serialize(Archive& ar);
  std::vector<std::uint8_t> SaveBytes();
  void LoadBytes(const std::vector<std::uint8_t>& bytes);

  // The project link: registers this graph with the project when it was not linked yet.
  void SetProjectDoc(grapher::ProjectDoc* project) override;
  // The open project, without asking for its file; null while it is closed.
  grapher::ProjectDoc* GetProjectDoc() const;
  const GraphToProjectLink& Link() const { return link_; }
  // The project was saved under newPath: the link follows, and the graph is modified when the
  // path changed.
  void OnProjectRenamed(const std::string& newPath) override;
  // The project is closing: the link keeps its path only.
  void OnProjectClosing() override;
  bool UsesProjectVariable(int id) const override;
  std::string GetPathName() const override { return pathName_; }
  ShellServices& Host() const { return *host_; }

  // Adds a diagram built elsewhere, on the whole page.
  CDiagram& AppendDiagram(std::unique_ptr<CDiagram> diagram);
  CDiagram* GetFirstDiagram() const { return diagrams_.empty() ? nullptr : diagrams_.front().get(); }
  const std::vector<std::unique_ptr<CDiagram>>& Diagrams() const { return diagrams_; }
  GraphLayout& Layout() { return layout_; }
  int NextObjectId() override { return static_cast<int>(++objectIdCounter_); }
  std::uint32_t ObjectIdCounter() const { return objectIdCounter_; }
  CIdsMap& IdsMap() { return idsMap_; }

  void CollectColors(std::vector<draw::ColorRef>& colours) const;
  WorldRect GetBoundingRect() const;
  CGrObject* HitTest(draw::Point point) const;
  void SelectInRect(const draw::Rect& rect, int& count, std::vector<CGrObject*>& selection) const;
  void SelectSimilar(const CGrObject& object, std::vector<CGrObject*>& selection) const;
  void SelectSuchlike(const CGrObject& object, std::vector<CGrObject*>& selection) const;
  void CountLockedObjects();
  void UnlockAll();
  int LockedCount() const { return lockedCount_; }

  CommandExecutor& Executor() { return executor_; }
  bool Execute(std::unique_ptr<Command> command);
  bool OnEditUndo();
  bool OnEditRedo();
  // The menu texts and whether the items are enabled.
  std::string UndoMenuText(bool& enabled) const;
  std::string RedoMenuText(bool& enabled) const;
  std::unique_ptr<Memento> CreateMemento();
  bool SetMemento(Memento& memento);

  // A drawing pass: the cache is emptied and bound to the context before any object draws.
  void Draw(draw::DeviceContext& dc, int left, int top, int right, int bottom, DrawingToolCache& cache);
  bool GetDescription(std::string& text) const;
  // The first two lines of the description joined by "; ", as the log names a saved or
  // exported graph's contents.
  std::string DescriptionSummary() const;

  // Whether a forwarded project command is enabled, and its forwarding.
  bool IsProjectCommandEnabled(int commandId);
  bool ForwardProjectCommand(int commandId);
  bool OnOpenGraphProject();

  bool IsModified() const override { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }
  const std::string& PathName() const { return pathName_; }
  const std::string& SourceCaption() const { return sourceCaption_; }
  std::uint32_t CreationTime() const { return creationTime_; }
  void SetCreationTime(std::uint32_t t) { creationTime_ = t; }
  draw::PageSetup page;
  bool treeViewOpen = false;

 private:
  void WriteHeader(Archive& ar) const;
  static void ReadHeader(Archive& ar);
  void Load(Archive& ar);

  ShellServices* host_;
  CommandExecutor executor_{kUndoDepth};
  int lockedCount_ = 0;
  CIdsMap idsMap_;
  GraphToProjectLink link_;
  std::vector<std::unique_ptr<CDiagram>> diagrams_;
  GraphLayout layout_;
  std::uint32_t objectIdCounter_ = 0;
  std::uint32_t creationTime_ = 0;
  std::string sourceCaption_;
  std::string pathName_;
  platform::DiskRecord disk_;  // the file as this graph last read or wrote it
  bool modified_ = false;
};

}  // namespace graph
