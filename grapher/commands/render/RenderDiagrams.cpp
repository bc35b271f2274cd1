// Draws ordination and XY diagrams of a project made from a CON file through the QPainter back end
// into PNG files, for a person to look at:
//   render_diagrams [--documents] OUTPUT_FOLDER CCA_CON_FILE [RDA_CON_FILE [PCA_CON_FILE [DCA_CON_FILE]]]
// The species traits "valley_traits.txt" beside the CCA's CON file classify its species for the
// biplot of a saved and reopened project and for the pies. With --documents each graph is also
// saved beside its picture as a graph file (NAME.gph), and the project with its selections and the
// diagram settings as selections.gpw and diagram-settings.gpo: real files for the fuzzers to start from.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "commands/AttrPlotOptionsDlg.h"
#include "commands/PlotCommands.h"
#include "commands/SpecRespDlg.h"
#include "draw/PageSetup.h"
#include "draw/qt/PainterContext.h"
#include "draw/qt/QtTextMeasurer.h"
#include "graph/document/GraphDoc.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/services/ShellServices.h"
#include "graph/settings/DiagramSettingsFile.h"
#include "graph/settings/GlobalSettings.h"
#include "plots/PlotContentsOrd.h"
#include "plots/render/XYRequests.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/selections/SeriesCollection.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ExampleSelections.h"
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

// The samples' numbers in the order of the solution.
std::vector<int> SampleNumbers(const grapher::ProjectDoc& project) {
  std::vector<int> numbers;
  project.GetSolution().GetIndexValues(project.GetSolInfo().indexVariablePerItem[grapher::SolInfo::kSamp], numbers);
  return numbers;
}

// The samples in as many classes as there are names, along their order, as the project's active
// classification of samples.
grapher::CClassInfo& ClassifySamplesAlongTheirOrder(grapher::ProjectDoc& project, const std::string& name,
                                                    std::vector<std::string> classNames) {
  const std::size_t samples = SampleNumbers(project).size();
  const std::size_t count = classNames.size();
  auto classes = std::make_unique<grapher::CClassInfo>();
  classes->SetItemCount(static_cast<int>(samples));
  classes->SetClassCount(static_cast<int>(count));
  classes->SetClassCountField(static_cast<int>(count));
  classes->ClassNames() = std::move(classNames);
  for (std::size_t i = 0; i < samples; ++i) classes->Classes()[i] = static_cast<std::uint8_t>(count * i / samples);
  classes->SetName(name);
  grapher::CProjectInfo& info = project.GetInfo();
  info.classifications[1].push_back(std::move(classes));
  info.currentClassification[1] = static_cast<int>(info.classifications[1].size()) - 1;
  return *info.classifications[1].back();
}

// Samples in three classes along their order, each class also a series.
void ClassifySamples(grapher::ProjectDoc& project) {
  const grapher::CClassInfo& classes =
      ClassifySamplesAlongTheirOrder(project, "Valley part", {"Upper valley", "Middle valley", "Lower valley"});
  auto series = std::make_unique<grapher::CSeriesCollection>(classes, SampleNumbers(project), 1);
  series->SetName("Transects");
  grapher::CProjectInfo& info = project.GetInfo();
  info.seriesCollections[1].push_back(std::move(series));
  info.currentSeries[1] = 0;
}

// An A4 page as a printer gives it: 5 mm unprintable on each side.
constexpr draw::PageSetup kA4{2100, 2970, 2000, 2870, 50, 50};

// Where the graphs go: NAME.png in the folder, and NAME.gph beside it when documents are saved;
// with the stub shell the graphs are made for, whose settings the program sets.
struct Output {
  graph::StubShellServices& host;
  QDir folder;
  const draw::TextMeasurer& measurer;
  bool documents = false;

  // The graph on an A4 page as its window shows it: the printable area inside the paper's 5 mm
  // border, at 0.4 pixels a tenth of a millimetre, on a grey desk.
  bool Write(graph::GraphDoc& doc, const QString& name) const {
    doc.page = kA4;
    constexpr double kScale = 0.4;
    constexpr int kDesk = 10;
    const auto px = [](int tenths) { return static_cast<int>(tenths * kScale); };
    QImage image(px(kA4.pageWidth) + 2 * kDesk, px(kA4.pageHeight) + 2 * kDesk, QImage::Format_RGB32);
    image.fill(Qt::gray);
    {
      QPainter painter(&image);
      painter.fillRect(kDesk, kDesk, px(kA4.pageWidth), px(kA4.pageHeight), Qt::white);
      draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(image, false), measurer);
      graph::DrawingToolCache cache;
      const int left = kDesk + px(kA4.offsetX), top = kDesk + px(kA4.offsetY);
      doc.Draw(dc, left, top, left + px(kA4.printableWidth), top + px(kA4.printableHeight), cache);
    }
    const QString picture = folder.filePath(name + QStringLiteral(".png"));
    if (!image.save(picture)) return false;
    std::printf("%s\n", qPrintable(picture));
    return !documents || Save(doc, name);
  }

 private:
  bool Save(graph::GraphDoc& doc, const QString& name) const {
    // A fixed creation time, so that the files of two runs differ only where the program does.
    doc.SetCreationTime(kCreationTime);
    const QString path = folder.filePath(name + QStringLiteral(".gph"));
    std::string error;
    if (!doc.OnSaveDocument(path.toStdString(), error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
  }

  // 2026-01-01 00:00 UTC.
  static constexpr std::uint32_t kCreationTime = 1767225600;
};

// The project with the example's selections, saved and reopened; null when a step fails.
std::unique_ptr<grapher::ProjectDoc> WithSelections(grapher::ProjectDoc& project, const QString& folder,
                                                     grapher::ProjectShell& shell) {
  if (!AddExampleSelections(project, QDir(folder).filePath("valley_traits.txt").toStdString(), shell)) return nullptr;
  const std::string path = QDir(folder).filePath("selections.gpw").toStdString();
  if (!project.Save(path)) return nullptr;
  return grapher::ProjectDoc::Open(path, shell);
}

// The diagram of the request.
bool Render(grapher::ProjectDoc& project, graph::PlotRequest request, const QString& name, const Output& output) {
  request.sourceProject = &project;
  graph::GraphDoc doc(output.host);
  const bool made = doc.OnNewDocument(request);
  if (!made) std::fprintf(stderr, "No diagram for %s\n", qPrintable(name));
  const bool written = made && output.Write(doc, name);
  doc.OnCloseDocument();  // also after a failure, so that the project forgets the graph
  return written;
}

bool Render(grapher::ProjectDoc& project, std::uint32_t mask, const QString& name, const Output& output,
            int circleVariable = 0) {
  graph::PlotRequest request;
  graph::plots::RequestOrdination(request, mask, circleVariable);
  return Render(project, request, name, output);
}

// A triplot whose every sample is a class of its own, thirty in all: past the sixteenth each
// class still has a symbol of its own, in the diagram and in its legend.
bool RenderThirtyClasses(grapher::ProjectDoc& project, const Output& output) {
  std::vector<std::string> names;
  for (int c = 1; c <= 30; ++c) names.push_back("Stand " + std::to_string(c));
  ClassifySamplesAlongTheirOrder(project, "Stands", std::move(names));
  project.ChooseGroup(1, -1);  // every sample
  return Render(project, kSpecies | kSamples | kEnv, "triplot-thirty-classes", output);
}

// The samples on a fixed range whose limits lie beside nice ticks, every tick labelled, the
// vertical labels turned: a figure given the scale of another, as for a paper.
bool RenderFixedRangeAllTicks(grapher::ProjectDoc& project, const Output& output) {
  graph::DiagramSettings& settings = output.host.settings;
  settings.allTicksLabelled = settings.rotateVertLabels = true;
  graph::PlotRequest request;
  graph::plots::RequestOrdination(request, kSamples);
  request.fixedAxesRange = true;
  request.horizontalFrom = -2.48f, request.horizontalTo = 3.23f;
  request.verticalFrom = -2.9f, request.verticalTo = 3.05f;
  const bool ok = Render(project, request, "samples-fixed-range-all-ticks", output);
  settings.allTicksLabelled = false;
  return ok;
}

// An XY diagram of the request that fill makes.
bool RenderXY(grapher::ProjectDoc& project, void (*fill)(graph::PlotRequest&, const grapher::ProjectDoc&),
              const QString& name, const Output& output) {
  graph::PlotRequest request;
  request.sourceProject = &project;
  fill(request, project);
  return Render(project, request, name, output);
}

// The project's diagram commands with their dialogs answered as a user would; each new graph
// is drawn into the next file.
class ScriptedPlots final : public grapher::PlotCommandShell {
 public:
  ScriptedPlots(const graph::plots::PlotHost& host, const Output& output) : host_(host), output_(output) {}
  bool RunSimpleSetup(grapher::SimpleSetupDlg&) override { return false; }
  bool RunTBiplotOptions(grapher::TBiplotOptionsDlg&) override { return false; }
  bool RunSpeciesResponse(grapher::SpecRespDlg& dialog) override {
    dialog.SelectAxis(0);
    dialog.SelectSpecies({0, 1, 2, 3});
    dialog.model = grapher::SpecRespDlg::kGlm;
    dialog.Apply();
    return dialog.CanAccept();
  }
  bool RunAttributePlotOptions(grapher::AttrPlotOptionsDlg& dialog) override {
    const auto& folders = dialog.Folders();
    for (std::size_t f = 0; f < folders.size(); ++f)
      if (folders[f].text == attribute.first) {
        for (std::size_t i = 0; i < folders[f].items.size(); ++i)
          if (folders[f].items[i].text == attribute.second) dialog.Select(static_cast<int>(f), static_cast<int>(i));
      }
    dialog.method = method;
    dialog.labelling = grapher::AttrPlotOptionsDlg::kNoLabels;
    dialog.checks[grapher::AttrPlotOptionsDlg::kAddEnvironmental] = addEnvironmental;
    return dialog.CanAccept();
  }
  bool RunXYDiagram(grapher::XYDiagramDlg&) override { return false; }
  graph::GraphDoc* ShowGraph(std::unique_ptr<graph::GraphDoc> graph) override {
    drawn = output_.Write(*graph, next);
    graph->OnCloseDocument();
    return nullptr;
  }
  std::string GraphTitle(const graph::GraphDoc&) const override { return "Graph"; }
  void UpdateGraphViews(graph::GraphDoc&) override {}
  const graph::plots::PlotHost& Plots() const override { return host_; }
  graph::ShellServices& GraphHost() override { return output_.host; }

  std::pair<std::string, std::string> attribute;
  int method = grapher::AttrPlotOptionsDlg::kSymbols;
  bool addEnvironmental = false;
  QString next;
  bool drawn = false;

 private:
  const graph::plots::PlotHost& host_;
  const Output& output_;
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

bool RenderAttributePlot(grapher::PlotCommands& commands, ScriptedPlots& plots, const AttributePlot& p) {
  plots.attribute = {p.folder, p.item};
  plots.method = p.method;
  plots.addEnvironmental = p.env;
  plots.next = QString::fromLatin1(p.file);
  plots.drawn = false;
  if (commands.Execute(p.command) && plots.drawn) return true;
  std::fprintf(stderr, "No diagram for %s\n", p.file);
  return false;
}

bool RenderCommands(graph::plots::testing::StubPlotHost& host, grapher::ProjectDoc& project, const Output& output) {
  ScriptedPlots plots(host.Host(), output);
  QuietShell messages;
  grapher::PlotCommands commands(project, plots, messages);
  host.Host().Settings().approveModelSettings = false;
  // The species response curves take the default options as the sheet shows them.
  host.models.sheetAnswer = true;
  const AttributePlot attributePlots[] = {
      {grapher::cmd::kDataAttributePlot, "Sample Stats", "N2 diversity", grapher::AttrPlotOptionsDlg::kSymbols,
       false, "data-attribute-symbols"},
      {grapher::cmd::kResultsAttributePlot, "Species", "Spec.W", grapher::AttrPlotOptionsDlg::kSymbols,
       true, "results-attribute-symbols"},
      {grapher::cmd::kDataAttributePlot, "Environmental variables", "Moisture",
       grapher::AttrPlotOptionsDlg::kGlm, false, "attribute-glm-contours"},
  };
  bool ok = true;
  for (const AttributePlot& p : attributePlots) ok = RenderAttributePlot(commands, plots, p) && ok;
  plots.next = QStringLiteral("species-response-curves");
  plots.drawn = false;
  if (!commands.Execute(grapher::cmd::kSpeciesResponse) || !plots.drawn) {
    std::fprintf(stderr, "No diagram for species-response-curves\n");
    ok = false;
  }
  return ok;
}

// The species' weights as pies of the samples' valley parts in which they occur.
bool RenderAttributePies(const graph::plots::PlotHost& host, grapher::ProjectDoc& project, const Output& output) {
  ScriptedPlots plots(host, output);
  QuietShell messages;
  grapher::PlotCommands commands(project, plots, messages);
  return RenderAttributePlot(commands, plots,
                             {grapher::cmd::kResultsAttributePlot, "Species", "Spec.W",
                              grapher::AttrPlotOptionsDlg::kSymbols, false, "results-attribute-pies"});
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // Diagrams make their contents by class name, for this program's stub host.
  graph::StubShellServices host;
  graph::plots::testing::StubPlotHost plotHost(host);
  const bool documents = argc > 1 && std::strcmp(argv[1], "--documents") == 0;
  if (documents) {
    --argc;
    ++argv;
  }
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: render_diagrams [--documents] OUTPUT_FOLDER CCA_CON_FILE [RDA_CON_FILE [PCA_CON_FILE "
                 "[DCA_CON_FILE]]]\n");
    return 2;
  }
  const draw::QtTextMeasurer measurer;
  draw::SetDesktopTextMeasurer(&measurer);
  const Output output{host, QDir(QString::fromLocal8Bit(argv[1])), measurer, documents};
  if (!output.folder.mkpath(".")) return 1;
  QuietShell shell;
  const std::unique_ptr<grapher::ProjectDoc> made = testfiles::ProjectFromCon(argv[2], shell);
  if (!made) return 1;
  grapher::ProjectDoc& cca = *made;
  cca.GetInfo().settings = grapher::CProjectSettings(true, graph::PlotContents::kLegendBottom);
  ClassifySamples(cca);
  bool ok = Render(cca, kSpecies | kSamples, "species-samples-classes-series", output);
  cca.GetInfo().settings.sampleEnvelopes = true;
  ok = Render(cca, kSamples, "samples-envelopes", output) && ok;
  cca.GetInfo().settings.sampleEnvelopes = false;
  ok = Render(cca, kSpecies | kSamples | kEnv, "triplot", output) && ok;
  ok = Render(cca, kEtBi, "t-value-biplot", output, graph::plots::kExampleCircleVariable) && ok;
  ok = RenderFixedRangeAllTicks(cca, output) && ok;
  const std::unique_ptr<grapher::ProjectDoc> selected =
      WithSelections(cca, QFileInfo(QString::fromLocal8Bit(argv[2])).absolutePath(), shell);
  if (!selected) return 1;
  ok = Render(*selected, kSpecies | kSamples, "selections-biplot", output) && ok;
  selected->ChooseGroup(1, -1);
  // Smaller pies than the default, as a user would set them, so that thirty do not hide each other.
  host.settings.diagrAttributes.samplePies.symbolSize = 0.025f;
  host.settings.diagrAttributes.speciesPies.symbolSize = 0.025f;
  selected->GetInfo().settings.samplePies = true;
  ok = Render(*selected, kSamples, "sample-pies", output) && ok;
  selected->GetInfo().settings.speciesPies = true;
  ok = Render(*selected, kSpecies, "species-pies", output) && ok;
  // XY diagrams fit their models with the default options, asking nothing.
  graph::DiagramSettings& settings = host.settings;
  settings.approveModelSettings = settings.showModelSummary = false;
  ok = RenderXY(*selected, graph::plots::RequestSpeciesScatter, "xy-sample-pies", output) && ok;
  ok = RenderAttributePies(plotHost.Host(), *selected, output) && ok;
  // The scatter leaves out the samples that fail the project's rules: the series bridge them.
  cca.GetInfo().settings.plotIncomplSeries = true;
  ok = RenderXY(cca, graph::plots::RequestSpeciesScatter, "xy-species-scatter-series", output) && ok;
  cca.GetInfo().settings.plotIncomplSeries = false;
  ok = RenderXY(cca, graph::plots::RequestResponseCurves, "xy-response-curves", output) && ok;
  // The same curves banked to 45 degrees, at the ratio the program suggests.
  settings.banking45 = true;
  ok = RenderXY(cca, graph::plots::RequestResponseCurves, "xy-response-curves-banked", output) && ok;
  settings.banking45 = false;
  ok = RenderXY(cca, graph::plots::RequestResponseSurface, "xyz-loess-contours", output) && ok;
  ok = RenderCommands(plotHost, cca, output) && ok;
  // The linear methods' biplots, the species as arrows among the samples: an RDA's, a PCA's.
  const char* biplots[] = {"linear-biplot", "pca-biplot"};
  for (int arg = 3; arg < argc && arg < 5; ++arg) {
    const std::unique_ptr<grapher::ProjectDoc> linear = testfiles::ProjectFromCon(argv[arg], shell);
    if (!linear) return 1;
    linear->GetInfo().settings = grapher::CProjectSettings(true, graph::PlotContents::kLegendBottom);
    ok = Render(*linear, kSpecies | kSamples, biplots[arg - 3], output) && ok;
  }
  // An indirect analysis with environmental variables: the samples stand at their ordination
  // scores, not at their fitted values from the variables.
  if (argc > 5) {
    const std::unique_ptr<grapher::ProjectDoc> dca = testfiles::ProjectFromCon(argv[5], shell);
    if (!dca) return 1;
    dca->GetInfo().settings = grapher::CProjectSettings(true, graph::PlotContents::kLegendBottom);
    ok = Render(*dca, kSpecies | kSamples, "dca-species-samples", output) && ok;
  }
  ok = RenderThirtyClasses(cca, output) && ok;
  if (documents) {
    ok = selected->Save(output.folder.filePath("selections.gpw").toStdString()) && ok;
    const std::string settingsPath = output.folder.filePath("diagram-settings.gpo").toStdString();
    ok = graph::SaveDiagramSettings(settingsPath, settings, shell) && ok;
  }
  return ok ? 0 : 1;
}
