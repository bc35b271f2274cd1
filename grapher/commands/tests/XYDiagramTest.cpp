// "XY Diagram Options" and the XY(Z) plot command on a CCA of the bundled example: the variable
// trees and how X narrows them, the option rules, the request OK writes, and sample statistics
// created as project variables with aliases for the ones they replace.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/tests/PlotCommandsFixture.h"
#include "commands/XYDiagramDlg.h"
#include "graph/document/GraphFileVariables.h"
#include "graph/plotbase/PlotContents.h"
#include "project/imports/DeleteImport.h"
#include "project/variables/VarFloat.h"

namespace grapher {
namespace {

using XY = XYDiagramDlg;

// The item at a path of texts from a root; null when absent.
const XYTreeItem* XYItemAt(const std::vector<XYTreeItem>& roots, const std::vector<std::string>& path) {
  // Walks down one level per text. `level` points at the sibling list to search next and `found`
  // at the last match. Among siblings of equal text the last one wins, as the inner loop does not
  // stop at a match. An empty path gives null, not a root.
  const std::vector<XYTreeItem>* level = &roots;
  const XYTreeItem* found = nullptr;
  for (const std::string& text : path) {
    found = nullptr;
    for (const XYTreeItem& item : *level)
      if (item.text == text) found = &item;
    // Leaving at the first missing step keeps the next line from reading the children of a null
    // item.
    if (!found) return nullptr;
    level = &found->children;
  }
  return found;
}

// Keeps the order of the items, so a comparison with a list of texts checks order and number as
// well as presence.
std::vector<std::string> XYTexts(const std::vector<XYTreeItem>& items) {
  std::vector<std::string> texts;
  for (const XYTreeItem& item : items) texts.push_back(item.text);
  return texts;
}

// The first variable of a group of a root.
const XYTreeItem* XYFirstOf(const std::vector<XYTreeItem>& roots, const std::string& root, const std::string& group) {
  // The result points into the tree that was passed in, so look it up again after a SelectX that
  // narrows that tree. An absent group and an empty one both give null.
  const XYTreeItem* g = XYItemAt(roots, {root, group});
  return g && !g->children.empty() ? &g->children.front() : nullptr;
}

// Holds one request that each dialog of a test writes to. The short lookups below search the trees
// as they are at the moment of the call.
class XYDiagramTest : public PlotCommandsTest {
 protected:
  // A dialog on a fresh request, which Request() then shows.
  std::unique_ptr<XY> NewDialog() {
    // Opens the example just when the test has not done so, so a test can open it first, add
    // imports and then have them in the dialog's trees.
    if (!project) Open(*cca);
    // Resets the shared object in place. A reference taken from Request() earlier stays valid and
    // shows what the newest dialog writes, which the XYZ part of the OK test relies on.
    request_ = graph::PlotRequest();
    return std::make_unique<XY>(*project, request_, messages);
  }
  graph::PlotRequest& Request() { return request_; }
  // Searches by displayed text. After SelectX a path that was there before may give null, because
  // the Y and attribute trees are narrowed.
  const XYTreeItem* Y(const XY& d, const std::vector<std::string>& path) { return XYItemAt(d.Roots(XY::kYTree), path); }
  const XYTreeItem* X(const XY& d, const std::vector<std::string>& path) { return XYItemAt(d.Roots(XY::kXTree), path); }
  const XYTreeItem* Z(const XY& d, const std::vector<std::string>& path) {
    return XYItemAt(d.Roots(XY::kAttributeTree), path);
  }
  // Variables imported for the environmental variables, each paired with an index variable, and
  // an XY diagram of the first of them against the environmental scores; their numbers in turn.
  std::vector<int> PlotImportedAgainstEnvScores(const std::vector<std::pair<std::string, std::vector<float>>>& imports) {
    CVarCollection& imported = project->GetImportedCollection();
    // The item kind sits above the low 16 bits of the type: 2 << 16 is 0x20000 and marks
    // environmental variables, 1 << 16 marks samples. Set it before adding variables, since it
    // decides which group they are offered under.
    imported.SetType(CVarCollection::kImported + (2 << 16));
    // One index variable serves all the imports, so each list of values needs three entries to
    // match it.
    const int index = imported.AddIndexVariable({1, 2, 3}, "An Index");
    std::vector<int> numbers;
    for (const auto& [name, values] : imports) {
      numbers.push_back(imported.AddFloatVariable(values, name));
      // The pair is what gets a variable offered by the dialog; an import without one is left out
      // of the trees.
      project->GetImportedPairs().Add({numbers.back(), index});
    }
    // Stands in for the user at the dialog when the command runs. It stays installed after this
    // method returns, so a later XY command in the same test would run it again.
    shell.xyDiagram = [](XY& d) {
      EXPECT_TRUE(d.SelectX(XYFirstOf(d.Roots(XY::kXTree), "Analysis Results", "Env. variables scores")));
      // Looked up after SelectX, in the narrowed Y tree. Just the first import of the group is
      // plotted; with pH2 and Clay that is pH2, and Clay remains an import that no graph uses.
      d.SetYSelection({XYFirstOf(d.Roots(XY::kYTree), "Imported data", "For env. variables")}, nullptr);
      return d.Accept() != XY::kStayOpen;
    };
    // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(commands->Execute(cmd::kXYPlot)) << messages.Texts();
    return numbers;
  }

  // Has to outlive the dialogs that write to it; as a fixture member it does, since tests keep
  // their dialogs in locals.
  graph::PlotRequest request_;
};

TEST_F(XYDiagramTest, TreesOfferDataResultsAndStatisticsAndXNarrowsTheOthers) {
  auto d = NewDialog();
  // With no X chosen yet, nothing is narrowed. The X tree has no "No attribute used" entry, as X
  // cannot be left out.
  EXPECT_EQ(XYTexts(d->Roots(XY::kXTree)), (std::vector<std::string>{"Data Files", "Analysis Results"}));
  EXPECT_EQ(XYTexts(d->Roots(XY::kAttributeTree)),
            (std::vector<std::string>{"No attribute used", "Data Files", "Analysis Results"}));
  // No covariable or passive data, no passive scores in the example's CCA.
  EXPECT_EQ(XYTexts(d->Roots(XY::kYTree)[0].children), (std::vector<std::string>{"Species data", "Environmental data"}));
  EXPECT_EQ(XYTexts(d->Roots(XY::kYTree)[1].children),
            (std::vector<std::string>{"Sample scores", "Species scores", "Env. variables scores"}));
  const XYTreeItem* stats = Y(*d, {"Data Files", "Species data", "Sample Stats"});
  ASSERT_TRUE(stats);
  // The statistics group comes before the species themselves, which is why other tests take
  // children[1] of "Species data" to get a species. Comparing addresses also needs Roots() to hand
  // out the stored tree and not a copy.
  EXPECT_EQ(&d->Roots(XY::kYTree)[0].children[0].children.front(), stats);
  EXPECT_EQ(stats->children.size(), 9u);
  EXPECT_EQ(stats->children[4].text, "Shannon diversity");
  // A statistic has a code as its datum, not the number of an existing variable. The variable is
  // made when the dialog is accepted.
  EXPECT_EQ(stats->children[4].datum, 0x11070000);
  const XYTreeItem* samples = Y(*d, {"Analysis Results", "Sample scores"});
  ASSERT_TRUE(samples);
  EXPECT_EQ(samples->children.back().text, "Order");
  // "Order" is last and has a negative datum, as no project variable stands behind it. "Constant"
  // comes just before it, so other tests reach that one with end()[-2].
  EXPECT_EQ(samples->children.back().datum, -3);
  // For an ordinary score the datum is the number of the project's variable itself, and the
  // request takes it over as it is.
  EXPECT_EQ(samples->children.front().datum, project->GetSolInfo().variablesPerItem[SolInfo::kSamp].front());

  // Only variables can be chosen.
  EXPECT_FALSE(d->SelectX(stats));
  // Groups are refused at each depth tried here: a statistics group, a root and a data table.
  EXPECT_FALSE(d->SelectX(X(*d, {"Analysis Results"})));
  EXPECT_FALSE(d->SelectAttribute(Z(*d, {"Data Files", "Species data"})));
  EXPECT_TRUE(XY::IsSelectable(stats->children.front()));
  // This entry is a root without being a group: choosing it is how an attribute is taken back, so
  // it has to be selectable.
  EXPECT_TRUE(XY::IsSelectable(*Z(*d, {"No attribute used"})));

  // An environmental score as X leaves only environmental scores to plot against it.
  ASSERT_TRUE(d->SelectX(XYFirstOf(d->Roots(XY::kXTree), "Analysis Results", "Env. variables scores")));
  EXPECT_EQ(XYTexts(d->Roots(XY::kYTree)), std::vector<std::string>{"Analysis Results"});
  EXPECT_EQ(XYTexts(d->Roots(XY::kYTree)[0].children), std::vector<std::string>{"Env. variables scores"});
  // "No attribute used" survives the narrowing, so a diagram without an attribute stays possible
  // for any kind of X tried here.
  EXPECT_EQ(XYTexts(d->Roots(XY::kAttributeTree)), (std::vector<std::string>{"No attribute used", "Analysis Results"}));
  // A sample statistic as X is of samples: data files and sample scores.
  ASSERT_TRUE(d->SelectX(&X(*d, {"Data Files", "Species data", "Sample Stats"})->children[0]));
  // Root 0 is still "Data Files" here, so the scores are under root 1. In the case above the data
  // files were gone and the scores had moved up to root 0.
  EXPECT_EQ(XYTexts(d->Roots(XY::kYTree)[1].children), std::vector<std::string>{"Sample scores"});
}

TEST_F(XYDiagramTest, ImportedVariablesWithAnIndexJoinTheirItemKind) {
  Open(*cca);
  CVarCollection& imported = project->GetImportedCollection();
  // Adds an index variable and a float variable of one item kind, pairing them on request. The
  // type is set anew on each call: pH2 keeps kind 2 even though the calls after it switch the
  // collection to kind 1.
  const auto import = [&](int kind, const char* name, bool paired) {
    imported.SetType(CVarCollection::kImported + (kind << 16));
    const int index = imported.AddIndexVariable({1, 2}, std::string(name) + ".Index");
    const int id = imported.AddFloatVariable({0.5f, 1.5f}, name);
    if (paired) project->GetImportedPairs().Add({id, index});
    return std::pair{id, index};
  };
  const auto [pH2, pH2Index] = import(2, "pH2", true);
  import(1, "Unpaired", false);
  import(1, "Cover", true);
  auto d = NewDialog();
  const XYTreeItem* root = Y(*d, {"Imported data"});
  ASSERT_TRUE(root);
  // Groups exist just for kinds that have a paired import. "Unpaired" has the same kind as "Cover"
  // but no pair, so the samples group holds "Cover" alone.
  EXPECT_EQ(XYTexts(root->children), (std::vector<std::string>{"For env. variables", "For samples"}));
  EXPECT_EQ(XYTexts(root->children[1].children), std::vector<std::string>{"Cover"});

  ASSERT_TRUE(d->SelectX(XYFirstOf(d->Roots(XY::kXTree), "Analysis Results", "Env. variables scores")));
  EXPECT_EQ(XYTexts(d->Roots(XY::kYTree)), (std::vector<std::string>{"Analysis Results", "Imported data"}));
  // Imports are narrowed by the same rule as scores: with an environmental X the samples group
  // goes and the matching group stays.
  EXPECT_EQ(XYTexts(Y(*d, {"Imported data"})->children), std::vector<std::string>{"For env. variables"});
  d->SetYSelection({XYFirstOf(d->Roots(XY::kYTree), "Imported data", "For env. variables")}, nullptr);
  ASSERT_EQ(d->Accept(), XY::kFilled);
  EXPECT_EQ(Request().responseVariables, std::vector<std::int32_t>{pH2});
  // The item index of an imported variable is its paired index variable, where a score has the one
  // from SolInfo. Data source 0 goes with both, as the values do not come from a data table.
  EXPECT_EQ(Request().responseItemIndices, std::vector<std::int32_t>{pH2Index});
  EXPECT_EQ(Request().responseDataSources, std::vector<std::int32_t>{0});
  EXPECT_EQ(Request().responseItemKind, 2);
}

TEST_F(XYDiagramTest, AnotherXKeepsTheChosenYVariablesWhereTheyAreStillOffered) {
  auto d = NewDialog();
  const XYTreeItem* scores = Y(*d, {"Analysis Results", "Sample scores"});
  ASSERT_GE(scores->children.size(), 3u);
  // Chosen in reverse, item 2 before item 1, with the caret on item 2. The checks after the change
  // of X can then tell tree order from the order of choosing.
  d->SetYSelection({&scores->children[2], &scores->children[1]}, &scores->children[2]);
  ASSERT_EQ(d->YSelection().size(), 2u);
  // Copied as numbers before SelectX, because `scores` points into the Y tree that SelectX may
  // change.
  const int first = scores->children[1].datum, second = scores->children[2].datum;

  // Environmental data are values of samples, so the sample scores remain on offer and the choice
  // can be carried over.
  ASSERT_TRUE(d->SelectX(XYFirstOf(d->Roots(XY::kXTree), "Data Files", "Environmental data")));
  ASSERT_EQ(d->YSelection().size(), 2u);
  EXPECT_EQ(d->YSelection()[0]->datum, first);
  EXPECT_EQ(d->YSelection()[1]->datum, second);
  // The caret was on item 2 before. After the change it is on the first of the kept variables in
  // tree order, item 1.
  EXPECT_EQ(d->Caret(XY::kYTree)->datum, first);

  // Species scores as X: the sample scores are gone, and with them the choice.
  ASSERT_TRUE(d->SelectX(XYFirstOf(d->Roots(XY::kXTree), "Analysis Results", "Species scores")));
  EXPECT_TRUE(d->YSelection().empty());
  EXPECT_FALSE(d->CanAccept());
}

TEST_F(XYDiagramTest, OptionRulesFollowTheAttributeAndTheModel) {
  auto d = NewDialog();
  const XYTreeItem* none = Z(*d, {"No attribute used"});
  const XYTreeItem* attribute = XYFirstOf(d->Roots(XY::kAttributeTree), "Data Files", "Environmental data");
  // One row holds the settings before ApplyRules, then what they should become, then which
  // controls are enabled. Supplement starts at 1 in each row, so an expected 0 means that the
  // rules cleared it.
  struct Row {
    bool withAttribute;
    int model, labelling;
    int expectModel, expectLabelling, expectSupplement;
    bool noneEnabled, supplementEnabled;
  };
  // In the first row there is no attribute whose values could be shown, so kValues falls back to
  // kLabels. In the fourth an attribute rules out kNoModel, which becomes kSymbolCoding.
  // Supplement survives with the fitted models, loess and GAM, and is cleared for no model and for
  // symbol coding.
  const Row rows[] = {
      {false, XY::kNoModel, XY::kValues, XY::kNoModel, XY::kLabels, 0, true, false},
      {false, XY::kSymbolCoding, XY::kIndices, XY::kSymbolCoding, XY::kIndices, 0, true, false},
      {false, XY::kLoess, XY::kNoLabels, XY::kLoess, XY::kNoLabels, 1, true, true},
      {true, XY::kNoModel, XY::kValues, XY::kSymbolCoding, XY::kValues, 0, false, false},
      {true, XY::kGam, XY::kValues, XY::kGam, XY::kValues, 1, false, true},
  };
  for (const Row& row : rows) {
    // Packs the row into one number for the failure text: 100 for an attribute, tens for the
    // model, units for the labelling.
    SCOPED_TRACE(row.model * 10 + row.labelling + (row.withAttribute ? 100 : 0));
    // Has to come before the model is set, because choosing an attribute applies rules that can
    // change the model, as the end of this test shows.
    ASSERT_TRUE(d->SelectAttribute(row.withAttribute ? attribute : none));
    d->model = row.model;
    d->labelling = row.labelling;
    d->supplement = 1;
    d->ApplyRules();
    EXPECT_EQ(d->model, row.expectModel);
    EXPECT_EQ(d->labelling, row.expectLabelling);
    EXPECT_EQ(d->supplement, row.expectSupplement);
    EXPECT_EQ(d->IsNoModelEnabled(), row.noneEnabled);
    EXPECT_EQ(d->IsSupplementEnabled(), row.supplementEnabled);
  }

  // OK wants X, a Y and, for symbol coding, an attribute.
  EXPECT_FALSE(d->CanAccept());
  ASSERT_TRUE(d->SelectX(XYFirstOf(d->Roots(XY::kXTree), "Analysis Results", "Sample scores")));
  EXPECT_FALSE(d->CanAccept());
  d->SetYSelection({&Y(*d, {"Data Files", "Species data"})->children[1]}, nullptr);
  // The last row left a GAM model and an environmental attribute in place, so X and one Y are all
  // that was still wanted.
  EXPECT_TRUE(d->CanAccept());
  // Writing the field directly applies no rules. The SelectAttribute that follows does, and turns
  // the model into symbol coding.
  d->model = XY::kNoModel;
  ASSERT_TRUE(d->SelectAttribute(XYFirstOf(d->Roots(XY::kAttributeTree), "Data Files", "Environmental data")));
  EXPECT_EQ(d->model, XY::kSymbolCoding);
  ASSERT_TRUE(d->SelectAttribute(Z(*d, {"No attribute used"})));
  // Taking the attribute back enables "no model" again but does not choose it. Symbol coding stays
  // without an attribute to code, so OK is refused until the user changes one of the two.
  EXPECT_EQ(d->model, XY::kSymbolCoding);
  EXPECT_TRUE(d->IsNoModelEnabled());
  EXPECT_FALSE(d->CanAccept());
}

TEST_F(XYDiagramTest, OkWritesTheXYRequestWithoutAndWithAnAttribute) {
  auto d = NewDialog();
  const SolInfo& sol = project->GetSolInfo();
  const XYTreeItem* x = XYFirstOf(d->Roots(XY::kXTree), "Analysis Results", "Sample scores");
  ASSERT_TRUE(d->SelectX(x));
  const XYTreeItem* species = &Y(*d, {"Data Files", "Species data"})->children[1];  // after "Sample Stats"
  const XYTreeItem* constant = &Y(*d, {"Analysis Results", "Sample scores"})->children.end()[-2];
  ASSERT_EQ(constant->text, "Constant");
  // Given as constant, then species, with the caret on the species. The request lists them the
  // other way round, so neither the order of choosing nor the caret decides.
  d->SetYSelection({constant, species}, species);
  d->model = XY::kLoess;
  d->supplement = 1;  // the start's None cleared it
  d->labelling = XY::kIndices;
  d->isoScaling = 1;
  d->colourCode = 1;
  ASSERT_EQ(d->Accept(), XY::kFilled);
  EXPECT_TRUE(d->Filled());
  graph::PlotRequest& r = Request();
  EXPECT_EQ(r.diagramType, 3);
  EXPECT_EQ(r.sourceProject, project.get());
  EXPECT_EQ(r.unusedInFileValue, 0);
  EXPECT_EQ(r.labelling, 1);
  EXPECT_TRUE(r.isoScaling);
  EXPECT_TRUE(r.supplementWithData);
  EXPECT_TRUE(r.colourCodeContents);
  // X is a score, so its datum goes in unchanged, with item kind 1 for samples and the project's
  // index variable for sample scores.
  EXPECT_EQ(r.xVariable, x->datum);
  EXPECT_EQ(r.xItemKind, 1);
  EXPECT_EQ(r.xItemIndex, sol.indexVariablePerItem[SolInfo::kSamp]);
  EXPECT_EQ(r.xDataSource, 0);
  EXPECT_EQ(r.horizontalTitle, x->text);
  // Depth-first order: the species data come before the scores.
  int sampConst = 0;
  CVarCollection* created = nullptr;
  ASSERT_TRUE(project->GetCollection(6, created));
  // "Constant" is an entry of the tree, not a variable to plot. The request has to name the
  // project's own variable "Samp.Const", found here in collection 6.
  ASSERT_TRUE(created->FindByName("Samp.Const", sampConst));
  EXPECT_EQ(r.responseVariables, (std::vector<std::int32_t>{species->datum, sampConst}));
  EXPECT_EQ(r.verticalTitles, (std::vector<std::string>{species->text, "Constant"}));
  // The two kinds of source differ: a species from a data table has index 0 and data source 1, a
  // score has an index variable and data source 0. The lists run in parallel, one entry per
  // response, so their order must agree.
  EXPECT_EQ(r.responseItemIndices, (std::vector<std::int32_t>{0, sol.indexVariablePerItem[SolInfo::kSamp]}));
  EXPECT_EQ(r.responseDataSources, (std::vector<std::int32_t>{1, 0}));
  // Without an attribute the model belongs to the responses: loess is written as 2 for each of
  // them and modelType stays 0. With an attribute it is the reverse, modelType carrying the model
  // and the response entry being 0.
  EXPECT_EQ(r.responseModels, (std::vector<std::int32_t>{2, 2}));
  EXPECT_EQ(r.attributeVariable, 0);
  EXPECT_EQ(r.attributeItemKind, -1);
  EXPECT_EQ(r.modelType, 0);

  // An XYZ diagram: one response, the attribute with the model.
  auto z = NewDialog();
  // This dialog started from a cleared request, and `r` still refers to it, so the values checked
  // below come from the second Accept and not from the first.
  ASSERT_TRUE(z->SelectX(XYFirstOf(z->Roots(XY::kXTree), "Analysis Results", "Sample scores")));
  z->SetYSelection({&Y(*z, {"Analysis Results", "Sample scores"})->children[1]}, nullptr);
  const XYTreeItem* env = XYFirstOf(z->Roots(XY::kAttributeTree), "Data Files", "Environmental data");
  ASSERT_TRUE(z->SelectAttribute(env));
  z->model = XY::kGlm;
  ASSERT_EQ(z->Accept(), XY::kFilled);
  EXPECT_EQ(r.modelType, 3);
  EXPECT_EQ(r.attributeVariable, env->datum);
  EXPECT_EQ(r.attributeItemKind, 1);
  // Environmental data are data source 2, next to 1 for the species data. As with a species
  // response, a variable from a data table has no index variable, hence the 0 in the line after.
  EXPECT_EQ(r.attributeDataSource, 2);
  EXPECT_EQ(r.explanatoryOrItemIndex, 0);
  EXPECT_EQ(r.attributeName, env->text);
  EXPECT_EQ(r.responseModels, std::vector<std::int32_t>{0});
  EXPECT_EQ(r.responseItemIndices, std::vector<std::int32_t>{sol.indexVariablePerItem[SolInfo::kSamp]});
}

TEST_F(XYDiagramTest, SeveralYVariablesWithAnAttributeAreRefusedAndCleared) {
  auto d = NewDialog();
  ASSERT_TRUE(d->SelectX(XYFirstOf(d->Roots(XY::kXTree), "Analysis Results", "Sample scores")));
  const XYTreeItem* scores = Y(*d, {"Analysis Results", "Sample scores"});
  d->SetYSelection({&scores->children[0], &scores->children[1]}, &scores->children[0]);
  ASSERT_TRUE(d->SelectAttribute(XYFirstOf(d->Roots(XY::kAttributeTree), "Data Files", "Environmental data")));
  // A marker value: it is still there at the end, which proves that a refused Accept writes
  // nothing to the request.
  Request().xVariable = 4711;
  EXPECT_EQ(d->Accept(), XY::kStayOpen);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Cannot create XYZ diagram if more than\r\none Y varible is selected!");
  EXPECT_EQ(messages.shown[0].icon, UserMessages::Icon::Exclamation);
  // The refusal also drops the Y choice, so OK is disabled until a new one is made, while the
  // attribute alone would not have prevented it.
  EXPECT_TRUE(d->YSelection().empty());
  EXPECT_FALSE(d->CanAccept());
  EXPECT_FALSE(d->Filled());
  EXPECT_EQ(Request().xVariable, 4711);
}

TEST_F(XYDiagramTest, StatisticsBecomeVariablesAndLaterOnesReplaceThemThroughAliases) {
  auto d = NewDialog();
  const std::vector<LogEntry>& log = project->GetLogDoc()->GetEntries();
  // Comes after NewDialog, which opens the project. A sample without data has no statistics, so
  // Accept skips it and logs the number of skipped samples, here 1.
  EmptyFirstSample();
  CVarCollection* created = nullptr;
  ASSERT_TRUE(project->GetCollection(6, created));
  // Chooses the same statistic for both axes and accepts. It is used for three dialogs in a row,
  // so that each one replaces what the one before created.
  const auto choose = [this](XY& dialog) {
    const XYTreeItem* xStat = &X(dialog, {"Data Files", "Species data", "Sample Stats"})->children[0];
    EXPECT_TRUE(dialog.SelectX(xStat));
    dialog.SetYSelection({&Y(dialog, {"Data Files", "Species data", "Sample Stats"})->children[0]}, nullptr);
    return dialog.Accept();
  };
  // The same statistic as X and Y: two variables of one name, both kept.
  ASSERT_EQ(choose(*d), XY::kFilled);
  std::vector<int> first;
  // The variable is named by a code in hexadecimal text, while the readable name goes into the
  // request as the title. The same name appears twice because X and Y each get a variable of their
  // own.
  ASSERT_EQ(created->FindAllByName("0X11010000", first), 2);
  ASSERT_EQ(d->CreatedStatistics().size(), 2u);
  // The variable for X is created before the one for Y, so entry 0 of both lists belongs to X and
  // entry 1 to Y.
  EXPECT_EQ(Request().xVariable, first[0]);
  EXPECT_EQ(Request().xItemIndex, d->CreatedStatistics()[0].index);
  EXPECT_EQ(Request().xDataSource, 0);
  EXPECT_EQ(Request().responseVariables, std::vector<std::int32_t>{first[1]});
  EXPECT_EQ(Request().horizontalTitle, "N2 diversity");
  EXPECT_EQ(created->GetVariableName(d->CreatedStatistics()[1].index), "Species.Data.Index");
  EXPECT_EQ(log.back(), (LogEntry{"Cannot calculate data statistics for 1 samples\r\n", kLogSkipped}));
  // Aliases arise from replacement, and the first dialog had nothing to replace.
  EXPECT_EQ(project->GetAliases().GetCount(), 0);

  // A later dialog replaces both; the old ids lead to the new variables, also a second time.
  auto later = NewDialog();
  ASSERT_EQ(choose(*later), XY::kFilled);
  std::vector<int> second;
  ASSERT_EQ(created->FindAllByName("0X11010000", second), 2);
  // The replaced variables do not pass their numbers on. A graph that still holds an old number
  // therefore needs the alias to find its data.
  for (int old : first) EXPECT_EQ(std::count(second.begin(), second.end(), old), 0);
  // FindVariable follows the alias where the collection itself knows just the new number. The old
  // X leads to the new X, and the index variable is aliased in the same way as the statistic.
  EXPECT_EQ(project->FindVariable(first[0]), created->GetVariable(later->CreatedStatistics()[0].statistic));
  EXPECT_EQ(project->FindVariable(d->CreatedStatistics()[0].index),
            created->GetVariable(later->CreatedStatistics()[0].index));
  auto third = NewDialog();
  ASSERT_EQ(choose(*third), XY::kFilled);
  // The number from the first dialog has now been replaced twice and must lead to the third
  // dialog's variable, not stop at the second's, which is gone.
  EXPECT_EQ(project->FindVariable(first[0]), created->GetVariable(third->CreatedStatistics()[0].statistic));
}

TEST_F(XYDiagramTest, ConstantOfSpeciesScoresIsTheProjectsSpecConst) {
  auto d = NewDialog();
  ASSERT_TRUE(d->SelectX(XYFirstOf(d->Roots(XY::kXTree), "Analysis Results", "Species scores")));
  // Second from the end, before "Order". It is looked up after SelectX, when the Y tree offers
  // what fits species scores.
  const XYTreeItem* constant = &Y(*d, {"Analysis Results", "Species scores"})->children.end()[-2];
  d->SetYSelection({constant}, constant);
  ASSERT_EQ(d->Accept(), XY::kFilled);
  int specConst = 0;
  CVarCollection* created = nullptr;
  ASSERT_TRUE(project->GetCollection(6, created));
  ASSERT_TRUE(created->FindByName("Spec.Const", specConst));
  EXPECT_EQ(Request().responseVariables, std::vector<std::int32_t>{specConst});
  EXPECT_EQ(Request().responseItemIndices, std::vector<std::int32_t>{project->GetSolInfo().indexVariablePerItem[SolInfo::kSpec]});
  // Item kind 0 is species, next to 1 for samples and 2 for environmental variables in the other
  // tests.
  EXPECT_EQ(Request().responseItemKind, 0);
}

TEST_F(XYDiagramTest, CommandMakesAnXYGraphOrSaysWhyNot) {
  Open(*cca);
  EXPECT_TRUE(commands->IsEnabled(cmd::kXYPlot));
  EXPECT_TRUE(PlotCommands::Handles(cmd::kXYPlot));
  // No answer for the dialog has been installed yet, so the command takes it as cancelled: it
  // returns false and says so with an information icon, not a warning.
  EXPECT_FALSE(commands->Execute(cmd::kXYPlot));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Creation of XY(Z) diagram cancelled!");
  EXPECT_EQ(messages.shown[0].icon, UserMessages::Icon::Information);

  // A sample statistic against the first sample score.
  shell.xyDiagram = [this](XY& d) {
    EXPECT_TRUE(d.SelectX(&X(d, {"Data Files", "Species data", "Sample Stats"})->children[7]));
    d.SetYSelection({&Y(d, {"Analysis Results", "Sample scores"})->children[1]}, nullptr);
    // The hook's result tells the command whether the dialog was closed with OK.
    return d.Accept() != XY::kStayOpen;
  };
  ASSERT_TRUE(commands->Execute(cmd::kXYPlot)) << messages.Texts();
  ASSERT_EQ(shell.graphs.size(), 1u);
  const graph::PlotRequest& made = shell.graphs.back()->GetFirstDiagram()->Request();
  EXPECT_EQ(made.diagramType, 3);
  EXPECT_EQ(made.itemMask, 0u);
  // The title shows that children[7], chosen above by position, is the sample variance.
  EXPECT_EQ(made.horizontalTitle, "Sample variance");
  ASSERT_TRUE(shell.graphs.back()->GetFirstDiagram()->Contents());
  EXPECT_FALSE(shell.graphs.back()->GetFirstDiagram()->Contents()->Components().empty());
  EXPECT_EQ(shell.graphs.back()->GetProjectDoc(), project.get());
  // Still the one message from the cancelled run: a diagram that succeeds says nothing.
  EXPECT_EQ(messages.shown.size(), 1u);

  // The environmental scores' Constant went missing: no diagram, and the failure is said.
  CVarCollection* created = nullptr;
  ASSERT_TRUE(project->GetCollection(6, created));
  int envConst = 0;
  ASSERT_TRUE(created->FindByName("EnvV.Const", envConst));
  // The tree entry "Constant" remains although its variable is gone, so the choice can be made and
  // the failure appears when the request is filled.
  ASSERT_TRUE(created->RemoveVariable(envConst));
  shell.xyDiagram = [this](XY& d) {
    EXPECT_TRUE(d.SelectX(XYFirstOf(d.Roots(XY::kXTree), "Analysis Results", "Env. variables scores")));
    d.SetYSelection({&Y(d, {"Analysis Results", "Env. variables scores"})->children.end()[-2]}, nullptr);
    return d.Accept() != XY::kStayOpen;
  };
  EXPECT_FALSE(commands->Execute(cmd::kXYPlot));
  // Both the text and the icon differ from those of a cancelled dialog, so the user can tell a
  // failure from a choice of their own.
  EXPECT_EQ(messages.shown.back().text, "XY(Z) Diagram cannot be created!");
  EXPECT_EQ(messages.shown.back().icon, UserMessages::Icon::Exclamation);
  EXPECT_EQ(shell.graphs.size(), 1u);
}

TEST_F(XYDiagramTest, DeletingAPlottedImportNamesItsGraphsAndRecreateNamesTheVariable) {
  Open(*cca);
  const int pH2 = PlotImportedAgainstEnvScores({{"pH2", {0.5f, 1.5f, 1.0f}}})[0];
  ASSERT_FALSE(shell.graphs.empty());
  graph::GraphDoc& graph = *shell.graphs.back();
  const std::string saved = (*cca / "ph2.gph").string();
  std::string error;
  ASSERT_TRUE(graph.OnSaveDocument(saved, error)) << error;

  DeleteImportDlg dialog(*project, messages);
  ASSERT_EQ(dialog.GetEntries().size(), 1u);
  // Answers the question with No. OnDelete then returns false and deletes nothing, so the same row
  // can be tried again with Yes.
  messages.answer = false;
  EXPECT_FALSE(dialog.OnDelete({0}));
  EXPECT_EQ(messages.shown.back().text, "\"pH2\" is plotted in the open graph \"" + saved +
                                            "\"\r\nA graph cannot be re-created without the variables it plots.\r\n"
                                            "The selected variable(s) will be deleted! Continue?");
  messages.answer = true;
  ASSERT_TRUE(dialog.OnDelete({0}));
  // No alias is left for a deleted import, unlike for a replaced statistic: the number leads
  // nowhere.
  EXPECT_FALSE(project->FindVariable(pH2));

  // Uses the request stored in the diagram, which still has the deleted number. The message names
  // "pH2" all the same, so the name must be available after the variable itself is gone.
  EXPECT_FALSE(commands->RecreateGraph(graph, true, graph.GetFirstDiagram()->Request()));
  EXPECT_EQ(messages.shown.back().text,
            "Cannot re-create this diagram!\r\nThe variable \"pH2\" of its vertical axis was deleted from the "
            "project's imported variables.");
  EXPECT_EQ(messages.shown.back().helpId, 691);
  std::filesystem::remove(saved);
}

// A saved graph of the project that is closed is named too, from what its file plots: its
// Recreate would fail as well. A closed graph that does not plot the variable is not named. Its
// file is read once for all the variables deleted together.
TEST_F(XYDiagramTest, DeletingAnImportNamesTheClosedGraphsThatPlotIt) {
  Open(*cca);
  int reads = 0;
  projectShell.graphFiles = [this, &reads](const std::string& path) {
    // Counts the reads and passes the path on to the real reader, so the answers come from what
    // the saved file holds.
    ++reads;
    return graph::VariablesPlottedInGraphFile(shell.graphHost, path);
  };
  const std::vector<int> plotted = PlotImportedAgainstEnvScores({{"pH2", {0.5f, 1.5f, 1.0f}}, {"Clay", {2.5f, 0.5f, 1.0f}}});
  const int pH2 = plotted[0], clay = plotted[1];
  ASSERT_FALSE(shell.graphs.empty());
  graph::GraphDoc& graph = *shell.graphs.back();
  ASSERT_TRUE(graph.UsesProjectVariable(pH2));
  // Clay is the counterexample: imported and paired like pH2 but not plotted, so a warning that
  // names it could not come from the graph's contents.
  ASSERT_FALSE(graph.UsesProjectVariable(clay));
  const std::string saved = (*cca / "closed-ph2.gph").string();
  std::string error;
  ASSERT_TRUE(graph.OnSaveDocument(saved, error)) << error;
  graph.OnCloseDocument();
  // The graph is no longer open but its path is still linked to the project. From here on the file
  // is the one source for what the graph plots.
  ASSERT_TRUE(project->GetOpenLinkedGraphs().empty());
  ASSERT_EQ(project->GetGraphLinkPaths(), std::vector<std::string>{saved});

  DeleteImportDlg dialog(*project, messages);
  ASSERT_EQ(dialog.GetEntries().size(), 2u);
  messages.answer = false;
  // Does not rely on the order of the dialog's rows. With two entries, 1 - pH2Row is the row of
  // Clay: 0 gives 1 and 1 gives 0.
  const int pH2Row = dialog.GetEntries()[0].id == pH2 ? 0 : 1;
  // The answer stays No for the rest of the test, so both variables and their rows are still there
  // for each further call.
  EXPECT_FALSE(dialog.OnDelete({pH2Row}));
  EXPECT_EQ(messages.shown.back().text, "\"pH2\" is plotted in the closed graph \"" + saved +
                                            "\"\r\nA graph cannot be re-created without the variables it plots.\r\n"
                                            "The selected variable(s) will be deleted! Continue?");
  EXPECT_FALSE(dialog.OnDelete({1 - pH2Row}));
  EXPECT_EQ(messages.shown.back().text, "The selected variable(s) will be deleted! Continue?");
  // The calls above have read the file too, so the count starts afresh for the deletion of both
  // variables together.
  reads = 0;
  EXPECT_FALSE(dialog.OnDelete({0, 1}));
  EXPECT_EQ(messages.shown.back().text, "\"pH2\" is plotted in the closed graph \"" + saved +
                                            "\"\r\nA graph cannot be re-created without the variables it plots.\r\n"
                                            "The selected variable(s) will be deleted! Continue?");
  EXPECT_EQ(reads, 1);

  // A closed graph whose file cannot be read may plot it: it is named so.
  std::ofstream(saved, std::ios::trunc) << "not a graph";
  // The stream above is a temporary that is closed at the end of its statement, so the file
  // already has its new contents here. Clay was not named while the file could be read; now it is,
  // with "may be", since its use can no longer be ruled out.
  EXPECT_FALSE(dialog.OnDelete({1 - pH2Row}));
  EXPECT_EQ(messages.shown.back().text, "\"Clay\" may be plotted in the unreadable closed graph \"" + saved +
                                            "\"\r\nA graph cannot be re-created without the variables it plots.\r\n"
                                            "The selected variable(s) will be deleted! Continue?");
  // One that is gone has nothing left to re-create.
  std::filesystem::remove(saved);
  // A missing file is not treated as an unreadable one: the path may still be linked, but the
  // plain question returns.
  EXPECT_FALSE(dialog.OnDelete({1 - pH2Row}));
  EXPECT_EQ(messages.shown.back().text, "The selected variable(s) will be deleted! Continue?");
}

}  // namespace
}  // namespace grapher
