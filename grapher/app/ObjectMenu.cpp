// The graph window's editing commands in the main window: Undo and Redo, Delete and Copy labels
// in the Edit menu, the Object menu, the "Graph tool" menu and the attribute plots of the graph
// view's popup, with the rules that enable them.
#include <QActionGroup>
#include <functional>
#include <tuple>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "dialogs/DisplayText.h"
#include "app/GraphWindow.h"
#include "app/MainWindow.h"
#include "app/QtPlotShell.h"
#include "app/QtShell.h"
#include "app/views/DocumentViews.h"
#include "app/views/GraphView.h"
#include "commands/PlotCommands.h"
#include "forms/Clipboard.h"
#include "forms/ProjectForms.h"
#include "graph/document/GraphDoc.h"
#include "graph/parts/DiagrComposite.h"
#include "project/CommandIds.h"
#include "project/document/ProjectDoc.h"

namespace gradplot {
namespace cmd = grapher::cmd;

// Null when no graph window is active, so each caller tests the result. The handlers ask again on
// every run instead of keeping the pointer, because the active window changes after the menus are
// built.
GraphView* MainWindow::activeGraphView() const {
  GraphWindow* window = activeGraphWindow();
  return window ? &window->view() : nullptr;
}

// The two texts are only what the commands start with: updateObjectCommands() replaces them with
// the active document's own. setShortcuts() replaces the whole list, so Ctrl+Z is named again
// beside Alt+Backspace.
void MainWindow::buildUndoCommands(QMenu* edit) {
  // A graph's tree view edits the graph: undo and redo act on the graph there too.
  addCommand(edit, cmd::kUndo, QStringLiteral("Can't undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
    // The graph views are activated only when the undo call returns true; with no graph document
    // nothing happens.
    if (graph::GraphDoc* doc = activeGraphDocument(); doc && UndoInViews(*doc)) activateGraphViews(area_->activeSubWindow());
  })->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
  addCommand(edit, cmd::kRedo, QStringLiteral("Can't redo"), QKeySequence(Qt::CTRL | Qt::Key_Y), [this] {
    if (graph::GraphDoc* doc = activeGraphDocument(); doc && RedoInViews(*doc)) activateGraphViews(area_->activeSubWindow());
  });
}

void MainWindow::buildObjectEditCommands(QMenu* edit) {
  addCommand(edit, cmd::kDelete, QStringLiteral("&Delete\tDel"), QKeySequence(Qt::Key_Delete), [this] {
    if (GraphView* view = activeGraphView()) view->Editor().DeleteSelection();
  });
  addCommand(edit, cmd::kCopyLabels, QStringLiteral("Copy labels to Clipboard"), {}, [this] { copyGraphLabels(); });
}

// Each entry here is paired with a line in updateObjectCommands() that decides when it is enabled,
// so a new command needs a line there too. The attribute plots are made without a menu, which
// leaves them to the popup.
void MainWindow::buildObjectMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Object"));
  // The commands act on the selection of the active graph view.
  const auto onEditor = [this](std::function<void(GraphEditor&)> run) {
    // The returned handler outlives this function, so it owns its copy of the operation; the view
    // is looked up when the command runs, and without one the command does nothing.
    return [this, run = std::move(run)] {
      if (GraphView* view = activeGraphView()) run(view->Editor());
    };
  };
  // This command and the next call the same method and differ only in its flag; one test,
  // CanSelectSimilar(), enables both.
  addCommand(menu, cmd::kSelectSuchlike, QStringLiteral("Select Suc&hlike\tCtrl+H"), QKeySequence(Qt::CTRL | Qt::Key_H),
             onEditor([](GraphEditor& editor) { editor.SelectSimilar(true); }));
  addCommand(menu, cmd::kSelectSimilar, QStringLiteral("Select S&imilar\tCtrl+I"), QKeySequence(Qt::CTRL | Qt::Key_I),
             onEditor([](GraphEditor& editor) { editor.SelectSimilar(false); }));
  addCommand(menu, cmd::kSelectObjectsLabel, QStringLiteral("Select objects' label"), {},
             onEditor([](GraphEditor& editor) { editor.SelectObjectsLabel(); }));
  addCommand(menu, cmd::kSelectLabelledObject, QStringLiteral("Select labelled object"), {},
             onEditor([](GraphEditor& editor) { editor.SelectLabelledObject(); }));
  menu->addSeparator();
  addCommand(menu, cmd::kLockSelected, QStringLiteral("&Lock selected\tCtrl+L"), QKeySequence(Qt::CTRL | Qt::Key_L),
             onEditor([](GraphEditor& editor) { editor.LockSelection(); }));
  addCommand(menu, cmd::kUnlockAll, QStringLiteral("&Unlock all\tCtrl+U"), QKeySequence(Qt::CTRL | Qt::Key_U),
             onEditor([](GraphEditor& editor) { editor.UnlockAll(); }));
  menu->addSeparator();
  addCommand(menu, cmd::kChangeText, QStringLiteral("C&hange text ..."), {},
             onEditor([](GraphEditor& editor) { editor.ChangeLabelText(); }));
  addCommand(menu, cmd::kMakeLabelVertical, QStringLiteral("Make label vertical"), {},
             onEditor([](GraphEditor& editor) { editor.RotateLabels(); }));

  // Offered by the graph view's popup over a selected variable.
  const std::pair<int, const char*> kAttributePlots[] = {{cmd::kAttributeSymbolPlot, "Attribute symbol plot"},
                                                         {cmd::kAttributeLoessPlot, "Attribute loess plot"},
                                                         {cmd::kAttributeGlmPlot, "Attribute GLM plot"},
                                                         {cmd::kAttributeGamPlot, "Attribute GAM plot"}};
  // The counter follows the order of the table above, and each handler takes its value when it is
  // created: the symbol plot gets 1, loess 2, GLM 3 and GAM 4. Reordering the table would change
  // which plot a command makes.
  int model = 1;  // symbols, loess, GLM, GAM
  for (const auto& [id, text] : kAttributePlots)
    addCommand(nullptr, id, QString::fromLatin1(text), {}, [this, kind = model++] { attributePlot(kind); });
}

void MainWindow::buildToolMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("Graph &tool"));
  // An action group is exclusive by default, so checking one tool unchecks the others. The window
  // is its parent and deletes it.
  auto* group = new QActionGroup(this);
  const std::tuple<int, const char*, int> kTools[] = {{cmd::kToolSelection, "&Selection", kToolSelect},
                                                      {cmd::kToolArrow, "&Arrow", kToolArrow},
                                                      {cmd::kToolLine, "&Line", kToolLine},
                                                      {cmd::kToolLabel, "La&bel", kToolLabel}};
  for (const auto& [id, text, tool] : kTools) {
    // The handler keeps its own copy of the tool's number, since the table is gone when this
    // function returns.
    QAction* choice = addCommand(menu, id, QString::fromLatin1(text), {}, [this, tool = tool] {
      if (GraphView* view = activeGraphView()) view->Editor().SetTool(tool);
    });
    choice->setCheckable(true);
    group->addAction(choice);
  }
}

// Brings texts, enabled states and check marks in line with the active view and document. The
// actions are used without a test for null, so the functions that build these commands have to run
// first.
void MainWindow::updateObjectCommands() {
  GraphView* view = activeGraphView();
  GraphEditor* editor = view ? &view->Editor() : nullptr;
  // An empty text leaves the command's label as it is. The comparison is between display forms,
  // the form in which the label is set.
  const auto set = [this](int id, bool enabled, const std::string& text = std::string()) {
    QAction* command = action(id);
    command->setEnabled(enabled);
    if (!text.empty() && command->text() != platform::displayText(text)) command->setText(platform::displayText(text));
  };
  bool undo = false, redo = false;
  // The document's text calls also report through their reference argument whether the step is
  // possible. Arguments are evaluated in no fixed order, so the flag can't be passed in the same
  // call: the command is first set disabled, then given its real state below. Without a document
  // both flags stay false.
  graph::GraphDoc* doc = activeGraphDocument();
  set(cmd::kUndo, false, doc ? doc->UndoMenuText(undo) : "Can't undo");
  set(cmd::kRedo, false, doc ? doc->RedoMenuText(redo) : "Can't redo");
  action(cmd::kUndo)->setEnabled(undo);
  action(cmd::kRedo)->setEnabled(redo);

  const bool selected = editor && !editor->Selection().Empty();
  set(cmd::kDelete, selected);
  set(cmd::kLockSelected, selected);
  set(cmd::kCopyLabels, view != nullptr);
  set(cmd::kSelectSuchlike, editor && editor->CanSelectSimilar());
  set(cmd::kSelectSimilar, editor && editor->CanSelectSimilar());
  set(cmd::kSelectObjectsLabel, editor && editor->CanSelectObjectsLabel());
  set(cmd::kSelectLabelledObject, editor && editor->CanSelectLabelledObject());
  set(cmd::kUnlockAll, editor && editor->CanUnlockAll());
  set(cmd::kChangeText, editor && editor->CanChangeText());
  bool rotate = false;
  // Called in a statement of its own so that the flag is filled before it is passed on in the next
  // one.
  const std::string rotateText = editor ? editor->RotateMenuText(rotate) : "Make label vertical";
  set(cmd::kMakeLabelVertical, rotate, rotateText);

  // attributePlot() tests the same conditions again before it plots: the graph belongs to a
  // project and the current item is a variable.
  const bool attributePlots = view && view->Document().GetProjectDoc() &&
                              view->CurrentItem().kind == GraphItem::Kind::kVariable;
  for (int id : {cmd::kAttributeSymbolPlot, cmd::kAttributeLoessPlot, cmd::kAttributeGlmPlot, cmd::kAttributeGamPlot})
    set(id, attributePlots);

  for (int id : {cmd::kToolSelection, cmd::kToolArrow, cmd::kToolLine, cmd::kToolLabel}) set(id, view != nullptr);
  // Without an editor the check marks stay as they were, on commands that are now disabled.
  if (editor) {
    const int tool = editor->Tool();
    // Selection stands for every value other than the three tools below, so one of the four is
    // checked whatever number the editor returns.
    action(cmd::kToolSelection)->setChecked(tool != kToolArrow && tool != kToolLine && tool != kToolLabel);
    action(cmd::kToolArrow)->setChecked(tool == kToolArrow);
    action(cmd::kToolLine)->setChecked(tool == kToolLine);
    action(cmd::kToolLabel)->setChecked(tool == kToolLabel);
  }
}

// With a graph window in front, Zoom and Copy are enabled but Cut and Paste are not; with a log in
// front, Copy, Cut and Paste are enabled but Zoom is not.
void MainWindow::updateDocumentCommands() {
  const bool graph = activeGraphWindow() != nullptr;
  QMdiSubWindow* active = area_->activeSubWindow();
  const bool log = active && dynamic_cast<LogView*>(active->widget());
  // Either one is enough, so Save, Save As and Close can be enabled while the front window is
  // neither a graph nor a log.
  const bool document = activeGraphDocument() != nullptr || active_.get() != nullptr;
  for (int id : {cmd::kFileSave, cmd::kFileSaveAs, cmd::kFileClose}) action(id)->setEnabled(document);
  action(cmd::kZoom)->setEnabled(graph);
  action(cmd::kEditCopy)->setEnabled(graph || log);
  action(cmd::kEditCut)->setEnabled(log);
  action(cmd::kEditPaste)->setEnabled(log);
}

// The model is the number given in buildObjectMenu(), 1 to 4. Nothing happens for a graph without
// a project or when the current item is not a variable.
void MainWindow::attributePlot(int model) {
  GraphView* view = activeGraphView();
  grapher::ProjectDoc* project = view ? view->Document().GetProjectDoc() : nullptr;
  if (!project || view->CurrentItem().kind != GraphItem::Kind::kVariable) return;
  // This shell lives only until the function returns.
  QtPlotShell plots(*this);
  grapher::PlotCommands(*project, plots, *shell_).CreateAttributePlot(view->CurrentItem().itemCode, model);
}

void MainWindow::copyGraphLabels() {
  GraphView* view = activeGraphView();
  const graph::CDiagram* diagram = view ? view->Document().GetFirstDiagram() : nullptr;
  std::string text;
  // The labels are gathered through the reference. No view, no diagram, no root and no label text
  // all leave it empty, so they share the first message below and the clipboard is not touched.
  if (diagram && diagram->Root()) diagram->Root()->CollectLabelTexts(text, 0);
  using Icon = grapher::UserMessages::Icon;
  if (text.empty())
    shell_->Show("No labels retrieved from graph!", Icon::Exclamation, 0);
  else if (CopyToClipboard(text))
    shell_->Show("The graph labels were exported onto Clipboard.", Icon::Information, 0);
  else
    shell_->Show("Cannot place the collected labels onto Windows Clipboard!", Icon::Exclamation, 0);
}

}  // namespace gradplot
