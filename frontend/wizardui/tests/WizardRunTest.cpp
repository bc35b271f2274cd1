// Whole wizard runs offscreen for every permutation design and for a forward selection: the
// project they leave is saved as its CON file, which the console engine then runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <functional>

#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "wizard/PageList.h"
#include "tests/ProcessRun.h"
#include "testing/QtTestApp.h"
#include "project/tests/ReaderServices.h"
#include "testing/TempFolder.h"
#include "wizardui/WizardDialog.h"

namespace {

using namespace gradwin;
using namespace gradwin::wizard;

struct Step {
  int page;  // the page the wizard must be on
  std::function<void(WizardPage&)> act;
};

void select(WizardPage& page, int list, int data) {
  for (ListItem& item : page.control(list).items) item.selected = item.data == data;
}

const std::vector<Step> kNoSelectionBothTests = {
    {kForwardSelection, [](WizardPage&) {}},
    {kGlobalTest, [](WizardPage& p) {
       p.clicked(105);
       p.setText(106, "99");
     }}};

struct WizardScript {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> conLines;
};

std::vector<Step> withTests(std::vector<Step> design) {
  std::vector<Step> steps = kNoSelectionBothTests;
  steps.insert(steps.end(), design.begin(), design.end());
  return steps;
}

std::vector<WizardScript> runs() {
  return {
      {"automatic forward selection with tests",
       {{kForwardSelection, [](WizardPage& p) {
           p.clicked(104);
           p.setText(107, "3");
           p.clicked(105);
           p.setText(106, "99");
         }},
        {kPermType, [](WizardPage&) {}}},
       {" 1 = permutation type\n"}},
      {"unrestricted", withTests({{kPermType, [](WizardPage&) {}}}), {" 1 = permutation type\n"}},
      {"from a file", withTests({{kPermType, [](WizardPage& p) {
                                   p.clicked(103);
                                   p.setText(104, "valley.per");
                                 }}}),
       {" 0 = permutation type\n valley.per "}},
      {"time series", withTests({{kPermType, [](WizardPage& p) { p.clicked(102); }}, {kPermRestrict, [](WizardPage&) {}}}),
       {" 2 = permutation type\n", " 1 = restriction type of permutation\n"}},
      {"grid",
       withTests({{kPermType, [](WizardPage& p) { p.clicked(102); }},
                  {kPermRestrict, [](WizardPage& p) {
                     p.clicked(102);
                     p.clicked(104);
                   }},
                  {kGridSize, [](WizardPage& p) { select(p, 101, 5); }}}),
       {" -2 = restriction type of permutation\n", " 5 = grid rows number\n"}},
      {"split-plots",
       withTests({{kPermType, [](WizardPage& p) { p.clicked(102); }},
                  {kPermRestrict, [](WizardPage& p) { p.clicked(103); }},
                  {kSplitPlot1, [](WizardPage& p) {
                     select(p, 103, 5);
                     p.setText(104, "5");
                     p.setText(105, "0");
                   }},
                  {kSplitPlot2, [](WizardPage& p) {
                     p.clicked(105);
                     p.clicked(110);
                     p.clicked(114);
                     p.clicked(112);
                   }},
                  {kWholePlotGrid, [](WizardPage& p) { select(p, 101, 3); }},
                  {kSplitPlotGrid, [](WizardPage&) {}}}),
       {" 3 = restriction type of permutation\n", " 5 = number of split-plots per whole plot\n",
        " 5 0 = 'TAKE AND SKIP' rule\n", " 2 = whole-plot exchangeability\n", " 3 = grid rows\n",
        " -5 = split-plots exchangeability\n", " 1 = grid rows (split plots)\n"}},
      {"free within blocks",
       withTests({{kPermType, [](WizardPage& p) { p.clicked(106); }},
                  {kBlockDef, [](WizardPage& p) {
                     p.setSelected(101, 0, true);
                     p.clicked(103);
                   }}}),
       {" 3 = permutation type\n", " 1 = covariable defining blocks\n"}},
  };
}

class WizardRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platformtest::qtApp(); }
};

TEST_F(WizardRun, EveryDesignIsSavedAndRunByTheEngine) {
  for (const WizardScript& run : runs()) {
    SCOPED_TRACE(run.name);
    fakes::Services services;
    ProjectDocument doc(services.forDocument());
    const std::filesystem::path dir = examples::valleyFolder();
    doc.setPath(dir / "wizard.con");
    wizardui::WizardDialog dialog(doc, {}, {});
    dialog.show();
    auto next = [&dialog](int expected) {
      dialog.nextButton()->click();
      ASSERT_EQ(dialog.controller().current(), expected);
    };
    WizardController& wizard = dialog.controller();
    wizard.currentPage().clicked(103);  // species, environment and covariables
    next(kDataFiles);
    wizard.currentPage().setText(101, "valley_species.dta");
    wizard.currentPage().setText(103, "valley_env.dta");
    wizard.currentPage().setText(105, "valley_cov.dta");
    wizard.currentPage().setText(107, "valley.sol");
    next(kAnalysisType);
    wizard.currentPage().clicked(105);  // CCA
    next(kUnimodalScaling);
    next(kTransform);
    next(kEditChoices);
    next(kForwardSelection);
    for (std::size_t i = 0; i < run.steps.size(); ++i) {
      ASSERT_EQ(wizard.current(), run.steps[i].page) << "step " << i;
      run.steps[i].act(wizard.currentPage());
      dialog.nextButton()->click();
    }
    ASSERT_EQ(wizard.current(), kFinish) << (services.boxes.shown.empty() ? "" : services.boxes.shown.back().text);
    dialog.finishButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(services.boxes.shown.empty()) << services.boxes.shown[0].text;

    ASSERT_TRUE(doc.writeConFile());
    const std::string con = testfolder::read(dir / "wizard.con");
    for (const std::string& line : run.conLines) EXPECT_NE(con.find(line), std::string::npos) << line << con;
    const testprocess::Outcome out = testprocess::run(GRADIX_PROGRAM, {"wizard.con"}, "", dir.string());
    const std::string log = testfolder::read(dir / "output.log");
    // The analysis, its forward selection and its tests run to the end.
    EXPECT_EQ(out.exitStatus, 0) << log;
    EXPECT_NE(testfolder::read(dir / kPrintFileName).find(" Eigenvalues "), std::string::npos);
  }
}

}  // namespace
