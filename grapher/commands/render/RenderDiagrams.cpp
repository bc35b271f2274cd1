// Draws ordination and XY diagrams of a project made from a CON file through the QPainter back end
// into PNG files, for a person to look at: render_diagrams OUTPUT_FOLDER CCA_CON_FILE [LINEAR_CON_FILE].
// The species traits "valley_traits.txt" beside the CCA's CON file classify its species for the
// biplot of a saved and reopened project and for the pies.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <numeric>

#include "commands/AttrPlotOptionsDlg.h"
#include "commands/PlotCommands.h"
#include "commands/render/ExampleSelections.h"
#include "commands/SpecRespDlg.h"
#include "draw/qt/PainterContext.h"
#include "draw/qt/QtTextMeasurer.h"
#include "graph/document/GraphDoc.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/services/ShellServices.h"
#include "plots/PlotContentsOrd.h"
#include "plots/render/XYRequests.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/selections/SeriesCollection.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ScriptedProjectShell.h"

namespace {

constexpr std::uint32_t kSpecies = 0x3, kSamples = 0xC, kEnv = 0x30, kEtBi = 0xC00;

// Projects are made and commands run without asking anything: messages go to the standard
// error, questions are answered no.
struct QuietShell final : ScriptedProjectShell {
  QuietShell() {
    printShown = true;
    answerYes = false;
  }
};

// Samples in three classes along their order, each class also a series.
void ClassifySamples(grapher::CProjectDoc& project) {
  grapher::CProjectInfo& info = project.GetInfo();
  std::vector<int> numbers;
  project.GetSolution().GetIndexValues(project.GetSolInfo().indexVariablePerItem[grapher::CSolInfo::kSamp], numbers);
  auto classes = std::make_unique<grapher::CClassInfo>();
  classes->SetItemCount(static_cast<int>(numbers.size()));
  classes->SetClassCount(3);
  classes->SetClassCountField(3);
  classes->ClassNames() = {"Upper valley", "Middle valley", "Lower valley"};
  for (std::size_t i = 0; i < numbers.size(); ++i) classes->Classes()[i] = static_cast<std::uint8_t>(3 * i / numbers.size());
  classes->SetName("Valley part");
  auto series = std::make_unique<grapher::CSeriesCollection>(*classes, numbers, 1);
  series->SetName("Transects");
  info.classifications[1].push_back(std::move(classes));
  info.currentClassification[1] = 0;
  info.seriesCollections[1].push_back(std::move(series));
  info.currentSeries[1] = 0;
}

bool Draw(graph::CGraphDoc& doc, const QString& path, const draw::TextMeasurer& measurer) {
  QImage image(900, 900, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(image, false), measurer);
    graph::CGdiCache cache;
    doc.Draw(dc, 10, 10, 890, 890, cache);
  }
  if (!image.save(path)) return false;
  std::printf("%s\n", qPrintable(path));
  return true;
}

// The project with the example's selections, saved and reopened; null when a step fails.
std::unique_ptr<grapher::CProjectDoc> WithSelections(grapher::CProjectDoc& project, const QString& folder,
                                                     grapher::ProjectShell& shell) {
  if (!AddExampleSelections(project, QDir(folder).filePath("valley_traits.txt").toStdString(), shell)) return nullptr;
  const std::string path = QDir(folder).filePath("selections.gpw").toStdString();
  if (!project.Save(path)) return nullptr;
  return grapher::CProjectDoc::Open(path, shell);
}

// The diagram of the current request.
bool Render(grapher::CProjectDoc& project, const QString& path, const draw::TextMeasurer& measurer) {
  graph::Shell().CurrentPlotRequest().sourceProject = &project;
  graph::CGraphDoc doc;
  if (!doc.OnNewDocument()) {
    std::fprintf(stderr, "No diagram for %s\n", qPrintable(path));
    return false;
  }
  const bool drawn = Draw(doc, path, measurer);
  doc.OnCloseDocument();
  return drawn;
}

bool Render(grapher::CProjectDoc& project, std::uint32_t mask, const QString& path, const draw::TextMeasurer& measurer,
            int circleVariable = 0) {
  graph::plots::RequestOrdination(graph::Shell().CurrentPlotRequest(), mask, circleVariable);
  return Render(project, path, measurer);
}

// An XY diagram of the request that fill makes.
bool RenderXY(grapher::CProjectDoc& project, void (*fill)(graph::CPlotRequest&, const grapher::CProjectDoc&),
              const QString& path, const draw::TextMeasurer& measurer) {
  graph::CPlotRequest& request = graph::Shell().CurrentPlotRequest();
  request.sourceProject = &project;
  fill(request, project);
  return Render(project, path, measurer);
}

// The project's diagram commands with their dialogs answered as a user would; each new graph
// is drawn into the next file.
class ScriptedPlots final : public grapher::PlotCommandShell {
 public:
  ScriptedPlots(const graph::plots::PlotHost& host, const QDir& out, const draw::TextMeasurer& measurer)
      : host_(host), out_(out), measurer_(measurer) {}
  bool RunSimpleSetup(grapher::CSimpleSetupDlg&) override { return false; }
  bool RunTBiplotOptions(grapher::CTBiplotOptionsDlg&) override { return false; }
  bool RunSpeciesResponse(grapher::CSpecRespDlg& dialog) override {
    dialog.SelectAxis(0);
    dialog.SelectSpecies({0, 1, 2, 3});
    dialog.model = grapher::CSpecRespDlg::kGlm;
    dialog.Apply();
    return dialog.CanAccept();
  }
  bool RunAttributePlotOptions(grapher::CAttrPlotOptionsDlg& dialog) override {
    const auto& folders = dialog.Folders();
    for (std::size_t f = 0; f < folders.size(); ++f)
      if (folders[f].text == attribute.first) {
        for (std::size_t i = 0; i < folders[f].items.size(); ++i)
          if (folders[f].items[i].text == attribute.second) dialog.Select(static_cast<int>(f), static_cast<int>(i));
      }
    dialog.method = method;
    dialog.labelling = grapher::CAttrPlotOptionsDlg::kNoLabels;
    dialog.checks[grapher::CAttrPlotOptionsDlg::kAddEnvironmental] = addEnvironmental;
    return dialog.CanAccept();
  }
  bool RunXYDiagram(grapher::CXYDiagramDlg&) override { return false; }
  graph::CGraphDoc* ShowGraph(std::unique_ptr<graph::CGraphDoc> graph) override {
    drawn = Draw(*graph, out_.filePath(next), measurer_);
    graph->OnCloseDocument();
    return nullptr;
  }
  std::string GraphTitle(const graph::CGraphDoc&) const override { return "Graph"; }
  void UpdateGraphViews(graph::CGraphDoc&) override {}
  const graph::plots::PlotHost& Plots() const override { return host_; }

  std::pair<std::string, std::string> attribute;
  int method = grapher::CAttrPlotOptionsDlg::kSymbols;
  bool addEnvironmental = false;
  QString next;
  bool drawn = false;

 private:
  const graph::plots::PlotHost& host_;
  QDir out_;
  const draw::TextMeasurer& measurer_;
};

// An attribute plot made through its command, as a user would choose it in the options dialog.
struct AttributePlot {
  int command;
  const char* folder;
  const char* item;
  int method;
  bool env;
  const char* file;
};

bool RenderAttributePlot(grapher::CPlotCommands& commands, ScriptedPlots& plots, const AttributePlot& p) {
  plots.attribute = {p.folder, p.item};
  plots.method = p.method;
  plots.addEnvironmental = p.env;
  plots.next = QString::fromLatin1(p.file);
  plots.drawn = false;
  if (commands.Execute(p.command) && plots.drawn) return true;
  std::fprintf(stderr, "No diagram for %s\n", p.file);
  return false;
}

bool RenderCommands(graph::plots::testing::StubPlotHost& host, grapher::CProjectDoc& project, const QDir& out,
                    const draw::TextMeasurer& measurer) {
  ScriptedPlots plots(host.Host(), out, measurer);
  QuietShell messages;
  grapher::CPlotCommands commands(project, plots, messages);
  host.Host().Settings().approveModelSettings = false;
  // The species response curves take the default options as the sheet shows them.
  host.models.sheetAnswer = true;
  const AttributePlot attributePlots[] = {
      {grapher::cmd::kDataAttributePlot, "Sample Stats", "N2 diversity", grapher::CAttrPlotOptionsDlg::kSymbols,
       false, "data-attribute-symbols.png"},
      {grapher::cmd::kResultsAttributePlot, "Species", "Spec.W", grapher::CAttrPlotOptionsDlg::kSymbols,
       true, "results-attribute-symbols.png"},
      {grapher::cmd::kDataAttributePlot, "Environmental variables", "Moisture",
       grapher::CAttrPlotOptionsDlg::kGlm, false, "attribute-glm-contours.png"},
  };
  bool ok = true;
  for (const AttributePlot& p : attributePlots) ok = RenderAttributePlot(commands, plots, p) && ok;
  plots.next = QStringLiteral("species-response-curves.png");
  plots.drawn = false;
  if (!commands.Execute(grapher::cmd::kSpeciesResponse) || !plots.drawn) {
    std::fprintf(stderr, "No diagram for species-response-curves.png\n");
    ok = false;
  }
  return ok;
}

// The species' weights as pies of the samples' valley parts in which they occur.
bool RenderAttributePies(const graph::plots::PlotHost& host, grapher::CProjectDoc& project, const QDir& out,
                         const draw::TextMeasurer& measurer) {
  ScriptedPlots plots(host, out, measurer);
  QuietShell messages;
  grapher::CPlotCommands commands(project, plots, messages);
  return RenderAttributePlot(commands, plots,
                             {grapher::cmd::kResultsAttributePlot, "Species", "Spec.W",
                              grapher::CAttrPlotOptionsDlg::kSymbols, false, "results-attribute-pies.png"});
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // Diagrams make their contents by class name, for this program's stub host.
  graph::plots::testing::StubPlotHost plotHost;
  if (argc < 3) {
    std::fprintf(stderr, "usage: render_diagrams OUTPUT_FOLDER CCA_CON_FILE [RDA_CON_FILE [PCA_CON_FILE]]\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(".")) return 1;
  const draw::QtTextMeasurer measurer;
  draw::SetDesktopTextMeasurer(&measurer);
  QuietShell shell;
  const std::unique_ptr<grapher::CProjectDoc> made = testfiles::ProjectFromCon(argv[2], shell);
  if (!made) return 1;
  grapher::CProjectDoc& cca = *made;
  cca.GetInfo().settings = grapher::CProjectSettings(true, graph::CPlotContents::kLegendBottom);
  ClassifySamples(cca);
  bool ok = Render(cca, kSpecies | kSamples, out.filePath("species-samples-classes-series.png"), measurer);
  cca.GetInfo().settings.sampleEnvelopes = true;
  ok = Render(cca, kSamples, out.filePath("samples-envelopes.png"), measurer) && ok;
  cca.GetInfo().settings.sampleEnvelopes = false;
  ok = Render(cca, kSpecies | kSamples | kEnv, out.filePath("triplot.png"), measurer) && ok;
  ok = Render(cca, kEtBi, out.filePath("t-value-biplot.png"), measurer, graph::plots::kExampleCircleVariable) && ok;
  const std::unique_ptr<grapher::CProjectDoc> selected =
      WithSelections(cca, QFileInfo(QString::fromLocal8Bit(argv[2])).absolutePath(), shell);
  if (!selected) return 1;
  ok = Render(*selected, kSpecies | kSamples, out.filePath("selections-biplot.png"), measurer) && ok;
  selected->ChooseGroup(1, -1);
  // Smaller pies than the default, as a user would set them, so that thirty do not hide each other.
  graph::StubShell().settings.diagrAttributes.samplePies.symbolSize = 0.025f;
  graph::StubShell().settings.diagrAttributes.speciesPies.symbolSize = 0.025f;
  selected->GetInfo().settings.samplePies = true;
  ok = Render(*selected, kSamples, out.filePath("sample-pies.png"), measurer) && ok;
  selected->GetInfo().settings.speciesPies = true;
  ok = Render(*selected, kSpecies, out.filePath("species-pies.png"), measurer) && ok;
  // XY diagrams fit their models with the default options, asking nothing.
  graph::CGlobalSettings& settings = graph::StubShell().GlobalSettings();
  settings.approveModelSettings = settings.showModelSummary = false;
  ok = RenderXY(*selected, graph::plots::RequestSpeciesScatter, out.filePath("xy-sample-pies.png"), measurer) && ok;
  ok = RenderAttributePies(plotHost.Host(), *selected, out, measurer) && ok;
  // The scatter leaves out the samples that fail the project's rules: the series bridge them.
  cca.GetInfo().settings.plotIncomplSeries = true;
  ok = RenderXY(cca, graph::plots::RequestSpeciesScatter, out.filePath("xy-species-scatter-series.png"), measurer) && ok;
  cca.GetInfo().settings.plotIncomplSeries = false;
  ok = RenderXY(cca, graph::plots::RequestResponseCurves, out.filePath("xy-response-curves.png"), measurer) && ok;
  // The same curves banked to 45 degrees, at the ratio the program suggests.
  settings.banking45 = true;
  ok = RenderXY(cca, graph::plots::RequestResponseCurves, out.filePath("xy-response-curves-banked.png"), measurer) && ok;
  settings.banking45 = false;
  ok = RenderXY(cca, graph::plots::RequestResponseSurface, out.filePath("xyz-loess-contours.png"), measurer) && ok;
  ok = RenderCommands(plotHost, cca, out, measurer) && ok;
  graph::Shell().CurrentPlotRequest().Reset();
  graph::Shell().CurrentPlotRequest().diagramType = 0;
  // The linear methods' biplots, the species as arrows among the samples: an RDA's, a PCA's.
  const char* biplots[] = {"linear-biplot.png", "pca-biplot.png"};
  for (int arg = 3; arg < argc && arg < 5; ++arg) {
    const std::unique_ptr<grapher::CProjectDoc> linear = testfiles::ProjectFromCon(argv[arg], shell);
    if (!linear) return 1;
    linear->GetInfo().settings = grapher::CProjectSettings(true, graph::CPlotContents::kLegendBottom);
    ok = Render(*linear, kSpecies | kSamples, out.filePath(biplots[arg - 3]), measurer) && ok;
  }
  graph::Shell().CurrentPlotRequest().sourceProject = nullptr;
  return ok ? 0 : 1;
}
