// Whole wizard runs offscreen for every permutation design and for a forward selection: the
// project they leave is saved as its CON file, which the console engine then runs; and a
// project opened again and changed where its layout no longer fits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <functional>

#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "wizard/DesignPages.h"
#include "wizard/ItemPages.h"
#include "wizard/PageList.h"
#include "wizard/PermutationPages.h"
#include "tests/ProcessRun.h"
#include "testing/QtTestApp.h"
#include "project/tests/ReaderServices.h"
#include "testing/TempFolder.h"
#include "wizardui/WizardDialog.h"

namespace {

using namespace gradwin;
using namespace gradwin::wizard;

// One page's part in a run. newProject checks the page before it calls `act` and presses Next
// afterwards, so `act` only sets the answers; an empty one accepts the page as it stands.
struct Step {
  int page;  // the page the wizard must be on
  std::function<void(WizardPage&)> act;
};

// Selects the items that carry `data` and clears the others. It goes by the carried number, not by
// the row, and selects nothing if no item matches.
void select(WizardPage& page, int list, int data) {
  for (ListItem& item : page.control(list).items) item.selected = item.data == data;
}

// The steps shared by the designs: forward selection left alone, then the global test page.
// Control ids are local to a page: 105 and 106 here are not the 105 and 106 of another page.
const std::vector<Step> kNoSelectionBothTests = {
    {kForwardSelection, [](WizardPage&) {}},
    {kGlobalTest, [](WizardPage& p) {
       p.clicked(105);
       p.setText(106, "99");
     }}};

// `conLines` are fragments looked for in the saved CON file. The leading blank matters: " 2 = " is
// not found in " -2 = ", so a wrong sign does not pass.
struct WizardScript {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> conLines;
};

// Copies the shared steps and puts the design after them, which is the order the wizard shows the
// pages in.
std::vector<Step> withTests(std::vector<Step> design) {
  std::vector<Step> steps = kNoSelectionBothTests;
  steps.insert(steps.end(), design.begin(), design.end());
  return steps;
}

// The expected lines tell the designs apart by their numbers: permutation type 0 reads a file, 1
// is unrestricted, 2 is restricted and 3 permutes freely within blocks.
std::vector<WizardScript> runs() {
  return {
      {"automatic forward selection with tests",
       {{kForwardSelection, [](WizardPage& p) {
           // This run sets up its tests on the forward-selection page itself, so it does not use
           // withTests: the wizard goes from here to the permutation type without the global test
           // page.
           p.clicked(104);
           p.setText(107, "3");
           p.clicked(105);
           p.setText(106, "99");
         }},
        {kPermType, [](WizardPage&) {}}},
       {" 1 = permutation type\n"}},
      {"unrestricted", withTests({{kPermType, [](WizardPage&) {}}}), {" 1 = permutation type\n"}},
      {"from a file", withTests({{kPermType, [](WizardPage& p) {
                                   // The option and then the name that belongs to it; the expected
                                   // fragment runs over a line end, so the name must come directly
                                   // after the type.
                                   p.clicked(103);
                                   p.setText(104, "valley.per");
                                 }}}),
       {" 0 = permutation type\n valley.per "}},
      {"time series", withTests({{kPermType, [](WizardPage& p) { p.clicked(102); }}, {kPermRestrict, [](WizardPage&) {}}}),
       {" 2 = permutation type\n", " 1 = restriction type of permutation\n"}},
      {"grid",
       withTests({{kPermType, [](WizardPage& p) { p.clicked(102); }},
                  {kPermRestrict, [](WizardPage& p) {
                     // Left untouched, this page gives restriction 1, as in the time series; the
                     // two clicks give -2 and bring up the grid size page.
                     p.clicked(102);
                     p.clicked(104);
                   }},
                  {kGridSize, [](WizardPage& p) { select(p, 101, 5); }}}),
       {" -2 = restriction type of permutation\n", " 5 = grid rows number\n"}},
      {"split-plots",
       withTests({{kPermType, [](WizardPage& p) { p.clicked(102); }},
                  {kPermRestrict, [](WizardPage& p) { p.clicked(103); }},
                  {kSplitPlot1, [](WizardPage& p) {
                     // Five split-plots per whole plot, by taking 5 samples and skipping 0. The 30
                     // samples then make 6 whole plots, which the 3 rows chosen on the whole-plot
                     // grid page divide evenly.
                     select(p, 103, 5);
                     p.setText(104, "5");
                     p.setText(105, "0");
                   }},
                  {kSplitPlot2, [](WizardPage& p) {
                     // These answers make both levels grids, so both grid pages follow. They are
                     // saved as 2 for the whole plots and -5 for the split-plots.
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
                     // Selecting a covariable is not enough: the click moves it to those that
                     // define the blocks. Row 0 is saved as covariable 1.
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

// A new CCA of the example's species and environmental data with the covariables of
// `covariables`, through the wizard to its forward-selection page, then the run's steps.
void newProject(wizardui::WizardDialog& dialog, const char* covariables, const std::vector<Step>& steps) {
  // The assertion leaves this lambda and not newProject, which carries on; the callers therefore
  // check afterwards that the last page was reached.
  auto next = [&dialog](int expected) {
    dialog.nextButton()->click();
    ASSERT_EQ(dialog.controller().current(), expected);
  };
  WizardController& wizard = dialog.controller();
  // The answers are given to the page objects, but Next is the dialog's real button. currentPage()
  // is asked for again after each Next, because it then stands for another page.
  wizard.currentPage().clicked(103);  // species, environment and covariables
  next(kDataFiles);
  wizard.currentPage().setText(101, "valley_species.dta");
  wizard.currentPage().setText(103, "valley_env.dta");
  wizard.currentPage().setText(105, covariables);
  wizard.currentPage().setText(107, "valley.sol");
  next(kAnalysisType);
  wizard.currentPage().clicked(105);  // CCA
  next(kUnimodalScaling);
  next(kTransform);
  next(kEditChoices);
  next(kForwardSelection);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Stops before a step acts on a page it was not written for, where the same control ids may
    // mean other things.
    ASSERT_EQ(wizard.current(), steps[i].page) << "step " << i;
    steps[i].act(wizard.currentPage());
    dialog.nextButton()->click();
  }
}

// The project's CON file, run by the console engine in its folder: the analysis, its
// forward selection and its tests run to the end.
void expectEngineRuns(const std::filesystem::path& dir, const std::string& con) {
  // Run in the project's folder, because the CON file names its data files without one. The log is
  // read only to explain a failure.
  const testprocess::Outcome out = testprocess::run(GRADIX_PROGRAM, {con}, "", dir.string());
  EXPECT_EQ(out.exitStatus, 0) << testfolder::read(dir / "output.log");
  // The exit status alone would not show that results were written; the print file has to contain
  // its eigenvalues too.
  EXPECT_NE(testfolder::read(dir / kPrintFileName).find(" Eigenvalues "), std::string::npos);
}

// For failure messages: the last message box usually tells why a page was refused. Empty when none
// was shown.
std::string lastBox(const fakes::Services& services) {
  return services.boxes.shown.empty() ? "" : services.boxes.shown.back().text;
}

TEST_F(WizardRun, EveryDesignIsSavedAndRunByTheEngine) {
  for (const WizardScript& run : runs()) {
    SCOPED_TRACE(run.name);
    // New services, document and dialog for each run, so that no answer of one design is carried
    // into the next.
    fakes::Services services;
    ProjectDocument doc(services.forDocument());
    const std::filesystem::path dir = examples::valleyFolder();
    doc.setPath(dir / "wizard.con");
    wizardui::WizardDialog dialog(doc, {}, {});
    dialog.show();
    newProject(dialog, "valley_cov.dta", run.steps);
    // Catches what went wrong inside newProject, whose own fatal assertions return only from
    // there.
    ASSERT_EQ(dialog.controller().current(), kFinish) << lastBox(services);
    dialog.finishButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(services.boxes.shown.empty()) << services.boxes.shown[0].text;

    // The dialog changes the document in memory; the CON file appears only with this call, at the
    // path set above.
    ASSERT_TRUE(doc.writeConFile());
    const std::string con = testfolder::read(dir / "wizard.con");
    for (const std::string& line : run.conLines) EXPECT_NE(con.find(line), std::string::npos) << line << con;
    expectEngineRuns(dir, "wizard.con");
  }
}

// Two sites as the covariable that defines the blocks: samples 1 to 10 and 11 to 30.
std::string sitesFile() {
  // The second line is a Fortran format: a sample number five wide and a value seven wide with one
  // decimal. The printf format below has to keep these widths.
  std::string text = "sites: two blocks of 10 and 20 samples\n(I5,F7.1)\n1\n";
  char line[32];
  for (int i = 1; i <= 30; ++i) {
    std::snprintf(line, sizeof line, "%5d%7.1f\n", i, i <= 10 ? 1.0 : 2.0);
    text += line;
  }
  // A row for sample 0 ends the data, and the names follow: one for the variable, then those of
  // the samples.
  text += "    0    0.0\nSite\n";
  for (int i = 1; i <= 30; ++i) {
    // Names are eight wide, as in "R01" and five blanks, ten to a line of 80 characters, so the 30
    // samples fill three lines.
    std::snprintf(line, sizeof line, "R%02d     ", i);
    text += line;
    if (i % 10 == 0) text += "\n";
  }
  return text;
}

// A layout made in the wizard for blocks of 10 and 20 samples, then the project opened again,
// its last sample deleted, and every other page passed untouched: the blocks of 10 and 19
// samples take the layout the pages offer, which the page says, and the saved file runs and
// opens again.
TEST_F(WizardRun, ALayoutThatNoLongerFitsTheBlocksGivesWayToThePagesChoice) {
  // Two rows or two split-plots fit both blocks, as 10 and 20 are even. Once a sample is gone, 19
  // is prime and cannot be divided that way, so the expected number falls from 2 to 1.
  // `misfitPage` and `note` say which page and control report this.
  const struct {
    const char* name;
    std::vector<Step> design;
    int misfitPage, note;
    std::string before, after;
  } layouts[] = {
      {"grid",
       {{kPermRestrict, [](WizardPage& p) { p.clicked(PermRestrictPage::kGrid); }},
        {kGridSize, [](WizardPage& p) { select(p, GridSizePage::kSizes, 2); }}},
       kGridSize, GridSizePage::kNote, " 2 = grid rows number\n", " 1 = grid rows number\n"},
      {"split-plots",
       {{kPermRestrict, [](WizardPage& p) { p.clicked(PermRestrictPage::kSplitPlot); }},
        {kSplitPlot1, [](WizardPage& p) { select(p, SplitPlot1Page::kSplitPlots, 2); }},
        {kSplitPlot2, [](WizardPage&) {}}},
       kSplitPlot1, SplitPlot1Page::kNote, " 2 = number of split-plots per whole plot\n",
       " 1 = number of split-plots per whole plot\n"},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const std::filesystem::path dir = examples::valleyFolder();
    // Written before the wizard is sent to it: the file is read when the data files page is left.
    testfolder::write(dir / "sites.dta", sitesFile());
    {
      // The braces end the first document and dialog before the project is opened again, so the
      // second one knows only what the CON file holds.
      fakes::Services services;
      ProjectDocument doc(services.forDocument());
      doc.setPath(dir / "sites.con");
      wizardui::WizardDialog dialog(doc, {}, {});
      dialog.show();
      std::vector<Step> steps = withTests({{kPermType, [](WizardPage& p) {
                                             p.clicked(PermTypePage::kRestricted);
                                             // Both options together: a restricted design that is
                                             // kept within blocks, so the block page comes before
                                             // the design's own pages.
                                             p.clicked(PermTypePage::kBlocks);
                                           }},
                                           {kBlockDef, [](WizardPage& p) {
                                             p.setSelected(BlockDefPage::kSource, 0, true);
                                             p.clicked(BlockDefPage::kAdd);
                                           }}});
      steps.insert(steps.end(), layout.design.begin(), layout.design.end());
      newProject(dialog, "sites.dta", steps);
      ASSERT_EQ(dialog.controller().current(), kFinish) << lastBox(services);
      dialog.finishButton()->click();
      ASSERT_TRUE(doc.writeConFile());
      EXPECT_NE(testfolder::read(dir / "sites.con").find(layout.before), std::string::npos);
      expectEngineRuns(dir, "sites.con");
    }
    fakes::Services services;
    ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "sites.con");
    // Reads back the CON file written above, together with its data.
    ASSERT_TRUE(doc.initDoc()) << lastBox(services);
    wizardui::WizardDialog dialog(doc, {}, {});
    dialog.show();
    WizardController& wizard = dialog.controller();
    std::string note;
    // The bound ends the loop should the pages ever go round in a circle.
    for (int pages = 0; wizard.current() != kFinish && pages < 40; ++pages) {
      const int at = wizard.current();
      if (at == kEditChoices) wizard.currentPage().clicked(102);  // delete samples
      if (at == kDeleteSamples) {
        // The numbers count from 0, so 29 is sample 30. It belongs to the second block, which
        // shrinks from 20 samples to 19.
        for (ListItem& item : wizard.currentPage().control(ItemPickerPage::kPool).items) item.selected = item.data == 29;
        wizard.currentPage().clicked(ItemPickerPage::kAdd);
      }
      // Read before Next, while the page is still the current one.
      if (at == layout.misfitPage) note = wizard.currentPage().control(layout.note).text;
      dialog.nextButton()->click();
      // A refused page would otherwise be tried again until the bound; this stops at once and
      // gives the message it showed.
      ASSERT_NE(wizard.current(), at) << "stayed on page " << at << ": " << lastBox(services);
    }
    EXPECT_NE(note.find("in block 2, the 19 samples make no "), std::string::npos) << note;
    dialog.finishButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The change of layout is told by the note on the page, not by a message box that the user
    // would have to answer.
    EXPECT_TRUE(services.boxes.shown.empty()) << lastBox(services);
    ASSERT_TRUE(doc.writeConFile());
    EXPECT_NE(testfolder::read(dir / "sites.con").find(layout.after), std::string::npos);
    expectEngineRuns(dir, "sites.con");
    fakes::Services reopened;
    ProjectDocument again(reopened.forDocument());
    again.setPath(dir / "sites.con");
    // A new document has to accept the changed file, which shows that the new layout agrees with
    // the 29 samples left.
    EXPECT_TRUE(again.initDoc()) << lastBox(reopened);
  }
}

}  // namespace
