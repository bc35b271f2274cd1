// Renders the graph view, the tree views, the summaries and the print preview to PNG files for a
// person to look at, and prints the graph to a PDF file:
//   gradplot_view_screenshots OUTPUT_FOLDER [CON_FILE]
// With a CON file (of a finished analysis) the project tree of that project is rendered too.

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <cmath>

#include "app/trees/GraphTreeView.h"
#include "app/trees/ProjectTreeView.h"
#include "app/views/GraphPrinting.h"
#include "app/views/GraphView.h"
#include "draw/qt/QtTextMeasurer.h"
#include "forms/SummaryForms.h"
#include "graph/document/GraphDoc.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrPlanar.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/PlotContents.h"
#include "graph/services/ShellServices.h"
#include "plots/PlotContentsOrd.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/variables/VarFloat.h"
#include "testing/Screenshots.h"

namespace {

using namespace graph;
using plots::CPlotContentsOrd;

// Sample symbols with their labels in a frame, a title, and a drawn arrow and note.
void BuildGraph(const graph::plots::PlotHost& host, GraphDoc& doc) {
  const CDiagrAttributes& defaults = host.Settings().diagrAttributes;
  auto diagram = std::make_unique<CDiagram>();
  diagram->SetDocument(&doc);
  auto contents = std::make_unique<CPlotContentsOrd>(host);
  contents->SetupWorldTransform();
  diagram->SetContents(std::move(contents));
  auto root = std::make_unique<CDiagrComposite>("GradPlot Diagram", 0);
  // The objects keep the diagram's raw pointer. It stays valid when the unique_ptr is moved into
  // the document, since the diagram itself does not move. The order of the Add calls on the root
  // matters too: main finds the sample labels as child 3 and the added objects as child 4.
  root->Add(std::make_unique<CGrBar>(diagram.get(), Position(0, 0), WorldSize(1, 1), defaults.frameLines));
  root->Add(std::make_unique<CGrLabel>(diagram.get(), Position(0.5f, 0.96f), "Samples (axes 1 x 2)", -1,
                                       defaults.plotTitle, draw::kAlignCenter, draw::kAlignTop, false));
  auto samples = std::make_unique<CDiagrComposite>("Samples", 0);
  auto names = std::make_unique<CDiagrComposite>("Sample labels", 0);
  for (int i = 0; i < 14; ++i) {
    // The points lie on a spiral about (0.5, 0.48): the radius grows from 0.1 to 0.386 at i = 13,
    // so x stays within 0.114 to 0.886 and y within 0.094 to 0.866, inside the unit frame and
    // below the title at 0.96.
    const double radius = 0.1 + 0.022 * i, angle = i * 2.4;
    const float x = 0.5f + static_cast<float>(radius * std::cos(angle));
    const float y = 0.48f + static_cast<float>(radius * std::sin(angle));
    auto symbol = std::make_unique<CGrSymbol>(diagram.get(), Position(x, y), defaults.symbols[1][i % 2]);
    // The id is read before the symbol is moved away; the label takes it, which ties the label to
    // its symbol.
    const int id = symbol->GetId();
    samples->Add(std::move(symbol));
    auto label = std::make_unique<CGrLabel>(diagram.get(), Position(x + 0.02f, y), "Q" + std::to_string(i + 1), id,
                                            defaults.itemLabels[1], draw::kAlignLeft, draw::kAlignBaseline, false);
    label->SetMovable(true);
    names->Add(std::move(label));
  }
  root->Add(std::move(samples));
  root->Add(std::move(names));
  auto added = std::make_unique<CDiagrComposite>("AddedObjects", 0);
  auto arrow = std::make_unique<CGrArrow>(diagram.get(), Position(0.15f, 0.15f), Position(0.3f, 0.3f), defaults.frameLines);
  arrow->SetMovable(true);
  added->Add(std::move(arrow));
  auto note = std::make_unique<CGrLabel>(diagram.get(), Position(0.15f, 0.11f), "wet meadows", -1, defaults.axisLabels,
                                         draw::kAlignCenter, draw::kAlignBaseline, false);
  note->SetMovable(true);
  added->Add(std::move(note));
  root->Add(std::move(added));
  diagram->SetRoot(std::move(root));
  doc.AppendDiagram(std::move(diagram));
  doc.page = {2100, 2970, 2000, 2870, 50, 50};
}

// Discards messages and answers no to questions, so the run does not stop to wait for a person.
struct NoMessages : grapher::UserMessages {
  void Show(const std::string&, Icon, int) override {}
  bool AskYesNo(const std::string&, int) override { return false; }
  bool AskYesNoDefaultNo(const std::string&, int) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  // Only the measurer's address is handed over, so it is declared ahead of the document and views
  // and outlives them.
  const draw::QtTextMeasurer measurer;
  draw::SetDesktopTextMeasurer(&measurer);
  // Becomes false at the first failure and stays so. Each later step is called to the left of "&&
  // saved", so a failure does not skip the remaining pictures.
  bool saved = true;

  // Declared before the document because the plot contents are built on this host; locals are
  // destroyed in reverse order, so the host goes last.
  const graph::plots::testing::StubPlotHost plotHost;
  GraphDoc doc{graph::StubShell()};
  BuildGraph(plotHost.Host(), doc);
  gradplot::GraphView view(doc, nullptr);
  view.resize(620, 760);
  view.show();
  // Lets the pending show and resize events reach the view before it is drawn.
  QApplication::processEvents();
  view.grab();  // objects learn their places on the screen
  // Child 3 of the root is "Sample labels"; its entries 2 and 5 are Q3 and Q6, as the names count
  // from 1. The casts hold because that composite contains nothing but labels.
  const auto& labels = doc.GetFirstDiagram()->Root()->Children()[3]->GetComposite()->Children();
  view.Editor().Selection().Assign({static_cast<CGrObject*>(labels[2]), static_cast<CGrObject*>(labels[5])});
  saved = platformtest::saveWindow(view, folder, "gradplot-graph-view", false) && saved;

  gradplot::GraphTreeView tree(doc, nullptr);
  tree.resize(320, 520);
  const QStandardItem* diagram = tree.Model().item(0);
  // The row numbers rely on the order of the Add calls in BuildGraph: row 3 is the sample labels,
  // and row 4 the added objects, with the arrow before the note.
  tree.collapse(diagram->child(3)->index());
  tree.Rules().Click(diagram->child(4)->child(0), false, false);
  tree.Rules().Click(diagram->child(4)->child(1), true, false);
  saved = platformtest::saveWindow(tree, folder, "gradplot-graph-tree", false) && saved;

  NoMessages messages;
  gradplot::FloatSummaryDialog summary(messages);
  grapher::CVarFloat moisture("Moisture", 0);
  moisture.SetValues({1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5, 5, 5, 5, 4, 3, 2, 1});
  // One mask entry for each of the 20 values above.
  const std::vector<unsigned char> mask(20, 1);
  summary.Model().SetInfo(&moisture, "Moisture", &mask, nullptr);
  summary.Refresh();
  saved = platformtest::saveWindow(summary, folder, "gradplot-variable-summary") && saved;

  grapher::LabelVSummary labelModel;
  // One item number for each of the four names below; the numbers need not be consecutive, as 4 is
  // left out.
  const std::vector<int> items{1, 2, 3, 5};
  labelModel.SetInfo({"Achi mill", "Agro stol", "Aira prae", "Alop geni"}, "SpecLabels", 4, nullptr, &items);
  gradplot::LabelSummaryDialog labelSummary(labelModel, messages);
  saved = platformtest::saveWindow(labelSummary, folder, "gradplot-label-summary") && saved;

  gradplot::SampleSummaryDialog sample;
  sample.Show("Q7", grapher::SummariseSpecies("valley_species.dta", {"Achi mill", "Agro stol", "Aira prae"}, {3, 0, 5}),
              grapher::SummariseVariables("valley_env.dta", {"Moisture", "Manure", "A1 hor"}, {4, 2, 5.7f}, {}),
              grapher::AbsentPart("Such data were not used"), grapher::AbsentPart("File was not imported"));
  saved = platformtest::saveWindow(sample, folder, "gradplot-sample-summary") && saved;

  {
    QPrinter printer;
    QPrintPreviewDialog preview(&printer);
    // The preview emits this signal whenever it needs the pages, possibly several times, so the
    // result is combined with the earlier ones.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&doc, &saved](QPrinter* p) {
      saved = static_cast<bool>(gradplot::PrintGraph(doc, *p)) && saved;
    });
    preview.resize(700, 820);
    // The left operand runs first, so a print failure noted by the lambda while the window is
    // saved is still seen when saved is read afterwards.
    saved = platformtest::saveWindow(preview, folder, "gradplot-print-preview", false) && saved;
  }
  {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(folder.filePath("gradplot-graph-print.pdf"));
    saved = static_cast<bool>(gradplot::PrintGraph(doc, pdf)) && saved;
  }

  if (argc > 2) {
    ScriptedProjectShell shell;
    // The shell is declared first so that it outlives the project made with it.
    const std::unique_ptr<grapher::ProjectDoc> project = testfiles::ProjectFromCon(argv[2], shell);
    // A project that cannot be loaded ends the run with 1, though the earlier pictures may already
    // be in the folder.
    if (!project) return 1;
    gradplot::ProjectTreeView projectTree(*project);
    projectTree.resize(360, 640);
    saved = platformtest::saveWindow(projectTree, folder, "gradplot-project-tree", false) && saved;
  }
  return saved ? 0 : 1;
}
