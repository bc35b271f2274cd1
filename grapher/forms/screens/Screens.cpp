// Renders the graphing program's project dialogs, filled with example content, to PNG files in
// the folder given as the only argument.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>

#include "forms/DeleteImportForm.h"
#include "forms/LinkForms.h"
#include "forms/ModelForms.h"
#include "forms/PlotForms.h"
#include "forms/ProjectForms.h"
#include "forms/PromptForms.h"
#include "forms/screens/Screens.h"
#include "forms/SeriesForms.h"
#include "forms/settings/ModelOptionsSheet.h"
#include "graph/document/Diagram.h"
#include "models/glm/GlmModel.h"
#include "plots/PlotContentsOrd.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/scores/ScoresRange.h"
#include "project/selections/SeriesCollection.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/tests/ImportedData.h"
#include "project/variables/VarCollection.h"
#include "project/variables/VarFloat.h"
#include "testing/Screenshots.h"

namespace {

}  // namespace

// Takes the output folder and, optionally, the path of a CON file; without the second the screens
// that need a project are left out. A window that fails to save only turns the exit status to 1,
// while a project that cannot be opened ends the run at once.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  bool saved = true;

  ImportedData imports;
  imports.collection.SetType(0x4010000);
  const int index = imports.collection.AddIndexVariable({1, 2, 3}, "An Index");
  // The five variables share one index variable, so each pair names a different variable and the
  // same index.
  for (const char* name : {"Moisture", "SoilDpth", "pH", "Hayfield", "Pasture"})
    imports.pairs.Add({imports.collection.AddFloatVariable({1, 2, 3}, name), index});
  NoMessages messages;
  // The pattern for the screens below: a dialog object holds the state and a form displays it. The
  // form is declared second and so is destroyed first, while its dialog still exists.
  grapher::DeleteImportDlg deleteImport(imports, messages);
  gradplot::DeleteImportForm deleteForm(deleteImport);
  deleteForm.List()->item(1)->setSelected(true);
  saved = platformtest::saveWindow(deleteForm, folder, "gradplot-delete-import", false) && saved;

  std::vector<int> samples;
  std::vector<std::string> labels;
  // Fills two parallel lists, sample numbers 1 to 12 and labels R01 to R12. The leading zero keeps
  // the labels equally long.
  for (int i = 1; i <= 12; ++i) {
    samples.push_back(i);
    labels.push_back("R" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  }
  gradplot::QtSeriesEnvironment environment(nullptr, samples, labels, {"Management"}, messages, [] {});
  grapher::CSeriesCollection transects;
  transects.SetName("Transects");
  // The members are sample numbers from the list above, so they stay within 1 to 12. Their order
  // is part of a series, as the last one running down from 12 shows.
  transects.AddSeries({"North slope", {1, 4, 2, 7, 9}});
  transects.AddSeries({"Valley floor", {3, 5, 6}});
  transects.AddSeries({"South slope", {12, 11, 10, 8}});
  grapher::SeriesDlg editor(transects, samples, labels, environment, messages);
  gradplot::SeriesForm editorForm(editor);
  saved = platformtest::saveWindow(editorForm, folder, "gradplot-series-editor", false) && saved;

  std::vector<int> items{1, 4};
  grapher::AddSeriesItemsDlg addItems(items, samples, labels, messages);
  gradplot::AddSeriesItemsForm addForm(addItems);
  addForm.List()->item(2)->setSelected(true);
  saved = platformtest::saveWindow(addForm, folder, "gradplot-series-add-items", false) && saved;

  grapher::SeriesCollectionsDlg::Collections collections;
  collections.push_back(std::make_unique<grapher::CSeriesCollection>());
  // The manager works on its own copy, so nothing it does reaches transects, which the editor
  // above still refers to.
  collections.back()->Copy(transects);
  int current = 0;
  grapher::SeriesCollectionsDlg manager(collections, current, 1, samples, {}, environment, messages,
                                        grapher::NoProjectLog());
  gradplot::SeriesCollectionsForm managerForm(manager);
  saved = platformtest::saveWindow(managerForm, folder, "gradplot-series-collections", false) && saved;

  const float low = 0, high = 1, value = 0.25f;
  grapher::EditFloatDlg valuePrompt(&value, &low, &high, "Edit Value");
  gradplot::EditFloatForm valueForm(valuePrompt);
  saved = platformtest::saveWindow(valueForm, folder, "gradplot-edit-value", false) && saved;
  grapher::EditTextDlg textPrompt("Wet meadows", "Enter the new group name:");
  gradplot::EditTextForm textForm(textPrompt);
  saved = platformtest::saveWindow(textForm, folder, "gradplot-edit-text", false) && saved;
  gradplot::CheckListWidget checks;
  // Three checked entries and one unchecked, so the picture shows both states.
  for (const char* name : {"Moisture", "SoilDpth", "pH"}) checks.AddItem(name, true);
  checks.AddItem("Hayfield", false);
  // A bare widget without a dialog around it, so it is given a size here.
  checks.resize(240, 120);
  saved = platformtest::saveWindow(checks, folder, "gradplot-check-list", false) && saved;

  // Only the long path goes through LinkDisplayName; the two short ones are passed as they are.
  grapher::ReEstablishDlg graphs({"/home/ana/valley/valley-species.gph",
                                   grapher::ProjectDoc::LinkDisplayName(
                                       "/home/ana/projects/2026/meadow-survey/ordination/graphs/samples-by-moisture.gph"),
                                   "/home/ana/valley/valley-biplot.gph"});
  gradplot::ManageGraphsForm graphsForm(graphs);
  graphsForm.List()->item(0)->setCheckState(Qt::Checked);
  graphsForm.List()->setCurrentRow(2);
  saved = platformtest::saveWindow(graphsForm, folder, "gradplot-manage-graphs", false) && saved;
  // As with saveWindow, the call comes first, so these screens are rendered even if an earlier one
  // failed.
  saved = SaveSettingsScreens(folder) && saved;
  saved = SaveModelScreens(folder) && saved;

  // The response models' windows on a quadratic Poisson curve.
  {
    graph::CDiagram diagram;
    grapher::CVarFloat carex("Carex nigra", 12), axis("Axis 1", 12);
    // Twelve counts against twelve positions 0.4 apart, rising to 11 at 0.2 and falling off on
    // both sides: the single-peaked shape that a second-degree Poisson model describes.
    carex.SetValues({0, 1, 1, 3, 6, 9, 11, 7, 4, 2, 1, 0});
    axis.SetValues({-2.2f, -1.8f, -1.4f, -1.0f, -0.6f, -0.2f, 0.2f, 0.6f, 1.0f, 1.4f, 1.8f, 2.2f});
    models::StubModelShell modelShell;
    // Set before the fit, together with the selection option below, because the report window
    // further down needs the text the shell collects in reports.
    modelShell.showModelSummary = true;
    models::CGlmModel model(modelShell);
    model.Options().family = graph::kFamilyPoisson;
    model.Options().degree = 2;
    model.Options().selection = true;
    // The compiler may evaluate the two AddFloatVariable calls in either order. That does no harm,
    // as each argument is the id returned by its own call.
    if (model.SetData(diagram, diagram.AddFloatVariable(carex, "Carex nigra"), diagram.AddFloatVariable(axis, "Axis 1"),
                      -1, grapher::CAvailability(0, 12, 1), nullptr, nullptr) &&
        model.Fit()) {
      gradplot::GlmOptionsSheet sheet(model.Options(), "GLM Options", messages, true);
      saved = platformtest::saveWindow(sheet, folder, "gradplot-glm-options", false) && saved;
      gradplot::GlmSummaryForm summary(model, messages, true);
      saved = platformtest::saveWindow(summary, folder, "gradplot-glm-summary", false) && saved;
      // at() throws if the fit left no report, so this line depends on the shell and selection
      // settings above.
      gradplot::ReportForm report(modelShell.reports.at(0));
      saved = platformtest::saveWindow(report, folder, "gradplot-selection-report", false) && saved;
    } else {
      saved = false;
    }
    // The species scores span 5.5 horizontally and the sample scores 2.7, about half, so the two
    // sets differ visibly in scale. The explanatory bag stays empty, which shows the dialog
    // without that group.
    grapher::ScoresRangePair speciesRange, sampleRange;
    speciesRange.horizontal.Compute({-2.4f, 3.1f});
    speciesRange.vertical.Compute({-1.7f, 2.2f});
    sampleRange.horizontal.Compute({-1.2f, 1.5f});
    sampleRange.vertical.Compute({-0.9f, 1.1f});
    grapher::ScoresBag species, samples, explanatory;
    species.Add(speciesRange);
    samples.Add(sampleRange);
    models::RescalingDlg rescaling(species, samples, explanatory);
    gradplot::RescalingForm rescalingForm(rescaling, messages);
    saved = platformtest::saveWindow(rescalingForm, folder, "gradplot-rescaling", false) && saved;
    models::ResidPlotDlg resid(true);
    gradplot::ResidPlotForm residForm(resid, messages);
    saved = platformtest::saveWindow(residForm, folder, "gradplot-residual-plot", false) && saved;
    float hFrom = -1.5f, hTo = 1.7f, vFrom = -2, vTo = 2;
    bool fixedRange = true;
    graph::plots::AxesRangeDlg axesRange(hFrom, hTo, vFrom, vTo, fixedRange);
    gradplot::AxesRangeForm axesRangeForm(axesRange, messages);
    saved = platformtest::saveWindow(axesRangeForm, folder, "gradplot-axes-range", false) && saved;
    // The contents are built on this host, so it has to be declared before them.
    const graph::plots::testing::StubPlotHost plotHost;
    graph::plots::CPlotContentsOrd contents(plotHost.Host());
    contents.horizontalTitle = "Axis 1";
    contents.verticalTitle = "Axis 2";
    // The three lists run in parallel, one entry per point. The attribute includes -3 and 0, for
    // which a plain logarithm has no value, so the log choice below is shown on data it cannot
    // take unchanged.
    std::vector<float> x{-1.2f, 0.4f, 2.5f}, y{0.1f, 0.7f, 1.9f}, attribute{-3, 0, 12};
    graph::plots::LblAndTransDlg transforms(contents, true, true, "pH", &x, &y, &attribute, false);
    transforms.ChooseTransform(graph::plots::LblAndTransDlg::kAttribute, graph::plots::LblAndTransDlg::kLog);
    gradplot::LblAndTransForm transformsForm(transforms, messages);
    saved = platformtest::saveWindow(transformsForm, folder, "gradplot-labels-transformations", false) && saved;
  }

  // The project dialogs and the log of a reopened project, from a CON file given as the second
  // argument (scripts/screenshots.sh runs the engine on the example for it).
  if (argc > 2) {
    // Declared before the project so that it is destroyed after it; the reopened project uses it
    // as well.
    ScriptedProjectShell shell;
    const std::unique_ptr<grapher::ProjectDoc> project = testfiles::ProjectFromCon(argv[2], shell);
    if (!project) return 1;
    grapher::LogDoc& log = *project->GetLogDoc();
    // One entry of each of four kinds (graph, note, skipped, failure), so the log window shows how
    // they differ.
    log.AddMessage("Saved graph file \"valley-species.gph\" containing:\r\n  Species; CCA axes 1 and 2\r\n", grapher::kLogGraph, true);
    log.AddMessage("Project settings changed: labels of species shown\r\n", grapher::kLogNote, true);
    log.AddMessage("Horizontal range of scores is negligible (values around 0.000000)\r\n", grapher::kLogSkipped, true);
    log.AddMessage("Cannot import series collection: too short text\r\n", grapher::kLogFailure, true);
    // The log is shown from the reopened project, so its entries have been through the file and
    // back. This writes to the project's own path on disk.
    project->Save(project->GetPathName());
    auto reopened = grapher::ProjectDoc::Open(project->GetPathName(), shell);
    if (!reopened) return 1;
    gradplot::LogView view;
    view.Show(*reopened->GetLogDoc());
    view.resize(620, 300);
    saved = platformtest::saveWindow(view, folder, "gradplot-project-log", false) && saved;

    grapher::ImportClipboardDlg clipboard(*reopened);
    // 3 columns and 4 rows, the row of headings included. The counts have to match the text: cells
    // are split by tabs and rows end in CR LF.
    clipboard.ParseText(3, 4, "Plot\tHeight\tCover\r\n1\t12.5\t40\r\n2\t8\t55\r\n3\t15\t20\r\n");
    gradplot::ImportClipboardForm clipboardForm(clipboard);
    saved = platformtest::saveWindow(clipboardForm, folder, "gradplot-import-clipboard", false) && saved;

    grapher::ImportPRCDlg prc(*reopened, messages);
    gradplot::ImportPRCForm prcForm(prc);
    // Rows 0 and 2 are picked with one left out between them, so the list has to hold at least
    // three entries.
    prcForm.List()->item(0)->setSelected(true);
    prcForm.List()->item(2)->setSelected(true);
    prcForm.LogPath()->setText("run.out");
    saved = platformtest::saveWindow(prcForm, folder, "gradplot-prc-scores", false) && saved;
    // Both calls work on the same reopened project, so whatever the first one changes in it is
    // what the second one draws.
    saved = SaveSelectionScreens(folder, *reopened) && saved;
    saved = SavePlotSetupScreens(folder, *reopened) && saved;
  }

  return saved ? 0 : 1;
}
