/*
 * Each test fills in a plot request against a copied example project, builds a graph document from
 * it and inspects the first diagram: its named composites, the contents and components behind it,
 * the legend, the log and the messages. The fixture's Plot does the building, and scripted dialog
 * answers stand in for the user. Request, project info, shell settings and dialog records live on
 * between Plot calls within a test, so later steps build on earlier ones. A further Plot releases
 * the previous graph, and with it the diagrams, contents and drawn objects taken from it. Several
 * tests finish by checking that the graph keeps its stored form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/geometry/WorldRect.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrPieSymbol.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "graph/settings/ModelOptions.h"
#include "graph/tests/StoredGraphCheck.h"
#include "models/dialogs/BinomialTotalDlg.h"
#include "models/dialogs/ContourLevelsDlg.h"
#include "models/ModelShell.h"
#include "plots/PlotDialogs.h"
#include "plots/testing/StubPlotHost.h"
#include "plots/xy/components/PlotCompXYModel2D.h"
#include "plots/xy/components/PlotCompXYModel3D.h"
#include "plots/xy/components/PlotCompXYSymbols.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "plots/xy/surfaces/AttributeSymbolSizes.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"

namespace graph::plots {

namespace {

namespace fs = std::filesystem;
using grapher::ProjectDoc;
using grapher::SolInfo;

// The dialogs a diagram opens while it is built, answered as a test sets them.
class ScriptedDialogs final : public PlotDialogs {
 public:
  // Notes for each call whether it is the horizontal one and whether horizontal values came with
  // it, so a test can see how often and for which variables the user was asked.
  bool LabelsAndTransformations(PlotContents&, bool horizontal, bool, const std::string&, std::vector<float>* x,
                                std::vector<float>* y, std::vector<float>*, bool) override {
    transformations.push_back({horizontal, x != nullptr});
    // The logarithm of a negative number is NaN, so one bad value is planted among the responses
    // and the others stay as they were. The vector must not be empty here.
    if (y && spoilResponse) y->front() = std::log(-1.0f);
    return true;
  }
  bool ApproveRescaling(grapher::ScoresBag&, grapher::ScoresBag&, grapher::ScoresBag&) override { return true; }
  bool ChooseBinomialTotal(models::BinomialTotalDlg& dialog) override {
    // Cleared first, so the list holds the categories of the latest dialog alone, while the dialog
    // count runs on over the whole test.
    offered.clear();
    for (const auto& category : dialog.Categories()) offered.push_back(category.name);
    ++binomialDialogs;
    return acceptTotal;
  }
  void ApproveContourLevels(models::ContourLevelsDlg& dialog) override {
    // The levels are copied before the first one is deleted, so proposed[1] is the level that
    // should come first on the finished surface.
    proposed = dialog.Levels();
    dialog.Select(0);
    dialog.Delete();
    dialog.Ok();
  }
  // One entry per call, in call order: the horizontal flag, then whether x values were handed
  // over.
  std::vector<std::pair<bool, bool>> transformations;
  bool spoilResponse = false;
  std::vector<std::string> offered;
  int binomialDialogs = 0;
  bool acceptTotal = true;
  std::vector<double> proposed;
};

// XY and XYZ diagrams of a project made from the console engine's CCA of the bundled example.
class XYDiagramTest : public ::testing::Test {
 protected:
  // Species in two classes, taken in turn, as the active species classification.
  void ClassifySpeciesAlternately(grapher::CProjectInfo& info) {
    // The item count is taken from the species data, so that each species gets a class number:
    // species 0, 2, 4 go to class 0 and species 1, 3, 5 to class 1.
    const int species = project->GetDataCollection(0)->GetFloatCount();
    auto classes = std::make_unique<grapher::CClassInfo>();
    classes->SetItemCount(species);
    classes->SetClassCount(2);
    classes->SetClassCountField(2);
    for (int i = 0; i < species; ++i) classes->Classes()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 2);
    info.classifications[0].push_back(std::move(classes));
    // Index 0 names the first classification in the list, so the new one becomes the current one
    // only if the list was empty before.
    info.currentClassification[0] = 0;
  }
  // The stub shell is reached through a function and outlives the fixture, so its log, messages
  // and settings are put back to a known state before anything is plotted.
  XYDiagramTest() {
    StubShell().log.clear();
    StubShell().messages.clear();
    // The whole settings object is replaced, which is why tests may change settings such as
    // transformDlg or zeroSymbols and leave them changed at their end.
    StubShell().GlobalSettings() = DiagramSettings();
    StubShell().GlobalSettings().approveModelSettings = false;
    StubShell().GlobalSettings().showModelSummary = false;
    // The project runs on a copy in a folder of its own, which also takes the graphs the tests
    // save and is deleted in the destructor.
    folder = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca});
    // EXPECT is used because the ASSERT macros return from the function with a value, which a
    // constructor cannot do. After a failure here the constructor carries on.
    EXPECT_FALSE(folder.empty());
    project = std::make_unique<ProjectDoc>(projectShell);
    EXPECT_TRUE(project->CreateFromConFile((folder / "run.con").string()));
    project->GetInfo().settings.insertLegend = true;
    // The shell gets a plain pointer under the project's path, and the fixture stays the owner.
    StubShell().projects = {{project->GetPathName(), project.get()}};
    PlotRequest& r = request;
    r.sourceProject = project.get();
    r.diagramType = 3;
    r.xItemKind = 1;
    r.attributeVariable = 0;
  }
  ~XYDiagramTest() override {
    // The order matters: the shell's plain pointer goes before the project it points to, the graph
    // is released while its project still exists, and the folder is removed last.
    StubShell().projects.clear();
    graph.reset();
    project.reset();
    fs::remove_all(folder);
  }

  // The n-th variable of a data set (0 species, 2 environmental) and its name.
  std::pair<int, std::string> DataVariable(int set, int n) const {
    // These starting values are what the caller gets back if the lookup writes nothing; no success
    // is reported.
    int id = -1;
    std::string name;
    project->GetDataCollection(set)->GetFloatVariableAt(n, id, name);
    return {id, name};
  }
  // Sample scores on an axis as the horizontal variable.
  void SampleAxisAsX(int axis) {
    PlotRequest& r = request;
    // The axis counts from 0 in the lookup and from 1 in the title, so axis 0 becomes "Axis 1".
    // The scores come from the solution, so they carry an item index variable and data source 0,
    // the reverse of a variable read from a data file.
    r.xVariable = project->GetSolInfo().variablesPerItem[SolInfo::kSamp][axis];
    r.xItemIndex = project->GetSolInfo().indexVariablePerItem[SolInfo::kSamp];
    r.xDataSource = 0;
    r.horizontalTitle = "Axis " + std::to_string(axis + 1);
  }
  void AddResponse(int id, const std::string& name, int itemIndex, int dataSource, int model) {
    // These five vectors run in parallel: entry i of each describes response i, so they must grow
    // together. Nothing empties them between plots, and a response added after a Plot joins those
    // already there.
    PlotRequest& r = request;
    r.responseVariables.push_back(id);
    r.responseItemIndices.push_back(itemIndex);
    r.responseDataSources.push_back(dataSource);
    r.responseModels.push_back(model);
    r.verticalTitles.push_back(name);
  }
  void AddSpecies(int n, int model) {
    const auto [id, name] = DataVariable(0, n);
    // The data source is not the set number given to DataVariable: species are set 0 but source 1,
    // while environmental variables are 2 in both. Item index 0 goes with values from a data file.
    AddResponse(id, name, 0, 1, model);
  }
  CDiagram* Plot() {
    // The new document is made before the old one is released. The returned diagram belongs to
    // this document and is valid until the next Plot; a refused request gives null.
    graph = std::make_unique<GraphDoc>(graph::StubShell());
    if (!graph->OnNewDocument(request)) return nullptr;
    return graph->Diagrams().front().get();
  }
  // A cast to a reference throws std::bad_cast if the contents are of another kind, so callers
  // need no null check.
  static CPlotContentsXY& Contents(CDiagram& d) { return dynamic_cast<CPlotContentsXY&>(*d.Contents()); }
  static std::vector<std::string> Classes(CDiagram& d) {
    std::vector<std::string> names;
    for (const auto& c : Contents(d).Components()) names.push_back(c->ClassName());
    return names;
  }
  // Counts the leaves at any depth under the named composite. A name that is not found gives 0,
  // just like an empty composite, so a misspelt name looks like nothing drawn.
  static int Count(CDiagram& d, const std::string& composite) {
    CDiagrComposite* found = nullptr;
    CDiagrComposite* parent = nullptr;
    int n = 0;
    if (d.Root()->FindComposite(composite, found, parent))
      found->ForEachLeaf([&n](CGrObject&) { ++n; });
    return n;
  }
  void ExpectStoredFormKept() { graph::testing::ExpectStoredFormKept(*graph, (folder / "xy.gph").string()); }

  fs::path folder;
  // Diagrams make their contents, and these their models, for this host, which asks the dialogs.
  ScriptedDialogs dialogs;
  // The host takes the address of the dialogs, so they are declared before it: members are built
  // in this order and destroyed in reverse.
  testing::StubPlotHost plotHost{&dialogs};
  ScriptedProjectShell projectShell;
  std::unique_ptr<ProjectDoc> project;
  // What Plot asks for, of the project.
  PlotRequest request;
  std::unique_ptr<GraphDoc> graph;
};

TEST_F(XYDiagramTest, ASpeciesAgainstAnEnvironmentalVariableIsAScatterOfEverySample) {
  PlotRequest& r = request;
  const auto [x, xName] = DataVariable(2, 0);
  r.xVariable = x;
  r.xDataSource = 2;
  r.xItemIndex = 0;
  r.horizontalTitle = xName;
  AddSpecies(0, 0);
  r.labelling = 1;
  CDiagram* d = Plot();
  ASSERT_NE(d, nullptr) << (StubShell().log.empty() ? "" : StubShell().log.back().text);
  EXPECT_EQ(Classes(*d), std::vector<std::string>{"CPlotCompXYSymbols"});
  const auto& symbols = dynamic_cast<const CPlotCompXYSymbols&>(*Contents(*d).Components().front());
  EXPECT_EQ(symbols.name, "\"" + xName + "\"-\"" + r.verticalTitles[0] + "\" scatter scatter");
  // Every sample of the data file has both values.
  std::vector<float> xs, ys;
  ASSERT_TRUE(symbols.GetXYData(xs, ys));
  // The mask holds a 1 for a sample present in the environmental data, which gives a count made
  // independently of the plot. Symbols, gathered values and labels must all agree with it.
  const auto mask = project->GetDataSampleMask(2);
  EXPECT_EQ(static_cast<std::size_t>(Count(*d, "Symbols")), static_cast<std::size_t>(std::count(mask.begin(), mask.end(), 1)));
  EXPECT_EQ(xs.size(), static_cast<std::size_t>(Count(*d, "Symbols")));
  EXPECT_EQ(Count(*d, "Labels"), Count(*d, "Symbols"));
  EXPECT_EQ(Contents(*d).horizontalTitle, xName);
  EXPECT_GE(Contents(*d).legend.FindSection("SAMPLES"), 0);
  ExpectStoredFormKept();
}

TEST_F(XYDiagramTest, SeriesThroughTheSamplesAndAGroupLimitTheScatter) {
  SampleAxisAsX(0);
  AddSpecies(1, 0);
  // Two series of samples in their order and a group of the first ten samples.
  grapher::CProjectInfo& info = project->GetInfo();
  std::vector<int> numbers;
  // The samples' item numbers are read from the solution, and their count sets the size of the
  // classes from which the series are made.
  project->GetSolution().GetIndexValues(project->GetSolInfo().indexVariablePerItem[SolInfo::kSamp], numbers);
  auto classes = std::make_unique<grapher::CClassInfo>();
  classes->SetItemCount(static_cast<int>(numbers.size()));
  classes->SetClassCount(2);
  classes->SetClassCountField(2);
  // Integer division halves the samples in their order: of 30, numbers 0 to 14 give 0 and 15 to 29
  // give 1. With an odd count the first half is one larger.
  for (std::size_t i = 0; i < numbers.size(); ++i) classes->Classes()[i] = static_cast<std::uint8_t>(2 * i / numbers.size());
  // Index 1 stands for samples in the series, group and enforced lists alike, whereas the species
  // classification of the fixture sits at index 0.
  info.seriesCollections[1].push_back(std::make_unique<grapher::CSeriesCollection>(*classes, numbers, 1));
  info.currentSeries[1] = 0;
  CDiagram* d = Plot();
  ASSERT_NE(d, nullptr);
  // How many series are drawn with this setting depends on the data, so the number is kept and
  // only compared with the upper limit of 2 later.
  const int complete = Count(*d, "Series");
  // Samples that fail the fit rules break their series unless incomplete ones are drawn.
  info.settings.plotIncomplSeries = true;
  d = Plot();
  ASSERT_NE(d, nullptr);
  int lines = 0;
  // Polylines are counted over the whole drawing, not just under "Series", so the two series must
  // be the only ones and each must be a single unbroken line.
  d->Root()->ForEachLeaf([&lines](CGrObject& o) { lines += dynamic_cast<CGrPolyLine*>(&o) != nullptr; });
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(Count(*d, "Series"), 2);
  EXPECT_LE(complete, 2);
  EXPECT_GE(Contents(*d).legend.FindSection("SERIES OF SAMPLES"), 0);

  auto group = std::make_unique<grapher::SamplesGroup>();
  group->SetMembers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  project->GetSampleGroups().push_back(std::move(group));
  project->ChooseGroup(1, 0);
  // An enforced sample outside the group is plotted as well.
  info.enforced[1].SetMembers({20});
  d = Plot();
  ASSERT_NE(d, nullptr);
  // Ten members of the group and the one enforced sample, 20, make 11.
  EXPECT_EQ(Count(*d, "Symbols"), 11);
}

TEST_F(XYDiagramTest, FittedCurvesOfSeveralSpeciesAlongTheFirstAxisAreColouredApart) {
  SampleAxisAsX(0);
  AddSpecies(0, CPlotCompXYModel2D::kGlm);
  AddSpecies(1, CPlotCompXYModel2D::kGam);
  AddSpecies(2, CPlotCompXYModel2D::kLoess);
  CDiagram* d = Plot();
  ASSERT_NE(d, nullptr) << (StubShell().log.empty() ? "" : StubShell().log.back().text);
  EXPECT_EQ(Classes(*d), std::vector<std::string>(3, "CPlotCompXYModel2D"));
  CPlotContentsXY& contents = Contents(*d);
  EXPECT_TRUE(contents.multipleResponses);
  EXPECT_TRUE(contents.recolourResponses);
  EXPECT_EQ(contents.verticalTitle, "Response");
  std::vector<std::string> suffixes;
  for (const auto& c : contents.Components()) {
    const auto& curve = dynamic_cast<const CPlotCompXYModel2D&>(*c);
    // Each curve is evaluated at 40 points, whichever of the three model types made it.
    EXPECT_EQ(curve.Curve().X().size(), 40u);
    ASSERT_NE(curve.GetModel(), nullptr);
    // The search runs from the end, so a colon within a species name does not disturb the suffix.
    suffixes.push_back(c->name.substr(c->name.rfind(':')));
  }
  EXPECT_EQ(suffixes, (std::vector<std::string>{": GLM", ": GAM", ": loess"}));
  const int section = contents.legend.FindSection("Response Curves");
  ASSERT_GE(section, 0);
  EXPECT_EQ(contents.legend.Sections()[static_cast<std::size_t>(section)]->Items().size(), 3u);
  ExpectStoredFormKept();
}

// An XY diagram's axis titles, however long, stand below and left of its tick labels, banked or
// not, in room the diagram keeps for them as when every tick is labelled.
TEST_F(XYDiagramTest, AxisTitlesStandClearOfTheTickLabels) {
  SampleAxisAsX(0);
  request.horizontalTitle = "Vaccinium myrtillus cover in the grazed and ungrazed pasture";
  AddSpecies(0, CPlotCompXYModel2D::kGlm);
  request.verticalTitles.front() = "Fitted abundance of the first species along the valley";
  for (bool banked : {false, true}) {
    SCOPED_TRACE(banked);
    StubShell().GlobalSettings().banking45 = banked;
    CDiagram* d = Plot();
    // Set back at once, because the ASSERT below leaves the test on failure and would skip a later
    // reset.
    StubShell().GlobalSettings().banking45 = false;
    ASSERT_NE(d, nullptr);
    const CPlotContentsXY& contents = Contents(*d);
    // The three children expected below, two tick labels and a title, hold only while just the
    // extreme ticks are labelled.
    ASSERT_FALSE(contents.labelAllTickmarks);
    for (const char* axis : {"Axes.Labels.Horizontal", "Axes.Labels.Vertical"}) {
      SCOPED_TRACE(axis);
      CDiagrComposite* found = nullptr;
      CDiagrComposite* parent = nullptr;
      ASSERT_TRUE(d->Root()->FindComposite(axis, found, parent));
      const auto& labels = found->Children();
      ASSERT_EQ(labels.size(), 3u);  // the extreme ticks' labels, then the title
      const WorldRect title = dynamic_cast<const CGrLabel&>(*labels.back()).TextBox();
      for (std::size_t tick = 0; tick < 2; ++tick)
        EXPECT_FALSE(title.Overlaps(dynamic_cast<const CGrLabel&>(*labels[tick]).TextBox())) << tick;
    }
    // With true as its first argument the rectangle reaches further down by the axis space and two
    // label heights. A space of 0.05 and a font size of 0.02 would put its bottom 0.09 lower.
    EXPECT_NEAR(contents.GetEnclosingRectangle(true, false).bottom,
                contents.GetEnclosingRectangle(false, false).bottom - contents.horizontalAxisSpace -
                    2 * contents.labelFontSize,
                1e-6);
  }
}

// Iso-scaled, one unit is as long on both axes; every tick stands at its label's value, with and
// without iso-scaling and once the graph reopens.
TEST_F(XYDiagramTest, EveryTickOfAnIsoScaledDiagramStandsAtItsLabelsValue) {
  PlotRequest& r = request;
  const auto [y, yName] = DataVariable(2, 2);
  SampleAxisAsX(0);
  AddResponse(y, yName, 0, 2, 0);
  // The legend moves the drawing aside, and the map from values to the page with it.
  StubShell().GlobalSettings().allTicksLabelled = true;
  for (const bool iso : {true, false}) {
    r.isoScaling = iso;
    CDiagram* d = Plot();
    ASSERT_NE(d, nullptr);
    // The diagram is a parameter because the same check runs on the fresh diagram and on the
    // reopened one, each with contents and scaling of its own. A failed ASSERT leaves only this
    // lambda, not the test.
    const auto check = [iso](CDiagram& diagram, const char* when) {
      const CPlotContentsXY& contents = Contents(diagram);
      const Scaling& s = contents.GetScaling();
      if (iso) {
        EXPECT_NEAR(s.xscale, s.yscale, 1e-6 * std::fabs(s.xscale)) << when;
      }
      int checked = 0;
      for (const char* axis : {"Axes.Labels.Horizontal", "Axes.Labels.Vertical"}) {
        CDiagrComposite* labels = nullptr;
        CDiagrComposite* parent = nullptr;
        ASSERT_TRUE(diagram.Root()->FindComposite(axis, labels, parent));
        // "Axes.Labels." is 12 characters long, so index 12 is the first letter of Horizontal or
        // Vertical.
        const bool vertical = axis[12] == 'V';
        for (CDiagrPart* part : labels->Children()) {
          const auto* label = dynamic_cast<const CGrLabel*>(part);
          // A tick's label is linked to the line it labels, which is how the tick's position is
          // found. The link has to survive saving too, or the reopened diagram would yield no
          // ticks.
          const auto* tick = label ? dynamic_cast<const CGrLine*>(label->GetLabelledObject()) : nullptr;
          if (!tick) continue;  // a title
          const float value = std::stof(label->Label().GetText());
          // Undoes the map from values to the page, position = value * scale + offset. A tick at
          // 0.2 with offset 0.1 and scale 0.02 stands at 5, and its label must read 5.
          const float at = vertical ? static_cast<float>((tick->position.y - s.yoffset) / s.yscale)
                                    : static_cast<float>((tick->position.x - s.xoffset) / s.xscale);
          // The tolerance is absolute up to 1 and relative beyond: a label of 50 may be off by
          // 0.005, which leaves room for rounding in the label's text.
          EXPECT_NEAR(at, value, 1e-4f * std::max(1.0f, std::fabs(value))) << when << " " << axis;
          ++checked;
        }
      }
      // Labels without a tick line are skipped, so without this minimum the check would pass even
      // if no tick had been found.
      EXPECT_GE(checked, 4) << when;
    };
    check(*d, iso ? "iso-scaled" : "free");
    const fs::path saved = folder / "iso.gph";
    std::string error;
    ASSERT_TRUE(graph->OnSaveDocument(saved.string(), error)) << error;
    GraphDoc reopened(graph::StubShell());
    ASSERT_TRUE(reopened.OnOpenDocument(saved.string(), error)) << error;
    check(*reopened.Diagrams().front(), "reopened");
  }
  StubShell().GlobalSettings().allTicksLabelled = false;
}

TEST_F(XYDiagramTest, CurvesSupplementedWithDataTakeTheBinomialProportions) {
  SampleAxisAsX(0);
  AddSpecies(0, CPlotCompXYModel2D::kGlm);
  request.supplementWithData = true;
  // The model options belong to the host and not to the request, so they are set there before Plot
  // fits the curve.
  plotHost.models.defaultGlmOptions.family = kFamilyBinomial;
  plotHost.models.defaultGlmOptions.binomialTotalMode = kBinarize;
  CDiagram* d = Plot();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Classes(*d), (std::vector<std::string>{"CPlotCompXYSymbols", "CPlotCompXYModel2D"}));
  std::vector<float> x, y;
  ASSERT_TRUE(dynamic_cast<const CPlotCompXYSymbols&>(*Contents(*d).Components().front()).GetXYData(x, y));
  // The symbols must show the values the model was fitted to. Binarized, these are 0 or 1, whereas
  // the species' own abundances could be larger.
  for (float v : y) EXPECT_TRUE(v == 0 || v == 1) << v;
}

TEST_F(XYDiagramTest, ALoessSurfaceOfASpeciesOverTwoAxesIsDrawnAsContours) {
  SampleAxisAsX(0);
  PlotRequest& r = request;
  // The second sample axis is passed as the response and so becomes the vertical variable; the
  // species goes in as the attribute, the third dimension.
  AddResponse(project->GetSolInfo().variablesPerItem[SolInfo::kSamp][1], "Axis 2",
              project->GetSolInfo().indexVariablePerItem[SolInfo::kSamp], 0, 0);
  const auto [z, zName] = DataVariable(0, 0);
  r.attributeVariable = z;
  r.attributeName = zName;
  r.attributeDataSource = 1;
  r.explanatoryOrItemIndex = 0;
  r.modelType = CPlotCompXYModel3D::kLoess;
  CDiagram* d = Plot();
  ASSERT_NE(d, nullptr) << (StubShell().messages.empty() ? "" : StubShell().messages.back());
  ASSERT_EQ(Classes(*d), std::vector<std::string>{"CPlotCompXYModel3D"});
  const auto& surface = dynamic_cast<const CPlotCompXYModel3D&>(*Contents(*d).Components().front());
  ASSERT_NE(surface.Surface(), nullptr);
  EXPECT_GE(surface.Surface()->Isolines().size(), 2u);
  // The levels the user kept: the proposal without its first level.
  ASSERT_GE(dialogs.proposed.size(), 3u);
  EXPECT_EQ(surface.Surface()->Levels().front(), dialogs.proposed[1]);
  int lines = 0;
  d->Root()->ForEachLeaf([&lines](CGrObject& o) { lines += dynamic_cast<CGrPolyLine*>(&o) != nullptr; });
  EXPECT_GE(lines, 2);
  // No level's label covers another's.
  std::vector<WorldRect> boxes;
  // A std::function is used because the lambda calls itself. The flag follows the name of the
  // nearest composite, so only parts directly inside one whose name ends in "line labels" are
  // collected.
  const std::function<void(const CDiagrComposite&, bool)> collect = [&](const CDiagrComposite& c, bool labels) {
    for (CDiagrPart* part : c.Children()) {
      if (const CDiagrComposite* inner = part->GetComposite())
        collect(*inner, inner->GetName().ends_with("line labels"));
      else if (labels)
        boxes.push_back(part->GetBoundingRect());
    }
  };
  collect(*d->Root(), false);
  // Some lines may go without a label, so half of them are enough: 5 isolines need at least 2
  // labels.
  EXPECT_GE(boxes.size(), surface.Surface()->Isolines().size() / 2);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << i << " " << j;
  ExpectStoredFormKept();

  // The same data as symbols sized by the attribute.
  r.modelType = CPlotCompXYModel3D::kSymbols;
  // This replaces the graph, so the reference to the surface taken above must not be used from
  // here on.
  d = Plot();
  ASSERT_NE(d, nullptr);
  EXPECT_GT(Count(*d, "Data Attribute Symbols"), 10);
  ExpectStoredFormKept();
}

// Supplemented with the data points, labelled by name: the contour labels are placed after the
// samples' symbols and labels and cover none of them.
TEST_F(XYDiagramTest, ContourLabelsOfASurfaceWithDataPointsCoverNoSampleOrItsLabel) {
  SampleAxisAsX(0);
  PlotRequest& r = request;
  AddResponse(project->GetSolInfo().variablesPerItem[SolInfo::kSamp][1], "Axis 2",
              project->GetSolInfo().indexVariablePerItem[SolInfo::kSamp], 0, 0);
  const auto [z, zName] = DataVariable(0, 0);
  r.attributeVariable = z;
  r.attributeName = zName;
  r.attributeDataSource = 1;
  r.modelType = CPlotCompXYModel3D::kLoess;
  r.supplementWithData = true;
  r.labelling = 2;
  CDiagram* d = Plot();
  ASSERT_NE(d, nullptr) << (StubShell().messages.empty() ? "" : StubShell().messages.back());
  ASSERT_EQ(Classes(*d), (std::vector<std::string>{"CPlotCompXYSymbols", "CPlotCompXYModel3D"}));
  std::vector<WorldRect> contourLabels, samples;
  // The pointer says which list receives the leaves, with null for neither. A composite with one
  // of the known names switches the list, and others inherit it, so leaves nested deeper still
  // reach the right one.
  const std::function<void(const CDiagrComposite&, std::vector<WorldRect>*)> collect =
      [&](const CDiagrComposite& c, std::vector<WorldRect>* into) {
        for (CDiagrPart* part : c.Children()) {
          if (const CDiagrComposite* inner = part->GetComposite()) {
            const std::string& name = inner->GetName();
            collect(*inner, name.ends_with("line labels") ? &contourLabels
                            : name == "Symbols" || name == "Labels" ? &samples
                                                                    : into);
          } else if (into) {
            into->push_back(part->GetBoundingRect());
          }
        }
      };
  collect(*d->Root(), nullptr);
  ASSERT_FALSE(contourLabels.empty());
  // The floor lies above 30, so the symbols alone would not reach it and labels must have been
  // collected as well.
  ASSERT_GE(samples.size(), 40u);  // 30 symbols and their labels
  for (const WorldRect& label : contourLabels)
    for (const WorldRect& sample : samples) EXPECT_FALSE(label.Overlaps(sample));
  // Every level is labelled, or named in the log as drawn without a label.
  std::string log;
  // All entries are joined into one text, as the levels left without a label may be named in any
  // of them.
  for (const auto& entry : StubShell().log) log += entry.text;
  int levels = 0;
  const std::function<void(const CDiagrComposite&)> check = [&](const CDiagrComposite& c) {
    // Descends until it meets a level's composite and does not look for further levels inside it,
    // so each level is counted once.
    if (!c.GetName().starts_with("Contour level ")) {
      for (CDiagrPart* part : c.Children())
        if (const CDiagrComposite* inner = part->GetComposite()) check(*inner);
      return;
    }
    ++levels;
    bool labelled = false;
    for (CDiagrPart* part : c.Children())
      labelled |= part->GetComposite() && part->GetComposite()->GetName().ends_with("line labels");
    if (!labelled) {
      // The 14 characters of "Contour level " are cut off and the log's lower-case wording put in
      // front: "Contour level 20" is looked up as "contour level 20".
      EXPECT_NE(log.find("contour level " + c.GetName().substr(14)), std::string::npos) << c.GetName();
    }
  };
  check(*d->Root());
  EXPECT_GT(levels, 0);
  ExpectStoredFormKept();
}

// Two species' fitted curves supplemented with every sample, as symbols alone and labelled by
// name: the samples of both come first, and each curve's label covers none of their symbols and
// labels, or is left out and named in the log (the labelled samples crowd this small plot).
TEST_F(XYDiagramTest, CurveLabelsOfCurvesWithDataPointsCoverNoSampleOrItsLabel) {
  SampleAxisAsX(0);
  AddSpecies(0, CPlotCompXYModel2D::kGlm);
  AddSpecies(1, CPlotCompXYModel2D::kGlm);
  request.supplementWithData = true;
  for (const int labelling : {0, 2}) {
    SCOPED_TRACE("labelling " + std::to_string(labelling));
    request.labelling = labelling;
    // Cleared for each pass, or a line logged in the first one could account for a label missing
    // in the second.
    StubShell().log.clear();
    CDiagram* d = Plot();
    ASSERT_NE(d, nullptr) << (StubShell().messages.empty() ? "" : StubShell().messages.back());
    std::vector<std::pair<std::string, WorldRect>> curveLabels;
    std::vector<WorldRect> samples;
    // Samples' symbols and labels are taken whole from their composites. A label counts as a
    // curve's only when it lies directly in a composite whose name ends in " model".
    const std::function<void(const CDiagrComposite&, bool)> collect = [&](const CDiagrComposite& c, bool curve) {
      for (CDiagrPart* part : c.Children()) {
        if (const CDiagrComposite* inner = part->GetComposite()) {
          const std::string& name = inner->GetName();
          if (name == "Symbols" || name == "Labels")
            inner->ForEachLeaf([&](CGrObject& o) { samples.push_back(o.GetBoundingRect()); });
          else
            collect(*inner, name.ends_with(" model"));
        } else if (const auto* label = dynamic_cast<const CGrLabel*>(part); label && curve) {
          curveLabels.emplace_back(label->Label().GetText(), label->GetBoundingRect());
        }
      }
    };
    collect(*d->Root(), false);
    ASSERT_GE(samples.size(), labelling == 0 ? 40u : 80u);  // 2 x 30 symbols and their labels
    // With symbols alone there is room for both curve labels, so both are required. In the
    // labelled pass either may be missing, provided the log says so.
    if (labelling == 0) {
      EXPECT_EQ(curveLabels.size(), 2u);
    }
    std::string log;
    for (const auto& entry : StubShell().log) log += entry.text;
    for (const std::string& title : request.verticalTitles) {
      // A curve's label is recognised by its text, which equals the title of its response.
      const auto found =
          std::find_if(curveLabels.begin(), curveLabels.end(), [&](const auto& l) { return l.first == title; });
      if (found == curveLabels.end()) {
        EXPECT_NE(log.find("Drawn without a label, as no place on the line is free of other labels and symbols: "),
                  std::string::npos)
            << title;
        EXPECT_NE(log.find(title), std::string::npos);
        continue;
      }
      for (const WorldRect& sample : samples) EXPECT_FALSE(found->second.Overlaps(sample)) << title;
    }
    ExpectStoredFormKept();
  }
}

TEST_F(XYDiagramTest, VariablesWithoutItemsOrDataFileAreRefusedAndEmptyDiagramsLogged) {
  SampleAxisAsX(0);
  const auto [id, name] = DataVariable(0, 0);
  // Item index 0 and data source 0 leave the values without any origin, so this response is
  // refused. As it is the only one, the diagram ends up empty as well.
  AddResponse(id, name, 0, 0, 0);
  EXPECT_EQ(Plot(), nullptr);
  ASSERT_GE(StubShell().log.size(), 2u);
  EXPECT_EQ(StubShell().log[0].text, "\"" + name + "\": the variable has neither item numbers nor a data file - not plotted\r\n");
  EXPECT_EQ(StubShell().log.back().text, "XY diagram has no contents - abandoned\r\n");
  EXPECT_EQ(StubShell().log.back().type, grapher::kLogFailure);

  // With a second, plottable response the diagram is made of it alone.
  AddSpecies(1, 0);
  CDiagram* d = Plot();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Contents(*d).Components().size(), 1u);
  // The refused response is still in the request, so two were asked for and one plotted. The flag
  // follows what was plotted.
  EXPECT_FALSE(Contents(*d).multipleResponses);
}

TEST_F(XYDiagramTest, BinomialTotalsAreChosenInTheDialogOverTheFittedSamples) {
  SampleAxisAsX(0);
  AddSpecies(0, CPlotCompXYModel2D::kGlm);
  plotHost.models.defaultGlmOptions.family = kFamilyBinomial;
  plotHost.models.defaultGlmOptions.binomialTotalMode = kAskForTotal;
  // The dialog offers the data files that hold every fitted sample (0-based items of the masks).
  dialogs.acceptTotal = true;
  // With -1 the total is left to the dialog; a positive constant, such as the 1000 below, settles
  // it without one.
  request.constantBinomialTotal = -1;
  ASSERT_NE(Plot(), nullptr);
  EXPECT_EQ(dialogs.binomialDialogs, 1);
  EXPECT_EQ(dialogs.offered, (std::vector<std::string>{"Species", "Environmental variables"}));

  // A constant in the request needs no dialog; Cancel in the dialog drops the response.
  request.constantBinomialTotal = 1000;
  ASSERT_NE(Plot(), nullptr);
  EXPECT_EQ(dialogs.binomialDialogs, 1);
  request.constantBinomialTotal = -1;
  dialogs.acceptTotal = false;
  // The cancelled response was the only one, so no diagram is left to return.
  EXPECT_EQ(Plot(), nullptr);
  EXPECT_EQ(StubShell().messages.back(), "Creation of an attribute plot component was cancelled!");
}

TEST_F(XYDiagramTest, TransformationsAreChosenOnceAndValuesThatAreNotNumbersRefused) {
  StubShell().GlobalSettings().transformDlg = true;
  SampleAxisAsX(0);
  AddSpecies(0, 0);
  AddSpecies(1, 0);
  ASSERT_NE(Plot(), nullptr);
  // One dialog per response: the horizontal values only with the first.
  EXPECT_EQ(dialogs.transformations, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));

  // The switch stays on, so both responses get a NaN when Plot asks again, and neither is left to
  // plot.
  dialogs.spoilResponse = true;
  EXPECT_EQ(Plot(), nullptr);
  ASSERT_FALSE(StubShell().log.empty());
  // The first log entry is examined, so the successful Plot before must not have logged anything.
  EXPECT_NE(StubShell().log.front().text.find("the transformed values are not all numbers - not plotted"),
            std::string::npos);
}

TEST_F(XYDiagramTest, SamplePiesShowTheSpeciesClassesAndNeedAClassification) {
  SampleAxisAsX(0);
  AddSpecies(0, 0);
  grapher::CProjectInfo& info = project->GetInfo();
  info.settings.samplePies = true;
  CDiagram* d = Plot();
  ASSERT_NE(d, nullptr);
  // Without a classification the diagram is still made, with ordinary symbols, and the user is
  // told exactly once.
  ASSERT_EQ(StubShell().messages.size(), 1u);
  EXPECT_EQ(StubShell().messages[0], "No species classification active!\r\nCannot plot sample pie symbols!");
  EXPECT_GT(Count(*d, "Symbols"), 0);

  // Species in two classes: every sample is a pie of them, with the classes in the legend.
  ClassifySpeciesAlternately(info);
  d = Plot();
  ASSERT_NE(d, nullptr);
  int pies = 0;
  d->Root()->ForEachLeaf([&pies](CGrObject& o) { pies += dynamic_cast<CGrPieSymbol*>(&o) != nullptr; });
  EXPECT_GT(pies, 0);
  // Pies are counted over the whole drawing and compared with the leaves under "Symbols", so one
  // plain symbol among them would make the counts differ.
  EXPECT_EQ(pies, Count(*d, "Symbols"));
  EXPECT_GE(Contents(*d).legend.FindSection("SAMPLE PIES CLASSES"), 0);
  // The display code is a set of bits, so the pie bit is tested on its own and the others may have
  // any value.
  EXPECT_NE(Contents(*d).Components().front()->displayCode & PlotComponent::kPies, 0);
}

TEST_F(XYDiagramTest, SurfaceSymbolsAreSizedByTheAttributeAndBecomePiesOfTheSpecies) {
  SampleAxisAsX(0);
  PlotRequest& r = request;
  AddResponse(project->GetSolInfo().variablesPerItem[SolInfo::kSamp][1], "Axis 2",
              project->GetSolInfo().indexVariablePerItem[SolInfo::kSamp], 0, 0);
  const auto [z, zName] = DataVariable(0, 0);
  r.attributeVariable = z;
  r.attributeName = zName;
  r.attributeDataSource = 1;
  r.modelType = CPlotCompXYModel3D::kSymbols;
  StubShell().GlobalSettings().zeroSymbols = DiagramSettings::kZeroCross;
  // The direct children are returned in drawing order, with null for a part of another kind, so
  // that index i stays in step with value i of the attribute.
  const auto symbolsOf = [](CDiagram& d) {
    CDiagrComposite* found = nullptr;
    CDiagrComposite* parent = nullptr;
    std::vector<const CGrObject*> drawn;
    if (d.Root()->FindComposite("Data Attribute Symbols", found, parent))
      for (const CDiagrPart* part : found->Children()) drawn.push_back(dynamic_cast<const CGrObject*>(part));
    return drawn;
  };
  CDiagram* d = Plot();
  ASSERT_NE(d, nullptr);
  auto& surface = dynamic_cast<CPlotCompXYModel3D&>(*Contents(*d).Components().front());
  PlotData data;
  // The surface gathers its values a second time, which gives the test the attribute values to set
  // against the drawn symbols.
  ASSERT_TRUE(surface.GatherData(data, true));
  const std::vector<float> sizes =
      AttributeSymbolSizes(data.attribute, surface.smallestSymbol, surface.largestSymbol, StubShell().GlobalSettings().symbolDiameter);
  std::vector<const CGrObject*> drawn = symbolsOf(*d);
  ASSERT_EQ(drawn.size(), data.attribute.size());
  int zeros = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    ASSERT_NE(dynamic_cast<const CGrSymbol*>(drawn[i]), nullptr);
    // An absent species is a small cross.
    const bool zero = data.attribute[i] < 1e-6f;
    zeros += zero;
    EXPECT_EQ(drawn[i]->attributes.symbolType == 5, zero) << i;
    // A zero is drawn at a fixed size of 0.0035 and ignores the size worked out for its value; the
    // other symbols take theirs from the list.
    EXPECT_FLOAT_EQ(drawn[i]->attributes.symbolSize, zero ? 0.0035f : sizes[i]) << i;
  }
  // Without a zero in the data neither the crosses here nor the exception from the pies below
  // would be exercised.
  ASSERT_GT(zeros, 0);

  // With species classes the samples that hold the species are pies of the same size.
  grapher::CProjectInfo& info = project->GetInfo();
  info.settings.samplePies = true;
  ClassifySpeciesAlternately(info);
  d = Plot();
  ASSERT_NE(d, nullptr);
  // The earlier pointers died with the old graph and are fetched anew. The attribute values and
  // sizes are the test's own copies and remain valid for comparison.
  drawn = symbolsOf(*d);
  ASSERT_EQ(drawn.size(), data.attribute.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const bool zero = data.attribute[i] < 1e-6f;
    EXPECT_EQ(dynamic_cast<const CGrPieSymbol*>(drawn[i]) != nullptr, !zero) << i;
    if (!zero) {
      EXPECT_FLOAT_EQ(drawn[i]->attributes.symbolSize, sizes[i]) << i;
    }
  }
  EXPECT_GE(Contents(*d).legend.FindSection("SAMPLE PIES CLASSES"), 0);
  ExpectStoredFormKept();
}

}  // namespace
}  // namespace graph::plots
