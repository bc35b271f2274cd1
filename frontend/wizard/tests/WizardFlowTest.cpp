// The wizard's frame driven without windows: the page list, the calling order of the
// buttons, the page flow of each analysis, the editing pages' order and Back from Finish.
#include <gtest/gtest.h>

#include <functional>

#include "project/tests/ValleyProjects.h"
#include "wizard/PageFlow.h"
#include "wizard/PageList.h"
#include "project/tests/ReaderServices.h"
#include "wizard/DesignPages.h"
#include "wizard/WizardController.h"

namespace {

using namespace gradwin::wizard;
using gradwin::ProjectDocument;
using gradwin::ProjectSettings;

// A project of the example whose data files are read when the Data Files page is left.
struct WizardFlowProject {
  WizardFlowProject() : doc(services.forDocument()) {
    doc.setPath(examples::valleyFolder() / "valley.con");
    ProjectSettings& s = doc.settings();
    s.speciesFile = "valley_species.dta";
    s.envFile = "valley_env.dta";
    s.solFile = "valley.sol";
    s.nEnv = 1;
  }
  // Declared before doc because members are built in declaration order and destroyed in reverse:
  // the services exist when the document takes them and are still there when it goes.
  fakes::Services services;
  ProjectDocument doc;
};

// Drives the wizard from the first page to the type page, chooses the type, then presses Next
// (with the page's choice made first) until the Data Editing Choices page; the pages shown.
std::vector<int> pagesOf(WizardFlowProject& p, int type, const std::function<void(WizardController&)>& choose = {}) {
  // The Available Data page fixes the kind of analysis; the type page chooses within it.
  p.doc.settings().analysisType = gradwin::isConstrained(type) ? 2 : 1;
  WizardController wizard(p.doc);
  wizard.start();
  wizard.next();  // Available Data
  // Leaving Data Files reads the project's files, so this Next can be refused; without the type
  // page behind it the rest of the walk would mean nothing.
  EXPECT_TRUE(wizard.next()) << "Data Files";
  // The type page's radio ids are 100 plus the analysis type, so type 5 clicks 105.
  wizard.currentPage().clicked(100 + type);
  std::vector<int> shown{wizard.current()};
  // The limit of ten pages ends a flow that circles without reaching the Data Editing Choices
  // page.
  while (wizard.current() != kEditChoices && shown.size() < 10) {
    if (choose) choose(wizard);
    if (!wizard.next()) break;
    shown.push_back(wizard.current());
  }
  return shown;
}

TEST(WizardFrame, PagesInSheetOrder) {
  // The ids as they stand in the list, not in ascending order: index 1 holds page 14 and the last
  // index holds page 20.
  const int order[] = {1, 14, 2, 3, 9, 7, 6, 8, 5, 11, 10, 15, 39, 40, 16, 17, 35,
                       12, 18, 4, 19, 37, 21, 22, 23, 24, 25, 27, 28, 29, 32, 34, 20};
  WizardFlowProject p;
  WizardController wizard(p.doc);
  ASSERT_EQ(wizard.pages().size(), std::size(order));
  for (std::size_t i = 0; i < std::size(order); ++i) {
    EXPECT_EQ(kPageList[i].id, order[i]);
    EXPECT_EQ(wizard.pages()[i]->id(), order[i]);
  }
  EXPECT_STREQ(kPageList.back().title, "Finish Options");
  wizard.start();
  EXPECT_EQ(wizard.currentPage().buttons(), kButtonNext);
  EXPECT_FALSE(wizard.back());
}

TEST(WizardFrame, AnalysisTypeIsThreeTimesRowPlusColumnPlusOne) {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      // Row 1 with column 2 gives 3 * 1 + 2 + 1 = 6; the nine cells cover the types 1 to 9 without
      // gaps.
      const int type = 3 * row + column + 1;
      SCOPED_TRACE(type);
      WizardFlowProject p;
      const auto shown = pagesOf(p, type);
      ASSERT_GE(shown.size(), 2u);
      EXPECT_EQ(p.doc.settings().analysisType, type);
      // The last column goes to the canonical axes whatever the row. Otherwise the row decides:
      // type 8 is row 2, column 1 and goes to detrending, while type 4 is row 1, column 0 and goes
      // to the unimodal scaling.
      const int expectedNext = column == 2 ? kCanonAxes : row == 2 ? kDetrending : row == 0 ? kLinearScaling
                                                                                             : kUnimodalScaling;
      EXPECT_EQ(shown[1], expectedNext);
    }
}

TEST(WizardFrame, PageFlowOfDetrendedAnalyses) {
  {
    WizardFlowProject p;
    // With the detrending method left as it is, page 9 leads straight to the transformation on
    // page 8, and the scaling page 7 is passed over.
    EXPECT_EQ(pagesOf(p, 9), (std::vector<int>{2, 3, 9, 8, 11}));
  }
  {
    WizardFlowProject p;
    const auto shown = pagesOf(p, 9, [](WizardController& w) {
      // The second method, detrending by polynomials, brings the scaling page 7 in between 9 and
      // 8. The test of current() is needed because the callback runs before each Next, on the type
      // page too.
      if (w.current() == kDetrending) w.currentPage().clicked(102);
    });
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 9, 7, 8, 11}));
    EXPECT_EQ(p.doc.settings().detrending, 2);
  }
  {
    WizardFlowProject p;
    p.doc.settings().nEnv = 0;
    p.doc.settings().envFile.clear();
    p.doc.settings().scalingCode = 7;
    WizardController wizard(p.doc);
    wizard.start();
    wizard.currentPage().clicked(101);  // only species data
    wizard.next();
    wizard.next();
    wizard.currentPage().clicked(107);  // DCA
    std::vector<int> shown{wizard.current()};
    while (wizard.current() != kTransform && wizard.next()) shown.push_back(wizard.current());
    EXPECT_EQ(shown, (std::vector<int>{2, 9, 8}));
    // The scaling page was not shown, yet the code has gone from 7 to 9: this path sets it without
    // the user.
    EXPECT_EQ(p.doc.settings().scalingCode, 9);
    ASSERT_TRUE(wizard.back());
    EXPECT_EQ(wizard.current(), kDetrending);
  }
}

// Type 3, in the linear row, gets the centring page 5 between transformation and editing choices;
// type 5, a unimodal one, goes from 8 to 11 directly. Type 3 also begins with page 3, being in the
// hybrid column.
TEST(WizardFrame, LinearAnalysesVisitTheCentringPage) {
  WizardFlowProject p;
  EXPECT_EQ(pagesOf(p, 3), (std::vector<int>{2, 3, 6, 8, 5, 11}));
  WizardFlowProject q;
  EXPECT_EQ(pagesOf(q, 5), (std::vector<int>{2, 7, 8, 11}));
}

TEST(WizardFrame, NextEditingPageKeepsItsFixedOrder) {
  ProjectSettings s;
  s.analysisType = 5;
  s.nEnv = 3;
  s.interactionChoices = gradwin::kChoiceEnv;
  s.weightChoices = gradwin::kChoiceSpecies;
  s.deleteChoices = gradwin::kChoiceSamples | gradwin::kChoiceCovar;
  s.supplementChoices = gradwin::kChoiceSpecies;
  const std::vector<int> order{10, 40, 17, 18, 4};
  int page = kEditChoices;
  // The assignment inside the check walks on from the page just returned; the first call passes 0,
  // which stands for no editing page yet.
  for (int expected : order) EXPECT_EQ(page = nextEditingPage(page == kEditChoices ? 0 : page, s, true), expected);
  // Past the last chosen page the order leaves the editing pages, and before the first one it ends
  // at the choices page. Going back from 0 enters at the last chosen page, 4.
  EXPECT_EQ(nextEditingPage(4, s, true), kForwardSelection);
  EXPECT_EQ(nextEditingPage(10, s, false), kEditChoices);
  EXPECT_EQ(nextEditingPage(18, s, false), 17);
  EXPECT_EQ(nextEditingPage(0, s, false), 4);
  // A page whose choice was switched off meanwhile leads to the first or last chosen one.
  EXPECT_EQ(nextEditingPage(15, s, true), 10);

  const struct {
    int type, nEnv, final;
  } finals[] = {{5, 3, kForwardSelection}, {8, 3, kGlobalTest}, {9, 3, kGlobalTest}, {4, 3, kFinish},
                {5, 0, kFinish}};
  for (const auto& f : finals) {
    ProjectSettings none;
    none.analysisType = f.type;
    none.nEnv = f.nEnv;
    // With nothing chosen, 0 leads forward to what follows editing: types 8 and 9 go to the global
    // test instead of forward selection, and type 5 without environment variables goes to the
    // finish page like type 4.
    EXPECT_EQ(nextEditingPage(0, none, true), f.final) << f.type;
    EXPECT_EQ(nextEditingPage(0, none, false), kEditChoices);
  }
}

TEST(WizardFrame, BackFromFinish) {
  const struct {
    const char* what;
    std::function<void(ProjectSettings&)> edit;
    int back;
    // What permutationTest must be after the call, since backFromFinish can clear it in the
    // settings it is given.
    bool testsKept;
  } cases[] = {
      {"no environment: last editing page", [](auto& s) { s.analysisType = 4; s.weightChoices = 2; }, 18, false},
      {"no environment, no editing: page 11", [](auto& s) { s.analysisType = 4; }, kEditChoices, false},
      {"tests without environment are dropped",
       [](auto& s) { s.analysisType = 4; s.permutationTest = true; }, kEditChoices, false},
      {"selection used", [](auto& s) { s.forwardSelection = true; }, kForwardSelection, false},
      {"selection page not chosen", [](auto&) {}, kGlobalTest, false},
      {"DCCA goes to the global test", [](auto& s) { s.analysisType = 8; }, kGlobalTest, false},
      {"DCCA tests without a global test are dropped",
       [](auto& s) { s.analysisType = 8; s.permutationTest = true; }, kGlobalTest, false},
      {"free permutations", [](auto& s) { s.permutationTest = true; }, kPermType, true},
      {"blocks", [](auto& s) { s.permutationTest = true; s.permutationType = 3; }, kBlockDef, true},
      {"grid", [](auto& s) { s.permutationTest = true; s.permutationType = 2; s.restrictionType = -2; }, kGridSize, true},
      {"split plots on a grid",
       [](auto& s) {
         s.permutationTest = true;
         s.permutationType = 4;
         s.restrictionType = 3;
         s.blockRestrictions = {{.splitPlotExch = -5}};
       },
       kSplitPlotGrid, true},
      {"whole plots on a grid",
       [](auto& s) {
         s.permutationTest = true;
         s.permutationType = 2;
         s.restrictionType = 3;
         // Without this entry the same two type settings lead back to kSplitPlot2, as the split
         // plots case shows; the whole-plot value alone moves Back to the grid page.
         s.blockRestrictions = {{.wholePlotExch = 2}};
       },
       kWholePlotGrid, true},
      {"split plots", [](auto& s) { s.permutationTest = true; s.permutationType = 2; s.restrictionType = 3; },
       kSplitPlot2, true},
      {"series", [](auto& s) { s.permutationTest = true; s.permutationType = 4; s.restrictionType = 1; }, kPermRestrict,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectSettings s;
    s.analysisType = 5;
    s.nEnv = 3;
    c.edit(s);
    // Checked before the flag, because this call is what drops the tests.
    EXPECT_EQ(backFromFinish(s), c.back);
    EXPECT_EQ(s.permutationTest, c.testsKept);
  }
}

// Passed with Next only, a stored design of one split-plot per whole plot with the whole plots
// held in place keeps Next from the finish page, for the analysis's test and for the tests of
// forward selection alike; permuting the whole plots lets it go on.
TEST(WizardFrame, NextToFinishRefusesADesignThatPermutesNothing) {
  for (const bool selection : {false, true}) {
    SCOPED_TRACE(selection ? "forward selection" : "test of the analysis");
    WizardFlowProject p;
    ProjectSettings& s = p.doc.settings();
    s.analysisType = 5;
    s.forwardSelection = s.autoSelection = selection;
    s.permutationTest = true;
    s.mcTestType = selection ? 0 : 2;
    s.permutationType = 2;
    s.restrictionType = 3;
    // With one split-plot per whole plot there is nothing to exchange within it, whatever
    // splitPlotExch allows, and wholePlotExch 0 holds the whole plots still.
    s.blockRestrictions = {{.splitsPerWhole = 1, .wholePlotExch = 0, .splitPlotExch = 3}};
    WizardController wizard(p.doc);
    wizard.start();
    // Stops at the first refused Next; the bound of 20 ends a flow that goes round.
    for (int pages = 0; pages < 20 && wizard.next(); ++pages) {
    }
    ASSERT_EQ(wizard.current(), kSplitPlot2);
    ASSERT_FALSE(p.services.boxes.shown.empty());
    EXPECT_EQ(p.services.boxes.shown.back().text,
              gradwin::numberedText("The permutation design leaves every sample in place:\r\nno test could be done. "
                                    "Choose a design\r\nthat permutes the samples",
                                    0x1D03));
    wizard.currentPage().clicked(SplitPlot2Page::kWholeFree);
    EXPECT_TRUE(wizard.next());
    EXPECT_EQ(wizard.current(), kFinish);
  }
}

}  // namespace
