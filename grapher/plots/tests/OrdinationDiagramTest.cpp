#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "graph/describe/DiagramInterpretation.h"
#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/geometry/WorldRect.h"
#include "graph/legend/LegendItem.h"
#include "graph/legend/LegendSection.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrPieSymbol.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "graph/settings/ModelOptions.h"
#include "graph/tests/StoredGraphCheck.h"
#include "models/dialogs/ContourLevelsDlg.h"
#include "models/ModelShell.h"
#include "plots/PlotCompModel.h"
#include "plots/PlotCompSymbols.h"
#include "plots/PlotCompVectors.h"
#include "plots/PlotContentsOrd.h"
#include "plots/OrdinationFrame.h"
#include "plots/PlotDialogs.h"
#include "plots/render/XYRequests.h"
#include "plots/testing/StubPlotHost.h"
#include "project/commands/ImportClipboardDlg.h"
#include "project/document/ProjectDoc.h"
#include "project/numeric/FormatText.h"
#include "project/selections/ClassifyFromData.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/testing/TempFiles.h"
#include "project/variables/VarCollection.h"
#include "project/variables/VarFloat.h"
#include "testing/ReferenceLines.h"

namespace graph::plots {

namespace {

namespace fs = std::filesystem;
using grapher::ProjectDoc;
using grapher::SolInfo;

constexpr std::uint32_t kSpecies = 0x3, kSamples = 0xC, kEnv = 0x30, kEtBi = 0xC00, kRegr = 0x3000;

// A project made from the console engine's analysis of the bundled example (species with the
// environmental variables, four axes: a CCA, an RDA, a DCA; a PCA of the species alone unless
// asked with them) and an open graph of it.
template <testfiles::Analysis kAnalysis, bool kEnvironment = kAnalysis != testfiles::Analysis::Pca>
class EngineDiagramTest : public ::testing::Test {
 protected:
  EngineDiagramTest() {
    StubShell().log.clear();
    StubShell().messages.clear();
    folder = testfiles::CopyOfExampleRun({.analysis = kAnalysis, .environment = kEnvironment ? "valley_env.dta" : ""});
    EXPECT_FALSE(folder.empty());
    project = std::make_unique<ProjectDoc>(projectShell);
    EXPECT_TRUE(project->CreateFromConFile((folder / "run.con").string()));
    StubShell().projects = {{project->GetPathName(), project.get()}};
    request.sourceProject = project.get();
  }
  ~EngineDiagramTest() override {
    StubShell().projects.clear();
    graph.reset();
    project.reset();
    fs::remove_all(folder);
  }

  // A new graph of the request with the mask; its diagram, or null.
  CDiagram* Plot(std::uint32_t mask) {
    graph = std::make_unique<GraphDoc>(graph::StubShell());
    request.itemMask = mask;
    if (!graph->OnNewDocument(request)) return nullptr;
    return graph->Diagrams().front().get();
  }
  static CPlotContentsOrd& Contents(CDiagram& d) { return dynamic_cast<CPlotContentsOrd&>(*d.Contents()); }
  static CDiagrComposite* Find(CDiagram& d, const std::string& name) {
    CDiagrComposite* found = nullptr;
    CDiagrComposite* parent = nullptr;
    return d.Root()->FindComposite(name, found, parent) ? found : nullptr;
  }
  // A linear method's biplot: the species are arrows, which start at the origin, so the range
  // of the species includes it.
  void ExpectSpeciesArrowsAmongTheSamples() {
    CDiagram* d = Plot(kSpecies | kSamples);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"Spec:CPlotCompVectors", "Samp:CPlotCompSymbols"}));
    EXPECT_NE(Find(*d, "Arrows"), nullptr);
    const PlotComponent& species = *Contents(*d).Components().front();
    EXPECT_LE(species.ranges.horizontal.GetMinimum(), 0);
    EXPECT_GE(species.ranges.horizontal.GetMaximum(), 0);
  }
  std::vector<std::string> Names(CDiagram& d) const {
    std::vector<std::string> names;
    for (const auto& c : Contents(d).Components()) names.push_back(c->shortName + ":" + c->ClassName());
    return names;
  }
  std::vector<float> Scores(int set, int axis) const {
    std::vector<float> v;
    project->GetSolution().GetFloatValues(project->GetSolInfo().variablesPerItem[set][axis], v);
    return v;
  }
  // The diagram's samples stand at their scores of the set: the values its sample component
  // plots, and each symbol at its values under the diagram's transform.
  void ExpectSamplesAt(CDiagram& d, int set) {
    const CPlotContentsOrd& contents = Contents(d);
    const PlotComponentOrd* samples = nullptr;
    for (const auto& c : contents.Components())
      if (c->shortName == "Samp") samples = dynamic_cast<const PlotComponentOrd*>(c.get());
    ASSERT_NE(samples, nullptr);
    PlotData data;
    ASSERT_TRUE(samples->GetPlotData(data));
    ASSERT_FALSE(data.items.empty());
    CDiagrComposite* component = Find(d, samples->name);
    ASSERT_NE(component, nullptr);
    CDiagrComposite* symbols = nullptr;
    CDiagrComposite* parent = nullptr;
    ASSERT_TRUE(component->FindComposite("Symbols", symbols, parent));
    ASSERT_EQ(static_cast<std::size_t>(symbols->GetCount()), data.items.size());
    const std::vector<float> x = Scores(set, 0);
    const std::vector<float> y = Scores(set, 1);
    for (std::size_t i = 0; i < data.items.size(); ++i) {
      const auto item = static_cast<std::size_t>(data.items[i]);
      EXPECT_EQ(data.x[i], x[item]) << "sample " << item + 1;
      EXPECT_EQ(data.y[i], y[item]) << "sample " << item + 1;
      const Position p = contents.GetScaling().Transform(
          Position(samples->ranges.horizontal.GetScale() * x[item], samples->ranges.vertical.GetScale() * y[item]));
      const auto* symbol = dynamic_cast<const CGrSymbol*>(symbols->Children()[i]);
      ASSERT_NE(symbol, nullptr);
      EXPECT_NEAR(symbol->position.x, p.x, 1e-5);
      EXPECT_NEAR(symbol->position.y, p.y, 1e-5);
    }
  }
  // The attribute plot of the samples takes the scores of the set.
  void ExpectSampleAttributesAt(int set) {
    request.diagramType = 1;
    request.attributeItemKind = PlotComponentOrd::kSamples;
    request.attributeDataSource = 2;
    request.attributeVariable = grapher::CVarCollection::kEnvironmentalData | 2;
    request.attributeName = "attribute";
    CDiagram* d = Plot(1u << 24);  // symbols without labels
    ASSERT_NE(d, nullptr);
    const auto& attribute = dynamic_cast<const CPlotCompModel&>(*Contents(*d).Components().back());
    std::vector<float> x, y;
    ASSERT_TRUE(d->GetFloatValues(attribute.xVariable, x));
    ASSERT_TRUE(d->GetFloatValues(attribute.yVariable, y));
    EXPECT_EQ(x, Scores(set, 0));
    EXPECT_EQ(y, Scores(set, 1));
    request = PlotRequest();
    request.sourceProject = project.get();
  }
  // An indirect analysis with environmental variables: its SamE scores are the samples' fitted
  // values, which differ from the ordination's sample scores, and every diagram shows the latter.
  void ExpectIndirectSamplesAtTheirOrdinationScores() {
    ASSERT_GT(project->GetSolInfo().axesPerItem[SolInfo::kSamE], 1);
    ASSERT_NE(Scores(SolInfo::kSamE, 0), Scores(SolInfo::kSamp, 0));
    EXPECT_FALSE(project->UsesLinearCombinations());
    for (std::uint32_t mask : {kSamples, kSpecies | kSamples, kSpecies | kSamples | kEnv}) {
      SCOPED_TRACE(mask);
      CDiagram* d = Plot(mask);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(Contents(*d).displayCodes[SolInfo::kSamE], 0);
      ExpectSamplesAt(*d, SolInfo::kSamp);
    }
    ExpectSampleAttributesAt(SolInfo::kSamp);
  }

  // Diagrams make their contents, and these their models, for this host.
  testing::StubPlotHost plotHost;
  fs::path folder;
  ScriptedProjectShell projectShell;
  std::unique_ptr<ProjectDoc> project;
  // What Plot asks for, of the project.
  PlotRequest request;
  std::unique_ptr<GraphDoc> graph;
};

using OrdinationDiagramTest = EngineDiagramTest<testfiles::Analysis::Cca>;
using LinearDiagramTest = EngineDiagramTest<testfiles::Analysis::Rda>;
using PcaDiagramTest = EngineDiagramTest<testfiles::Analysis::Pca>;
using PcaWithEnvironmentDiagramTest = EngineDiagramTest<testfiles::Analysis::Pca, true>;
using DcaDiagramTest = EngineDiagramTest<testfiles::Analysis::Dca>;

TEST_F(OrdinationDiagramTest, EachItemMaskBuildsItsComponents) {
  project->GetInfo().settings.insertLegend = true;
  struct Case {
    std::uint32_t mask;
    std::vector<std::string> components;
    std::vector<std::string> legend;
  };
  const Case cases[] = {
      {kSpecies, {"Spec:CPlotCompSymbols"}, {"SPECIES"}},
      {kSamples, {"Samp:CPlotCompSymbols"}, {"SAMPLES"}},
      {kSpecies | kSamples, {"Spec:CPlotCompSymbols", "Samp:CPlotCompSymbols"}, {"SPECIES", "SAMPLES"}},
      {kSpecies | kSamples | kEnv,
       {"Spec:CPlotCompSymbols", "BipE:CPlotCompVectors", "Samp:CPlotCompSymbols"},
       {"SPECIES", "ENV. VARIABLES", "SAMPLES"}},
      {kSpecies | kRegr, {"Spec:CPlotCompSymbols", "Regr:CPlotCompVectors"}, {"SPECIES", "ENV. VARIABLES"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    CDiagram* d = Plot(c.mask);
    ASSERT_NE(d, nullptr) << (StubShell().log.empty() ? "" : StubShell().log.back().text);
    EXPECT_EQ(Names(*d), c.components);
    std::vector<std::string> sections;
    for (const auto& section : Contents(*d).legend.Sections()) {
      sections.push_back(section->Title());
      // The items are unclassified: one entry, which says what they are beside its symbol or arrow.
      ASSERT_EQ(section->Items().size(), 1u) << section->Title();
      const std::string& text = section->Items().front()->Text();
      EXPECT_EQ(section->Title() == "SPECIES" ? "Species" : section->Title() == "SAMPLES" ? "Samples" : "Env. variables",
                text);
    }
    EXPECT_EQ(sections, c.legend);
    ASSERT_NE(d->Root()->FindById(Legend::kCompositeId), nullptr);
    EXPECT_GT(graph->IdsMap().GetCount(), 0);
    EXPECT_EQ(Contents(*d).state, 2);
    for (const auto& component : Contents(*d).Components())
      EXPECT_NE(Find(*d, component->name), nullptr) << component->name;
  }
}

// On a range far wider than the scores every arrow is too short to draw: the arrows' legend
// section gets no item and is left out, so that no heading prints over another.
TEST_F(OrdinationDiagramTest, ASectionWhoseArrowsAreAllTooShortIsLeftOutOfTheLegend) {
  project->GetInfo().settings.insertLegend = true;
  request.fixedAxesRange = true;
  request.horizontalFrom = request.verticalFrom = -1000000;
  request.horizontalTo = request.verticalTo = 1000000;
  CDiagram* d = Plot(kSpecies | kSamples | kEnv);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Find(*d, "Arrows"), nullptr);
  CDiagrComposite* legend = Find(*d, "Legend Contents");
  ASSERT_NE(legend, nullptr);
  std::string texts;
  legend->CollectLabelTexts(texts, 0);
  EXPECT_EQ(texts.find("ENV. VARIABLES"), std::string::npos) << texts;
  EXPECT_NE(texts.find("SAMPLES"), std::string::npos) << texts;
  std::vector<WorldRect> boxes;
  legend->ForEachLeaf([&boxes](CGrObject& object) {
    if (const auto* label = dynamic_cast<const CGrLabel*>(&object)) boxes.push_back(label->TextBox());
  });
  ASSERT_EQ(boxes.size(), 4u);  // two headings, two entries
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << i << " " << j;
}

// The engine's default scaling of a CCA favours species: a diagram of the species alone shows
// their scores as the SOL file holds them, one of the samples alone rescales theirs by the
// square root of each axis's eigenvalue, and the log says so with the factors. A diagram of
// both draws the samples times one factor among the species, and says that too.
TEST_F(OrdinationDiagramTest, SingleKindDiagramsFollowTheScalingOfTheRun) {
  ASSERT_EQ(project->GetConInfo().scalingCode, 7);
  const std::vector<float>& eigen = project->GetSolInfo().eigenvalues;
  const std::string unscaled = "; the SOL file holds them unscaled\r\n";
  const struct {
    std::uint32_t mask;
    float horizontal;
    float vertical;
    std::string note;  // the log's line on the rescaling, empty for none
  } cases[] = {
      {kSpecies, 1.0f, 1.0f, ""},
      {kSamples, std::sqrt(eigen[0]), std::sqrt(eigen[1]),
       "Sample scores are drawn times the square root of each axis's eigenvalue (" +
           grapher::Format("axis 1 x %.4g, axis 2 x %.4g", std::sqrt(eigen[0]), std::sqrt(eigen[1])) +
           "), the scaling that suits them alone (\"Rescale sample or species scores to optimality\")" + unscaled}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    StubShell().log.clear();
    CDiagram* d = Plot(c.mask);
    ASSERT_NE(d, nullptr);
    std::vector<std::string> notes;
    for (const auto& line : StubShell().log)
      if (line.text.find(" scores are drawn times ") != std::string::npos) notes.push_back(line.text);
    EXPECT_EQ(notes, c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
    const auto& component = dynamic_cast<PlotComponentOrd&>(*Contents(*d).Components().front());
    PlotData data;
    ASSERT_TRUE(component.GetPlotData(data));
    const int set = component.shortName == "Spec" ? SolInfo::kSpec : Contents(*d).displayCodes[SolInfo::kSamE]
                                                                          ? SolInfo::kSamE
                                                                          : SolInfo::kSamp;
    const std::vector<float> x = Scores(set, 0);
    const std::vector<float> y = Scores(set, 1);
    ASSERT_FALSE(data.items.empty());
    for (std::size_t i = 0; i < data.items.size(); ++i) {
      const int item = data.items[i];
      EXPECT_NEAR(component.ranges.horizontal.GetScale() * data.x[i], c.horizontal * x[item], 1e-5) << item;
      EXPECT_NEAR(component.ranges.vertical.GetScale() * data.y[i], c.vertical * y[item], 1e-5) << item;
    }
  }
  StubShell().log.clear();
  CDiagram* both = Plot(kSpecies | kSamples);
  ASSERT_NE(both, nullptr);
  std::vector<std::string> expected;
  for (const auto& component : Contents(*both).Components())
    if (const float factor = component->ranges.horizontal.GetScale(); factor != 1.0f)
      expected.push_back((component->shortName == "Spec" ? "Species" : "Sample") + std::string(" scores are drawn times ") +
                         grapher::Format("%.4g", factor) + ", to share the diagram with its other scores" + unscaled);
  ASSERT_FALSE(expected.empty());
  std::vector<std::string> notes;
  for (const auto& line : StubShell().log)
    if (line.text.find(" scores are drawn times ") != std::string::npos) notes.push_back(line.text);
  EXPECT_EQ(notes, expected);
}

// The graph's description and the interpretation of its contents name the kinds of scores the
// diagram shows, in the order of its components.
TEST_F(OrdinationDiagramTest, DescriptionsNameTheDiagramsItems) {
  const struct {
    std::uint32_t mask;
    std::string summary;
    std::vector<std::string> paragraphs;  // the names that open the paragraphs of single kinds
  } cases[] = {
      {kSpecies, "with species", {"Species points"}},
      {kSamples, "with samples", {"Sample points"}},
      {kSpecies | kSamples, "with species, samples", {"Species points", "Sample points"}},
      {kSpecies | kEnv, "with species, env. variables", {"Species points", "Env. variable arrows"}},
      {kSpecies | kSamples | kEnv, "with species, env. variables, samples",
       {"Species points", "Env. variable arrows", "Sample points"}},
      {kSpecies | kRegr, "with species, env. variables", {"Species points", "Regression coefficient arrows"}},
      {kEtBi, "with T-value biplot", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.summary);
    ASSERT_NE(Plot(c.mask), nullptr);
    const std::string summary = graph->DescriptionSummary();
    EXPECT_EQ(summary.substr(summary.find("; ") + 2), c.summary);
    std::vector<PlotCompInfo> infos;
    ASSERT_TRUE(graph->Diagrams().front()->GetComponentsInfo(infos));
    std::string description;
    ASSERT_TRUE(graph->GetDescription(description));
    std::vector<std::string> opened;
    for (const InterpretationBlock& block : InterpretDiagram(infos, &project->GetConInfo(), &description, false))
      if (block.kind == InterpretationBlock::Kind::kBullet) opened.push_back(block.text.substr(0, block.text.find(':')));
    opened.resize(std::min(opened.size(), c.paragraphs.size()));
    EXPECT_EQ(opened, c.paragraphs);
  }
}

TEST_F(OrdinationDiagramTest, SymbolsLieAtTheScoresThroughTheTransform) {
  CDiagram* d = Plot(kSamples);
  ASSERT_NE(d, nullptr);
  CPlotContentsOrd& contents = Contents(*d);
  const auto& c = dynamic_cast<PlotComponentOrd&>(*contents.Components().front());
  const std::vector<float> x = Scores(c.shortName == "Samp" && contents.displayCodes[13] ? 13 : 1, 0);
  CDiagrComposite* symbols = Find(*d, "Symbols");
  ASSERT_NE(symbols, nullptr);
  ASSERT_EQ(static_cast<std::size_t>(symbols->GetCount()), x.size());
  const int set = contents.displayCodes[13] ? 13 : 1;
  const std::vector<float> y = Scores(set, 1);
  const std::vector<float> xs = Scores(set, 0);
  // Above the legend's shift the symbols are the scores under the diagram's transform.
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const Position p = contents.GetScaling().Transform(
        Position(c.ranges.horizontal.GetScale() * xs[i], c.ranges.vertical.GetScale() * y[i]));
    const auto* symbol = dynamic_cast<const CGrSymbol*>(symbols->Children()[i]);
    ASSERT_NE(symbol, nullptr);
    EXPECT_NEAR(symbol->position.x, p.x, 1e-5);
    EXPECT_NEAR(symbol->position.y, p.y, 1e-5);
  }
}

TEST_F(OrdinationDiagramTest, FlippedAxisNegatesTheScores) {
  CDiagram* d = Plot(kSamples);
  ASSERT_NE(d, nullptr);
  auto& c = dynamic_cast<PlotComponentOrd&>(*Contents(*d).Components().front());
  PlotData plain;
  ASSERT_TRUE(c.GetPlotData(plain));
  project->GetInfo().settings.flipHorizontal = true;
  PlotData flipped;
  ASSERT_TRUE(c.GetPlotData(flipped));
  ASSERT_EQ(flipped.x.size(), plain.x.size());
  for (std::size_t i = 0; i < plain.x.size(); ++i) EXPECT_EQ(flipped.x[i], -plain.x[i]);
  EXPECT_EQ(flipped.y, plain.y);
  c.ComputeRanges();
  EXPECT_FLOAT_EQ(c.ranges.horizontal.GetMaximum(), -*std::min_element(plain.x.begin(), plain.x.end()));
}

TEST_F(OrdinationDiagramTest, MissingAxesAndEmptyDiagrams) {
  // Axes 5 and 6 of sets with four: SamE gives way to Samp, which lacks them too.
  grapher::CProjectSettings& settings = project->GetInfo().settings;
  settings.horizontalAxis = 4;
  settings.verticalAxis = 5;
  CDiagram diagram;
  diagram.Request().sourceProject = project.get();
  CPlotContentsOrd contents(plotHost.Host());
  ASSERT_TRUE(contents.Initialize(&diagram, kSamples | kSpecies));
  EXPECT_EQ(contents.displayCodes[SolInfo::kSamE], 0);
  EXPECT_EQ(contents.displayCodes[SolInfo::kSamp], 0);
  EXPECT_EQ(contents.displayCodes[SolInfo::kSpec], 0);
  EXPECT_FALSE(contents.Create());
  EXPECT_EQ(Plot(kSamples), nullptr);

  // Every sample suppressed: the diagram has no contents and says so in the log.
  settings.horizontalAxis = 0;
  settings.verticalAxis = 1;
  std::vector<int> all(200);
  std::iota(all.begin(), all.end(), 1);
  project->GetInfo().suppressed[1].SetMembers(all);
  StubShell().log.clear();
  EXPECT_EQ(Plot(kSamples), nullptr);
  ASSERT_EQ(StubShell().log.size(), 1u);
  EXPECT_EQ(StubShell().log[0].text, "Ordination diagram has no contents - abandoned\r\n");
  EXPECT_EQ(StubShell().log[0].type, grapher::kLogFailure);
  EXPECT_FALSE(CPlotContentsOrd(plotHost.Host()).SetupWorldTransform());
}

TEST_F(OrdinationDiagramTest, SavedGraphsReopenToTheSameBytes) {
  for (std::uint32_t mask : {kSpecies | kSamples | kEnv, kSpecies | kRegr}) {
    ASSERT_NE(Plot(mask), nullptr);
    graph::testing::ExpectStoredFormKept(*graph, (folder / "saved.gph").string());
  }
}

TEST_F(OrdinationDiagramTest, TValueBiplotWithVanDobbenCircles) {
  project->GetInfo().settings.insertLegend = true;
  // Each variable's circles are drawn as outlines where they fit the plot; a circle left out is
  // named in a message.
  int drawnBoth = 0, leftOut = 0;
  for (int variable = 1; variable <= 10; ++variable) {
    SCOPED_TRACE(variable);
    StubShell().messages.clear();
    request.explanatoryOrItemIndex = variable;
    CDiagram* d = Plot(kEtBi);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Names(*d), std::vector<std::string>{"EtBi:CPlotCompVectors"});
    EXPECT_FALSE(Contents(*d).rescalingAllowed);
    CDiagrComposite* circles = Find(*d, "VanDobben Circles");
    const int drawn = circles ? circles->GetCount() : 0;
    if (circles) {
      for (CDiagrPart* part : circles->Children()) {
        const auto* circle = dynamic_cast<const CGrSymbol*>(part);
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->attributes.symbolType, 2);
        EXPECT_EQ(circle->attributes.fillType, kFillHollow);
      }
      EXPECT_GE(Contents(*d).legend.FindSection("VAN DOBBEN CIRCLES"), 0);
    }
    if (drawn == 2) {
      ++drawnBoth;
      EXPECT_TRUE(StubShell().messages.empty());
      continue;
    }
    ++leftOut;
    ASSERT_EQ(StubShell().messages.size(), 1u);
    const std::string& m = StubShell().messages[0];
    if (drawn == 1)
      EXPECT_TRUE(m.starts_with("Cannot plot the Van Dobben circle of the ") &&
                  m.ends_with(" response area:\r\nIt does not fit into the diagram!"))
          << m;
    // Variable 7 (Reserve) completes the land-use dummies: the fit leaves it out as collinear.
    else if (variable == 7)
      EXPECT_EQ(m, "Cannot plot the Van Dobben circles:\r\nSelected variable is collinear with other variables!");
    else
      EXPECT_TRUE(m == "Cannot plot the Van Dobben circles:\r\nThey do not fit into the diagram!" ||
                  m == "Cannot plot the Van Dobben circles:\r\nSelected variable is not present in diagram!" ||
                  m == "Cannot plot the Van Dobben circles:\r\nSelected variable has a negligible variance!")
          << m;
  }
  EXPECT_GT(drawnBoth, 0);
  EXPECT_GT(leftOut, 0);

  // A variable outside the diagram: a message, and the diagram still made.
  StubShell().messages.clear();
  request.explanatoryOrItemIndex = 999;
  ASSERT_NE(Plot(kEtBi), nullptr);
  ASSERT_EQ(StubShell().messages.size(), 1u);
  EXPECT_EQ(StubShell().messages[0], "Cannot plot the Van Dobben circles:\r\nSelected variable is not present in diagram!");
}

// A variable at the origin is one left out as collinear only when another variable is not: on
// axes without t-values every variable lies there.
TEST(VanDobbenCircles, AVariableAtTheOriginAmongOthersWasLeftOutAsCollinear) {
  struct Case {
    std::vector<float> x, y;
    std::size_t at;
    bool collinear;
  };
  const Case cases[] = {
      {{0.8f, 0.0f, -0.1f}, {-0.5f, 0.0f, 0.2f}, 1, true},   // exactly the origin among others
      {{0.0f, 0.0f, 0.0f}, {0.0f, -0.0f, 0.0f}, 1, false},   // every variable there
      {{0.8f, 1e-6f, -0.1f}, {-0.5f, 0.0f, 0.2f}, 1, false}, // a small effect is an effect
      {{0.8f, 0.0f}, {-0.5f, 0.0f}, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(LeftOutAsCollinear(c.at, c.x, c.y), c.collinear) << c.at << " " << c.x[c.at];
}

TEST_F(OrdinationDiagramTest, TheRenderSheetsTValueBiplotDrawsItsCircles) {
  RequestOrdination(request, kEtBi, kExampleCircleVariable);
  graph = std::make_unique<GraphDoc>(graph::StubShell());
  ASSERT_TRUE(graph->OnNewDocument(request));
  CDiagrComposite* circles = Find(*graph->Diagrams().front(), "VanDobben Circles");
  ASSERT_NE(circles, nullptr);
  EXPECT_EQ(circles->GetCount(), 2);
}

// The biplot scores of the environmental variables on every axis, each multiplied by `unit`,
// then `change` made to the columns (indexed by axis).
void ScaleAndChangeBiplotScores(ProjectDoc& project, float unit,
                                const std::function<void(std::vector<std::vector<float>>&)>& change) {
  const SolInfo& sol = project.GetSolInfo();
  std::vector<grapher::CVarFloat*> columns;
  std::vector<std::vector<float>> values;
  for (int id : sol.variablesPerItem[SolInfo::kBipE]) {
    columns.push_back(dynamic_cast<grapher::CVarFloat*>(project.GetSolution().GetVariable(id)));
    ASSERT_NE(columns.back(), nullptr);
    values.push_back(columns.back()->Values());
    for (float& v : values.back()) v *= unit;
  }
  change(values);
  for (std::size_t axis = 0; axis < columns.size(); ++axis) columns[axis]->SetValues(values[axis]);
}

std::vector<const CGrArrow*> Arrows(CDiagrComposite* arrows) {
  std::vector<const CGrArrow*> found;
  if (arrows)
    for (CDiagrPart* part : arrows->Children()) found.push_back(dynamic_cast<const CGrArrow*>(part));
  return found;
}

// A variable whose scores on the drawn axes are rounding of a zero (an axis it does not span, as
// the engine wrote them before it wrote such values as zero) or zero (an aliased dummy) has no
// direction: it gets no arrow, no label and no room in the frame, and the log names it; in any
// units, so variables measured in small units keep their arrows.
TEST_F(OrdinationDiagramTest, AVariableWithNoLengthOnTheDrawnAxesGetsNoArrowAndTheLogSaysSo) {
  for (const float unit : {1e-12f, 1.0f, 1e12f}) {
    for (const float noise : {0.0f, 1e-16f}) {
      SCOPED_TRACE(::testing::Message() << "unit " << unit << ", noise " << noise);
      ScaleAndChangeBiplotScores(*project, unit, [&](std::vector<std::vector<float>>& axes) {
        axes[0][0] = -0.4467f * noise * unit;
        axes[1][0] = 0.2429f * noise * unit;
      });
      StubShell().log.clear();
      CDiagram* d = Plot(kEnv);
      ASSERT_NE(d, nullptr);
      const auto& c = dynamic_cast<PlotComponentOrd&>(*Contents(*d).Components().front());
      PlotData data;
      ASSERT_TRUE(c.GetPlotData(data));
      ASSERT_FALSE(data.items.empty());
      EXPECT_NE(data.items.front(), 0);
      EXPECT_EQ(c.ranges.horizontal.GetMinimum(), std::min(0.0f, *std::min_element(data.x.begin(), data.x.end())));
      const std::vector<const CGrArrow*> arrows = Arrows(Find(*d, "Arrows"));
      CDiagrComposite* labels = Find(*d, "Labels");
      ASSERT_NE(labels, nullptr);
      EXPECT_EQ(arrows.size(), data.items.size());
      EXPECT_EQ(static_cast<std::size_t>(labels->GetCount()), arrows.size());
      std::string texts;
      labels->CollectLabelTexts(texts, 0);
      EXPECT_EQ(texts.find("Moisture"), std::string::npos) << texts;
      // The frame is that of the other arrows, in their units.
      const std::vector<float>& ticks = Contents(*d).horizontalTicks;
      EXPECT_GT(ticks.back() - ticks.front(), 0.1f * unit);
      EXPECT_LT(ticks.back() - ticks.front(), 10 * unit);
      const bool logged = std::any_of(StubShell().log.begin(), StubShell().log.end(), [](const auto& line) {
        return line.text == "Biplot scores of env.variables: Moisture has no length on axes 1 and 2 - not drawn\r\n" &&
               line.type == grapher::kLogSkipped;
      });
      EXPECT_TRUE(logged);
      graph.reset();
      ScaleAndChangeBiplotScores(*project, 1 / unit, [](auto&) {});
    }
  }
  // Axes that no variable spans (a CCA's residual axes): no arrow at all, where the frame once
  // fitted to the noise drew each at full length in an arbitrary direction.
  ScaleAndChangeBiplotScores(*project, 1, [](std::vector<std::vector<float>>& axes) {
    for (std::size_t i = 0; i < axes[0].size(); ++i) {
      axes[0][i] = (i % 2 ? -0.902e-16f : 0.5886e-17f);
      axes[1][i] = (i % 2 ? 0.6098e-16f : -0.4467e-16f);
    }
  });
  StubShell().log.clear();
  CDiagram* d = Plot(kSamples | kEnv);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Names(*d), std::vector<std::string>{"Samp:CPlotCompSymbols"});
  EXPECT_EQ(Find(*d, "Arrows"), nullptr);
  ASSERT_FALSE(StubShell().log.empty());
  EXPECT_EQ(StubShell().log.front().text,
            "Biplot scores of env.variables: Moisture, SoilDpth, pH, Hayfield, Pasture, Fallow, Reserve have no length "
            "on axes 1 and 2 - not drawn\r\n");
  // Alone they make no diagram, and the log says why.
  StubShell().log.clear();
  EXPECT_EQ(Plot(kEnv), nullptr);
  ASSERT_EQ(StubShell().log.size(), 2u);
  EXPECT_EQ(StubShell().log.back().text, "Ordination diagram has no contents - abandoned\r\n");
}

// Where the variables span the horizontal axis only, their vertical scores are rounding beside
// the horizontal ones: the frame takes the horizontal bounds on both axes rather than a height
// of rounding, and the arrows lie along the horizontal axis, in any units.
TEST_F(OrdinationDiagramTest, AnAxisTheVariablesDoNotSpanGetsTheOtherAxissBounds) {
  for (const float unit : {1e-12f, 1.0f, 1e12f}) {
    SCOPED_TRACE(unit);
    ScaleAndChangeBiplotScores(*project, unit, [&](std::vector<std::vector<float>>& axes) {
      for (std::size_t i = 0; i < axes[1].size(); ++i) axes[1][i] = (i % 2 ? 1e-16f : -0.97e-16f) * unit;
    });
    CDiagram* d = Plot(kEnv);
    ASSERT_NE(d, nullptr);
    const CPlotContentsOrd& contents = Contents(*d);
    EXPECT_EQ(contents.verticalTicks.front(), contents.horizontalTicks.front());
    EXPECT_EQ(contents.verticalTicks.back(), contents.horizontalTicks.back());
    EXPECT_GT(contents.horizontalTicks.back() - contents.horizontalTicks.front(), 0.1f * unit);
    const std::vector<const CGrArrow*> arrows = Arrows(Find(*d, "Arrows"));
    ASSERT_FALSE(arrows.empty());
    for (const CGrArrow* arrow : arrows) {
      ASSERT_NE(arrow, nullptr);
      EXPECT_GT(std::fabs(arrow->End().x - arrow->position.x), 1e-3);
      EXPECT_NEAR(arrow->End().y, arrow->position.y, 1e-6);
    }
    graph.reset();
    ScaleAndChangeBiplotScores(*project, 1 / unit, [](auto&) {});
  }
}

// The shares of each class in the values of one sample (by species) or of one species (by
// samples), worked out from the project's species data.
std::vector<float> ExpectedShares(const ProjectDoc& project, bool samples, int item, const std::vector<int>& classOf,
                                  int classes, bool presences, const std::vector<bool>& skipped) {
  const grapher::CVarCollection& data = *project.GetDataCollection(0);
  std::vector<std::vector<float>> columns;  // per species, its values over samples
  int id = 0;
  std::string name;
  for (int v = 0; data.GetFloatVariableAt(v, id, name); ++v) {
    columns.emplace_back();
    data.GetFloatValues(id, columns.back());
  }
  std::vector<double> sums(classes, 0.0);
  double total = 0;
  const std::size_t slices = samples ? columns.size() : columns[item].size();
  for (std::size_t k = 0; k < slices; ++k) {
    if (skipped[k]) continue;
    float v = samples ? columns[k][item] : columns[item][k];
    if (presences) v = v >= 1e-6f ? 1.0f : 0.0f;
    sums[classOf[k]] += v;
    total += v;
  }
  std::vector<float> shares;
  for (double sum : sums)
    if (sum > 1e-6) shares.push_back(static_cast<float>(sum / total));
  return shares;
}

TEST_F(OrdinationDiagramTest, PieSymbolsShareTheDataByClassesOfTheOtherKind) {
  grapher::CProjectInfo& info = project->GetInfo();
  info.settings.insertLegend = true;
  auto classify = [&info](int kind, int items, int classes) {
    auto c = std::make_unique<grapher::CClassInfo>();
    c->SetItemCount(items);
    c->SetClassCount(classes);
    c->SetClassCountField(classes);
    std::vector<int> classOf(items);
    for (int i = 0; i < items; ++i) c->Classes()[i] = static_cast<std::uint8_t>(classOf[i] = i % classes);
    info.classifications[kind].push_back(std::move(c));
    info.currentClassification[kind] = 0;
    return classOf;
  };
  struct Case {
    std::uint32_t mask;
    bool samples;
    bool presences;
    const char* section;
  };
  const std::vector<int> speciesClasses = classify(0, 32, 3);
  const std::vector<int> sampleClasses = classify(1, 30, 2);
  info.settings.samplePies = info.settings.speciesPies = true;
  // A suppressed species makes no slice of the sample pies.
  info.suppressed[0].SetMembers({2});
  for (const Case& c : {Case{kSamples, true, false, "SAMPLE PIES CLASSES"}, Case{kSamples, true, true, "SAMPLE PIES CLASSES"},
                        Case{kSpecies, false, true, "SPECIES PIES CLASSES"}}) {
    SCOPED_TRACE(c.section + std::string(c.presences ? " by presences" : " by values"));
    info.settings.samplePiesByPresence = info.settings.speciesPiesByPresence = c.presences;
    CDiagram* d = Plot(c.mask);
    ASSERT_NE(d, nullptr);
    const auto& component = dynamic_cast<const PlotComponentOrd&>(*Contents(*d).Components().front());
    EXPECT_EQ(component.displayCode, PlotComponent::kSymbols | PlotComponent::kPies);
    CDiagrComposite* symbols = Find(*d, "Symbols");
    ASSERT_NE(symbols, nullptr);
    PlotData data;
    component.GetPlotData(data);
    ASSERT_EQ(static_cast<std::size_t>(symbols->GetCount()), data.items.size());
    std::vector<bool> skipped(c.samples ? 32 : 30, false);
    if (c.samples) skipped[1] = true;
    for (std::size_t i = 0; i < data.items.size(); ++i) {
      const auto* pie = dynamic_cast<const CGrPieSymbol*>(symbols->Children()[i]);
      ASSERT_NE(pie, nullptr);
      const std::vector<float> expected = ExpectedShares(*project, c.samples, data.items[i],
                                                         c.samples ? speciesClasses : sampleClasses,
                                                         c.samples ? 3 : 2, c.presences, skipped);
      ASSERT_EQ(pie->Slices().size(), expected.size()) << "item " << data.items[i];
      for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(pie->Slices()[k].fraction, expected[k], 1e-6);
    }
    const int section = Contents(*d).legend.FindSection(c.section);
    ASSERT_GE(section, 0);
    // Each class's swatch is filled like its slices.
    const auto& items = Contents(*d).legend.Sections()[section]->Items();
    EXPECT_EQ(items.size(), c.samples ? 3u : 2u);
    for (const auto& item : items) {
      Color colour;
      int fillType = 0;
      graph::StubShell().GetClassFill(item->key, !c.samples, colour, fillType);
      EXPECT_TRUE(item->swatchAttr.mask & kAttrFillColor);
      EXPECT_EQ(item->swatchAttr.fillColor.GetRGB(), colour.GetRGB());
      EXPECT_EQ(item->swatchAttr.fillType, fillType);
    }
  }

  // Saved with its pies, the graph reopens to the same bytes.
  const std::string path = (folder / "pies.gph").string();
  std::string error;
  ASSERT_TRUE(graph->OnSaveDocument(path, error)) << error;
  GraphDoc back{graph::StubShell()};
  ASSERT_TRUE(back.OnOpenDocument(path, error)) << error;
  EXPECT_EQ(back.SaveBytes(), graph->SaveBytes());

  // Without a classification of the other kind: the message, and plain symbols.
  info.currentClassification[0] = -1;
  CDiagram* d = Plot(kSamples);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(StubShell().messages.size(), 1u);
  EXPECT_EQ(StubShell().messages[0], "No species classification active!\r\nCannot plot sample pie symbols!");
  EXPECT_EQ(Contents(*d).Components().front()->displayCode, PlotComponent::kSymbols);
  EXPECT_NE(dynamic_cast<const CGrSymbol*>(Find(*d, "Symbols")->Children()[0]), nullptr);
}

TEST_F(OrdinationDiagramTest, SpeciesClassifiedByAnImportedTraitShowTheirClassesInABiplot) {
  // The species' heights come in through the clipboard import, under their species numbers.
  grapher::ImportClipboardDlg import(*project);
  ASSERT_TRUE(import.ParseText(2, 33, testfiles::Read(fs::path(GRADIX_EXAMPLES_DIR) / "valley_traits.txt")));
  import.SetIndexColumn(true);
  import.SetItemType(0);
  ASSERT_TRUE(import.OnImport());

  grapher::ClassifyFromDataDlg fromData(*project, 0, &project->GetImportedCollection(), &project->GetImportedPairs());
  int node = -1;
  for (std::size_t n = 0; n < fromData.Nodes().size(); ++n)
    if (fromData.Nodes()[n].heading == "Imported variables") node = static_cast<int>(n);
  ASSERT_GE(node, 0);
  ASSERT_EQ(fromData.Nodes()[node].variables.at(0).name, "Height");
  std::string message;
  ASSERT_TRUE(fromData.Choose({{node, 0}}, message)) << message;
  fromData.SetStrategy(grapher::ClassifyFromDataDlg::kSameLength);
  auto classes = std::make_unique<grapher::CClassInfo>();
  ASSERT_TRUE(fromData.Create(
      *classes, [](int& intervals, int, int) { return (intervals = 4) > 0; }, [](std::vector<float>&) { return true; },
      projectShell));
  ASSERT_EQ(classes->GetClassCount(), 4);
  // Taller species never fall into a lower class.
  const std::vector<float>& heights = fromData.ChosenSource()->values;
  ASSERT_EQ(heights.size(), 32u);
  for (std::size_t a = 0; a < 32; ++a)
    for (std::size_t b = 0; b < 32; ++b)
      if (heights[a] < heights[b]) {
        EXPECT_LE(classes->GetClasses()[a], classes->GetClasses()[b]);
      }
  const std::vector<std::uint8_t> classOf = classes->GetClasses();
  project->GetInfo().classifications[0].push_back(std::move(classes));
  project->GetInfo().currentClassification[0] = 0;
  project->GetInfo().settings.insertLegend = true;

  // Saved with the project and reopened unchanged.
  const std::string path = (folder / "traits.gpw").string();
  ASSERT_TRUE(project->Save(path));
  std::unique_ptr<ProjectDoc> reopened = ProjectDoc::Open(path, projectShell);
  ASSERT_TRUE(reopened);
  ASSERT_EQ(reopened->GetInfo().classifications[0].size(), 1u);
  EXPECT_EQ(reopened->GetInfo().classifications[0][0]->GetClasses(), classOf);
  EXPECT_EQ(reopened->GetInfo().currentClassification[0], 0);
  graph.reset();
  project = std::move(reopened);
  StubShell().projects = {{project->GetPathName(), project.get()}};
  request.sourceProject = project.get();

  // The biplot of species and environmental variables draws each species with its class's symbol.
  CDiagram* d = Plot(kSpecies | kEnv);
  ASSERT_NE(d, nullptr);
  const auto& species = dynamic_cast<const PlotComponentOrd&>(*Contents(*d).Components().front());
  ASSERT_EQ(species.shortName, "Spec");
  PlotData data;
  species.GetPlotData(data);
  CDiagrComposite* symbols = Find(*d, "Symbols");
  ASSERT_NE(symbols, nullptr);
  ASSERT_EQ(static_cast<std::size_t>(symbols->GetCount()), data.items.size());
  const CDiagrAttributes& attributes = Contents(*d).DefaultAttributes();
  for (std::size_t i = 0; i < data.items.size(); ++i) {
    const ObjectAttributes& record = attributes.symbols[0][classOf[data.items[i]]];
    const auto* symbol = dynamic_cast<const CGrSymbol*>(symbols->Children()[i]);
    ASSERT_NE(symbol, nullptr);
    const ObjectAttributes& drawn = symbol->attributes;
    EXPECT_EQ(drawn.symbolType, record.symbolType) << "species " << data.items[i] + 1;
    EXPECT_EQ(drawn.fillColor.GetRGB(), record.fillColor.GetRGB()) << "species " << data.items[i] + 1;
  }
  const int section = Contents(*d).legend.FindSection("SPECIES");
  ASSERT_GE(section, 0);
  EXPECT_EQ(Contents(*d).legend.Sections()[section]->Items().size(), 4u);
}

TEST_F(OrdinationDiagramTest, AttributePlotsOfVariablesStandWhereTheProjectsAttributeDisplaySays) {
  const SolInfo& sol = project->GetSolInfo();
  PlotRequest& r = request;
  r.diagramType = 2;
  r.attributeItemKind = PlotComponentOrd::kEnvironmental;
  r.attributeVariable = sol.variablesPerItem[SolInfo::kBipE][2];
  r.explanatoryOrItemIndex = sol.indexVariablePerItem[SolInfo::kBipE];
  struct Case {
    int display;
    int scoreSet;
    int componentCode;
  };
  // Biplot scores, centroids, correlations, regression coefficients.
  for (const Case& c : {Case{0, 11, 3}, Case{1, 12, 2}, Case{2, 10, 6}, Case{3, 6, 6}}) {
    SCOPED_TRACE(c.display);
    project->GetInfo().settings.environmentalAttributeDisplay = c.display;
    CDiagram* d = Plot(1u << 24);  // a symbol plot without labels
    ASSERT_NE(d, nullptr) << (StubShell().log.empty() ? "" : StubShell().log.back().text);
    const auto& attribute = dynamic_cast<const CPlotCompModel&>(*Contents(*d).Components().back());
    EXPECT_EQ(attribute.componentCode, c.componentCode);
    std::vector<float> x, y;
    ASSERT_TRUE(d->GetFloatValues(attribute.xVariable, x));
    ASSERT_TRUE(d->GetFloatValues(attribute.yVariable, y));
    EXPECT_EQ(x, Scores(c.scoreSet, 0));
    EXPECT_EQ(y, Scores(c.scoreSet, 1));
  }
  // Supplementary variables read their own choice; no other display places any variable.
  EXPECT_EQ(AttributeScoreSet(false, 2), 18);
  EXPECT_EQ(AttributeScoreSet(false, 3), 14);
  project->GetInfo().settings.environmentalAttributeDisplay = 4;
  EXPECT_EQ(Plot(1u << 24), nullptr);
}

// The contour levels the user keeps: the proposal without its third level.
class DropThirdLevel final : public PlotDialogs {
 public:
  bool LabelsAndTransformations(PlotContents&, bool, bool, const std::string&, std::vector<float>*,
                                std::vector<float>*, std::vector<float>*, bool) override {
    return true;
  }
  bool ApproveRescaling(grapher::ScoresBag&, grapher::ScoresBag&, grapher::ScoresBag&) override { return true; }
  void ApproveContourLevels(models::ContourLevelsDlg& dialog) override {
    proposed = dialog.Levels();
    dialog.Select(2);
    dialog.Delete();
    dialog.Ok();
  }
  std::vector<double> proposed;
};

// Contours of a GLM of an environmental variable over the samples' scores, as the attribute
// plot of the data makes them.
class AttributeContoursTest : public OrdinationDiagramTest {
 protected:
  AttributeContoursTest() : saved_(StubShell().settings) {
    plotHost.UseDialogs(&dialogs);
    DiagramSettings& g = StubShell().settings;
    g.approveModelSettings = g.showModelSummary = g.approveContourLevels = g.limitFittedRange = false;
  }
  ~AttributeContoursTest() override {
    StubShell().settings = saved_;
  }
  int EnvironmentalId(const std::string& name) const {
    int id = -1;
    EXPECT_TRUE(project->GetDataCollection(2)->FindByName(name, id));
    return id;
  }
  grapher::CVarFloat& Environmental(const std::string& name) const {
    return dynamic_cast<grapher::CVarFloat&>(*project->GetDataCollection(2)->GetVariable(EnvironmentalId(name)));
  }
  const CPlotCompModel* Contours(const std::string& variable) {
    PlotRequest& r = request;
    r.diagramType = 1;
    r.attributeItemKind = PlotComponentOrd::kSamples;
    r.attributeDataSource = 2;
    r.attributeVariable = EnvironmentalId(variable);
    r.attributeName = variable;
    // No labels (1), GLM (model 3 at bits 29-30 as 2).
    CDiagram* d = Plot((1u << 24) | (2u << 29));
    if (!d) return nullptr;
    return dynamic_cast<const CPlotCompModel*>(Contents(*d).Components().back().get());
  }
  DropThirdLevel dialogs;
  DiagramSettings saved_;
};

TEST_F(AttributeContoursTest, TheSurfaceCoversTheAxesAndTheUserApprovesLevelsAndSummary) {
  const CPlotCompModel* plain = Contours("pH");
  ASSERT_NE(plain, nullptr) << (StubShell().messages.empty() ? "" : StubShell().messages.back());
  ASSERT_NE(plain->Surface(), nullptr);
  EXPECT_TRUE(dialogs.proposed.empty());
  // The grid spans the diagram's axes, a thousandth inside at either end.
  float lo = 0, hi = 0;
  ASSERT_TRUE(Contents(*graph->Diagrams().front()).GetHorAxisRange(lo, hi));
  EXPECT_NEAR(plain->Surface()->Grid().x0, lo + 0.001f * (hi - lo), 1e-4f * (hi - lo));
  EXPECT_NEAR(plain->Surface()->Grid().x1, hi - 0.001f * (hi - lo), 1e-4f * (hi - lo));
  ASSERT_TRUE(Contents(*graph->Diagrams().front()).GetVerAxisRange(lo, hi));
  EXPECT_NEAR(plain->Surface()->Grid().y0, lo + 0.001f * (hi - lo), 1e-4f * (hi - lo));
  EXPECT_EQ(plain->Surface()->Grid().nx, StubShell().settings.plotResolution);
  const std::vector<double> plainLevels = plain->Surface()->Levels();

  StubShell().settings.approveContourLevels = true;
  const CPlotCompModel* approved = Contours("pH");
  ASSERT_NE(approved, nullptr);
  ASSERT_GE(dialogs.proposed.size(), 3u);
  // The level left out, which crosses the surface, is not drawn; the others are.
  const double dropped = dialogs.proposed[2];
  EXPECT_NE(std::find(plainLevels.begin(), plainLevels.end(), dropped), plainLevels.end());
  std::vector<double> kept = plainLevels;
  kept.erase(std::find(kept.begin(), kept.end(), dropped));
  EXPECT_EQ(approved->Surface()->Levels(), kept);

  // A summary the user skips ends the diagram.
  StubShell().settings.showModelSummary = true;
  plotHost.models.summaryAnswer = false;
  EXPECT_EQ(Contours("pH"), nullptr);
}

TEST_F(AttributeContoursTest, BinomialLevelsStayWithinZeroAndOne) {
  // pH as counts out of its largest value: the proportions lie far below the counts.
  StubShell().settings.limitFittedRange = true;
  plotHost.models.defaultGlmOptions.family = kFamilyBinomial;
  plotHost.models.defaultGlmOptions.binomialTotalMode = kMaximumTotal;
  const CPlotCompModel* binomial = Contours("pH");
  ASSERT_NE(binomial, nullptr) << (StubShell().messages.empty() ? "" : StubShell().messages.back());
  ASSERT_FALSE(binomial->Surface()->Levels().empty());
  for (double level : binomial->Surface()->Levels()) {
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 1);
  }
}

TEST_F(LinearDiagramTest, SpeciesOfLinearMethodsAreArrowsUnlessAskedOtherwise) {
  ExpectSpeciesArrowsAmongTheSamples();
  project->GetInfo().settings.ArrowsAsSymbols = true;
  CDiagram* d = Plot(kSpecies | kSamples);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Names(*d), (std::vector<std::string>{"Spec:CPlotCompSymbols", "Samp:CPlotCompSymbols"}));
}

TEST_F(PcaDiagramTest, ABiplotDrawsTheSpeciesAsArrowsFromTheOriginAmongTheSamples) {
  ExpectSpeciesArrowsAmongTheSamples();
}

// A constrained analysis draws its samples at their linear combinations of the variables (SamE)
// unless the project asks for Samp.
TEST_F(OrdinationDiagramTest, ConstrainedSamplesStandAtTheirLinearCombinationsUnlessTheProjectSaysOtherwise) {
  ASSERT_NE(Scores(SolInfo::kSamE, 0), Scores(SolInfo::kSamp, 0));
  EXPECT_TRUE(project->UsesLinearCombinations());
  CDiagram* d = Plot(kSpecies | kSamples);
  ASSERT_NE(d, nullptr);
  ExpectSamplesAt(*d, SolInfo::kSamE);
  ExpectSampleAttributesAt(SolInfo::kSamE);

  project->GetInfo().settings.forceSamp = true;
  EXPECT_FALSE(project->UsesLinearCombinations());
  d = Plot(kSpecies | kSamples);
  ASSERT_NE(d, nullptr);
  ExpectSamplesAt(*d, SolInfo::kSamp);
  ExpectSampleAttributesAt(SolInfo::kSamp);
}

TEST_F(DcaDiagramTest, SamplesStandAtTheirOrdinationScoresNotAtTheirFittedValues) {
  ExpectIndirectSamplesAtTheirOrdinationScores();
}

TEST_F(PcaWithEnvironmentDiagramTest, SamplesStandAtTheirOrdinationScoresNotAtTheirFittedValues) {
  ExpectIndirectSamplesAtTheirOrdinationScores();
}

TEST(LargerMagnitude, VerticalWinsATieAndSignsStay) {
  EXPECT_EQ(LargerMagnitude(0.5f, -0.5f), -0.5f);
  EXPECT_EQ(LargerMagnitude(-0.9f, 0.1f), -0.9f);
  const testing::StubPlotHost plotHost;
  EXPECT_EQ(CPlotCompSymbols(plotHost.Host()).GetSelectedCount(), -1);
}

// The t-value biplot as drawn: an RDA of the example on two of its variables holds every
// species' t-values of both in its two canonical axes, and the points drawn on axes 1 and 2
// give the t-values of R's lm (reference/t_biplot_reference.R, numbers kept in
// reference/t_biplot_reference.txt): 2 (e . p) / |p|^2 for the species point p and the
// variable point e.
TEST(TValueBiplotDrawing, ThePointsDrawnGiveEverySpeciesTValuesOfR) {
  const fs::path folder = testfiles::FreshFolder();
  testfiles::CopyExamples(folder);
  // Moisture and SoilDpth: the sample number and the first two fields of each record.
  std::istringstream all(testfiles::Read(folder / "valley_env.dta"));
  std::string two = "valley: Moisture and SoilDpth\n(I5,2F6.2)\n2\n", line;
  for (int k = 0; std::getline(all, line); ++k) {
    if (k < 3) continue;
    two += (k <= 34 ? line.substr(0, k == 34 ? 16 : 17) : line) + "\n";  // records, sample 0, the labels
  }
  testfiles::Write(folder / "two.dta", two);
  ASSERT_TRUE(testfiles::RunEngineIn(
      folder, testfiles::ExampleRun{.analysis = testfiles::Analysis::Rda, .environment = "two.dta"}.Dialogue()));

  testing::StubPlotHost plotHost;
  ScriptedProjectShell projectShell;
  ProjectDoc project(projectShell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "GRADIX.CON").string()));
  StubShell().projects = {{project.GetPathName(), &project}};
  PlotRequest request;
  request.sourceProject = &project;
  request.itemMask = 0x300 | kEtBi;
  GraphDoc graph(graph::StubShell());
  ASSERT_TRUE(graph.OnNewDocument(request));
  const auto& contents = dynamic_cast<CPlotContentsOrd&>(*graph.Diagrams().front()->Contents());
  // Each component's items at the places drawn, in the units of the axes.
  std::map<std::string, std::pair<std::vector<int>, std::vector<Position>>> drawn;
  for (const auto& c : contents.Components()) {
    const auto& component = dynamic_cast<const PlotComponentOrd&>(*c);
    PlotData data;
    ASSERT_TRUE(component.GetPlotData(data));
    auto& [items, at] = drawn[component.shortName];
    items = data.items;
    for (std::size_t i = 0; i < data.items.size(); ++i)
      at.emplace_back(component.ranges.horizontal.GetScale() * data.x[i], component.ranges.vertical.GetScale() * data.y[i]);
  }
  StubShell().projects.clear();
  ASSERT_EQ(drawn["EtBi"].second.size(), 2u);
  const auto& [species, points] = drawn["StBi"];
  ASSERT_EQ(species.size(), 32u);

  std::ifstream kept(MODELS_REFERENCE_DIR "/t_biplot_reference.txt");
  std::vector<std::vector<double>> want;
  for (std::string tag; kept >> tag;) {
    double number = 0, moisture = 0, depth = 0;
    kept >> number >> moisture >> depth;
    want.push_back({moisture, depth});
  }
  ASSERT_EQ(want.size(), 32u);
  for (std::size_t i = 0; i < species.size(); ++i) {
    const Position p = points[i];
    for (std::size_t v = 0; v < 2; ++v) {
      const Position e = drawn["EtBi"].second[v];
      const double t = 2.0 * (double{e.x} * p.x + double{e.y} * p.y) / (double{p.x} * p.x + double{p.y} * p.y);
      const double expected = want[static_cast<std::size_t>(species[i])][v];
      // The coordinates are written with four decimals, a few 1e-4 of their size.
      EXPECT_NEAR(t, expected, 5e-3 * std::max(1.0, std::fabs(expected)))
          << "species " << species[i] + 1 << ", variable " << v + 1;
    }
  }
}

// An RDA on a variable with which the first species has no covariance: that species has no
// t-value point (the engine once wrote the inverse of the rounding of its score), and the 31
// others are drawn in a frame of their own size; the log names the one left out.
TEST(TValueBiplotDrawing, ASpeciesWithoutFitLeavesTheOthersDrawn) {
  const fs::path folder = testfiles::FreshFolder();
  testfiles::CopyExamples(folder);
  // The first species (first value of each record) and Moisture (first field).
  std::vector<double> y, z;
  std::istringstream species(testfiles::Read(folder / "valley_species.dta"));
  std::istringstream env(testfiles::Read(folder / "valley_env.dta"));
  std::string line;
  for (int k = 0; std::getline(species, line) && line.rfind("    0 ", 0) != 0; ++k)
    if (k >= 3 && line.substr(0, 5) != "     ") y.push_back(std::stod(line.substr(5, 4)));
  for (int k = 0; std::getline(env, line) && line.rfind("    0 ", 0) != 0; ++k)
    if (k >= 3) z.push_back(std::stod(line.substr(5, 6)));
  ASSERT_EQ(y.size(), 30u);
  ASSERT_EQ(z.size(), 30u);
  // Moisture less its regression on the species.
  const double my = std::accumulate(y.begin(), y.end(), 0.0) / 30, mz = std::accumulate(z.begin(), z.end(), 0.0) / 30;
  double yz = 0, yy = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    yz += (y[i] - my) * (z[i] - mz);
    yy += (y[i] - my) * (y[i] - my);
  }
  std::ostringstream file;
  file.precision(17);
  file << "valley: Moisture without the first species\nFREE\n1 30\n";
  for (std::size_t i = 0; i < z.size(); ++i) file << z[i] - yz / yy * (y[i] - my) << "\n";
  file << "Moisture\n";
  for (int i = 1; i <= 30; ++i) file << "R" << (i < 10 ? "0" : "") << i << "     " << (i % 10 == 0 ? "\n" : "");
  testfiles::Write(folder / "moisture.dta", file.str());
  ASSERT_TRUE(testfiles::RunEngineIn(
      folder, testfiles::ExampleRun{.analysis = testfiles::Analysis::Rda, .environment = "moisture.dta"}.Dialogue()));

  testing::StubPlotHost plotHost;
  ScriptedProjectShell projectShell;
  ProjectDoc project(projectShell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "GRADIX.CON").string()));
  StubShell().projects = {{project.GetPathName(), &project}};
  StubShell().log.clear();
  PlotRequest request;
  request.sourceProject = &project;
  request.itemMask = 0x300 | kEtBi;
  GraphDoc graph(graph::StubShell());
  ASSERT_TRUE(graph.OnNewDocument(request));
  StubShell().projects.clear();
  const auto& contents = dynamic_cast<CPlotContentsOrd&>(*graph.Diagrams().front()->Contents());
  const auto drawnSpecies = std::find_if(contents.Components().begin(), contents.Components().end(),
                                         [](const auto& c) { return c->shortName == "StBi"; });
  ASSERT_NE(drawnSpecies, contents.Components().end());
  PlotData data;
  ASSERT_TRUE(dynamic_cast<const PlotComponentOrd&>(**drawnSpecies).GetPlotData(data));
  ASSERT_EQ(data.items.size(), 31u);
  EXPECT_EQ(std::count(data.items.begin(), data.items.end(), 0), 0);
  // The species' points lie within a few tens of the origin, the variable's at 1.
  EXPECT_LT(contents.horizontalTicks.back() - contents.horizontalTicks.front(), 200.0f);
  const bool logged = std::any_of(StubShell().log.begin(), StubShell().log.end(), [](const auto& entry) {
    return entry.text == "T-Biplot Species scores: Gani.beb has no length on axes 1 and 2 - not drawn\r\n";
  });
  EXPECT_TRUE(logged);
}

TEST(TValueBiplotDrawing, TheScriptGivesTheKeptNumbers) {
  if (std::system("command -v Rscript > /dev/null 2>&1") != 0) GTEST_SKIP() << "Rscript is not installed";
  models::testing::ExpectRerunMatches("t_biplot_reference");
}

}  // namespace
}  // namespace graph::plots
