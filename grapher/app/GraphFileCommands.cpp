// The File menu's Close, Save and Save As for the active graph or project, and the questions
// about modified documents before a window, every window or the program closes.
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>

#include "app/GraphWindow.h"
#include "app/MainWindow.h"
#include "app/MainWindowDocuments.h"
#include "app/QtShell.h"
#include "app/SaveAsDialog.h"
#include "app/SaveQuestion.h"
#include "app/WindowTitles.h"
#include "files/DiskRecord.h"
#include "dialogs/DisplayText.h"
#include "project/CommandIds.h"

namespace gradplot {
namespace cmd = grapher::cmd;

namespace {

const char* const kGraphFilter = "GradPlot Graphs (*.gph)|*.gph|All Files (*.*)|*.*||";

// A new graph is offered a file named after its window, in its project's folder.
QString proposedGraphPath(const graph::GraphDoc& doc, const std::string& title) {
  if (!doc.PathName().empty()) return platform::displayPath(doc.PathName());
  const QString name = platform::displayText(title) + QStringLiteral(".gph");
  const std::string project = doc.Link().GetPath();
  if (project.empty()) return name;
  return QFileInfo(platform::displayPath(project)).dir().filePath(name);
}

}  // namespace

void MainWindow::buildDocumentFileCommands(QMenu* file) {
  addCommand(file, cmd::kFileClose, QStringLiteral("&Close"), {}, [this] { closeActiveDocument(); });
  addCommand(file, cmd::kFileSave, QStringLiteral("&Save\tCtrl+S"), QKeySequence(Qt::CTRL | Qt::Key_S),
             [this] { saveActiveDocument(false); });
  addCommand(file, cmd::kFileSaveAs, QStringLiteral("Save &As..."), {}, [this] { saveActiveDocument(true); });
}

MainWindow::Graph* MainWindow::findGraph(const graph::GraphDoc& doc) const {
  for (const auto& graph : graphs_)
    if (graph->doc.get() == &doc) return graph.get();
  return nullptr;
}

bool MainWindow::saveGraph(graph::GraphDoc& doc, bool saveAs) {
  Graph* graph = findGraph(doc);
  if (!graph) return false;
  std::string path = doc.PathName();
  const auto refuses = [this, &doc](const std::string& named) {
    if (refuseProjectFile(named, nullptr)) return true;
    const std::string refusal = doc.SaveRefusal(named);
    if (!refusal.empty()) shell_->Show(refusal, grapher::UserMessages::Icon::Exclamation, 0);
    return !refusal.empty();
  };
  if (saveAs || path.empty()) {
    // A refused name is refused before the dialog could ask to replace its file.
    const QString chosen =
        AskSaveAs(proposedGraphPath(doc, graph->title), kGraphFilter, QStringLiteral("gph"), this,
                  [this, &doc, &refuses](const QString& name) {
                    const std::string named = platform::pathOf(name);
                    return refuseFileOfAnotherWindow(named, dynamic_cast<const void*>(&doc)) || refuses(named);
                  });
    if (chosen.isEmpty()) return false;
    path = platform::pathOf(chosen);
  }
  if (refuses(path)) return false;
  // Another window or program saved over the file since: its state is not lost to a hasty Return.
  if (doc.ChangedOnDisk(path) && !shell_->AskYesNoDefaultNo(platform::changedOnDiskQuestion(path), 0)) return false;
  std::string error;
  if (!doc.OnSaveDocument(path, error)) {
    shell_->Show(error, grapher::UserMessages::Icon::Exclamation, 0);
    return false;
  }
  graph->title = gradplot::graphTitle(path);
  if (graph->frame) graph->frame->setWindowTitle(platform::displayText(graphWindowTitle(graph->title)));
  addRecent(platform::displayPath(path));
  return true;
}

bool MainWindow::saveModifiedGraph(graph::GraphDoc& doc) {
  const Graph* graph = findGraph(doc);
  if (!graph || !doc.IsModified()) return true;
  switch (askSaveChanges(this, platform::displayText(graph->title))) {
    case 1: return saveGraph(doc, false);
    case 0: return true;
    default: return false;
  }
}

bool MainWindow::saveAllModified() {
  // Graphs first: saving a new graph tells its project where the graph now lives.
  for (const auto& graph : graphs_)
    if (!saveModifiedGraph(*graph->doc)) return false;
  for (const auto& project : projects_)
    if (!project->doc->SaveModified()) return false;
  return true;
}

void MainWindow::closeAllDocuments() {
  // Every document was asked about: what was not saved is discarded.
  while (!graphs_.empty()) closeGraph(*graphs_.back());
  while (!projects_.empty()) {
    projects_.back()->doc->SetModified(false);
    closeProject(*projects_.back());
  }
}

void MainWindow::saveActiveDocument(bool saveAs) {
  // A graph's tree window saves its graph, as the graph's own window does.
  if (graph::GraphDoc* doc = activeGraphDocument()) {
    saveGraph(*doc, saveAs);
    return;
  }
  if (grapher::ProjectDoc* project = active_.get(); project && project->DoSave(saveAs)) {
    addRecent(platform::displayPath(project->GetPathName()));
    retitleProject(*project);
  }
}

void MainWindow::closeActiveDocument() {
  if (graph::GraphDoc* doc = activeGraphDocument()) {
    if (Graph* graph = findGraph(*doc); graph && graph->frame) graph->frame->close();
    return;
  }
  for (auto& project : projects_)
    if (project->doc.get() == active_.get()) {
      closeProject(*project);
      return;
    }
}

}  // namespace gradplot
