/*
 * Runs the residual-plot command end to end on a project, a graph with one diagram and scripted
 * dialogs. A test adds fitted models to the diagram, sets how the dialogs answer and calls
 * PlotResiduals. It then reads three places: collection 6 for the variables created, collection 5
 * for the saved copies, and the shared StubShell for the posted requests and messages. Since that
 * shell outlives a test, the fixture empties its lists. The last test checks the default name of a
 * model without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/views/GraphReplot.h"
#include "app/views/ResidualPlot.h"
#include "graph/document/GraphDoc.h"
#include "graph/services/ShellServices.h"
#include "models/dialogs/ResidPlotDlg.h"
#include "models/gam/GamModel.h"
#include "models/glm/GlmModel.h"
#include "models/tests/ModelComponent.h"
#include "plots/PlotContentsOrd.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/variables/VarFloat.h"

namespace gradplot {
namespace {

// The answers a test gives to the command's dialogs, and what the dialogs were shown.
class ScriptedResidualDialogs final : public ResidualPlotDialogs {
 public:
  // The list is recorded before the answer is given, so offered shows what was listed even on
  // Cancel, and stays empty if the command never asks.
  int ChooseModel(const std::vector<std::string>& descriptions) override {
    offered = descriptions;
    return chosenModel;
  }
  // The label is noted before edit runs, so presetNames holds the name the command proposed and
  // not one that edit sets. An empty edit function counts as Cancel.
  bool EditResidualPlot(models::ResidPlotDlg& dialog) override {
    presetNames.push_back(dialog.label);
    return edit && edit(dialog);
  }

  // An index into the offered descriptions; -1 stands for Cancel.
  int chosenModel = -1;
  // Unless a test replaces it, the dialog is accepted with its settings untouched.
  std::function<bool(models::ResidPlotDlg&)> edit = [](models::ResidPlotDlg&) { return true; };
  std::vector<std::string> offered;
  std::vector<std::string> presetNames;
};

// A line fitted to y = 1, 3, 2, 4 at x = 1..4 (normal errors): fitted 1.3, 2.1, 2.9, 3.7 and
// residuals -0.3, 0.9, -0.9, 0.3, for the samples 1, 3, 4 and 6.
class ResidualPlotTest : public ::testing::Test {
 protected:
  // The request filled in here is the one the new plot starts from. Its values are chosen so that
  // a test can tell a field that was kept from one that was replaced, such as model 3 against the
  // 0 or 2 expected later.
  void SetUp() override {
    graph::StubShell().projectRequests.clear();
    graph::StubShell().messages.clear();
    // Kind 6 takes the created variables and kind 5 the imported ones; each gets its type here,
    // before the command stores anything.
    for (auto [kind, type] : {std::pair{6, grapher::CVarCollection::kCreated}, std::pair{5, grapher::CVarCollection::kImported}}) {
      grapher::CVarCollection* collection = nullptr;
      project.GetCollection(kind, collection);
      collection->SetType(type);
    }
    auto diagram = std::make_unique<graph::CDiagram>();
    diagram->SetDocument(&doc);
    diagram->SetContents(std::make_unique<graph::plots::CPlotContentsOrd>(plotHost.Host()));
    graph::PlotRequest& own = diagram->Request();
    own.diagramType = 3;
    own.xItemKind = 1;
    own.xVariable = 0x1000001;
    own.xItemIndex = 0x1000002;
    own.horizontalTitle = "Axis 1";
    own.responseVariables = {0x2010001};
    own.responseModels = {3};
    // Set so that a test can see the new plot's request drop it.
    own.fixedAxesRange = true;
    doc.AppendDiagram(std::move(diagram));
    doc.SetProjectDoc(&project);
  }
  // Posted requests keep a pointer to doc, so they are cleared before doc is destroyed.
  void TearDown() override {
    graph::StubShell().projectRequests.clear();
    doc.SetProjectDoc(nullptr);
  }

  graph::PlotContents& Contents() { return *doc.GetFirstDiagram()->Contents(); }
  // Returns the variable's id within data, which is what SetData expects for the response and the
  // predictor.
  int AddColumn(const std::string& name, const std::vector<float>& values) {
    grapher::CVarFloat v(name, static_cast<int>(values.size()));
    v.SetValues(values);
    return data.AddFloatVariable(v, name);
  }
  // A fitted model of the line's data, shown by the first diagram; a case mask leaves out values
  // but not their items.
  graph::CModel& AddFittedLine(const std::string& response = "Carex",
                               const std::vector<std::uint8_t>* caseMask = nullptr) {
    auto model = std::make_unique<models::CGlmModel>(plotHost.models);
    model->Options().degree = 1;
    // Each call adds its own pair of columns, so a second model gets its own response and a second
    // variable named Axis 1.
    const int y = AddColumn(response, {1, 3, 2, 4}), x = AddColumn("Axis 1", {1, 2, 3, 4});
    // Entries 1, 3, 4 and 6 of the availability list are set, counting from one, so the four
    // values belong to those items in that order. A case mask has one entry per value, not per
    // item.
    EXPECT_TRUE(model->SetData(data, y, x, -1, grapher::CAvailability(1, {1, 0, 1, 1, 0, 1}), nullptr, caseMask));
    EXPECT_TRUE(model->Fit());
    // The reference is taken before the move and stays valid after it, because only the pointer
    // changes hands; the component in the diagram then owns the model.
    graph::CModel& added = *model;
    Contents().AddComponent(std::make_unique<models::testing::ModelComponent>(std::move(model)));
    return added;
  }
  // The kind must be one the project has, as the pointer is used without a check.
  grapher::CVarCollection& Collection(int kind) {
    grapher::CVarCollection* collection = nullptr;
    project.GetCollection(kind, collection);
    return *collection;
  }
  // The names of a collection's variables in id order.
  std::vector<std::string> Names(int kind) {
    std::vector<std::string> names;
    grapher::CVarCollection& c = Collection(kind);
    for (int n = 0; n < c.GetVariableCount(); ++n) {
      int id = -1;
      std::string name;
      c.GetVariableAt(n, id, name);
      names.push_back(name);
    }
    return names;
  }

  // Members are destroyed in reverse order, so doc, whose diagram and models were built on
  // plotHost, goes before the project, the shell and plotHost.
  graph::plots::testing::StubPlotHost plotHost;
  ScriptedProjectShell shell;
  grapher::ProjectDoc project{shell};
  graph::GraphDoc doc{graph::StubShell()};
  graph::CDiagram data;
  ScriptedResidualDialogs dialogs;
};

TEST_F(ResidualPlotTest, EachResidualFormIsStoredWithTheFittedValuesAndTheCasesItems) {
  AddFittedLine();
  // The three forms come from the same residuals: type 1 drops the sign, so -0.9 becomes 0.9, and
  // type 2 takes the root of that, about 0.949.
  const struct {
    int type;
    const char* word;
    std::vector<float> residuals;
  } cases[] = {
      {0, "Residuals", {-0.3f, 0.9f, -0.9f, 0.3f}},
      {1, "AbsResids", {0.3f, 0.9f, 0.9f, 0.3f}},
      {2, "SqrtAbsResids", {std::sqrt(0.3f), std::sqrt(0.9f), std::sqrt(0.9f), std::sqrt(0.3f)}},
  };
  for (const auto& c : cases) {
    dialogs.edit = [&c](models::ResidPlotDlg& d) {
      d.residualType = c.type;
      return true;
    };
    grapher::CVarCollection& created = Collection(6);
    const int before = created.GetVariableCount();
    ASSERT_TRUE(PlotResiduals(doc, dialogs)) << c.word;
    // One run stores three variables: the residuals, the fitted values and the index that holds
    // the item numbers.
    ASSERT_EQ(created.GetVariableCount(), before + 3);
    int residualId = -1, indexId = -1;
    const std::string name = std::string("GLM(Carex).") + c.word;
    ASSERT_TRUE(created.FindByName(name, residualId)) << name;
    ASSERT_TRUE(created.FindByName(name + ".Index", indexId));
    // The fitted name does not depend on the residual form, so a later run can add another
    // variable under the same name. All matches are fetched and the last one is used.
    std::vector<int> fittedIds;
    ASSERT_GT(created.FindAllByName("GLM(Carex).Fitted", fittedIds), 0);
    const int fittedId = fittedIds.back();
    std::vector<float> residuals, fitted;
    std::vector<int> items;
    ASSERT_TRUE(created.GetFloatValues(residualId, residuals));
    ASSERT_TRUE(created.GetFloatValues(fittedId, fitted));
    ASSERT_TRUE(created.GetIndexValues(indexId, items));
    ASSERT_EQ(residuals.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(residuals[i], c.residuals[i], 1e-5) << c.word << " " << i;
      // The line is 0.5 + 0.8x, so it starts at 1.3 for x = 1 and reaches 1.3 + 0.8 * 3 = 3.7 at
      // the last case.
      EXPECT_NEAR(fitted[i], 1.3f + 0.8f * static_cast<float>(i), 1e-5);
    }
    // Item numbers and not positions 1 to 4: items 2 and 5 have no case.
    EXPECT_EQ(items, (std::vector<int>{1, 3, 4, 6}));
  }
  EXPECT_TRUE(project.IsModified());
  EXPECT_EQ(Collection(5).GetVariableCount(), 0);  // nothing saved among the imported variables
  // One request for each of the three runs.
  EXPECT_EQ(graph::StubShell().projectRequests.size(), 3u);
}

TEST_F(ResidualPlotTest, AgainstTheFittedValuesTheRequestNamesTheCreatedVariablesAndGoesToTheProject) {
  AddFittedLine();
  dialogs.edit = [](models::ResidPlotDlg& d) {
    // 1 puts the fitted values on the horizontal axis in place of the diagram's own variable.
    d.plotAgainst = 1;
    d.addLoess = false;
    return true;
  };
  ASSERT_TRUE(PlotResiduals(doc, dialogs));
  EXPECT_TRUE(dialogs.offered.empty());  // one model is taken without asking
  EXPECT_EQ(dialogs.presetNames, (std::vector<std::string>{"GLM(Carex)"}));
  // The order is that of the ids: residuals first, then fitted values, then the index.
  EXPECT_EQ(Names(6), (std::vector<std::string>{"GLM(Carex).Residuals", "GLM(Carex).Fitted", "GLM(Carex).Residuals.Index"}));
  const auto& posted = graph::StubShell().projectRequests;
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].graph, &doc);
  EXPECT_EQ(posted[0].request, graph::kCreateResidualPlot);
  EXPECT_EQ(posted[0].param, 0);
  const graph::PlotRequest& r = posted[0].plot;
  int residuals = -1, fitted = -1, index = -1;
  Collection(6).FindByName("GLM(Carex).Residuals", residuals);
  Collection(6).FindByName("GLM(Carex).Fitted", fitted);
  Collection(6).FindByName("GLM(Carex).Residuals.Index", index);
  EXPECT_EQ(r.xVariable, fitted);
  // The horizontal variable and the response share one index variable, so each point joins the
  // fitted value and the residual of the same sample.
  EXPECT_EQ(r.xItemIndex, index);
  EXPECT_EQ(r.horizontalTitle, "GLM(Carex).Fitted");
  EXPECT_EQ(r.responseVariables, (std::vector<std::int32_t>{residuals}));
  EXPECT_EQ(r.responseItemIndices, (std::vector<std::int32_t>{index}));
  // 0 means no smoother here; the diagram's own model 3 is not carried over.
  EXPECT_EQ(r.responseModels, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(r.verticalTitles, (std::vector<std::string>{"GLM(Carex).Residuals"}));
  EXPECT_FALSE(r.fixedAxesRange);  // the diagram's range would cut the residuals off
  // The variables are found through the project, as the new diagram looks them up.
  EXPECT_NE(project.FindVariable(residuals), nullptr);
}

TEST_F(ResidualPlotTest, AgainstThePredictorTheDiagramsHorizontalVariableStaysWithALoessSmoother) {
  AddFittedLine();
  // The dialog is accepted only when SetLabel's result holds no value. The plot is expected to go
  // through, so the label Fit must be taken. The other settings keep their defaults, which are the
  // predictor and the loess smoother.
  dialogs.edit = [](models::ResidPlotDlg& d) { return d.SetLabel("Fit").has_value() == false; };
  ASSERT_TRUE(PlotResiduals(doc, dialogs));
  ASSERT_FALSE(graph::StubShell().projectRequests.empty());
  const graph::PlotRequest& r = graph::StubShell().projectRequests.back().plot;
  // Both ids come unchanged from the request filled in SetUp.
  EXPECT_EQ(r.xVariable, 0x1000001);
  EXPECT_EQ(r.xItemIndex, 0x1000002);
  EXPECT_EQ(r.horizontalTitle, "Axis 1");
  // 2 is the loess smoother, against 0 in the test that turns addLoess off.
  EXPECT_EQ(r.responseModels, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(r.verticalTitles, (std::vector<std::string>{"Fit.Residuals"}));
}

TEST_F(ResidualPlotTest, SavedCopiesAreImportedVariablesOfTheCasesItemType) {
  AddFittedLine();
  dialogs.edit = [](models::ResidPlotDlg& d) {
    d.save = true;
    return true;
  };
  ASSERT_TRUE(PlotResiduals(doc, dialogs));
  grapher::CVarCollection& imported = Collection(5);
  // SetUp gave the collection plain kImported; saving adds 1 above the low 16 bits, which makes
  // the type 65536 higher.
  EXPECT_EQ(imported.GetType(), grapher::CVarCollection::kImported + (1 << 16));
  EXPECT_EQ(Names(5), Names(6));
  // These ids are looked up in collection 5, because the pairs refer to the imported copies and
  // not to the created variables.
  int residuals = -1, fitted = -1, index = -1;
  imported.FindByName("GLM(Carex).Residuals", residuals);
  imported.FindByName("GLM(Carex).Fitted", fitted);
  imported.FindByName("GLM(Carex).Residuals.Index", index);
  const grapher::InteractionList& pairs = project.GetImportedPairs();
  // Three variables make two pairs: the residuals and the fitted values are each tied to the same
  // index copy, which has no pair of its own.
  ASSERT_EQ(pairs.GetCount(), 2);
  EXPECT_EQ(pairs.GetAt(0), (grapher::InteractionList::Pair{residuals, index}));
  EXPECT_EQ(pairs.GetAt(1), (grapher::InteractionList::Pair{fitted, index}));
}

TEST_F(ResidualPlotTest, CancelledOrEmptyChoicesCreateAndAskNothing) {
  // No model: the command is disabled and ends at once.
  EXPECT_FALSE(CanPlotResiduals(doc));
  EXPECT_FALSE(PlotResiduals(doc, dialogs));
  EXPECT_TRUE(dialogs.presetNames.empty());
  AddFittedLine();
  EXPECT_TRUE(CanPlotResiduals(doc));
  AddFittedLine("Salix");
  // Several models: Cancel in the model choice, then Cancel in the residual-plot dialog.
  dialogs.chosenModel = -1;
  // Cancelling the model choice ends the command before the second dialog, so presetNames stays
  // empty.
  EXPECT_FALSE(PlotResiduals(doc, dialogs));
  EXPECT_EQ(dialogs.offered, (std::vector<std::string>{"GLM curve for Carex", "GLM curve for Salix"}));
  EXPECT_TRUE(dialogs.presetNames.empty());
  // The index counts from zero, so 1 picks Salix, the second model offered.
  dialogs.chosenModel = 1;
  dialogs.edit = [](models::ResidPlotDlg&) { return false; };
  EXPECT_FALSE(PlotResiduals(doc, dialogs));
  EXPECT_EQ(dialogs.presetNames, (std::vector<std::string>{"GLM(Salix)"}));
  // Covers the refused run without a model and both cancelled ones: variables are created only
  // after the last dialog is accepted.
  EXPECT_EQ(Collection(6).GetVariableCount(), 0);
  EXPECT_TRUE(graph::StubShell().projectRequests.empty());
  // Without the project the command is disabled.
  doc.SetProjectDoc(nullptr);
  // Both models are still in the diagram, so the missing project alone disables the command.
  EXPECT_FALSE(CanPlotResiduals(doc));
}

TEST_F(ResidualPlotTest, AModelWhoseItemsDoNotMatchItsResidualsIsRefused) {
  const std::vector<std::uint8_t> firstThree{1, 1, 1, 0};
  AddFittedLine("Carex", &firstThree);  // three residuals for four items
  // The dialogs would accept, so the refusal comes from the mismatch in counts: three residuals
  // cannot be paired with items 1, 3, 4 and 6.
  EXPECT_FALSE(PlotResiduals(doc, dialogs));
  EXPECT_EQ(graph::StubShell().messages, (std::vector<std::string>{"Failure while creating the residual plot!"}));
  // A refusal leaves no variables behind and posts no request; the message is its one visible
  // result.
  EXPECT_EQ(Collection(6).GetVariableCount(), 0);
  EXPECT_TRUE(graph::StubShell().projectRequests.empty());
}

TEST(ResidualPlotNameTest, TheModelsKindAndNameOrModel) {
  graph::CDiagram data;
  grapher::CVarFloat y("Carex", 4), x("Axis 1", 4);
  y.SetValues({1, 3, 2, 4});
  x.SetValues({1, 2, 3, 4});
  const int yId = data.AddFloatVariable(y, "Carex"), xId = data.AddFloatVariable(x, "Axis 1");
  models::StubModelShell modelShell;
  models::CGlmModel glm(modelShell), unnamed(modelShell);
  models::CGamModel gam(modelShell);
  // The casts give both addresses one pointer type, which the braced list needs. Fit is not
  // called, so the names depend only on the kind of model and its response. The unnamed model gets
  // no data and falls back to Model.
  for (graph::CModel* m : {static_cast<graph::CModel*>(&glm), static_cast<graph::CModel*>(&gam)})
    ASSERT_TRUE(m->SetData(data, yId, xId, -1, grapher::CAvailability(1, 4, 1), nullptr, nullptr));
  EXPECT_EQ(DefaultResidualName(glm), "GLM(Carex)");
  EXPECT_EQ(DefaultResidualName(gam), "GAM(Carex)");
  EXPECT_EQ(DefaultResidualName(unnamed), "Model");
}

}  // namespace
}  // namespace gradplot
