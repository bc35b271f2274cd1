// The census of the main window's own commands and the graph window's: the application's
// commands, the File, View, Graph and Help menus, the tool bars and the graph view's popups.
#include <array>

#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QStatusBar>
#include <QWhatsThis>

#include "app/tests/CommandCensus.h"
#include "app/views/PropertiesSheetLink.h"
#include "forms/PlotForms.h"
#include "forms/trees/MultiSelectTree.h"
#include "forms/trees/TreeModel.h"
#include "forms/XYDiagramForm.h"
#include "graph/document/Diagram.h"
#include "graph/plotbase/PlotRequest.h"
#include "models/ModelShell.h"

namespace {

using namespace gradplottest;

// A file the command writes under the name its save dialog proposes, and its log entry.
CensusEffect writesProposedFile(const char* name) {
  // The effect keeps the bare pointer, not a copy of the text, so the name must outlive the static
  // row table; the rows pass string literals, which do.
  return [name](CensusSession& session, QAction& action) {
    const QString path = session.folder().filePath(QString::fromLatin1(name));
    // Taking away a file of that name first means that the size check below can only be met by
    // this run of the command. A missing file is no error here, so the result is ignored.
    QFile::remove(path);
    // With a folder but no file name, triggerAnswering keeps the name the dialog proposes and only
    // moves it into the session's folder. Looking for Graph1.png afterwards therefore checks the
    // proposed name as well as the writing.
    const QStringList seen = triggerAnswering(action, Reply::kOk, session.folder().path());
    EXPECT_FALSE(seen.isEmpty()) << "no save dialog";
    // QFileInfo gives size 0 for a file that does not exist, so this one check fails both for a
    // missing file and for an empty one.
    EXPECT_TRUE(QFileInfo(path).size() > 0) << "not written: " << path.toStdString();
    // The project's log tells where the graph went.
    const std::string log = session.window().projects().front()->GetLogDoc()->GetText();
    // The session opens a single project, so the front one is the project whose graph was
    // exported.
    EXPECT_NE(log.find("Exporting in "), std::string::npos);
    EXPECT_NE(log.find(path.toStdString()), std::string::npos) << log;
    // The open Log window shows the entry at once, not only after the project is opened again.
    const gradplot::LogView* shown = session.logView();
    // ASSERT returns from this lambda only, which is enough to keep the next line from using a
    // null view.
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->toPlainText().contains(path)) << shown->toPlainText().toStdString();
  };
}

// Every two of the workspace's windows, all piled at one place first, stand as the test asks.
CensusEffect arrangesWindows(const std::function<bool(const QMdiSubWindow&, const QMdiSubWindow&)>& apart) {
  // The predicate comes by reference but is captured by copy: the rows pass temporary lambdas that
  // are gone long before the effect runs.
  return [apart](CensusSession& session, QAction& action) {
    const QList<QMdiSubWindow*> windows = session.window().mdiArea()->subWindowList();
    // A count below three would leave one pair or none to compare, and the loops below could then
    // pass while proving little. Rows using this effect run in kGraph, where the project's windows
    // and a graph are open.
    ASSERT_GE(windows.size(), 3);
    // With every window at the same corner both predicates in use, different positions and no
    // overlap, start out false for each pair. A command that moves nothing thus fails.
    for (QMdiSubWindow* window : windows) window->move(0, 0);
    action.trigger();
    // The inner index starts at i + 1, so each pair is compared once and no window with itself:
    // three windows give (0,1), (0,2) and (1,2).
    for (int i = 0; i < windows.size(); ++i)
      for (int j = i + 1; j < windows.size(); ++j)
        EXPECT_TRUE(apart(*windows[i], *windows[j])) << windows[i]->windowTitle().toStdString() << " and "
                                                     << windows[j]->windowTitle().toStdString();
  };
}

// Finds the bar by its window title, switches it off and on again, and follows both the bar and
// the check mark of its menu entry. It counts on the bar being shown in a fresh session.
CensusEffect togglesBar(const char* title) {
  return [title](CensusSession& session, QAction& action) {
    QToolBar* bar = toolBarNamed(session.window(), title);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(action.isChecked());
    action.trigger();
    // QWidget::isVisible also depends on the parent window being shown, so this check says
    // something about the command only together with the last one, which needs the bar to be
    // visible again.
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(action.isChecked());
    action.trigger();
    EXPECT_TRUE(bar->isVisible());
  };
}

// An object added through the mouse with the tool on, and taken away again by undo.
CensusEffect addsWithTool(const std::function<void(CensusSession&, QWidget&, QPoint)>& use) {
  // The drawing step is copied into the effect because the caller's lambda is a temporary. The
  // order matters: count the objects, switch the tool on, find a free place, draw, undo, and only
  // then leave the tool.
  return [use](CensusSession& session, QAction& action) {
    gradplot::GraphView& view = session.graphWindow()->view();
    const int before = session.objectCount();
    action.trigger();
    // The refresh comes before the check mark is read, so a mark that is brought up to date only
    // in an idle pass counts too.
    session.refreshCommands();
    EXPECT_TRUE(action.isChecked());
    // The search begins at (5, 5) and goes along each row in steps of 7 pixels. Only the returned
    // point is known to be free; the steps that draw go up to 50 pixels further right and 30 down,
    // where an object may lie.
    const std::optional<QPoint> empty = session.emptyPlace();
    ASSERT_TRUE(empty);
    use(session, *view.viewport(), *empty);
    // objectCount counts the leaves below the diagrams' roots, so the new object must have joined
    // a diagram, and exactly one of them.
    EXPECT_EQ(session.objectCount(), before + 1) << "nothing was added";
    EXPECT_TRUE(session.graph()->IsModified());
    ASSERT_TRUE(gradplot::UndoInViews(*session.graph()));
    EXPECT_EQ(session.objectCount(), before);
    // Escape is the user's way out of a tool. The key goes to the view while the mouse events went
    // to its viewport, as Qt delivers them in a scroll area.
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(view.Editor().Tool(), gradplot::kToolSelect);
  };
}

// Presses at one point and releases at another with a move halfway, so the view sees motion before
// the end point. From (5, 5) to (45, 35) the moves go to (25, 20) and then (45, 35).
void drag(QWidget& viewport, QPoint from, QPoint to) {
  QTest::mousePress(&viewport, Qt::LeftButton, {}, from);
  QTest::mouseMove(&viewport, (from + to) / 2);
  QTest::mouseMove(&viewport, to);
  QTest::mouseRelease(&viewport, Qt::LeftButton, {}, to);
}

// Undo, then the command: the undone edit is back. The graph is compared as drawn, since the
// objects keep the rectangles of their last drawing and the page's scale follows the drawing.
CensusEffect redoes() {
  return [](CensusSession& session, QAction& action) {
    // The grab paints the viewport at once, without waiting for the event loop, so the bytes taken
    // next belong to a finished drawing. All three snapshots must go through this helper to be
    // comparable.
    const auto drawnBytes = [&session] {
      session.graphWindow()->view().viewport()->grab();
      return session.graphBytes();
    };
    // The row runs in kEdited, where the label has been nudged once, so this snapshot holds the
    // one edit that is undone and redone below.
    const auto edited = drawnBytes();
    session.window().action(cmd::kUndo)->trigger();
    // If the undo changed nothing, the comparison at the end would hold even for a redo that does
    // nothing.
    EXPECT_NE(drawnBytes(), edited);
    session.refreshCommands();
    // Redo has something to offer only after the undo, and triggering a disabled QAction does
    // nothing; the refresh and this check keep such a silent miss from showing up later as a
    // puzzling byte difference.
    ASSERT_TRUE(action.isEnabled());
    EXPECT_TRUE(action.text().startsWith("Redo Move ")) << action.text().toStdString();
    action.trigger();
    EXPECT_EQ(drawnBytes(), edited);
  };
}

// The selection as the active view holds it.
std::vector<graph::CGrObject*> selection(CensusSession& session) {
  // The vector is a copy and does not follow later changes of the selection, but the pointers in
  // it are still the graph's objects. Call it again after each command.
  return session.graphWindow()->view().Editor().Selection().Objects();
}

// An XY diagram of the first sample score against a species, made through its dialog as a
// user would, in place of the session's graph; with a fitted model when one is named (a
// XYDiagramDlg model code).
// Undo as the Edit menu gives it, once the menu has enabled it.
void undoFromMenu(CensusSession& session) {
  // Triggering goes through the action instead of UndoInViews, so the menu's enabling is tested
  // too. A failed ASSERT leaves only this helper; the caller goes on to its own comparisons.
  session.refreshCommands();
  QAction* undo = session.window().action(cmd::kUndo);
  ASSERT_TRUE(undo->isEnabled());
  undo->trigger();
}

// Triggers "Range of axes...", choosing a fixed range with the limits typed into its four fields
// (horizontal from, to, vertical from, to) and OK; any other window is cancelled. The titles of
// the windows that opened.
QStringList triggerFillingAxesRange(QAction& action, const std::array<const char*, 4>& limits) {
  // The dialog is modal, so trigger() returns only after it closes. The timer fires inside the
  // dialog's own event loop and fills it from there; being a local object, it stops when the
  // function returns, which keeps its captured references valid.
  QStringList seen;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // The title is noted on every tick that finds a dialog, also when it is the same one again. A
    // list with a single title therefore tells that one window opened and closed on its first
    // answer.
    seen << dialog->windowTitle();
    auto* form = dynamic_cast<gradplot::AxesRangeForm*>(dialog);
    if (!form) {
      // Leaving an unexpected window open would keep trigger() from returning and the test would
      // hang.
      dialog->reject();
      return;
    }
    const QList<QRadioButton*> radios = form->findChildren<QRadioButton*>();
    const QList<QLineEdit*> edits = form->findChildren<QLineEdit*>();
    // The fields are found by type and used by position, so their numbers are checked before any
    // index is used. A form with another layout is cancelled, and the limits the caller waits for
    // do not appear.
    if (radios.size() != 2 || edits.size() != 4) {
      form->reject();
      return;
    }
    radios[1]->click();
    // The limits go in by position: with -1.5, 2, -1 and 1.25, field 0 gets the horizontal start
    // -1.5 and field 3 the vertical end 1.25. QList takes the signed index, std::array an unsigned
    // one, hence the cast.
    for (int i = 0; i < 4; ++i) edits[i]->setText(QString::fromLatin1(limits[static_cast<std::size_t>(i)]));
    form->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  timer.start(30);
  action.trigger();
  return seen;
}

// Runs the XY plot command and answers its form from a timer, as the form blocks until it closes:
// an entry of the results for X, a species for Y, perhaps a model, then OK. With the default model
// of -1 the form's own choice stays as it is. A failed ASSERT ends only this helper, so callers
// check what they need afterwards.
void makeXYGraph(CensusSession& session, int model = -1) {
  bool answered = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&answered, model] {
    auto* form = dynamic_cast<gradplot::XYDiagramForm*>(QApplication::activeModalWidget());
    // Ticks before the form is up find null and simply wait. Other modal windows are left alone
    // here, so a model's options must be answered by the plot host.
    if (!form || answered) return;
    // Set before the form is filled, because the clicks below may run an event loop of their own,
    // in which this timer fires again.
    answered = true;
    const QStandardItem* results = gradplot::TreeModel::Of(*form->XTree()).ItemAt({QStringLiteral("Analysis Results")});
    // The horizontal variable is the first entry of the first group below the results, made
    // current without a click.
    form->XTree()->setCurrentIndex(results->child(0)->child(0)->index());
    gradplot::MultiSelectTree* y = form->YTree();
    const QStandardItem* species = y->Model().ItemAt({QStringLiteral("Data Files"), QStringLiteral("Species data")});
    // The Y tree takes its choice from a real click instead. visualRect is in viewport
    // coordinates, so the click goes to the viewport, 20 pixels right of the middle of the second
    // species' row.
    QTest::mouseClick(y->viewport(), Qt::LeftButton, {}, y->visualRect(species->child(1)->index()).center() + QPoint(20, 0));
    if (model >= 0) form->Model(model)->click();
    form->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  timer.start(50);
  // By the time the command returns the form has closed, so the flag is settled. It is checked
  // apart from the command's result to be sure that the form was really filled in here.
  ASSERT_TRUE(session.window().runPlotCommand(cmd::kXYPlot));
  ASSERT_TRUE(answered);
  session.refreshCommands();
}

// A species-and-samples diagram with a legend, active.
void makeGraphWithLegend(CensusSession& session) {
  // The setting belongs to the project and has to be on before the plot command runs, since the
  // new diagram is made from the settings as they then are.
  session.window().projects().front()->GetInfo().settings.insertLegend = true;
  ASSERT_TRUE(session.window().runPlotCommand(cmd::kOrdinationSpeciesSamples));
  session.refreshCommands();
}

// Lock legend and Unlock legend take turns on a diagram with a legend.
CensusEffect togglesLegendLock(int other) {
  // Given the opposite command's id, one effect serves both rows. It makes its own graph, which is
  // why the rows need only an open project.
  return [other](CensusSession& session, QAction& action) {
    makeGraphWithLegend(session);
    QAction* opposite = session.window().action(other);
    // Which of the two commands a new diagram offers first is left open. If it is the other one,
    // that is run first: for Unlock on a diagram whose legend is free, Lock runs, and then Unlock
    // is tested.
    if (!action.isEnabled()) {
      ASSERT_TRUE(opposite->isEnabled());
      // Yes answers a question should the command ask one; without a window this is a plain
      // trigger.
      triggerAnswering(*opposite, Reply::kYes);
      session.refreshCommands();
    }
    // From here exactly one of the pair is enabled, and running it must swap them.
    ASSERT_TRUE(action.isEnabled());
    EXPECT_FALSE(opposite->isEnabled());
    triggerAnswering(action, Reply::kYes);
    session.refreshCommands();
    EXPECT_FALSE(action.isEnabled());
    EXPECT_TRUE(opposite->isEnabled());
  };
}

// A graph file of the session's graph, its project closed and the file opened again.
void reopenWithoutProject(CensusSession& session) {
  // The graph is saved before everything is closed, because closing takes the document with it and
  // the path is all that is left to open it by.
  const std::string path = session.folder().filePath("alone.gph").toStdString();
  std::string error;
  ASSERT_TRUE(session.graph()->OnSaveDocument(path, error)) << error;
  // No declines to save whatever else has changed, so that no further file dialog comes up.
  triggerAnswering(*session.window().action(cmd::kCloseAll), Reply::kNo);
  ASSERT_TRUE(session.window().openGraph(path));
  session.refreshCommands();
}

// The table is built on the first call and kept for the whole run. A row without effectIn has its
// effect checked in the first state of enabledIn, which for kAlways is the empty main window; rows
// that need a window or a graph name a later state.
const std::vector<CensusRow>& applicationRows() {
  static const std::vector<CensusRow> rows = {
      {.id = cmd::kNewProject, .name = "New Project", .menu = "&File", .toolBar = kMainBar,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_N)}, .enabledIn = kAlways, .effect = opensDialog("Import Gradix Project")},
      {.id = cmd::kOpenProject, .name = "Open Project", .menu = "&File", .toolBar = kMainBar,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_O)}, .enabledIn = kAlways, .effect = opensDialog("Open GradPlot Project")},
      {.id = cmd::kOpenGraph, .name = "Open Graph", .menu = "&File", .toolBar = kMainBar,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_G)}, .enabledIn = kAlways, .effect = opensDialog("Open GradPlot Graph")},
      {.id = cmd::kLoadDiagramSettings, .name = "Load diagram settings", .menu = "&File/Diagram Settings",
       .enabledIn = kAlways, .effect = opensDialog("Load Diagram Settings")},
      {.id = cmd::kSaveDiagramSettings, .name = "Save diagram settings", .menu = "&File/Diagram Settings",
       .enabledIn = kAlways, .effect = opensDialog("Save Diagram Settings")},
      {.id = cmd::kCloseAll, .name = "Close all", .menu = "&File", .enabledIn = kAlways,
       .effect = [](CensusSession& session, QAction& action) {
         // Answering No discards unsaved work, so the command can finish without a file name being
         // asked for.
         triggerAnswering(action, Reply::kNo);
         EXPECT_TRUE(session.window().projects().empty());
         EXPECT_TRUE(session.window().mdiArea()->subWindowList().isEmpty());
       },
       .effectIn = kProject},
      {.id = cmd::kExit, .name = "Exit", .menu = "&File", .enabledIn = kAlways,
       .effect = [](CensusSession& session, QAction& action) {
         // Exit is tested by the main window closing; the test program itself goes on to the next
         // row.
         triggerAnswering(action, Reply::kNo);
         EXPECT_FALSE(session.window().isVisible());
       }},
      {.id = cmd::kViewMainToolbar, .name = "Main toolbar", .menu = "&View/Bars", .enabledIn = kAlways,
       .effect = togglesBar(kMainBar)},
      {.id = cmd::kViewGraphTools, .name = "Graph tools bar", .menu = "&View/Bars", .enabledIn = kAlways,
       .effect = togglesBar(kToolsBar)},
      {.id = cmd::kViewStatusBar, .name = "Status bar", .menu = "&View/Bars", .enabledIn = kAlways,
       .effect = [](CensusSession& session, QAction& action) {
         // The status bar is not a QToolBar, so togglesBar could not find it by title; the same
         // two triggers are made here by hand.
         action.trigger();
         EXPECT_FALSE(session.window().statusBar()->isVisible());
         action.trigger();
         EXPECT_TRUE(session.window().statusBar()->isVisible());
       }},
      {.id = cmd::kDiagramSettings, .name = "Diagram Settings", .menu = "&View", .enabledIn = kAlways,
       .effect = opensDialog("Diagram Settings")},
      {.id = cmd::kVisualAttributes, .name = "Visual Attributes", .menu = "&View", .enabledIn = kAlways,
       .effect = opensDialog("Visual Attributes")},
      {.id = cmd::kWorkspaceSettings, .name = "Workspace Settings", .menu = "&View", .enabledIn = kAlways,
       .effect = opensDialog("Workspace Settings")},
      {.id = cmd::kPropertiesSheet, .name = "Properties Sheet", .menu = "&View", .keys = {QKeySequence(Qt::Key_F5)},
       .enabledIn = kAlways,
       .effect = [](CensusSession& session, QAction& action) {
         // The sheet starts hidden in a fresh session, so the first trigger has to show it and the
         // second to hide it.
         action.trigger();
         EXPECT_TRUE(session.window().propertiesSheet()->isVisible());
         action.trigger();
         EXPECT_FALSE(session.window().propertiesSheet()->isVisible());
       }},
      {.id = cmd::kNextPane, .name = "Next pane", .keys = {QKeySequence(Qt::Key_F6)}, .enabledIn = kAlways,
       .effect = [](CensusSession& session, QAction& action) {
         // Moving on needs another window to go to, which the empty main window does not have;
         // hence the project state.
         QMdiSubWindow* before = session.window().mdiArea()->activeSubWindow();
         action.trigger();
         EXPECT_NE(session.window().mdiArea()->activeSubWindow(), before);
       },
       .effectIn = kProject},
      {.id = cmd::kPreviousPane, .name = "Previous pane", .keys = {QKeySequence(Qt::SHIFT | Qt::Key_F6)}, .enabledIn = kAlways,
       .effect = [](CensusSession& session, QAction& action) {
         // Only a change of window is required. With just two windows, next and previous lead to
         // the same one, so the direction is not told apart here.
         QMdiSubWindow* before = session.window().mdiArea()->activeSubWindow();
         action.trigger();
         EXPECT_NE(session.window().mdiArea()->activeSubWindow(), before);
       },
       .effectIn = kProject},
      {.id = cmd::kHelpTopics, .name = "Help Topics", .menu = "&Help", .keys = {QKeySequence(Qt::Key_F1)}, .enabledIn = kAlways,
       .effect = [](CensusSession&, QAction& action) {
         action.trigger();
         bool shown = false;
         // Help opens as a window of its own and not in the workspace, so it is looked for by
         // title among the application's top-level windows.
         for (QWidget* top : QApplication::topLevelWidgets())
           shown = shown || (top->isVisible() && top->windowTitle().contains("Help"));
         EXPECT_TRUE(shown);
       }},
      {.id = cmd::kContextHelp, .name = "What's This", .menu = "&Help", .toolBar = kMainBar,
       .keys = {QKeySequence(Qt::SHIFT | Qt::Key_F1)}, .enabledIn = kAlways,
       .effect = [](CensusSession&, QAction& action) {
         action.trigger();
         EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
         // This mode belongs to the whole application, not to the session. Left on, it would catch
         // the clicks of the rows that follow.
         QWhatsThis::leaveWhatsThisMode();
       }},
      {.id = cmd::kWindowCascade, .name = "Cascade", .menu = "&Window", .enabledIn = kAlways,
       .effect = arrangesWindows([](const QMdiSubWindow& a, const QMdiSubWindow& b) { return a.pos() != b.pos(); }),
       .effectIn = kGraph},
      {.id = cmd::kWindowTile, .name = "Tile", .menu = "&Window", .enabledIn = kAlways,
       .effect = arrangesWindows([](const QMdiSubWindow& a, const QMdiSubWindow& b) {
         // Tiling is held to more than cascading: no overlap at all. Windows that merely touch
         // pass, since a 100-pixel-wide QRect at 0 ends at 99 and its neighbour at 100 does not
         // intersect it.
         return !a.geometry().intersects(b.geometry());
       }),
       .effectIn = kGraph},
      {.id = cmd::kAbout, .name = "About", .menu = "&Help", .toolBar = kMainBar, .enabledIn = kAlways,
       .effect = opensDialog("About GradPlot")},
      {.id = cmd::kTipOfDay, .name = "Tip of the Day", .menu = "&Help", .enabledIn = kAlways,
       .effect = opensDialog("Tip of the Day")},
  };
  return rows;
}

// Rows with kNever are commands that none of the five census states enables, such as Paste, Redo
// or the legend locks. The enabled check expects them disabled throughout, and their effect first
// brings about what they need. They must name effectIn, because there is no enabled state to take
// it from.
const std::vector<CensusRow>& graphRows() {
  static const std::vector<CensusRow> rows = {
      {.id = cmd::kExportPng, .name = "Export PNG", .menu = "&File/E&xport", .enabledIn = kWithGraph,
       .effect = writesProposedFile("Graph1.png")},
      {.id = cmd::kExportBitmap, .name = "Export bitmap", .menu = "&File/E&xport", .enabledIn = kWithGraph,
       .effect = writesProposedFile("Graph1.bmp")},
      {.id = cmd::kExportIllustrator, .name = "Export Illustrator", .menu = "&File/E&xport", .enabledIn = kWithGraph,
       .effect = writesProposedFile("Graph1.ai")},
      {.id = cmd::kExportMetafile, .name = "Export metafile", .menu = "&File/E&xport", .enabledIn = kWithGraph,
       .effect = writesProposedFile("Graph1.wmf")},
      {.id = cmd::kFileSave, .name = "Save", .menu = "&File", .toolBar = kMainBar, .keys = {QKeySequence(Qt::CTRL | Qt::Key_S)},
       .enabledIn = kWithProject,
       .effect = [](CensusSession& session, QAction& action) {
         // A new graph has no path yet, so Save asks for one and takes the proposed Graph1.gph;
         // the window's title must then follow the file.
         triggerAnswering(action, Reply::kOk, session.folder().path());
         EXPECT_TRUE(QFileInfo::exists(session.folder().filePath("Graph1.gph")));
         EXPECT_FALSE(session.graph()->IsModified());
         EXPECT_EQ(session.window().mdiArea()->activeSubWindow()->windowTitle(), "Graph <Graph1.gph>");
       },
       .effectIn = kGraph},
      {.id = cmd::kFileSaveAs, .name = "Save As", .menu = "&File", .enabledIn = kWithProject,
       .effect = [](CensusSession& session, QAction& action) {
         const QStringList seen = triggerAnswering(action, Reply::kOk, session.folder().path(), "other.gph");
         // value(0) gives an empty string when no window opened, so that case fails the comparison
         // instead of indexing past the end.
         EXPECT_EQ(seen.value(0), "Save As");
         EXPECT_TRUE(QFileInfo::exists(session.folder().filePath("other.gph")));
         EXPECT_EQ(session.graph()->PathName(), session.folder().filePath("other.gph").toStdString());
       },
       .effectIn = kGraph},
      {.id = cmd::kFileClose, .name = "Close", .menu = "&File", .enabledIn = kWithProject,
       .effect = [](CensusSession& session, QAction& action) {
         // Cancel keeps the new graph, and so does Yes when the save fails; No closes it unsaved.
         EXPECT_EQ(triggerAnswering(action, Reply::kCancel).value(1), "Save changes to Graph1?");
         EXPECT_EQ(session.window().graphs().size(), 1u);
         // A graph whose folder went away since it was saved.
         ASSERT_TRUE(QDir(session.folder().path()).mkpath("gone"));
         std::string error;
         // Saving gives the document a path, so that Yes below writes there without asking for a
         // name; once the folder is gone, that write has to fail.
         ASSERT_TRUE(session.graph()->OnSaveDocument(session.folder().filePath("gone/g.gph").toStdString(), error));
         ASSERT_TRUE(QDir(session.folder().filePath("gone")).removeRecursively());
         // The save has just cleared the flag, and an unmodified graph would close without asking
         // anything.
         session.graph()->SetModifiedFlag();
         const QStringList failed = triggerAnswering(action, Reply::kYes);
         // The list holds window titles and message texts alike, so the refusal is found by its
         // wording; one match means that it was shown once.
         EXPECT_EQ(failed.filter("it is not written").size(), 1) << failed.join("|").toStdString();
         // A closed window may be waiting for its deferred deletion. Carrying that out now means
         // that a graph closed by mistake is gone before the count.
         QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         EXPECT_EQ(session.window().graphs().size(), 1u);
         triggerAnswering(action, Reply::kNo);
         QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed window goes
         EXPECT_TRUE(session.window().graphs().empty());
       },
       .effectIn = kGraph},
      {.id = cmd::kPrintSetup, .name = "Print Setup", .menu = "&File", .enabledIn = kAlways, .effect = opensDialog("")},
      {.id = cmd::kZoom, .name = "Zoom", .menu = "&View", .toolBar = kMainBar, .popup = Popup::kOutside,
       .enabledIn = kWithGraph, .effect = opensDialog("Zoom")},
      {.id = cmd::kEditCut, .name = "Cut", .menu = "&Edit", .toolBar = kMainBar,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}, .enabledIn = kNever,
       .effect = [](CensusSession& session, QAction& action) {
         // Cut works on text, so the Log window must be the active one; in the census states a
         // project or graph window is.
         gradplot::LogView* log = session.activateLog();
         ASSERT_TRUE(log);
         session.refreshCommands();
         ASSERT_TRUE(action.isEnabled());
         // The log's first words, selected.
         QTextCursor cursor(log->document());
         cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 12);
         log->setTextCursor(cursor);
         // selectedText gives a line break as U+2029, so the comparison with the clipboard relies
         // on the first 12 characters lying within one line.
         const QString words = cursor.selectedText();
         action.trigger();
         EXPECT_EQ(QApplication::clipboard()->text(), words);
         EXPECT_FALSE(log->toPlainText().startsWith(words));
       },
       .effectIn = kProject},
      {.id = cmd::kEditPaste, .name = "Paste", .menu = "&Edit", .toolBar = kMainBar,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, .enabledIn = kNever,
       .effect = [](CensusSession& session, QAction& action) {
         gradplot::LogView* log = session.activateLog();
         ASSERT_TRUE(log);
         // The clipboard is filled before the refresh, so a Paste that depends on its content is
         // already enabled when triggered.
         QApplication::clipboard()->setText("pasted note");
         session.refreshCommands();
         action.trigger();
         EXPECT_TRUE(log->toPlainText().contains("pasted note"));
       },
       .effectIn = kProject},
      {.id = cmd::kEditCopy, .name = "Copy", .menu = "&Edit", .toolBar = kMainBar,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}, .enabledIn = kWithGraph,
       .effect = [](CensusSession&, QAction& action) {
         // The clipboard is shared by all sessions of the test program; clearing it keeps a
         // picture from an earlier row from passing for this one.
         QApplication::clipboard()->clear();
         action.trigger();
         EXPECT_FALSE(QApplication::clipboard()->image().isNull());
       }},
      {.id = cmd::kUndo, .name = "Undo", .menu = "&Edit", .keys = {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)},
       .enabledIn = kEdited,
       .effect = [](CensusSession& session, QAction& action) {
         EXPECT_TRUE(action.text().startsWith("Undo Move ")) << action.text().toStdString();
         const auto edited = session.graphBytes();
         action.trigger();
         EXPECT_NE(session.graphBytes(), edited);
         session.refreshCommands();
         // The nudge on entering kEdited is the only command to undo, so one undo uses up the
         // list.
         EXPECT_EQ(action.text(), "Can't undo");
       }},
      {.id = cmd::kRedo, .name = "Redo", .menu = "&Edit", .keys = {QKeySequence(Qt::CTRL | Qt::Key_Y)}, .enabledIn = kNever,
       .effect = redoes(), .effectIn = kEdited},
      {.id = cmd::kDelete, .name = "Delete", .menu = "&Edit", .keys = {QKeySequence(Qt::Key_Delete)}, .enabledIn = kWithSelection,
       .effect = changesGraphUndoably()},
      {.id = cmd::kCopyLabels, .name = "Copy labels to Clipboard", .menu = "&Edit", .enabledIn = kWithGraph,
       .effect = [](CensusSession& session, QAction& action) {
         QApplication::clipboard()->clear();
         const QStringList seen = triggerAnswering(action, Reply::kOk);
         // For a message box triggerAnswering notes the title and the text, which is why the whole
         // sentence can be looked up.
         EXPECT_TRUE(seen.contains("The graph labels were exported onto Clipboard."));
         EXPECT_TRUE(QApplication::clipboard()->text().contains(
             QString::fromStdString(session.label() ? session.label()->Label().GetText() : std::string("?"))));
       },
       .effectIn = kSelected},
      {.id = cmd::kSelectSuchlike, .name = "Select Suchlike", .menu = "&Object", .popup = Popup::kOverSelection,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_H)}, .enabledIn = kWithSelection,
       .effect = [](CensusSession& session, QAction& action) {
         action.trigger();
         // The session starts with one label selected, so more than one object means that the
         // command added others.
         EXPECT_GT(selection(session).size(), 1u);
       }},
      {.id = cmd::kSelectSimilar, .name = "Select Similar", .menu = "&Object", .popup = Popup::kOverSelection,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_I)}, .enabledIn = kWithSelection,
       .effect = [](CensusSession& session, QAction& action) {
         action.trigger();
         EXPECT_GT(selection(session).size(), 1u);
       }},
      {.id = cmd::kSelectLabelledObject, .name = "Select labelled object", .menu = "&Object", .popup = Popup::kOverSelection,
       .enabledIn = kWithSelection,
       .effect = [](CensusSession& session, QAction& action) {
         action.trigger();
         // The cast only makes the pointer types of the two vectors agree; nothing is changed
         // through it.
         EXPECT_EQ(selection(session), std::vector<graph::CGrObject*>{const_cast<graph::CGrObject*>(session.label()->GetLabelledObject())});
       }},
      {.id = cmd::kSelectObjectsLabel, .name = "Select objects' label", .menu = "&Object", .enabledIn = kNever,
       .effect = [](CensusSession& session, QAction& action) {
         // The label is selected at first, and this command needs the object that the label
         // belongs to, so the reverse command is used to get there.
         session.window().action(cmd::kSelectLabelledObject)->trigger();
         session.refreshCommands();
         // The row itself names no popup, because checkOffered would look with the label selected,
         // when this entry is not expected to be of use.
         EXPECT_TRUE(session.popupEntries(Popup::kOverSelection).contains(&action));
         action.trigger();
         EXPECT_EQ(selection(session), std::vector<graph::CGrObject*>{session.label()});
       },
       .effectIn = kSelected},
      {.id = cmd::kLockSelected, .name = "Lock selected", .menu = "&Object", .popup = Popup::kOverSelection,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_L)}, .enabledIn = kWithSelection,
       .effect = [](CensusSession& session, QAction& action) {
         action.trigger();
         EXPECT_TRUE(session.label()->IsLocked());
         EXPECT_EQ(session.graph()->LockedCount(), 1);
         // Locking also drops the label from the selection; the session's own pointer still
         // reaches it for the checks that follow.
         EXPECT_TRUE(selection(session).empty());
         session.refreshCommands();
         // The entry's text carries its key after a tab, so the exact comparison covers both.
         EXPECT_EQ(session.window().action(cmd::kUndo)->text(), "Undo Lock Label\tCtrl+Z");
         session.window().action(cmd::kUndo)->trigger();
         EXPECT_FALSE(session.label()->IsLocked());
         EXPECT_EQ(session.graph()->LockedCount(), 0);
       }},
      {.id = cmd::kUnlockAll, .name = "Unlock all", .menu = "&Object", .popup = Popup::kOutside,
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_U)}, .enabledIn = kNever,
       .effect = [](CensusSession& session, QAction& action) {
         // Nothing is locked in a fresh session, so one label is locked first to have something to
         // unlock.
         session.window().action(cmd::kLockSelected)->trigger();
         session.refreshCommands();
         ASSERT_TRUE(action.isEnabled());
         action.trigger();
         EXPECT_FALSE(session.label()->IsLocked());
         EXPECT_EQ(session.graph()->LockedCount(), 0);
       },
       .effectIn = kSelected},
      {.id = cmd::kChangeText, .name = "Change text", .menu = "&Object", .popup = Popup::kOverSelection,
       .enabledIn = kWithSelection, .effect = opensDialog("Label object")},
      {.id = cmd::kMakeLabelVertical, .name = "Make label vertical", .menu = "&Object", .popup = Popup::kOverSelection,
       .enabledIn = kWithSelection,
       .effect = [](CensusSession& session, QAction& action) {
         EXPECT_EQ(action.text(), "Make label vertical");
         action.trigger();
         EXPECT_TRUE(session.label()->IsVertical());
         session.refreshCommands();
         // The entry names what it would do next, so its text turns round once the label is
         // vertical.
         EXPECT_EQ(action.text(), "Make label horizontal");
       }},
      {.id = cmd::kToolSelection, .name = "Selection tool", .menu = "Graph &tool", .toolBar = kToolsBar, .enabledIn = kWithGraph,
       .effect = [](CensusSession& session, QAction& action) {
         // Another tool is put on first; otherwise the check could pass merely because the
         // selection tool was already active.
         session.window().action(cmd::kToolLine)->trigger();
         action.trigger();
         EXPECT_EQ(session.graphWindow()->view().Editor().Tool(), gradplot::kToolSelect);
       }},
      {.id = cmd::kToolArrow, .name = "Arrow tool", .menu = "Graph &tool", .toolBar = kToolsBar, .enabledIn = kWithGraph,
       .effect = addsWithTool([](CensusSession&, QWidget& viewport, QPoint at) { drag(viewport, at, at + QPoint(40, 30)); })},
      {.id = cmd::kToolLine, .name = "Line tool", .menu = "Graph &tool", .toolBar = kToolsBar, .enabledIn = kWithGraph,
       .effect = addsWithTool([](CensusSession&, QWidget& viewport, QPoint at) {
         QTest::mouseClick(&viewport, Qt::LeftButton, {}, at);  // two clicks draw it too
         // From a free place at (5, 5) the second click falls on (55, 15), and the two clicks
         // together must add a single line.
         QTest::mouseClick(&viewport, Qt::LeftButton, {}, at + QPoint(50, 10));
       })},
      {.id = cmd::kToolLabel, .name = "Label tool", .menu = "Graph &tool", .toolBar = kToolsBar, .enabledIn = kWithGraph,
       .effect = addsWithTool([](CensusSession& session, QWidget& viewport, QPoint at) {
         // The view asks this function for the label's text, so no dialog opens and no timer is
         // needed to answer one. It stays in place only as long as this session's view.
         session.graphWindow()->view().textPrompt = [](const std::string& title, const std::string&, const std::string&) {
           EXPECT_EQ(title, "LABEL");
           return std::optional<std::string>("Note");
         };
         QTest::mouseClick(&viewport, Qt::LeftButton, {}, at);
       })},
      {.id = cmd::kAttributeSymbolPlot, .name = "Attribute symbol plot", .popup = Popup::kOverSelection, .enabledIn = kNever,
       .effect = [](CensusSession& session, QAction& action) {
         session.popupEntries(Popup::kOverSelection);  // the right-click picks the item
         session.refreshCommands();
         ASSERT_TRUE(action.isEnabled());
         triggerAnswering(action, Reply::kOk);
         // The session's own diagram stays open, so the new plot makes two.
         EXPECT_EQ(session.window().graphs().size(), 2u);
       },
       .effectIn = kSelected},
      {.id = cmd::kAttributeLoessPlot, .name = "Attribute loess plot", .popup = Popup::kOverSelection, .enabledIn = kNever,
       .effect = [](CensusSession& session, QAction& action) {
         // popupEntries is called for its right-click alone: it closes the menu again without
         // choosing an entry, and the list is dropped. Here only the enabling is checked and no
         // plot is made.
         session.popupEntries(Popup::kOverSelection);
         session.refreshCommands();
         EXPECT_TRUE(action.isEnabled());
       },
       .effectIn = kSelected},
      {.id = cmd::kAttributeGlmPlot, .name = "Attribute GLM plot", .popup = Popup::kOverSelection, .enabledIn = kNever,
       .effect = [](CensusSession& session, QAction& action) {
         session.popupEntries(Popup::kOverSelection);
         session.refreshCommands();
         EXPECT_TRUE(action.isEnabled());
       },
       .effectIn = kSelected},
      {.id = cmd::kAttributeGamPlot, .name = "Attribute GAM plot", .popup = Popup::kOverSelection, .enabledIn = kNever,
       .effect = [](CensusSession& session, QAction& action) {
         session.popupEntries(Popup::kOverSelection);
         session.refreshCommands();
         EXPECT_TRUE(action.isEnabled());
       },
       .effectIn = kSelected},
      {.id = cmd::kRecreateGraph, .name = "Recreate graph", .menu = "&Graph", .toolBar = kMainBar, .popup = Popup::kOutside,
       .enabledIn = kWithGraph,
       .effect = [](CensusSession& session, QAction& action) {
         const auto before = session.graphBytes();
         action.trigger();
         std::string undo;
         // The rebuild may finish after trigger() returns. Nothing has been edited in kGraph, so
         // the first undo description to appear belongs to it; the wait gives up after five
         // seconds.
         ASSERT_TRUE(waitFor([&] { return session.graph()->Executor().GetUndoDescription(undo); }, 5000));
         undoFromMenu(session);
         EXPECT_EQ(session.graphBytes(), before);
       },
       .effectIn = kGraph},
      {.id = cmd::kRangeOfAxes, .name = "Range of axes", .menu = "&Graph", .toolBar = kMainBar, .popup = Popup::kOutside,
       .enabledIn = kWithGraph,
       .effect = [](CensusSession& session, QAction& action) {
         // The species-and-samples diagram given the same fixed scale another diagram could have.
         const auto before = session.graphBytes();
         const QStringList seen = triggerFillingAxesRange(action, {"-1.5", "2", "-1", "1.25"});
         ASSERT_EQ(seen.size(), 1) << seen.join(" / ").toStdString();
         EXPECT_EQ(seen.front(), "Range of diagram axes");
         // The rebuild replaces the diagram: it is looked up afresh each time.
         float h = 0, hEnd = 0, v = 0, vEnd = 0;
         // All four limits have exact float values, so comparing with == is sound; a limit such as
         // 0.1 would need care. When the wait fails, the message shows the last values read.
         ASSERT_TRUE(waitFor([&] {
           return session.graph()->GetFirstDiagram()->GetAxesRanges(h, hEnd, v, vEnd) && h == -1.5f && hEnd == 2.0f &&
                  v == -1.0f && vEnd == 1.25f;
         }, 5000)) << h << " " << hEnd << " " << v << " " << vEnd;
         EXPECT_TRUE(session.graph()->GetFirstDiagram()->Request().fixedAxesRange);
         // The undo has to bring back the request's flag as well as the bytes, or the next rebuild
         // would use the fixed range again.
         undoFromMenu(session);
         EXPECT_EQ(session.graphBytes(), before);
         EXPECT_FALSE(session.graph()->GetFirstDiagram()->Request().fixedAxesRange);
       },
       .effectIn = kGraph},
      {.id = cmd::kResidualPlots, .name = "Residual plots", .menu = "&Graph", .popup = Popup::kOutside,
       .enabledIn = kNever,  // a diagram without a fitted model has no residuals
       .effect = [](CensusSession& session, QAction& action) {
         // The answer must be in place before the graph is made, as the model asks for its options
         // while the plot command runs.
         session.plots().models.sheetAnswer = true;  // the model's options accepted as they stand
         makeXYGraph(session, grapher::XYDiagramDlg::kGlm);
         // Taken back so that the command under test does not find its model options accepted in
         // advance.
         session.plots().models.sheetAnswer = false;
         ASSERT_TRUE(action.isEnabled());
         EXPECT_FALSE(triggerAnswering(action, Reply::kCancel).isEmpty()) << "no dialog opened";
       },
       .effectIn = kGraph},
      {.id = cmd::kLockLegend, .name = "Lock legend", .menu = "&Graph", .popup = Popup::kOutside, .enabledIn = kNever,
       .effect = togglesLegendLock(cmd::kUnlockLegend), .effectIn = kProject},
      {.id = cmd::kUnlockLegend, .name = "Unlock legend", .menu = "&Graph", .popup = Popup::kOutside, .enabledIn = kNever,
       .effect = togglesLegendLock(cmd::kLockLegend), .effectIn = kProject},
      {.id = cmd::kOpenGraphProject, .name = "Open graph project", .menu = "&Graph", .enabledIn = kNever,
       .effect = [](CensusSession& session, QAction& action) {
         reopenWithoutProject(session);
         // A failed step in the helper does not stop this effect by itself; this check does, as
         // the command stays disabled while the graph has its project.
         ASSERT_TRUE(action.isEnabled());
         EXPECT_TRUE(session.popupEntries(Popup::kOutside).contains(&action));
         // The pointer is taken before the trigger on purpose: the project must be joined to this
         // same document, not to a second copy of the graph.
         graph::GraphDoc* doc = session.graph();
         action.trigger();
         EXPECT_TRUE(doc->GetProjectDoc());
         EXPECT_EQ(session.window().projects().size(), 1u);
       },
       .effectIn = kGraph},
      {.id = cmd::kDescribeContents, .name = "Describe contents", .menu = "&Graph", .popup = Popup::kOutside,
       .enabledIn = kWithGraph, .effect = opensDialog("")},
  };
  return rows;
}

// Each place check and each effect gets a session of its own, so the rows may stand in any order;
// only the enabled check walks one session through all five states.
TEST(GradPlotCommandCensus, ApplicationCommands) { checkCensusRows(applicationRows()); }

TEST(GradPlotCommandCensus, GraphWindowCommands) { checkCensusRows(graphRows()); }

}  // namespace
