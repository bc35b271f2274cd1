// The project's diagram commands on projects made by the console engine from the bundled
// example: what each command asks for, when it is enabled, and the graphs it opens.
#include <algorithm>
#include <functional>
#include <numeric>

#include "commands/AttrPlotOptionsDlg.h"
#include "commands/SimpleSetupDlg.h"
#include "commands/SpecRespDlg.h"
#include "commands/TBiplotOptionsDlg.h"
#include "commands/tests/PlotCommandsFixture.h"
#include "graph/document/Diagram.h"
#include "graph/objects/GrPieSymbol.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/parts/GrObject.h"
#include "graph/plotbase/PlotContents.h"
#include "graph/services/ShellServices.h"
#include "graph/settings/ModelOptions.h"
#include "models/ModelShell.h"
#include "plots/PlotCompModel.h"
#include "plots/PlotDialogs.h"
#include "project/numeric/FormatText.h"
#include "project/variables/VarFloat.h"

namespace grapher {
namespace {

// Runs the thirteen ordination commands against a table of expected kinds and masks. The seven
// without supplementary variables must each open a graph linked to the project, and the other six
// must be disabled and refuse to run, which is where the two counts of 7 at the end come from.
TEST_F(PlotCommandsTest, OrdinationCommandsShowTheirKindsWithTheProjectsLabelling) {
  Open(*cca);
  // Labelling: species 3, samples 2, environmental 3, supplementary 1.
  project->GetInfo().settings.supplLabels = 1;
  struct Row {
    int command, kinds;
    std::uint32_t mask;
  };
  // Kinds is a bit set: 1 species, 2 samples, 4 environmental, 8 supplementary. The mask holds two
  // labelling bits for each kind, in that order from the lowest. Command 32783 has kinds 7, so its
  // mask is 3 | 2 << 2 | 3 << 4 = 0x03 | 0x08 | 0x30 = 0x3B. Changing a labelling setting above
  // changes these masks too.
  const Row rows[] = {
      {32773, 1, 0x03}, {32774, 2, 0x08},  {32775, 4, 0x30},  {32776, 8, 0x40},  {32777, 3, 0x0B},
      {32778, 5, 0x33}, {32779, 6, 0x38},  {32780, 9, 0x43},  {32781, 10, 0x48}, {32782, 12, 0x70},
      {32783, 7, 0x3B}, {32784, 11, 0x4B}, {32785, 15, 0x7B},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    EXPECT_EQ(PlotCommands::OrdinationKinds(row.command), row.kinds);
    // The example has no supplementary variables.
    const bool enabled = (row.kinds & 8) == 0;
    // IsEnabled and Execute have to agree: a command reported as disabled must also return false
    // when it is executed anyway.
    ASSERT_EQ(commands->IsEnabled(row.command), enabled);
    if (!enabled) {
      EXPECT_FALSE(commands->Execute(row.command));
      continue;
    }
    // Asserted rather than expected, because the next line takes the last graph and the list would
    // be empty if the first command had failed.
    ASSERT_TRUE(commands->Execute(row.command)) << messages.Texts();
    const graph::PlotRequest& made = shell.graphs.back()->GetFirstDiagram()->Request();
    EXPECT_EQ(made.diagramType, 0);
    EXPECT_EQ(made.itemMask, row.mask);
    EXPECT_EQ(made.horizontalTitle, "Axis 1");
    EXPECT_EQ(made.verticalTitles, std::vector<std::string>{"Axis 2"});
    EXPECT_EQ(shell.graphs.back()->GetProjectDoc(), project.get());
  }
  EXPECT_EQ(shell.graphs.size(), 7u);
  EXPECT_EQ(project->GetGraphLinkPaths().size(), 7u);
  EXPECT_TRUE(messages.shown.empty());
}

// Axis settings count from 0 while axesPerItem is a number of axes, so the last usable index is
// one less than that number. With 4 species axes, index 4 must disable the commands and index 3
// must enable them again.
TEST_F(PlotCommandsTest, DiagramsNeedMoreAxesThanTheHigherOfTheChosenPair) {
  Open(*cca);
  // The reference belongs to the project opened above. Open replaces that project further down, so
  // s must not be used after the second Open, and the axis pair set here does not carry over to
  // the CA project.
  CProjectSettings& s = project->GetInfo().settings;
  const int speciesAxes = project->GetSolInfo().axesPerItem[SolInfo::kSpec];
  ASSERT_GE(speciesAxes, 2);
  s.horizontalAxis = 0;
  s.verticalAxis = speciesAxes;
  for (int command : {32773, 32777, 32778, 32783, 32867}) EXPECT_FALSE(commands->IsEnabled(command)) << command;
  s.verticalAxis = speciesAxes - 1;
  for (int command : {32773, 32777, 32778, 32783}) EXPECT_TRUE(commands->IsEnabled(command)) << command;

  // Without environmental variables there are no biplot scores: no triplot, no biplot.
  Open(*ca);
  EXPECT_TRUE(commands->IsEnabled(32777));
  // Of these, 32775, 32778, 32783 and 32785 have the environmental bit 4 in their kinds (4, 5, 7
  // and 15), while 32777 above is species with samples and stays available.
  for (int command : {32775, 32778, 32783, 32785, 32856, 32867}) EXPECT_FALSE(commands->IsEnabled(command)) << command;
}

// Checks the simple setup dialog on its own, without the command. The dialog takes its starting
// choice and its enabled types from the project it is built with, so a second dialog is built
// after the CA is opened.
TEST_F(PlotCommandsTest, SimpleSetupChoicesFollowTheSolution) {
  Open(*cca);
  SimpleSetupDlg dialog(*project);
  EXPECT_EQ(dialog.itemTypes, SimpleSetupDlg::kSpeciesEnv);
  for (int type = 0; type < SimpleSetupDlg::kTypeCount; ++type) EXPECT_TRUE(dialog.IsTypeEnabled(type));
  int first = -1, second = -1;
  struct Row {
    int type;
    std::uint32_t mask;
  };
  // The masks follow the same two-bits-per-kind layout as the ordination commands: 0x0B is species
  // 3 with samples 2 << 2, and 0x3B adds environmental 3 << 4.
  for (const Row& row : {Row{SimpleSetupDlg::kSpeciesEnv, 0x33}, Row{SimpleSetupDlg::kSpeciesSamples, 0x0B},
                         Row{SimpleSetupDlg::kTriplot, 0x3B}, Row{SimpleSetupDlg::kSamples, 0x08}}) {
    dialog.itemTypes = row.type;
    EXPECT_EQ(dialog.GetSelection(first, second), row.mask) << row.type;
  }
  // The axis pair comes back through the two int arguments, counted from 0, so the second and
  // third axes are 1 and 2.
  dialog.axes = SimpleSetupDlg::kSecondThird;
  dialog.GetSelection(first, second);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  // With no axis pair chosen the mask must be 0, even though itemTypes still holds a valid choice
  // from the last round of the loop.
  dialog.axes = -1;
  EXPECT_EQ(dialog.GetSelection(first, second), 0u);

  // The CA has no environmental scores: only the choices without them.
  Open(*ca);
  SimpleSetupDlg withoutEnv(*project);
  EXPECT_EQ(withoutEnv.itemTypes, SimpleSetupDlg::kSpeciesSamples);
  for (int type : {0, 2, 4, 6}) EXPECT_FALSE(withoutEnv.IsTypeEnabled(type));
  for (int type : {1, 3, 5}) EXPECT_TRUE(withoutEnv.IsTypeEnabled(type));
}

// The axes picked in the dialog must reach the request without staying in the project: the graph
// is drawn with the third axis, yet the stored vertical axis is still 1, which is the second axis
// counted from 0.
TEST_F(PlotCommandsTest, SimplePlotUsesTheChosenAxesAndRestoresTheProjectsPair) {
  Open(*cca);
  shell.simpleSetup = [](SimpleSetupDlg& d) {
    d.itemTypes = SimpleSetupDlg::kSpeciesSamples;
    d.axes = SimpleSetupDlg::kFirstThird;
    return true;
  };
  ASSERT_TRUE(commands->Execute(cmd::kSimplePlot)) << messages.Texts();
  const graph::PlotRequest& made = shell.graphs.back()->GetFirstDiagram()->Request();
  EXPECT_EQ(made.itemMask, 0x0Bu);
  EXPECT_EQ(made.horizontalTitle, "Axis 1");
  EXPECT_EQ(made.verticalTitles, std::vector<std::string>{"Axis 3"});
  EXPECT_EQ(project->GetInfo().settings.verticalAxis, 1);

  // Cancelling this dialog is silent: the command returns false, no graph is added and no message
  // appears, unlike the T-value biplot, which reports its cancellation.
  shell.simpleSetup = [](SimpleSetupDlg&) { return false; };
  EXPECT_FALSE(commands->Execute(cmd::kSimplePlot));
  EXPECT_EQ(shell.graphs.size(), 1u);
  EXPECT_TRUE(messages.shown.empty());
}

// Follows one choice from the options dialog to the plot request, then checks cancellation and the
// empty choice. The callback runs while Execute is working, so entries is already filled when it
// is compared afterwards.
TEST_F(PlotCommandsTest, TValueBiplotOptionsListTheVariablesAndStoreTheChoice) {
  Open(*cca);
  ASSERT_TRUE(commands->IsEnabled(cmd::kTValueBiplot));
  int entries = 0;
  shell.tBiplot = [&](TBiplotOptionsDlg& d) {
    entries = static_cast<int>(d.Entries().size());
    EXPECT_EQ(d.Entries()[0].text, "(None)");
    EXPECT_EQ(d.Entries()[0].itemNumber, 0);
    EXPECT_EQ(d.Entries()[1].text.substr(0, 5), "[ 1] ");
    // Symbols start switched on, so turning them off in the callback shows that the request takes
    // the dialog's answer and not the default.
    EXPECT_TRUE(d.symbols);
    d.selected = 2;
    d.symbols = false;
    return true;
  };
  ASSERT_TRUE(commands->Execute(cmd::kTValueBiplot)) << messages.Texts();
  EXPECT_GT(entries, 2);
  const graph::PlotRequest& made = shell.graphs.back()->GetFirstDiagram()->Request();
  // Both pairs of labelling bits are set and moved up by eight: (3 << 2 | 3) << 8 is 15 << 8 =
  // 0xF00. These bits lie above those the ordination diagrams use.
  EXPECT_EQ(made.itemMask, (3u << 2 | 3u) << 8);
  EXPECT_EQ(made.explanatoryOrItemIndex, 2);
  EXPECT_FALSE(made.explanatoryAsSymbols);

  shell.tBiplot = [](TBiplotOptionsDlg&) { return false; };
  EXPECT_FALSE(commands->Execute(cmd::kTValueBiplot));
  // The accepted run must have shown nothing, since the cancellation is expected to be the first
  // and only message.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Creation of T-value biplot was cancelled!");
  EXPECT_EQ(shell.graphs.size(), 1u);

  // "(None)" stores no variable in the request.
  graph::PlotRequest request;
  // Starts from a number other than 0, so that the 0 expected below can only come from Apply
  // overwriting it.
  request.explanatoryOrItemIndex = 5;
  TBiplotOptionsDlg none(*project, request);
  none.selected = 0;
  none.Apply();
  EXPECT_EQ(request.explanatoryOrItemIndex, 0);
}

TEST_F(PlotCommandsTest, RegressionBiplotAndItsFailureMessage) {
  Open(*cca);
  ASSERT_TRUE(commands->IsEnabled(cmd::kRegressionBiplot));
  ASSERT_TRUE(commands->Execute(cmd::kRegressionBiplot)) << messages.Texts();
  // The low two bits are the species labelling and the other pair sits at bit 12, which makes
  // 0x3003.
  EXPECT_EQ(shell.graphs.back()->GetFirstDiagram()->Request().itemMask, 3u << 12 | 3u);
  // A residual plot whose request cannot be drawn leaves the project and the graphs alone.
  const std::size_t links = project->GetGraphLinkPaths().size();
  // Clears the modified flag after the successful biplot, so that a flag found set at the end
  // could only come from the failed residual plot.
  project->SetModified(false);
  // A default-constructed request stands for one that cannot be drawn. The failure must be
  // reported and must add neither a graph nor a link to the project.
  EXPECT_FALSE(commands->ResidualPlot(graph::PlotRequest()));
  EXPECT_EQ(messages.Texts(), "Failure while creating the residual plot!\n");
  EXPECT_EQ(shell.graphs.size(), 1u);
  EXPECT_EQ(project->GetGraphLinkPaths().size(), links);
  EXPECT_FALSE(project->IsModified());
}

// Drives the species response dialog directly first, checking when it can be accepted and what
// Apply writes, and then through the command, where either the dialog or the model defaults sheet
// that follows it is cancelled.
TEST_F(PlotCommandsTest, SpeciesResponseRequestCarriesTheModelInEveryResponse) {
  Open(*cca);
  ASSERT_TRUE(commands->IsEnabled(cmd::kSpeciesResponse));
  graph::PlotRequest request;
  SpecRespDlg dialog(*project, request);
  // Rows 0 and 2 are chosen and their texts read below, so at least three species have to be
  // present.
  ASSERT_GE(dialog.Species().size(), 3u);
  ASSERT_FALSE(dialog.Axes().empty());
  EXPECT_EQ(dialog.Axes()[0].text, "Axis 1 (constrained)");
  EXPECT_EQ(dialog.Groups()[0].text, "NOT USED");
  // Nothing is chosen yet. The dialog becomes acceptable once there is a predictor and at least
  // one species; the group may stay at "NOT USED".
  EXPECT_FALSE(dialog.CanAccept());
  dialog.SelectAxis(0);
  dialog.SelectSpecies({0, 2});
  dialog.SelectGroup(0);  // "NOT USED"
  EXPECT_EQ(dialog.SpeciesRows(), (std::vector<int>{0, 2}));
  ASSERT_TRUE(dialog.CanAccept());
  // Switching to environmental predictors leaves no predictor chosen, so the dialog cannot be
  // accepted although the species are still selected. The axis is then selected again after
  // switching back.
  dialog.SetPredictor(SpecRespDlg::kEnvironmental);
  EXPECT_FALSE(dialog.CanAccept());
  dialog.SetPredictor(SpecRespDlg::kAxis);
  dialog.SelectAxis(0);
  dialog.model = SpecRespDlg::kGam;
  dialog.Apply();
  const graph::PlotRequest& r = request;
  EXPECT_EQ(r.diagramType, 3);
  // The request keeps one entry per response in parallel vectors: the two chosen species give two
  // models, two data sources and two vertical titles, with index 0 for row 0 and index 1 for row
  // 2.
  EXPECT_EQ(r.responseModels, (std::vector<std::int32_t>{4, 4}));
  EXPECT_EQ(r.responseDataSources, (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(r.verticalTitles, (std::vector<std::string>{dialog.Species()[0].text, dialog.Species()[2].text}));
  EXPECT_EQ(r.horizontalTitle, "Axis 1 (constrained)");
  EXPECT_EQ(r.xItemIndex, project->GetSolInfo().indexVariablePerItem[SolInfo::kSamE]);
  EXPECT_EQ(r.xDataSource, 0);

  // Cancelled: its message; the defaults sheet cancelled: nothing, settings as they were.
  shell.speciesResponse = [](SpecRespDlg&) { return false; };
  EXPECT_FALSE(commands->Execute(cmd::kSpeciesResponse));
  EXPECT_EQ(messages.Texts(), "Creation of species responses diagram cancelled!\n");
  // This time the dialog is accepted, so the command gets as far as the defaults sheet, which the
  // plot host's stub is told to refuse.
  shell.speciesResponse = [](SpecRespDlg& d) {
    d.SelectAxis(0);
    d.SelectSpecies({1});
    d.model = SpecRespDlg::kLoess;
    d.Apply();
    return true;
  };
  shell.plotHost.models.sheetAnswer = false;
  // Emptied so that the count of 1 below covers the coming run alone.
  shell.plotHost.models.sheetCaptions.clear();
  shell.graphHost.settings.approveModelSettings = true;
  EXPECT_FALSE(commands->Execute(cmd::kSpeciesResponse));
  EXPECT_EQ(shell.plotHost.models.sheetCaptions.size(), 1u);
  // The setting was true before the command and must still be true after the sheet was refused, so
  // an early return may not leave a changed value behind.
  EXPECT_TRUE(shell.graphHost.settings.approveModelSettings);
  EXPECT_TRUE(shell.graphs.empty());
  // Still the one message from the cancelled dialog above: refusing the sheet adds none.
  EXPECT_EQ(messages.shown.size(), 1u);
}

// Rebuilds a graph in place, undoes that, and then rebuilds it as a second graph. The shared graph
// settings are given recognisable values first, to show that rebuilding does not leave others in
// their place.
TEST_F(PlotCommandsTest, RecreatingReplacesTheGraphUndoablyAndKeepsTheGlobalSettings) {
  Open(*cca);
  ASSERT_TRUE(commands->Execute(32774)) << messages.Texts();
  // The shell holds graphs through unique_ptr, so this reference stays valid when a second graph
  // is appended to the vector at the end of the test.
  graph::GraphDoc& graph = *shell.graphs.back();
  graph::DiagramSettings& settings = shell.graphHost.settings;
  settings.approveModelSettings = true;
  settings.plotArea = {0.1f, 0.1f, 0.9f, 0.9f};
  const std::uint32_t before = graph.GetFirstDiagram()->Request().itemMask;
  ASSERT_EQ(before, 0x08u);

  // The samples now labelled by names: the view's request is rebuilt with the new setting.
  project->GetInfo().settings.sampleLabels = 3;
  ASSERT_TRUE(commands->RecreateGraph(graph, true, graph.GetFirstDiagram()->Request())) << messages.Texts();
  EXPECT_EQ(shell.graphs.size(), 1u);
  EXPECT_EQ(project->GetGraphLinkPaths().size(), 1u);
  // Replacing keeps the same document and link, so the counts above stay at 1 and the views are
  // told to update once instead of a new graph being shown.
  EXPECT_EQ(shell.updates, 1);
  // The samples' labelling is now 3, and 3 << 2 = 0x0C takes the place of 2 << 2 = 0x08. Undo must
  // bring back the request as well as the drawing.
  EXPECT_EQ(graph.GetFirstDiagram()->Request().itemMask, 0x0Cu);
  EXPECT_TRUE(settings.approveModelSettings);
  EXPECT_EQ(settings.plotArea.right, 0.9f);
  ASSERT_TRUE(graph.Executor().Undo());
  EXPECT_EQ(graph.GetFirstDiagram()->Request().itemMask, before);

  // Keeping graphs: the rebuilt graph opens beside the old one.
  settings.cloneOnReplot = true;
  ASSERT_TRUE(commands->RecreateGraph(graph, false, graph.GetFirstDiagram()->Request()));
  EXPECT_EQ(shell.graphs.size(), 2u);
  settings.cloneOnReplot = false;
  EXPECT_TRUE(messages.shown.empty());
}

// The attribute component of the graph's only diagram.
const graph::plots::CPlotCompModel* AttributeComponent(const graph::GraphDoc& graph) {
  // Returns the first component of the matching type, or null when there is none, so callers
  // assert the result before using it. The pointer is borrowed from the graph's contents and must
  // not outlive them.
  for (const auto& c : graph.GetFirstDiagram()->Contents()->Components())
    if (const auto* model = dynamic_cast<const graph::plots::CPlotCompModel*>(c.get())) return model;
  return nullptr;
}

// Plots one environmental variable first as symbols (method 1) and then as a fitted GLM surface
// (method 3), and checks that the surface survives saving and loading. Collection 2 supplies the
// variable, which is why the request's attribute data source is 2.
TEST_F(PlotCommandsTest, AttributePlotOfOneVariableAsSymbolsOrAGlmSurface) {
  Open(*cca);
  shell.graphHost.settings.approveModelSettings = false;
  int id = -1;
  std::string name;
  ASSERT_TRUE(project->GetDataCollection(2)->GetFloatVariableAt(0, id, name));
  ASSERT_TRUE(commands->CreateAttributePlot(id, 1)) << messages.Texts();
  ASSERT_EQ(shell.graphs.size(), 1u) << messages.Texts();
  const graph::PlotRequest& made = shell.graphs[0]->GetFirstDiagram()->Request();
  EXPECT_EQ(made.diagramType, 1);
  EXPECT_EQ(made.attributeDataSource, 2);
  EXPECT_EQ(made.MaskLabelling(), 4);
  EXPECT_EQ(made.attributeName, name);
  const graph::plots::CPlotCompModel* symbols = AttributeComponent(*shell.graphs[0]);
  ASSERT_TRUE(symbols);
  EXPECT_EQ(symbols->PlotKind(), graph::plots::CPlotCompModel::kSymbolPlot);
  EXPECT_EQ(symbols->name, "Sample attribute: " + name + " symbol plot");

  ASSERT_TRUE(commands->CreateAttributePlot(id, 3)) << messages.Texts();
  ASSERT_EQ(shell.graphs.size(), 2u) << messages.Texts();
  const graph::plots::CPlotCompModel* glm = AttributeComponent(*shell.graphs[1]);
  // The order matters: each check guards the next, so a missing component is reported as a failure
  // and is not dereferenced.
  ASSERT_TRUE(glm && glm->GetModel() && glm->Surface());
  EXPECT_FALSE(glm->Surface()->Isolines().empty());

  // A graph keeps its fitted surface through its file.
  const std::vector<std::uint8_t> bytes = shell.graphs[1]->SaveBytes();
  graph::GraphDoc loaded{graph::StubShell()};
  loaded.LoadBytes(bytes);
  const graph::plots::CPlotCompModel* back = AttributeComponent(loaded);
  ASSERT_TRUE(back && back->GetModel() && back->Surface());
  EXPECT_EQ(back->Surface()->Levels(), glm->Surface()->Levels());
  // The loaded graph is a local that was not handed to the shell, so the fixture's destructor does
  // not close it and the test has to.
  loaded.OnCloseDocument();

  // A variable the project does not hold makes nothing.
  EXPECT_FALSE(commands->CreateAttributePlot(0x2020099, 1));
  EXPECT_EQ(shell.graphs.size(), 2u);
}

// The folder and item of a text in the dialog's tree.
bool Choose(AttrPlotOptionsDlg& dialog, const std::string& folder, const std::string& item) {
  // Compares texts exactly and selects the first match, returning what Select answers. False also
  // means that the folder or the item was not found, in which case the dialog's selection is left
  // as it was.
  const auto& folders = dialog.Folders();
  for (std::size_t f = 0; f < folders.size(); ++f) {
    if (folders[f].text != folder) continue;
    for (std::size_t i = 0; i < folders[f].items.size(); ++i)
      if (folders[f].items[i].text == item) return dialog.Select(static_cast<int>(f), static_cast<int>(i));
  }
  return false;
}

std::vector<std::string> FolderNames(const AttrPlotOptionsDlg& dialog) {
  std::vector<std::string> names;
  for (const auto& f : dialog.Folders()) names.push_back(f.text);
  return names;
}

// The flag given to the dialog decides between the project's data, which brings the "Sample Stats"
// folder, and the ordination results, which bring the "Samples" folder instead. Folder order is
// checked too, because Select works by position.
TEST_F(PlotCommandsTest, AttributePlotOptionsOfferTheVariablesAndSampleStatistics) {
  Open(*cca);
  AttrPlotOptionsDlg data(*project, true);
  EXPECT_EQ(FolderNames(data), (std::vector<std::string>{"Species", "Sample Stats", "Environmental variables"}));
  EXPECT_FALSE(data.CanAccept());
  EXPECT_FALSE(data.Select(0, 999));
  EXPECT_FALSE(data.IsCheckEnabled(AttrPlotOptionsDlg::kAddSamples));  // symbols of samples already
  // A surface has no item symbols of its own, so under this method both samples and species can be
  // added as a scatter.
  data.method = AttrPlotOptionsDlg::kGlm;
  EXPECT_TRUE(data.IsCheckEnabled(AttrPlotOptionsDlg::kAddSamples));
  EXPECT_TRUE(data.IsCheckEnabled(AttrPlotOptionsDlg::kAddSpecies));

  AttrPlotOptionsDlg results(*project, false);
  EXPECT_EQ(FolderNames(results), (std::vector<std::string>{"Samples", "Species", "Environmental variables"}));
  // Folder 1 is "Species" in this list. A symbol plot of a species result already shows the
  // species, so the species scatter is off while the samples scatter can be ticked.
  ASSERT_TRUE(results.Select(1, 0));
  results.method = AttrPlotOptionsDlg::kSymbols;
  EXPECT_FALSE(results.IsCheckEnabled(AttrPlotOptionsDlg::kAddSpecies));
  EXPECT_TRUE(results.IsCheckEnabled(AttrPlotOptionsDlg::kAddSamples));
  results.checks[AttrPlotOptionsDlg::kAddSamples] = true;
  results.labelling = AttrPlotOptionsDlg::kLabels;
  AttrPlotOptionsDlg::Selection chosen;
  ASSERT_TRUE(results.GetSelection(chosen));
  EXPECT_EQ(chosen.kind, 0);
  EXPECT_EQ(chosen.labelling, 3);
  EXPECT_EQ(chosen.method, 1);
  // The ticked samples bring the project's own sample labelling into the mask: 2 << 2 = 0x08. The
  // labelling chosen in the dialog is returned separately, as 3.
  EXPECT_EQ(chosen.itemMask, 2u << 2);
  EXPECT_EQ(chosen.indexVariable, project->GetSolInfo().indexVariablePerItem[SolInfo::kSpec]);

  // With the vertical axis beyond the environmental scores, no environmental folder or scatter.
  project->GetInfo().settings.verticalAxis = project->GetSolInfo().axesPerItem[SolInfo::kBipE];
  AttrPlotOptionsDlg beyond(*project, false);
  for (const std::string& name : FolderNames(beyond)) EXPECT_NE(name, "Environmental variables");
  EXPECT_FALSE(beyond.IsCheckEnabled(AttrPlotOptionsDlg::kAddEnvironmental));
}

// Sample statistics are computed when the selection is read, and become variables of the project.
// The test covers a sample without species, the same statistic chosen twice, and data with one
// species, where no statistic can be made.
TEST_F(PlotCommandsTest, SampleStatisticsBecomeProjectVariablesOnceAndReportDegenerateSamples) {
  Open(*cca);
  // Held by reference because log.back() is read after later steps have added entries.
  const std::vector<LogEntry>& log = project->GetLogDoc()->GetEntries();
  EmptyFirstSample();
  struct Row {
    const char* statistic;
    float first;
  };
  // For the emptied sample both diversities are 0. The evenness would be 0 / 0, so it is set to 1
  // and counted as degenerate. It comes last so that its log entry is the newest one when the loop
  // ends.
  for (const Row& row : {Row{"N2 diversity", 0}, Row{"N1 richness", 0}, Row{"N2/N1 evenness", 1}}) {
    AttrPlotOptionsDlg dialog(*project, true);
    ASSERT_TRUE(Choose(dialog, "Sample Stats", row.statistic));
    AttrPlotOptionsDlg::Selection chosen;
    ASSERT_TRUE(dialog.GetSelection(chosen)) << row.statistic;
    EXPECT_EQ(chosen.kind, 1);
    std::vector<float> values;
    ASSERT_TRUE(project->FindVariable(chosen.id));
    EXPECT_EQ(project->FindVariable(chosen.id)->GetName(), row.statistic);
    static_cast<const CVarFloat*>(project->FindVariable(chosen.id))->GetValues(values);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values[0], row.first) << row.statistic;
    // The second sample kept its species, so a positive value here shows that the statistic was
    // really computed and not just filled in.
    EXPECT_GT(values[1], 0) << row.statistic;
    // Each statistic is stored with its index variable under the next id, so the two have to be
    // created together.
    ASSERT_TRUE(project->FindVariable(chosen.id + 1));
    EXPECT_EQ(project->FindVariable(chosen.id + 1)->GetName(), "Species.Data.Index");
  }
  EXPECT_EQ(log.back(),
            (LogEntry{"1 degenerate values while creating sample statistic \"N2/N1 evenness\"\r\n", kLogSkipped}));

  // Chosen again: the earlier variable of that name is replaced.
  CVarCollection* created = nullptr;
  // Collection 6 receives the created variables. Its count is taken now so that both a replacement
  // and a refused statistic can be recognised by an unchanged count.
  ASSERT_TRUE(project->GetCollection(6, created));
  const int count = created->GetVariableCount();
  AttrPlotOptionsDlg again(*project, true);
  ASSERT_TRUE(Choose(again, "Sample Stats", "N2 diversity"));
  AttrPlotOptionsDlg::Selection chosen;
  ASSERT_TRUE(again.GetSelection(chosen));
  EXPECT_EQ(created->GetVariableCount(), count);

  // With one species left there is no diversity: nothing is created and the log says so.
  CVarCollection* species = nullptr;
  ASSERT_TRUE(project->GetCollection(1, species));
  int id = 0;
  std::string name;
  // Removal has to be permitted before RemoveVariable is called below.
  species->SetRemovalAllowed(true);
  while (species->GetFloatCount() > 1) {
    // Position 1 is removed repeatedly, since the later species move down after each removal,
    // until the one at position 0 is left. The asserts also end the loop if a removal fails, which
    // would otherwise repeat for ever.
    ASSERT_TRUE(species->GetFloatVariableAt(1, id, name));
    ASSERT_TRUE(species->RemoveVariable(id));
  }
  AttrPlotOptionsDlg single(*project, true);
  ASSERT_TRUE(Choose(single, "Sample Stats", "Shannon'diversity"));
  EXPECT_FALSE(single.GetSelection(chosen));
  EXPECT_EQ(created->GetVariableCount(), count);
  EXPECT_EQ(log.back().text.substr(0, 38), "Cannot calculate data statistics for 3");
}

TEST_F(PlotCommandsTest, DataAttributePlotCommandAndItsCancelMessage) {
  Open(*cca);
  shell.graphHost.settings.approveModelSettings = false;
  ASSERT_TRUE(commands->IsEnabled(cmd::kDataAttributePlot));
  ASSERT_TRUE(commands->IsEnabled(cmd::kResultsAttributePlot));
  // No answer function is set yet, and the recording shell treats that as a cancelled dialog.
  EXPECT_FALSE(commands->Execute(cmd::kDataAttributePlot));
  EXPECT_EQ(messages.Texts(), "Creation of data attribute plot cancelled!\n");
  shell.attributeOptions = [](AttrPlotOptionsDlg& d) {
    EXPECT_TRUE(Choose(d, "Sample Stats", "Sample total"));
    d.labelling = AttrPlotOptionsDlg::kLabels;
    d.method = AttrPlotOptionsDlg::kSymbols;
    return true;
  };
  ASSERT_TRUE(commands->Execute(cmd::kDataAttributePlot)) << messages.Texts();
  const graph::PlotRequest& made = shell.graphs.back()->GetFirstDiagram()->Request();
  EXPECT_EQ(made.diagramType, 1);
  EXPECT_EQ(made.attributeName, "Sample total");
  // The dialog's choices travel in the request's mask: kLabels arrives as labelling 3 and kSymbols
  // as model 1.
  EXPECT_EQ(made.MaskLabelling(), 3);
  EXPECT_EQ(made.MaskModel(), 1);
  const graph::plots::CPlotCompModel* symbols = AttributeComponent(*shell.graphs.back());
  ASSERT_TRUE(symbols);
  EXPECT_EQ(symbols->name, "Sample attribute: Sample total symbol plot");
}


// The binomial-total dialog, cancelled or accepted as the test sets it.
struct BinomialTotalAnswer final : graph::plots::PlotDialogs {
  bool LabelsAndTransformations(graph::PlotContents&, bool, bool, const std::string&, std::vector<float>*,
                                std::vector<float>*, std::vector<float>*, bool) override {
    return true;
  }
  bool ApproveRescaling(ScoresBag&, ScoresBag&, ScoresBag&) override { return true; }
  // Declines each time and counts the calls, so a test can tell whether the total was asked for.
  // The other two answers let the plot go ahead.
  bool ChooseBinomialTotal(models::BinomialTotalDlg&) override {
    ++asked;
    return false;
  }
  int asked = 0;
};

TEST_F(PlotCommandsTest, BinomialAttributeSurfacesTakeTheirTotalsByMode) {
  Open(*cca);
  shell.graphHost.settings.approveModelSettings = false;
  shell.graphHost.settings.showModelSummary = false;
  int id = -1;
  std::string name;
  ASSERT_TRUE(project->GetDataCollection(0)->GetFloatVariableAt(0, id, name));
  std::vector<float> abundances;
  ASSERT_TRUE(project->GetDataCollection(0)->GetFloatValues(id, abundances));
  const float largest = *std::max_element(abundances.begin(), abundances.end());
  // A reference to the plot host's defaults, so changing the family or the mode here affects the
  // plots made afterwards.
  graph::GlmOptions& options = shell.plotHost.models.defaultGlmOptions;
  options.family = graph::kFamilyBinomial;
  BinomialTotalAnswer dialogs;
  shell.plotHost.UseDialogs(&dialogs);
  struct Mode {
    int mode;
    std::string totals;
  };
  // Binarizing uses a total of 1, while the maximum mode uses the species' largest abundance,
  // computed above from the same values. The two variable names differ in the colon as well as in
  // the number.
  for (const Mode& m : {Mode{graph::kBinarize, "Constant Total: 1"},
                        Mode{graph::kMaximumTotal, Format("Constant Total %f", static_cast<double>(largest))}}) {
    SCOPED_TRACE(m.mode);
    options.binomialTotalMode = m.mode;
    ASSERT_TRUE(commands->CreateAttributePlot(id, 3)) << messages.Texts();
    const graph::plots::CPlotCompModel* glm = AttributeComponent(*shell.graphs.back());
    ASSERT_TRUE(glm && glm->Surface());
    EXPECT_EQ(shell.graphs.back()->GetFirstDiagram()->GetVariableName(glm->binomialTotalVariable), m.totals);
  }
  // Asked for in the dialog and cancelled: the message, and no graph.
  options.binomialTotalMode = graph::kAskForTotal;
  const std::size_t graphs = shell.graphs.size();
  commands->CreateAttributePlot(id, 3);
  // The counter covers the whole test, so 1 also proves that the two earlier modes did not ask.
  EXPECT_EQ(dialogs.asked, 1);
  EXPECT_EQ(shell.graphs.size(), graphs);
  ASSERT_FALSE(shell.graphHost.messages.empty());
  EXPECT_EQ(shell.graphHost.messages.back(), "Creation of attribute plot was cancelled!");
}

// A class that gets no envelope is named in the log with the reason; when no class gets one, the
// box carries the attribute plot's help context.
TEST_F(PlotCommandsTest, EnvelopesLeftOutAreNamedAndTheirFailureHasItsHelp) {
  Open(*cca);
  CProjectInfo& info = project->GetInfo();
  info.settings.sampleEnvelopes = true;
  // Replaces the sample classification with one that puts sample i in class classOf(i), counted
  // from 0. The class count is the highest class plus one, or atLeast if that is larger, which
  // allows empty classes at the end: 28 samples in class 0, 2 in class 1 and atLeast 3 give sizes
  // 28, 2 and 0.
  auto classify = [&info](auto classOf, int atLeast = 0) {
    auto c = std::make_unique<CClassInfo>();
    c->SetItemCount(30);
    int classes = atLeast;
    for (int i = 0; i < 30; ++i) classes = std::max(classes, classOf(i) + 1);
    c->SetClassCount(classes);
    c->SetClassCountField(classes);
    for (int i = 0; i < 30; ++i) c->Classes()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(classOf(i));
    info.classifications[1].clear();
    info.classifications[1].push_back(std::move(c));
    info.currentClassification[1] = 0;
  };
  int id = -1;
  std::string name;
  ASSERT_TRUE(project->GetDataCollection(2)->GetFloatVariableAt(0, id, name));
  auto& questions = shell.plotHost.questions;

  // The second class holds two samples, the third none.
  classify([](int i) { return i < 28 ? 0 : 1; }, 3);
  ASSERT_TRUE(commands->CreateAttributePlot(id, 1)) << messages.Texts();
  // The first class still gets its envelope, so the omissions go to the log and no box is shown.
  EXPECT_TRUE(questions.shown.empty());
  const auto logged = [&](const std::string& text) {
    return std::find_if(shell.graphHost.log.begin(), shell.graphHost.log.end(),
                        [&](const auto& entry) { return entry.text.find(text) != std::string::npos; });
  };
  // Names count classes from 1, so "Class 2" is the one with two samples and "Class 3" the empty
  // one. Each has its own reason in the log.
  for (const std::string named : {": no envelope for the class \"Class 2\" (fewer than three points not on one line)\r\n",
                                  ": no envelope for the class \"Class 3\" (no point in view)\r\n"}) {
    const auto entry = logged(named);
    ASSERT_NE(entry, shell.graphHost.log.end()) << named;
    EXPECT_EQ(entry->type, kLogSkipped);
  }

  classify([](int i) { return i / 2; });  // fifteen classes of two
  // With i / 2 the thirty samples form fifteen classes of two. None has the three points an
  // envelope needs, so this time a box appears.
  ASSERT_TRUE(commands->CreateAttributePlot(id, 1)) << messages.Texts();
  ASSERT_EQ(questions.shown.size(), 1u);
  EXPECT_NE(questions.shown[0].text.find(":\r\n Cannot create symbol envelopes"), std::string::npos);
  EXPECT_EQ(questions.shown[0].helpId, 646);
}

// Switches on legend, envelopes, pies and series together and makes the same plot twice, first
// without a species classification and then with one, comparing what is drawn and what the legend
// lists.
TEST_F(PlotCommandsTest, AttributeSymbolPlotsDrawSeriesPiesAndEnvelopesOfTheSamples) {
  Open(*cca);
  CProjectInfo& info = project->GetInfo();
  info.settings.insertLegend = true;
  info.settings.sampleEnvelopes = true;
  info.settings.samplePies = true;
  shell.graphHost.messages.clear();
  // Deals the items out in turn by i % classes, so 30 samples in 2 classes give 15 each. It
  // appends without clearing and makes entry 0 current, so it suits one call per kind: 1 for
  // samples, 0 for species.
  auto classify = [&info](int kind, int items, int classes) {
    auto c = std::make_unique<CClassInfo>();
    c->SetItemCount(items);
    c->SetClassCount(classes);
    c->SetClassCountField(classes);
    for (int i = 0; i < items; ++i) c->Classes()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % classes);
    info.classifications[kind].push_back(std::move(c));
    info.currentClassification[kind] = 0;
  };
  classify(1, 30, 2);
  // Two series of samples in their order.
  std::vector<int> samples(30);
  std::iota(samples.begin(), samples.end(), 1);
  CClassInfo halves;
  halves.SetItemCount(30);
  halves.SetClassCount(2);
  halves.SetClassCountField(2);
  // Only the second half is written; the first fifteen samples rely on the class bytes starting at
  // 0.
  for (int i = 15; i < 30; ++i) halves.Classes()[static_cast<std::size_t>(i)] = 1;
  info.seriesCollections[1].push_back(std::make_unique<CSeriesCollection>(halves, samples, 1));
  info.currentSeries[1] = 0;
  int id = -1;
  std::string name;
  ASSERT_TRUE(project->GetDataCollection(2)->GetFloatVariableAt(0, id, name));

  // Counts the leaves of one type under the named composite, or gives 0 if there is no such
  // composite. The last argument is a null pointer passed just for its type, which decltype turns
  // into the target of the cast.
  const auto count = [](const graph::GraphDoc& graph, const std::string& composite, auto kind) {
    graph::CDiagrComposite* found = nullptr;
    graph::CDiagrComposite* parent = nullptr;
    int n = 0;
    if (graph.GetFirstDiagram()->Root()->FindComposite(composite, found, parent))
      found->ForEachLeaf([&n](graph::CGrObject& o) { n += dynamic_cast<decltype(kind)>(&o) != nullptr; });
    return n;
  };
  const auto sections = [](const graph::GraphDoc& graph) {
    std::vector<std::string> titles;
    for (const auto& section : graph.GetFirstDiagram()->Contents()->legend.Sections()) titles.push_back(section->Title());
    return titles;
  };
  // Without a species classification the samples keep their symbols, sized by the attribute.
  ASSERT_TRUE(commands->CreateAttributePlot(id, 1)) << messages.Texts();
  // Pies were asked for but need species classes, so one message explains it and ordinary symbols
  // are drawn instead, one for each of the 30 samples.
  ASSERT_EQ(shell.graphHost.messages.size(), 1u);
  EXPECT_EQ(shell.graphHost.messages[0], "No species classification active!\r\nCannot plot sample pie symbols!");
  const graph::GraphDoc& plain = *shell.graphs.back();
  EXPECT_EQ(count(plain, "Series", static_cast<graph::CGrPolyLine*>(nullptr)), 2);
  EXPECT_EQ(count(plain, "Data Attribute Symbols", static_cast<graph::CGrSymbol*>(nullptr)), 30);
  EXPECT_EQ(count(plain, "Envelopes", static_cast<graph::CGrPolyLine*>(nullptr)), 2);
  EXPECT_EQ(sections(plain), (std::vector<std::string>{"SERIES OF SAMPLES", "SAMPLES"}));

  // With one, every sample is a pie of its species by class, sized like its symbol was.
  classify(0, 32, 3);
  ASSERT_TRUE(commands->CreateAttributePlot(id, 1)) << messages.Texts();
  const graph::GraphDoc& pies = *shell.graphs.back();
  EXPECT_EQ(count(pies, "Data Attribute Symbols", static_cast<graph::CGrPieSymbol*>(nullptr)), 30);
  EXPECT_EQ(count(pies, "Series", static_cast<graph::CGrPolyLine*>(nullptr)), 2);
  EXPECT_EQ(sections(pies), (std::vector<std::string>{"SERIES OF SAMPLES", "SAMPLE PIES CLASSES"}));
  const graph::plots::CPlotCompModel* component = AttributeComponent(pies);
  ASSERT_TRUE(component);
  EXPECT_NE(component->displayCode & graph::PlotComponent::kPies, 0);
  graph::plots::PlotData data;
  ASSERT_TRUE(component->GetPlotData(data));
  // Recomputes the expected sizes from the attribute values and the component's own size limits,
  // so the check follows those limits instead of fixed numbers.
  const std::vector<float> sizes = graph::plots::ComputeSymbolSizes(data.attribute, component->symbolSizeMin,
                                                             component->symbolSizeMax,
                                                             shell.graphHost.settings.symbolDiameter);
  graph::CDiagrComposite* found = nullptr;
  graph::CDiagrComposite* parent = nullptr;
  ASSERT_TRUE(pies.GetFirstDiagram()->Root()->FindComposite("Data Attribute Symbols", found, parent));
  // Sizes are matched to pies by position, so the composite must hold exactly one child per
  // sample, in sample order.
  ASSERT_EQ(found->Children().size(), sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const auto* pie = dynamic_cast<const graph::CGrObject*>(found->Children()[i]);
    ASSERT_NE(pie, nullptr);
    EXPECT_FLOAT_EQ(pie->attributes.symbolSize, sizes[i]) << i;
  }
}

}  // namespace
}  // namespace grapher
