// Graphs of the bundled example, made by the console engine and a plot request: one edited in
// one view while a second view and the tree view are open, and the residual plot of a fitted
// response curve.

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTest>
#include <filesystem>

#include "app/trees/GraphTreeView.h"
#include "app/views/GraphPrinting.h"
#include "app/views/GraphReplot.h"
#include "app/views/GraphView.h"
#include "app/views/ResidualPlot.h"
#include "commands/PlotCommands.h"
#include "graph/document/GraphDoc.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/Model.h"
#include "graph/services/ShellServices.h"
#include "models/dialogs/ResidPlotDlg.h"
#include "plots/testing/StubPlotHost.h"
#include "plots/xy/components/PlotCompXYSymbols.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/tests/RecordingMessages.h"
#include "testing/QtTestApp.h"

namespace gradplot {
namespace {

namespace fs = std::filesystem;

// The console engine's CCA of the bundled example, its CON file kept as run.con; empty when
// the run failed.
fs::path ExampleCcaRun() {
  return testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca});
}

// The first object of the composite that stands for a project item.
const graph::CGrObject* FirstItemObject(graph::GraphDoc& doc, const graph::CDiagrComposite& composite) {
  // Walks depth first in drawing-tree order. A composite without any item is passed over and the
  // search goes on with its next sibling; the code that the lookup fills in is not needed, only
  // whether the id is known.
  for (graph::CDiagrPart* part : composite.Children()) {
    int code = 0;
    if (const graph::CDiagrComposite* inner = part->GetComposite()) {
      if (const graph::CGrObject* found = FirstItemObject(doc, *inner)) return found;
    } else if (doc.IdsMap().FindItemCode(part->GetId(), code)) {
      return static_cast<const graph::CGrObject*>(part);
    }
  }
  return nullptr;
}

// Every selection shown anywhere holds objects of the document only.
bool NoStaleSelection(const graph::GraphDoc& doc, std::initializer_list<const ViewSelection*> selections) {
  for (const ViewSelection* s : selections) {
    // DropRemoved changes the selection it is called on, so it runs on a copy: the check must not
    // repair the very selection it looks at.
    ViewSelection copy = *s;
    if (copy.DropRemoved(doc)) return false;
  }
  return true;
}

// Follows one document through mouse, keyboard and tree input, then through undo, redo and a
// print. The steps build on each other: the undo count and the later undo calls depend on exactly
// the edits made before them.
TEST(ExampleGraphTest, EditingWithTwoViewsAndTheTreeOpenAndPrinting) {
  platformtest::qtApp();
  // The diagrams make their contents, and these their models, for this host.
  const graph::plots::testing::StubPlotHost plotHost;
  const fs::path folder = ExampleCcaRun();
  ASSERT_FALSE(folder.empty());
  ScriptedProjectShell projectShell;
  grapher::ProjectDoc project(projectShell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  graph::PlotRequest request;
  request.sourceProject = &project;
  request.diagramType = 0;
  request.itemMask = 0xC;  // the samples
  graph::StubShell().projects = {{project.GetPathName(), &project}};
  {
    // The block ends the views first, then the document they show, and both before the folder is
    // removed and the project goes.
    graph::GraphDoc doc{graph::StubShell()};
    ASSERT_TRUE(doc.OnNewDocument(request));
    // An A4 sheet in tenths of a millimetre with margins of 50: 2100 - 2 * 50 = 2000 across and
    // 2970 - 2 * 50 = 2870 down.
    doc.page = {2100, 2970, 2000, 2870, 50, 50};
    GraphView view(doc, nullptr), other(doc, nullptr);
    GraphTreeView tree(doc, nullptr);
    for (QWidget* w : {static_cast<QWidget*>(&view), static_cast<QWidget*>(&other), static_cast<QWidget*>(&tree)}) {
      w->resize(420, 560);
      w->show();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    GraphEditor& editor = view.Editor();
    // The item pane names the sample under the pointer.
    view.grab();
    // Looked up after the view has been painted, since the painting sets the device rectangle that
    // the pointer is moved to.
    const graph::CGrObject* sample = FirstItemObject(doc, *doc.GetFirstDiagram()->Root());
    ASSERT_TRUE(sample);
    QTest::mouseMove(view.viewport(), QPoint((sample->deviceRect.left + sample->deviceRect.right) / 2,
                                             (sample->deviceRect.top + sample->deviceRect.bottom) / 2));
    EXPECT_TRUE(view.ItemStatus().starts_with("Sample '")) << view.ItemStatus();
    // Nothing is drawn this close to the corner, so the name has to disappear again.
    QTest::mouseMove(view.viewport(), QPoint(2, 2));
    EXPECT_EQ(view.ItemStatus(), "");
    // A label, an arrow and a line from the tools.
    view.textPrompt = [](const std::string&, const std::string&, const std::string&) { return std::string("pasture"); };
    // The prompt replaced above answers at once, so the click adds the label without waiting for a
    // dialog.
    editor.SetTool(kToolLabel);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(150, 300));
    editor.SetTool(kToolArrow);
    // The first click only fixes the start of the arrow; the second one, at another point, ends it
    // and adds the object.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(60, 400));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(140, 330));
    editor.SetTool(kToolLine);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(200, 450));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(320, 450));
    editor.SetTool(kToolSelect);
    // The three additions share one composite at the end of the root, in the order they were made:
    // label, arrow, line.
    graph::CDiagrComposite* added = doc.GetFirstDiagram()->Root()->GetTailComposite();
    ASSERT_TRUE(added);
    ASSERT_EQ(added->GetCount(), 3);
    const QStandardItem* diagram = tree.Model().item(0);
    // The tree shows that composite as the last row under the diagram, so three rows below it
    // prove that the tree followed the edits.
    EXPECT_EQ(diagram->child(diagram->rowCount() - 1)->rowCount(), 3);
    view.grab();

    // Select the label, move it, nudge it; select all three in the tree, which the views show.
    auto* label = static_cast<graph::CGrObject*>(added->Children()[0]);
    // The rectangle is valid because the view was painted again after the label was added.
    const QPoint at((label->deviceRect.left + label->deviceRect.right) / 2, (label->deviceRect.top + label->deviceRect.bottom) / 2);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(editor.Selection().Count(), 1);
    // The label is already selected by the click before, so this press starts a drag of the
    // selection.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(view.viewport(), at + QPoint(40, 10));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at + QPoint(40, 10));
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(doc.Executor().UndoCount(), 5u);  // three additions, a move and a nudge
    // A click on the row of the composite selects all the objects in it, and both views take over
    // the selection made in the tree.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                      tree.visualRect(diagram->child(diagram->rowCount() - 1)->index()).center());
    ASSERT_EQ(tree.Selection().Count(), 3);
    EXPECT_EQ(editor.Selection().Count(), 3);
    EXPECT_EQ(other.Editor().Selection().Count(), 3);
    // The line alone picked in the first view: the tree follows it, the other view keeps its own.
    auto* line = static_cast<graph::CGrObject*>(added->Children()[2]);
    // The line runs from (200, 450) to (320, 450), so this click hits its middle: (200 + 320) / 2
    // = 260.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(260, 450));
    ASSERT_EQ(editor.Selection().Objects(), std::vector<graph::CGrObject*>{line});
    EXPECT_EQ(tree.Selection().Objects(), std::vector<graph::CGrObject*>{line});
    EXPECT_EQ(other.Editor().Selection().Count(), 3);

    // Delete, undo and redo: no view keeps a removed object.
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_TRUE(NoStaleSelection(doc, {&editor.Selection(), &other.Editor().Selection(), &tree.Selection()}));
    // This view still had all three objects selected; without the deleted line the label and the
    // arrow are left.
    EXPECT_EQ(other.Editor().Selection().Count(), 2);
    // Six edits are on the stack now: label, arrow, line, move, nudge and deletion. This call
    // takes back the deletion.
    ASSERT_TRUE(UndoInViews(doc));
    ASSERT_TRUE(UndoInViews(doc));  // the nudge
    // Redo runs the other way round: the nudge comes back first, then the deletion, which removes
    // the line once more.
    ASSERT_TRUE(RedoInViews(doc));
    ASSERT_TRUE(RedoInViews(doc));
    EXPECT_TRUE(NoStaleSelection(doc, {&editor.Selection(), &other.Editor().Selection(), &tree.Selection()}));
    // The deletion and the nudge are undone a second time, so that the two calls after them reach
    // the move and the addition of the line. Only the additions of the label and the arrow stay
    // done.
    ASSERT_TRUE(UndoInViews(doc));
    ASSERT_TRUE(UndoInViews(doc));
    ASSERT_TRUE(UndoInViews(doc));  // the move
    ASSERT_TRUE(UndoInViews(doc));  // the line
    EXPECT_TRUE(NoStaleSelection(doc, {&editor.Selection(), &other.Editor().Selection(), &tree.Selection()}));
    // Painting both views shows that they can still draw after objects have come and gone.
    view.grab();
    other.grab();

    const QString pdfPath = QString::fromStdString((folder / "graph.pdf").string());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    ASSERT_TRUE(static_cast<bool>(PrintGraph(doc, printer)));
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The character after the word matters: a PDF also holds a page tree node of type /Pages,
    // which must not be counted as a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
  }
  fs::remove_all(folder);
}

// The project's side of a graph's request: the graphs it makes are kept here.
class KeptResidualGraphs final : public grapher::PlotCommandShell {
 public:
  // Only a reference is kept, so the host has to outlive this object.
  explicit KeptResidualGraphs(const graph::plots::PlotHost& host) : plots(host) {}
  // This and the other setup dialogs answer as if cancelled; the residual plot has to be made
  // without them.
  bool RunSimpleSetup(grapher::SimpleSetupDlg&) override { return false; }
  bool RunTBiplotOptions(grapher::TBiplotOptionsDlg&) override { return false; }
  bool RunSpeciesResponse(grapher::SpecRespDlg&) override { return false; }
  bool RunAttributePlotOptions(grapher::AttrPlotOptionsDlg&) override { return false; }
  bool RunXYDiagram(grapher::XYDiagramDlg&) override { return false; }
  graph::GraphDoc* ShowGraph(std::unique_ptr<graph::GraphDoc> graph) override {
    // The shell owns the graph from here on. The pointer returned stays good when the vector
    // grows, because only the unique_ptr moves, not the graph.
    graphs.push_back(std::move(graph));
    return graphs.back().get();
  }
  std::string GraphTitle(const graph::GraphDoc&) const override { return "Residuals"; }
  void UpdateGraphViews(graph::GraphDoc&) override {}
  const graph::plots::PlotHost& Plots() const override { return plots; }
  graph::ShellServices& GraphHost() override { return graph::StubShell(); }
  const graph::plots::PlotHost& plots;
  std::vector<std::unique_ptr<graph::GraphDoc>> graphs;
};

class FittedValuesChoice final : public ResidualPlotDialogs {
 public:
  int ChooseModel(const std::vector<std::string>&) override { return -1; }
  bool EditResidualPlot(models::ResidPlotDlg& dialog) override {
    // Choice 1 puts the fitted values on the horizontal axis, as the titles checked in the test
    // show; returning true accepts the dialog.
    dialog.SetPlotAgainst(1);
    return true;
  }
};

// Takes the way the program takes: a curve is fitted, its graph posts a request to the shell, the
// project's commands turn that request into a second graph, and the points there are compared with
// the numbers asked directly from the model.
TEST(ExampleGraphTest, TheResidualPlotOfAFittedCurveShowsItsResidualsAgainstItsFittedValues) {
  platformtest::qtApp();
  // The diagrams make their contents, and these their models, for this host.
  const graph::plots::testing::StubPlotHost plotHost;
  const fs::path folder = ExampleCcaRun();
  ASSERT_FALSE(folder.empty());
  ScriptedProjectShell projectShell;
  grapher::ProjectDoc project(projectShell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  graph::StubShell().projects = {{project.GetPathName(), &project}};
  // The stub shell is shared, so requests left from elsewhere would spoil the count of one checked
  // below.
  graph::StubShell().projectRequests.clear();
  graph::DiagramSettings& settings = graph::StubShell().GlobalSettings();
  settings.approveModelSettings = false;
  settings.showModelSummary = false;
  // The first species against the samples' first axis, with a GLM curve.
  graph::PlotRequest request;
  request.sourceProject = &project;
  request.diagramType = 3;
  request.xItemKind = 1;
  request.attributeVariable = 0;
  request.isoScaling = false;
  const grapher::SolInfo& sol = project.GetSolInfo();
  // Index 0 picks the first axis among the variables that hold sample scores.
  request.xVariable = sol.variablesPerItem[grapher::SolInfo::kSamp][0];
  request.xItemIndex = sol.indexVariablePerItem[grapher::SolInfo::kSamp];
  request.horizontalTitle = "Axis 1";
  int species = -1;
  std::string name;
  // Fills in both the variable's id and its name; the name is used again in the titles expected of
  // the residual plot.
  project.GetDataCollection(0)->GetFloatVariableAt(0, species, name);
  // The response lists run in parallel, entry by entry, so with one response each gets exactly one
  // element.
  request.responseVariables = {species};
  request.responseItemIndices = {0};
  request.responseDataSources = {1};
  request.responseModels = {3};
  request.verticalTitles = {name};
  {
    graph::GraphDoc curve{graph::StubShell()};
    ASSERT_TRUE(curve.OnNewDocument(request));
    curve.page = {2100, 2970, 2000, 2870, 50, 50};
    ASSERT_TRUE(CanPlotResiduals(curve));
    std::vector<const graph::CModel*> models;
    curve.GetFirstDiagram()->CollectModels(models);
    std::vector<float> fitted, residuals;
    const grapher::CAvailability* cases = nullptr;
    // These are the expected numbers, taken straight from the model and not through the request
    // that is tested.
    ASSERT_TRUE(models.front()->GetResiduals(fitted, residuals, cases));

    FittedValuesChoice dialogs;
    // Leaves only a request with the shell; no graph exists until the project's commands carry it
    // out below.
    ASSERT_TRUE(PlotResiduals(curve, dialogs));
    ASSERT_EQ(graph::StubShell().projectRequests.size(), 1u);
    KeptResidualGraphs kept(plotHost.Host());
    RecordingMessages messages;
    // Refers into the shell's list, which may therefore not be cleared before the command has run.
    const graph::PlotRequest& posted = graph::StubShell().projectRequests.front().plot;
    ASSERT_TRUE(grapher::PlotCommands(project, kept, messages).ResidualPlot(posted)) << messages.Texts();
    ASSERT_EQ(kept.graphs.size(), 1u);
    graph::GraphDoc& plot = *kept.graphs.front();
    plot.page = curve.page;
    // A cast to a reference throws when the contents are of another type, which fails the test
    // here.
    auto& contents = dynamic_cast<graph::plots::CPlotContentsXY&>(*plot.GetFirstDiagram()->Contents());
    EXPECT_EQ(contents.horizontalTitle, "GLM(" + name + ").Fitted");
    EXPECT_EQ(contents.verticalTitle, "GLM(" + name + ").Residuals");
    // Every case of the curve is one point: its fitted value across, its residual up.
    const graph::plots::CPlotCompXYSymbols* symbols = nullptr;
    // Keeps the first component of this type and ignores later ones.
    for (const auto& c : contents.Components())
      if (!symbols) symbols = dynamic_cast<const graph::plots::CPlotCompXYSymbols*>(c.get());
    ASSERT_TRUE(symbols);
    std::vector<float> xs, ys;
    ASSERT_TRUE(symbols->GetXYData(xs, ys));
    std::vector<std::pair<float, float>> shown, expected;
    for (std::size_t i = 0; i < xs.size(); ++i) shown.emplace_back(xs[i], ys[i]);
    for (std::size_t i = 0; i < fitted.size(); ++i) expected.emplace_back(fitted[i], residuals[i]);
    // The plot need not keep the order of the cases, so both lists are sorted: (2, 1), (0, 3) and
    // (0, 3), (2, 1) count as equal. The values themselves are compared exactly and must arrive
    // unchanged.
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);

    GraphView view(plot, nullptr);
    view.resize(420, 560);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.grab();
  }
  // The shared shell holds a pointer to the local project, so the list is emptied before the
  // project goes out of scope.
  graph::StubShell().projectRequests.clear();
  graph::StubShell().projects.clear();
  fs::remove_all(folder);
}

}  // namespace
}  // namespace gradplot
