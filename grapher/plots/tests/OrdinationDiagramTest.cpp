#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "PlotCompSymbols.h"
#include "PlotCompVectors.h"
#include "PlotContentsOrd.h"
#include "ScriptedProjectShell.h"
#include "StoredGraphCheck.h"
#include "commands/ImportClipboardDlg.h"
#include "selections/ClassifyFromData.h"
#include "TestFiles.h"
#include "document/GraphDoc.h"
#include "document/ProjectDoc.h"
#include "document/diagram.h"
#include "objects/GrPieSymbol.h"
#include "objects/grline.h"
#include "objects/grsymbol.h"
#include "parts/DiagrComposite.h"
#include "services/ShellServices.h"

namespace graph {
namespace {

namespace fs = std::filesystem;
using grapher::CProjectDoc;
using grapher::CSolInfo;

constexpr std::uint32_t kSpecies = 0x3, kSamples = 0xC, kEnv = 0x30, kEtBi = 0xC00, kRegr = 0x3000;

// A project made from the console engine's analysis of the bundled example (species with the
// environmental variables, four axes; 5 CCA, 2 RDA; 1 PCA of the species alone) and an open
// graph of it.
template <int kAnalysis>
class EngineDiagramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string environment = kAnalysis == 1 ? "" : "valley_env.dta";
    run = new fs::path(testfiles::RunEngine("0\n0\nvalley_species.dta\n\n" + environment + "\nrun.out\nrun.sol\n" +
                                            std::to_string(kAnalysis) + "\n"));
    ASSERT_FALSE(run->empty());
    fs::copy_file(*run / "GRADIX.CON", *run / "run.con", fs::copy_options::overwrite_existing);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*run);
    delete run;
  }

  EngineDiagramTest() {
    StubShell().log.clear();
    StubShell().messages.clear();
    folder = testfiles::FreshFolder();
    for (const char* name : {"run.con", "run.sol", "valley_species.dta", "valley_env.dta"})
      fs::copy_file(*run / name, folder / name);
    project = std::make_unique<CProjectDoc>(projectShell);
    EXPECT_TRUE(project->CreateFromConFile((folder / "run.con").string()));
    StubShell().projects = {{project->GetPathName(), project.get()}};
    Shell().CurrentPlotRequest().Reset();
    Shell().CurrentPlotRequest().sourceProject = project.get();
  }
  ~EngineDiagramTest() override {
    Shell().CurrentPlotRequest().sourceProject = nullptr;
    StubShell().projects.clear();
    graph.reset();
    project.reset();
    fs::remove_all(folder);
  }

  // A new graph of the mask; its diagram, or null.
  CDiagram* Plot(std::uint32_t mask) {
    graph = std::make_unique<CGraphDoc>();
    Shell().CurrentPlotRequest().itemMask = mask;
    if (!graph->OnNewDocument()) return nullptr;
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
    const CPlotComponent& species = *Contents(*d).Components().front();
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

  static fs::path* run;
  fs::path folder;
  ScriptedProjectShell projectShell;
  std::unique_ptr<CProjectDoc> project;
  std::unique_ptr<CGraphDoc> graph;
};

template <int kAnalysis>
fs::path* EngineDiagramTest<kAnalysis>::run = nullptr;

using OrdinationDiagramTest = EngineDiagramTest<5>;
using LinearDiagramTest = EngineDiagramTest<2>;
using PcaDiagramTest = EngineDiagramTest<1>;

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
    for (const auto& section : Contents(*d).legend.Sections()) sections.push_back(section->Title());
    EXPECT_EQ(sections, c.legend);
    ASSERT_NE(d->Root()->FindById(CLegend::kCompositeId), nullptr);
    EXPECT_GT(graph->IdsMap().GetCount(), 0);
    EXPECT_EQ(Contents(*d).state, 2);
    for (const auto& component : Contents(*d).Components())
      EXPECT_NE(Find(*d, component->name), nullptr) << component->name;
  }
}

TEST_F(OrdinationDiagramTest, SymbolsLieAtTheScoresThroughTheTransform) {
  CDiagram* d = Plot(kSamples);
  ASSERT_NE(d, nullptr);
  CPlotContentsOrd& contents = Contents(*d);
  const auto& c = dynamic_cast<CPlotComponentOrd&>(*contents.Components().front());
  const std::vector<float> x = Scores(c.shortName == "Samp" && contents.displayCodes[13] ? 13 : 1, 0);
  CDiagrComposite* symbols = Find(*d, "Symbols");
  ASSERT_NE(symbols, nullptr);
  ASSERT_EQ(static_cast<std::size_t>(symbols->GetCount()), x.size());
  const int set = contents.displayCodes[13] ? 13 : 1;
  const std::vector<float> y = Scores(set, 1);
  const std::vector<float> xs = Scores(set, 0);
  // Above the legend's shift the symbols are the scores under the diagram's transform.
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const CPosition p = contents.GetScaling().Transform(
        CPosition(c.ranges.horizontal.GetScale() * xs[i], c.ranges.vertical.GetScale() * y[i]));
    const auto* symbol = dynamic_cast<const CGrSymbol*>(symbols->Children()[i]);
    ASSERT_NE(symbol, nullptr);
    EXPECT_NEAR(symbol->position.x, p.x, 1e-5);
    EXPECT_NEAR(symbol->position.y, p.y, 1e-5);
  }
}

TEST_F(OrdinationDiagramTest, FlippedAxisNegatesTheScores) {
  CDiagram* d = Plot(kSamples);
  ASSERT_NE(d, nullptr);
  auto& c = dynamic_cast<CPlotComponentOrd&>(*Contents(*d).Components().front());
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
  CPlotContentsOrd contents;
  ASSERT_TRUE(contents.Initialize(&diagram, kSamples | kSpecies));
  EXPECT_EQ(contents.displayCodes[CSolInfo::kSamE], 0);
  EXPECT_EQ(contents.displayCodes[CSolInfo::kSamp], 0);
  EXPECT_EQ(contents.displayCodes[CSolInfo::kSpec], 0);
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
  EXPECT_EQ(StubShell().log[0].type, kLogFailure);
  EXPECT_FALSE(CPlotContentsOrd().SetupWorldTransform());
}

TEST_F(OrdinationDiagramTest, SavedGraphsReopenToTheSameBytes) {
  for (std::uint32_t mask : {kSpecies | kSamples | kEnv, kSpecies | kRegr}) {
    ASSERT_NE(Plot(mask), nullptr);
    graph::testing::ExpectStoredFormKept(*graph, (folder / "saved.gph").string());
  }
}

TEST_F(OrdinationDiagramTest, TValueBiplotWithVanDobbenCircles) {
  project->GetInfo().settings.insertLegend = true;
  // The circles are drawn only where they fit the plot: one of the variables has them.
  CDiagrComposite* circles = nullptr;
  CDiagram* d = nullptr;
  for (int variable = 1; variable <= 10 && !circles; ++variable) {
    Shell().CurrentPlotRequest().explanatoryOrItemIndex = variable;
    d = Plot(kEtBi);
    ASSERT_NE(d, nullptr);
    circles = Find(*d, "VanDobben Circles");
  }
  EXPECT_EQ(Names(*d), std::vector<std::string>{"EtBi:CPlotCompVectors"});
  EXPECT_FALSE(Contents(*d).rescalingAllowed);
  ASSERT_NE(circles, nullptr);
  EXPECT_GE(circles->GetCount(), 1);
  EXPECT_GE(Contents(*d).legend.FindSection("VAN DOBBEN CIRCLES"), 0);
  EXPECT_TRUE(StubShell().messages.empty());

  // A variable outside the diagram: a message, and the diagram still made.
  Shell().CurrentPlotRequest().explanatoryOrItemIndex = 999;
  ASSERT_NE(Plot(kEtBi), nullptr);
  ASSERT_EQ(StubShell().messages.size(), 1u);
  EXPECT_EQ(StubShell().messages[0], "Cannot plot the Van Dobben circles:\r\nSelected variable is not present in diagram!");
}

// The shares of each class in the values of one sample (by species) or of one species (by
// samples), worked out from the project's species data.
std::vector<float> ExpectedShares(const CProjectDoc& project, bool samples, int item, const std::vector<int>& classOf,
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
    const auto& component = dynamic_cast<const CPlotComponentOrd&>(*Contents(*d).Components().front());
    EXPECT_EQ(component.displayCode, CPlotComponent::kSymbols | CPlotComponent::kPies);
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
      CColor colour;
      int fillType = 0;
      Shell().GetClassFill(item->key, !c.samples, colour, fillType);
      EXPECT_TRUE(item->swatchAttr.mask & kAttrFillColor);
      EXPECT_EQ(item->swatchAttr.fillColor.GetRGB(), colour.GetRGB());
      EXPECT_EQ(item->swatchAttr.fillType, fillType);
    }
  }

  // Saved with its pies, the graph reopens to the same bytes.
  const std::string path = (folder / "pies.gph").string();
  std::string error;
  ASSERT_TRUE(graph->OnSaveDocument(path, error)) << error;
  CGraphDoc back;
  ASSERT_TRUE(back.OnOpenDocument(path, error)) << error;
  EXPECT_EQ(back.SaveBytes(), graph->SaveBytes());

  // Without a classification of the other kind: the message, and plain symbols.
  info.currentClassification[0] = -1;
  CDiagram* d = Plot(kSamples);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(StubShell().messages.size(), 1u);
  EXPECT_EQ(StubShell().messages[0], "No species classification active!\r\nCannot plot sample pie symbols!");
  EXPECT_EQ(Contents(*d).Components().front()->displayCode, CPlotComponent::kSymbols);
  EXPECT_NE(dynamic_cast<const CGrSymbol*>(Find(*d, "Symbols")->Children()[0]), nullptr);
}

TEST_F(OrdinationDiagramTest, SpeciesClassifiedByAnImportedTraitShowTheirClassesInABiplot) {
  // The species' heights come in through the clipboard import, under their species numbers.
  grapher::CImportClipboardDlg import(*project);
  ASSERT_TRUE(import.ParseText(2, 33, testfiles::Read(fs::path(GRADIX_EXAMPLES_DIR) / "valley_traits.txt")));
  import.SetIndexColumn(true);
  import.SetItemType(0);
  ASSERT_TRUE(import.OnImport());

  grapher::CClassifyFromData fromData(*project, 0, &project->GetImportedCollection(), &project->GetImportedPairs());
  int node = -1;
  for (std::size_t n = 0; n < fromData.Nodes().size(); ++n)
    if (fromData.Nodes()[n].heading == "Imported variables") node = static_cast<int>(n);
  ASSERT_GE(node, 0);
  ASSERT_EQ(fromData.Nodes()[node].variables.at(0).name, "Height");
  std::string message;
  ASSERT_TRUE(fromData.Choose({{node, 0}}, message)) << message;
  fromData.SetStrategy(grapher::CClassifyFromData::kSameLength);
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
  std::unique_ptr<CProjectDoc> reopened = CProjectDoc::Open(path, projectShell);
  ASSERT_TRUE(reopened);
  ASSERT_EQ(reopened->GetInfo().classifications[0].size(), 1u);
  EXPECT_EQ(reopened->GetInfo().classifications[0][0]->GetClasses(), classOf);
  EXPECT_EQ(reopened->GetInfo().currentClassification[0], 0);
  graph.reset();
  project = std::move(reopened);
  StubShell().projects = {{project->GetPathName(), project.get()}};
  Shell().CurrentPlotRequest().sourceProject = project.get();

  // The biplot of species and environmental variables draws each species with its class's symbol.
  CDiagram* d = Plot(kSpecies | kEnv);
  ASSERT_NE(d, nullptr);
  const auto& species = dynamic_cast<const CPlotComponentOrd&>(*Contents(*d).Components().front());
  ASSERT_EQ(species.shortName, "Spec");
  PlotData data;
  species.GetPlotData(data);
  CDiagrComposite* symbols = Find(*d, "Symbols");
  ASSERT_NE(symbols, nullptr);
  ASSERT_EQ(static_cast<std::size_t>(symbols->GetCount()), data.items.size());
  const CDiagrAttributes& attributes = Contents(*d).DefaultAttributes();
  for (std::size_t i = 0; i < data.items.size(); ++i) {
    const CAttributes& record = attributes.symbols[0][classOf[data.items[i]]];
    const auto* symbol = dynamic_cast<const CGrSymbol*>(symbols->Children()[i]);
    ASSERT_NE(symbol, nullptr);
    const CAttributes& drawn = symbol->attributes;
    EXPECT_EQ(drawn.symbolType, record.symbolType) << "species " << data.items[i] + 1;
    EXPECT_EQ(drawn.fillColor.GetRGB(), record.fillColor.GetRGB()) << "species " << data.items[i] + 1;
  }
  const int section = Contents(*d).legend.FindSection("SPECIES");
  ASSERT_GE(section, 0);
  EXPECT_EQ(Contents(*d).legend.Sections()[section]->Items().size(), 4u);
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

TEST(LargerMagnitude, VerticalWinsATieAndSignsStay) {
  EXPECT_EQ(LargerMagnitude(0.5f, -0.5f), -0.5f);
  EXPECT_EQ(LargerMagnitude(-0.9f, 0.1f), -0.9f);
  EXPECT_EQ(CPlotCompSymbols().GetSelectedCount(), -1);
}

}  // namespace
}  // namespace graph
