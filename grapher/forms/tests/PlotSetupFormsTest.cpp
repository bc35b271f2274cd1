// The plot setup forms as the user works them on a CCA of the bundled example: what is clicked
// reaches the dialog data on OK, and OK waits for the choices a diagram needs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "forms/FormParts.h"
#include "forms/PlotSetupForms.h"
#include "forms/tests/CcaProjectTest.h"
#include "forms/tests/UserActions.h"
#include "graph/plotbase/PlotRequest.h"
#include "project/document/ProjectDoc.h"
#include "project/selections/SpeciesGroup.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"

namespace {

using formtest::button;
using formtest::showActive;
using formtest::clickItem;
using formtest::clickRow;
using gradplot::SelectedRows;
using formtest::kCancel;
using formtest::kOk;

using PlotSetupFormsTest = CcaProjectTest;

// Cancel and OK run over one model, Cancel first: the second form is built from that model, so
// finding the first choices checked again shows that the cancelled clicks never reached it. With
// OK first, the checks at the top of the loop would fail in the second pass.
TEST_F(PlotSetupFormsTest, SimpleDiagramTakesTheClickedTypeAndAxesOnOkOnly) {
  using D = grapher::SimpleSetupDlg;
  D model(project);
  for (const auto answer : {kCancel, kOk}) {
    gradplot::SimpleSetupForm form(model, false);
    ASSERT_TRUE(showActive(form));
    EXPECT_TRUE(form.Type(D::kSpeciesEnv)->isChecked());
    EXPECT_TRUE(form.Axes(D::kFirstSecond)->isChecked());
    form.Type(D::kSamples)->click();
    form.Axes(D::kSecondThird)->click();
    EXPECT_FALSE(form.Type(D::kSpeciesEnv)->isChecked());
    button(form, answer)->click();
    EXPECT_FALSE(form.isVisible());
    if (answer == kCancel) {
      EXPECT_EQ(model.itemTypes, D::kSpeciesEnv);
      EXPECT_EQ(model.axes, D::kFirstSecond);
    }
  }
  EXPECT_EQ(model.itemTypes, D::kSamples);
  EXPECT_EQ(model.axes, D::kSecondThird);
}

TEST_F(PlotSetupFormsTest, SimpleDiagramWithoutEnvironmentalVariablesOffersNoneOfTheirTypes) {
  const std::filesystem::path ca = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Ca, .environment = ""});
  ASSERT_FALSE(ca.empty());
  ScriptedProjectShell caShell;
  grapher::ProjectDoc caProject(caShell);
  ASSERT_TRUE(caProject.CreateFromConFile((ca / "run.con").string()));
  using D = grapher::SimpleSetupDlg;
  D model(caProject);
  gradplot::SimpleSetupForm form(model, false);
  ASSERT_TRUE(showActive(form));
  EXPECT_TRUE(form.Type(D::kSpeciesSamples)->isChecked());
  for (int type : {D::kSpeciesEnv, D::kSamplesEnv, D::kEnv, D::kTriplot}) {
    EXPECT_FALSE(form.Type(type)->isEnabled()) << type;
    // Qt ignores click() on a disabled button, so the proposed type is still the one that OK
    // stores.
    form.Type(type)->click();
  }
  button(form, kOk)->click();
  EXPECT_EQ(model.itemTypes, D::kSpeciesSamples);
  std::filesystem::remove_all(ca);
}

TEST_F(PlotSetupFormsTest, TValueBiplotTakesTheClickedVariableAndTheSymbolsTick) {
  // The mask works out as 3 << 2 = 12, 12 | 3 = 15 and 15 << 8 = 3840, so bits 8 to 11 are set. It
  // has to be in the request before the model is built from it.
  request.itemMask = (3u << 2 | 3u) << 8;
  request.explanatoryAsSymbols = true;
  grapher::TBiplotOptionsDlg model(project, request);
  ASSERT_GT(model.Entries().size(), 2u);
  gradplot::TBiplotOptionsForm form(model, false);
  ASSERT_TRUE(showActive(form));
  // The list has one row for each entry, and selected holds the row number: a click on row 2
  // stores 2. The "(None)" entry counts as row 0.
  ASSERT_EQ(form.Variables()->count(), static_cast<int>(model.Entries().size()));
  EXPECT_EQ(SelectedRows(form.Variables()), std::vector<int>{0}) << "(None) proposed";
  EXPECT_TRUE(form.Symbols()->isChecked());
  clickRow(form.Variables(), 2);
  form.Symbols()->click();
  button(form, kOk)->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(model.selected, 2);
  EXPECT_FALSE(model.symbols);

  // A list left without a chosen row stores none.
  gradplot::TBiplotOptionsForm again(model, false);
  ASSERT_TRUE(showActive(again));
  // The new form opens on the stored choice, row 2, and a click with Ctrl takes a selected row out
  // of the selection. The result is -1, which is not the same as choosing "(None)": that would be
  // row 0.
  clickRow(again.Variables(), 2, Qt::ControlModifier);
  ASSERT_TRUE(SelectedRows(again.Variables()).empty());
  button(again, kOk)->click();
  EXPECT_EQ(model.selected, -1);
}

// "Multiple Species Response Curves" opened on the project as the test leaves it.
class SpeciesResponseFormTest : public CcaProjectTest {
 protected:
  using D = grapher::SpecRespDlg;
  // Builds the dialog only when called, so that a test can first add to the project, as the group
  // test does. The model gets the fixture's request, which OK fills. ok is a plain pointer to a
  // button of the form and is valid only as long as the form is.
  void Open() {
    model = std::make_unique<D>(project, request);
    form = std::make_unique<gradplot::SpecRespForm>(*model, false);
    EXPECT_TRUE(showActive(*form));
    ok = button(*form, kOk);
  }
  // Declared before the form, which is built on it, so that the form is destroyed first.
  std::unique_ptr<D> model;
  std::unique_ptr<gradplot::SpecRespForm> form;
  QPushButton* ok = nullptr;
};

TEST_F(SpeciesResponseFormTest, OkFillsTheRequestWithTheClickedAxisSpeciesAndModel) {
  Open();
  ASSERT_GE(model->Species().size(), 3u);
  EXPECT_TRUE(form->Model(D::kGlm)->isChecked());
  EXPECT_TRUE(form->Predictor(D::kAxis)->isChecked());
  EXPECT_FALSE(form->Environmental()->isEnabled());
  EXPECT_FALSE(ok->isEnabled());
  form->Model(D::kGam)->click();
  clickRow(form->Axes(), 0);
  EXPECT_FALSE(ok->isEnabled()) << "no species yet";
  clickRow(form->Species(), 0);
  clickRow(form->Species(), 2);
  EXPECT_EQ(SelectedRows(form->Species()), (std::vector<int>{0, 2}));
  ASSERT_TRUE(ok->isEnabled());
  ok->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(request.diagramType, 3);
  EXPECT_EQ(request.horizontalTitle, model->Axes()[0].text);
  EXPECT_EQ(request.xDataSource, 0);
  // The titles follow the clicked rows, and each chosen species gets a response model of its own:
  // two species with GAM give {4, 4}, where the proposed GLM gives {3, 3} in the next test.
  EXPECT_EQ(request.verticalTitles, (std::vector<std::string>{model->Species()[0].text, model->Species()[2].text}));
  EXPECT_EQ(request.responseModels, (std::vector<std::int32_t>{4, 4}));
}

TEST_F(SpeciesResponseFormTest, ByAnEnvironmentalVariableAndAGroupOfSpecies) {
  auto wet = std::make_unique<grapher::SpeciesGroup>();
  ASSERT_TRUE(wet->Init(project, 0, "Wet"));
  // Members are item numbers, not rows: members 1 and 3 show up as rows 0 and 2 of the species
  // list.
  wet->SetMembers({1, 3});
  // The project takes over the group, and wet is null from here on. This comes before Open() so
  // that the group is there when the form is built.
  project.GetSpeciesGroups().push_back(std::move(wet));
  Open();
  ASSERT_GE(model->EnvironmentalVariables().size(), 2u);
  ASSERT_EQ(form->Groups()->count(), 2);
  clickRow(form->Groups(), 1);
  EXPECT_EQ(SelectedRows(form->Species()), (std::vector<int>{0, 2}));
  clickRow(form->Axes(), 1);
  EXPECT_TRUE(ok->isEnabled());

  // The other predictor drops the axis; OK waits for a variable.
  form->Predictor(D::kEnvironmental)->click();
  EXPECT_FALSE(form->Axes()->isEnabled());
  EXPECT_TRUE(form->Axes()->selectedItems().isEmpty());
  EXPECT_TRUE(form->Environmental()->isEnabled());
  EXPECT_FALSE(ok->isEnabled());
  clickRow(form->Environmental(), 1);
  ASSERT_TRUE(ok->isEnabled());

  // "NOT USED" keeps the species chosen.
  clickRow(form->Groups(), 0);
  EXPECT_EQ(SelectedRows(form->Species()), (std::vector<int>{0, 2}));
  ok->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(request.xDataSource, 2);
  EXPECT_EQ(request.horizontalTitle, model->EnvironmentalVariables()[1].text);
  EXPECT_EQ(request.xVariable, model->EnvironmentalVariables()[1].data);
  EXPECT_EQ(request.responseModels, (std::vector<std::int32_t>{3, 3})) << "GLM proposed";
}

TEST_F(SpeciesResponseFormTest, CancelLeavesTheRequestAlone) {
  Open();
  clickRow(form->Axes(), 0);
  clickRow(form->Species(), 1);
  button(*form, kCancel)->click();
  EXPECT_EQ(form->result(), QDialog::Rejected);
  // A newly made request gives the value to compare with, so the test holds whatever the default
  // diagram type is.
  EXPECT_EQ(request.diagramType, graph::PlotRequest().diagramType);
  EXPECT_TRUE(request.responseVariables.empty());
}

// Finds a top-level item by its exact text: without Qt::MatchRecursive, findItems does not look
// into children. Gives null when there is none, which the callers assert before use; the tree
// keeps ownership of the item.
QTreeWidgetItem* Folder(QTreeWidget* tree, const char* text) {
  const QList<QTreeWidgetItem*> found = tree->findItems(QString::fromLatin1(text), Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.front();
}

TEST_F(PlotSetupFormsTest, AttributePlotOfDataTakesTheClickedVariableMethodLabelsAndScatters) {
  using D = grapher::AttrPlotOptionsDlg;
  D model(project, true);
  gradplot::AttrPlotOptionsForm form(model, false);
  ASSERT_TRUE(showActive(form));
  QPushButton* ok = button(form, kOk);
  QTreeWidgetItem* environmental = Folder(form.Tree(), "Environmental variables");
  ASSERT_TRUE(environmental);
  ASSERT_GE(environmental->childCount(), 2);
  EXPECT_FALSE(ok->isEnabled());
  clickItem(form.Tree(), environmental);
  EXPECT_FALSE(ok->isEnabled()) << "a folder is no variable";
  // Symbols of samples leave no room for a scatter of samples.
  EXPECT_FALSE(form.Check(D::kAddSamples)->isEnabled());
  clickItem(form.Tree(), environmental->child(1));
  ASSERT_TRUE(ok->isEnabled());
  form.Labelling(D::kLabels)->click();
  form.Method(D::kGam)->click();
  // Checked before the clicks, because a click on a box still disabled would be lost and only the
  // comparison of checks below would show it.
  ASSERT_TRUE(form.Check(D::kAddSamples)->isEnabled());
  form.Check(D::kAddSpecies)->click();
  form.Check(D::kAddSamples)->click();
  ok->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(model.labelling, D::kLabels);
  EXPECT_EQ(model.method, D::kGam);
  // Copied into a vector so that one comparison covers all four boxes, including the two not
  // clicked.
  EXPECT_EQ(std::vector<bool>(std::begin(model.checks), std::end(model.checks)),
            (std::vector<bool>{true, false, false, true}));
  D::Selection chosen;
  ASSERT_TRUE(model.GetSelection(chosen));
  EXPECT_EQ(model.SelectedName(), environmental->child(1)->text(0).toStdString());
  EXPECT_EQ(chosen.kind, 2) << "the environmental data";
}

// The proposed labelling is not touched here: clicking the Loess method alone opens the scatter of
// species. In the test above, labels and GAM are both clicked before the box is checked, so that
// test does not tell which of them opens it.
TEST_F(PlotSetupFormsTest, AttributePlotOfResultsOffersNoScatterOfTheSymbolsOwnKind) {
  using D = grapher::AttrPlotOptionsDlg;
  D model(project, false);
  gradplot::AttrPlotOptionsForm form(model, false);
  ASSERT_TRUE(showActive(form));
  QTreeWidgetItem* species = Folder(form.Tree(), "Species");
  ASSERT_TRUE(species && species->childCount() > 0);
  clickItem(form.Tree(), species->child(0));
  EXPECT_FALSE(form.Check(D::kAddSpecies)->isEnabled());
  EXPECT_TRUE(form.Check(D::kAddSamples)->isEnabled());
  form.Method(D::kLoess)->click();
  EXPECT_TRUE(form.Check(D::kAddSpecies)->isEnabled());
  form.Check(D::kAddSpecies)->click();
  button(form, kOk)->click();
  EXPECT_EQ(model.method, D::kLoess);
  EXPECT_EQ(model.labelling, D::kValues) << "as proposed";
  EXPECT_TRUE(model.checks[D::kAddSpecies]);
}

}  // namespace
