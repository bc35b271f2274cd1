// Every diagram command of the "Project" menu on a project made from the bundled example, run in
// the program's windows with its dialog answered OK (with what the dialog proposes) or Cancel;
// and a graph rebuilt with a new range of axes, which undo takes back.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/GraphWindow.h"
#include "app/QtPlotShell.h"
#include "app/QtShell.h"
#include "app/tests/WindowTestSupport.h"
#include "app/views/DocumentViews.h"
#include "app/views/GraphReplot.h"
#include "commands/AttrPlotOptionsDlg.h"
#include "commands/PlotCommands.h"
#include "commands/SpecRespDlg.h"
#include "commands/XYDiagramDlg.h"
#include "graph/document/GraphDoc.h"
#include "graph/services/ShellServices.h"
#include "models/ModelShell.h"
#include "project/tests/RecordingMessages.h"

namespace {

using gradplottest::WindowFixture;
using PlotMessageIcon = grapher::UserMessages::Icon;

// The commands' dialogs as the test answers them: OK with what each proposes (a dialog that
// proposes no choice gets its first one) or Cancel. New graphs get the program's windows.
class ScriptedPlotCommandDialogs final : public grapher::PlotCommandShell {
 public:
  explicit ScriptedPlotCommandDialogs(gradplot::MainWindow& window) : windows_(window) {}
  bool RunSimpleSetup(grapher::SimpleSetupDlg&) override { return Answer("simple setup"); }
  bool RunTBiplotOptions(grapher::TBiplotOptionsDlg&) override { return Answer("t-value biplot options"); }
  bool RunSpeciesResponse(grapher::SpecRespDlg& dialog) override {
    // The choices are made before the answer is given, so a Cancel also happens with a filled
    // dialog.
    dialog.SelectAxis(0);
    dialog.SelectSpecies({0});
    dialog.Apply();
    // Answer stands first so that the question is recorded even if the dialog cannot be accepted.
    // In that case an OK returns false, like a Cancel, and the test's check of Execute fails.
    return Answer("species response") && dialog.CanAccept();
  }
  bool RunAttributePlotOptions(grapher::AttrPlotOptionsDlg& dialog) override {
    dialog.Select(0, 0);
    return Answer("attribute plot options") && dialog.CanAccept();
  }
  // OK plots the first variable that can be chosen against the first that can be a response.
  bool RunXYDiagram(grapher::XYDiagramDlg& dialog) override {
    // A Cancel leaves before the trees are touched.
    if (!Answer("XY(Z) diagram")) return false;
    const grapher::XYTreeItem* x = FirstChoice(dialog.Roots(grapher::XYDiagramDlg::kXTree));
    // X is selected before the Y tree is fetched, so the search below sees the tree as that choice
    // leaves it.
    if (!x || !dialog.SelectX(x)) return false;
    const grapher::XYTreeItem* y = FirstChoice(dialog.Roots(grapher::XYDiagramDlg::kYTree));
    if (!y) return false;
    dialog.SetYSelection({y}, y);
    // Any other result of Accept counts as not accepted.
    return dialog.Accept() == grapher::XYDiagramDlg::kFilled;
  }
  graph::GraphDoc* ShowGraph(std::unique_ptr<graph::GraphDoc> graph) override {
    // Ownership moves to the windows here; the plain pointer is kept so that the test can look at
    // the new graph.
    shown = windows_.ShowGraph(std::move(graph));
    return shown;
  }
  std::string GraphTitle(const graph::GraphDoc& graph) const override { return windows_.GraphTitle(graph); }
  void UpdateGraphViews(graph::GraphDoc& graph) override { windows_.UpdateGraphViews(graph); }
  const graph::plots::PlotHost& Plots() const override { return windows_.Plots(); }
  graph::ShellServices& GraphHost() override { return windows_.GraphHost(); }

  // The answer given to the next dialogs; the test sets it before each run of a command.
  bool ok = true;
  // Names of the dialogs that were run, in order; the test clears it before each command.
  std::vector<std::string> asked;
  graph::GraphDoc* shown = nullptr;

 private:
  // Searches depth first: an item itself, then what is inside it, then its next sibling. The
  // pointer returned points into the given tree and is valid only as long as that tree is; null
  // means that nothing in it can be selected.
  static const grapher::XYTreeItem* FirstChoice(const std::vector<grapher::XYTreeItem>& items) {
    for (const grapher::XYTreeItem& item : items) {
      if (grapher::XYDiagramDlg::IsSelectable(item)) return &item;
      if (const grapher::XYTreeItem* inside = FirstChoice(item.children)) return inside;
    }
    return nullptr;
  }
  bool Answer(const char* dialog) {
    asked.emplace_back(dialog);
    return ok;
  }
  gradplot::QtPlotShell windows_;
};

// What one menu command is expected to ask, and what it says when the answer is Cancel.
struct PlotCommandRow {
  int command;
  const char* dialog;     // null: the command asks nothing
  const char* cancelled;  // the message after Cancel; null: none
  PlotMessageIcon icon;
};

// The dialog names must equal the strings passed to Answer. The icon is compared only where a
// cancel message is given; elsewhere it just fills the row. Command 32887 has a dialog but no
// message, so its Cancel must be silent.
const PlotCommandRow kPlotCommandRows[] = {
    {32773, nullptr, nullptr, PlotMessageIcon::Information},
    {32774, nullptr, nullptr, PlotMessageIcon::Information},
    {32775, nullptr, nullptr, PlotMessageIcon::Information},
    {32776, nullptr, nullptr, PlotMessageIcon::Information},
    {32777, nullptr, nullptr, PlotMessageIcon::Information},
    {32778, nullptr, nullptr, PlotMessageIcon::Information},
    {32779, nullptr, nullptr, PlotMessageIcon::Information},
    {32780, nullptr, nullptr, PlotMessageIcon::Information},
    {32781, nullptr, nullptr, PlotMessageIcon::Information},
    {32782, nullptr, nullptr, PlotMessageIcon::Information},
    {32783, nullptr, nullptr, PlotMessageIcon::Information},
    {32784, nullptr, nullptr, PlotMessageIcon::Information},
    {32785, nullptr, nullptr, PlotMessageIcon::Information},
    {32887, "simple setup", nullptr, PlotMessageIcon::Information},
    {32811, "attribute plot options", "Creation of data attribute plot cancelled!", PlotMessageIcon::Information},
    {32812, "attribute plot options", "Creation of results attribute plot cancelled!", PlotMessageIcon::Information},
    {32838, "species response", "Creation of species responses diagram cancelled!", PlotMessageIcon::Information},
    {32856, "t-value biplot options", "Creation of T-value biplot was cancelled!", PlotMessageIcon::Exclamation},
    {32858, "t-value biplot options", "Creation of T-value biplot was cancelled!", PlotMessageIcon::Exclamation},
    {32867, nullptr, nullptr, PlotMessageIcon::Information},
    {32832, "XY(Z) diagram", "Creation of XY(Z) diagram cancelled!", PlotMessageIcon::Information},
};

// The MDI window that shows the graph, or null.
gradplot::GraphWindow* WindowOfGraph(WindowFixture& f, const graph::GraphDoc* graph) {
  // The cast gives null for a window that shows something other than a graph, such as the
  // project's, and the test before && skips it.
  for (QMdiSubWindow* sub : f.window.mdiArea()->subWindowList())
    if (auto* window = qobject_cast<gradplot::GraphWindow*>(sub->widget()); window && &window->document() == graph)
      return window;
  return nullptr;
}

// Each test gets its own main window and opens the same project file, which is made once for the
// suite because it needs a run of the analysis.
class GradPlotDiagramCommands : public ::testing::Test {
 protected:
  // After its analysis the example's run takes its environmental variables again in a passive
  // pass with regressions, as supplementary variables: every command has what it shows.
  static void SetUpTestSuite() {
    projectFile_ = new std::string(WindowFixture::makeProjectFile(gradplottest::kExampleRunWithSupplementary));
  }
  static void TearDownTestSuite() { delete projectFile_; }

  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on project
    // being set.
    ASSERT_FALSE(projectFile_->empty());
    ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
    project = f.window.projects().front();
    // The species response curves share the model defaults as their sheet proposes them.
    f.plots.models.sheetAnswer = true;
  }

  static std::string* projectFile_;
  WindowFixture f;
  grapher::ProjectDoc* project = nullptr;
  RecordingMessages messages;
};
std::string* GradPlotDiagramCommands::projectFile_ = nullptr;

// Runs each row with OK and, if it has a dialog, again with Cancel. OK must add one graph with its
// window and no message; Cancel must add no graph and give the row's message, if any.
TEST_F(GradPlotDiagramCommands, EachOpensItsGraphWindowOnOkAndSaysSoOnCancel) {
  QMenu* menu = nullptr;
  for (QAction* entry : f.window.menuBar()->actions())
    if (entry->text() == "&Project") menu = entry->menu();
  ASSERT_TRUE(menu);
  // The menu is never opened here, so its signal is sent by hand; whatever brings the actions up
  // to date on opening then happens before isEnabled is checked.
  emit menu->aboutToShow();
  ScriptedPlotCommandDialogs dialogs(f.window);
  // The commands run through this object and not through the menu's actions, because the actions
  // would bring up the program's own dialogs and wait for a user.
  grapher::PlotCommands commands(*project, dialogs, messages);
  for (const PlotCommandRow& row : kPlotCommandRows) {
    SCOPED_TRACE(row.command);
    ASSERT_TRUE(f.window.action(row.command));
    EXPECT_TRUE(f.window.action(row.command)->isEnabled());
    for (const bool ok : {true, false}) {
      // A command that asks nothing has nothing to cancel.
      if (!ok && !row.dialog) continue;
      SCOPED_TRACE(ok ? "OK" : "Cancel");
      dialogs.ok = ok;
      dialogs.asked.clear();
      dialogs.shown = nullptr;
      messages.shown.clear();
      // Graphs stay open from row to row, so the count is compared with the one just before the
      // command: 0 for the first row, 1 for the second.
      const std::size_t before = f.window.graphs().size();
      EXPECT_EQ(commands.Execute(row.command), ok) << messages.Texts();
      // Exactly the row's dialog, once, or none at all; a second question would fail here too.
      EXPECT_EQ(dialogs.asked, row.dialog ? std::vector<std::string>{row.dialog} : std::vector<std::string>{});
      if (ok) {
        ASSERT_EQ(f.window.graphs().size(), before + 1) << messages.Texts();
        graph::GraphDoc* graph = dialogs.shown;
        ASSERT_TRUE(graph);
        EXPECT_EQ(graph->GetProjectDoc(), project);
        EXPECT_TRUE(WindowOfGraph(f, graph));
        EXPECT_TRUE(messages.shown.empty()) << messages.Texts();
      } else {
        EXPECT_EQ(f.window.graphs().size(), before);
        if (row.cancelled) {
          ASSERT_EQ(messages.shown.size(), 1u);
          EXPECT_EQ(messages.shown[0].text, row.cancelled);
          EXPECT_EQ(messages.shown[0].icon, row.icon);
        } else {
          EXPECT_TRUE(messages.shown.empty());
        }
      }
    }
  }
  // Lets the events still queued for the new windows be handled while the project and its graphs
  // exist.
  QApplication::processEvents();
}

// Makes a graph, asks for new axis limits, waits for the rebuild, and then undoes it. The document
// pointer is used from start to end, as the rebuild must keep the same document and window.
TEST_F(GradPlotDiagramCommands, ANewRangeOfAxesRebuildsTheGraphInPlaceAndUndoTakesItBack) {
  ScriptedPlotCommandDialogs dialogs(f.window);
  ASSERT_TRUE(grapher::PlotCommands(*project, dialogs, messages).Execute(32774));
  graph::GraphDoc* doc = dialogs.shown;
  ASSERT_TRUE(doc);
  float hFrom = 0, hTo = 0, vFrom = 0, vTo = 0;
  ASSERT_TRUE(doc->GetFirstDiagram()->GetAxesRanges(hFrom, hTo, vFrom, vTo));
  // The wait below ends when the horizontal start is -4. A graph that began there would end it at
  // once, before any rebuild.
  ASSERT_NE(hFrom, -4.0f);

  gradplot::RequestAxesRange(*doc, true, -4, 4, -3, 3);
  float h = 0, hEnd = 0, v = 0, vEnd = 0;
  // The rebuild may finish later, so the ranges are polled. The diagram is fetched again at each
  // try and no pointer to it is kept across the rebuild.
  ASSERT_TRUE(gradplottest::waitFor([&] {
    doc->GetFirstDiagram()->GetAxesRanges(h, hEnd, v, vEnd);
    return h == -4.0f;
  }));
  EXPECT_EQ(hEnd, 4.0f);
  EXPECT_EQ(v, -3.0f);
  EXPECT_EQ(vEnd, 3.0f);
  EXPECT_TRUE(doc->GetFirstDiagram()->Request().fixedAxesRange);
  // Still one graph: the rebuilt diagram has not opened a second window.
  EXPECT_EQ(f.window.graphs().size(), 1u);
  EXPECT_TRUE(WindowOfGraph(f, doc));
  EXPECT_TRUE(doc->IsModified());

  // Unlike the request, undo is expected to be complete on return, so the ranges are read without
  // waiting.
  ASSERT_TRUE(gradplot::UndoInViews(*doc));
  ASSERT_TRUE(doc->GetFirstDiagram()->GetAxesRanges(h, hEnd, v, vEnd));
  // Exact comparison of floats is right here, since undo must bring back the old limits and not
  // values computed anew.
  EXPECT_EQ(h, hFrom);
  EXPECT_EQ(hEnd, hTo);
  EXPECT_EQ(v, vFrom);
  EXPECT_EQ(vEnd, vTo);
  // The fixed range has to be undone together with the limits; otherwise the graph would show its
  // old axes but still be marked as fixed.
  EXPECT_FALSE(doc->GetFirstDiagram()->Request().fixedAxesRange);
  EXPECT_TRUE(messages.shown.empty()) << messages.Texts();
}

}  // namespace
