// The page models of the editing choices, the two-list pickers, forward selection, the first
// permutation-design pages and the finish page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "dialogue/ConDialogue.h"
#include "project/ConWriter.h"
#include "wizard/EditChoicesPage.h"
#include "wizard/FinishPage.h"
#include "wizard/ForwardSelectionPage.h"
#include "wizard/ItemPages.h"
#include "wizard/PageList.h"
#include "wizard/PermutationPages.h"
#include "wizard/PickLists.h"
#include "project/tests/ReaderServices.h"
#include "testing/DesktopLocale.h"
#include "testing/TempFolder.h"

namespace {

using namespace gradwin::wizard;
using gradwin::ProjectDocument;
using gradwin::ProjectSettings;

struct FilledProject {
  FilledProject() : doc(services.forDocument()) {
    ProjectSettings& s = doc.settings();
    s.analysisType = 5;
    s.nSamples = 12;
    s.nSpecies = 6;
    s.nEnv = 4;
    s.nCovar = 2;
    s.nSuppl = 1;
    for (int i = 1; i <= s.nSamples; ++i) s.sampleNames.push_back("site" + std::to_string(i));
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& b : services.boxes.shown) t.push_back(b.text);
    return t;
  }
  fakes::Services services;
  ProjectDocument doc;
};

// Every page that asks how many permutations takes the engine's count.
constexpr auto& kCount = engine::answers::kPermutationCount;
std::string countRangeText() {
  return "Value is not in the range " + std::to_string(kCount.lo) + " to " + std::to_string(kCount.hi) + ".";
}

std::vector<int> data(const WizardPage& page, int list) { return itemData(page.control(list)); }

void selectRows(WizardPage& page, int list, std::initializer_list<std::size_t> rows) {
  for (std::size_t row : rows) page.setSelected(list, row, true);
}

TEST(EditingChoices, EachBoxSetsItsBitAndAClearBoxDropsItsList) {
  const struct {
    int box;
    int ProjectSettings::*choices;
    int bit, page;
  } boxes[] = {{102, &ProjectSettings::deleteChoices, 1, 10},      {101, &ProjectSettings::deleteChoices, 2, 15},
               {103, &ProjectSettings::deleteChoices, 4, 16},      {104, &ProjectSettings::deleteChoices, 8, 17},
               {109, &ProjectSettings::deleteChoices, 16, 35},     {105, &ProjectSettings::weightChoices, 1, 12},
               {106, &ProjectSettings::weightChoices, 2, 18},      {107, &ProjectSettings::interactionChoices, 4, 4},
               {108, &ProjectSettings::interactionChoices, 8, 19}, {110, &ProjectSettings::interactionChoices, 16, 37},
               {111, &ProjectSettings::supplementChoices, 1, 39},  {112, &ProjectSettings::supplementChoices, 2, 40}};
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.box);
    FilledProject p;
    EditChoicesPage page(p.doc, kEditChoices);
    page.setActive();
    page.clicked(b.box);
    EXPECT_EQ(page.wizNext(), b.page);
    EXPECT_FALSE(page.killActive());
    const ProjectSettings& s = p.doc.settings();
    EXPECT_EQ(s.deleteChoices + s.weightChoices + s.interactionChoices + s.supplementChoices, b.bit);
    EXPECT_EQ(s.*b.choices, b.bit);
  }
  // Back applies the choices too: a cleared box discards its list.
  FilledProject p;
  p.doc.settings().deleteChoices = 1;
  p.doc.settings().delSamples = {3, 1};
  EditChoicesPage page(p.doc, kEditChoices);
  page.setActive();
  EXPECT_TRUE(page.control(102).on);
  page.clicked(102);
  EXPECT_EQ(page.wizBack(), kTransform);
  page.killActive();
  EXPECT_TRUE(p.doc.settings().delSamples.empty());
  EXPECT_EQ(p.doc.settings().deleteChoices, 0);
}

TEST(EditingChoices, BoxesOfAbsentDataAreClearAndDisabled) {
  FilledProject p;
  ProjectSettings& s = p.doc.settings();
  s.nCovar = 0;
  s.deleteChoices = 8;
  s.interactionChoices = 8;
  EditChoicesPage page(p.doc, kEditChoices);
  page.setActive();
  for (int box : {104, 108}) {
    EXPECT_FALSE(page.control(box).on);
    EXPECT_FALSE(page.control(box).enabled);
    page.clicked(box);
    EXPECT_FALSE(page.control(box).on);
  }
  EXPECT_EQ(page.wizNext(), kForwardSelection);
}

TEST(ItemPickers, MovesKeepBothListsInItemOrder) {
  FilledProject p;
  p.doc.settings().supplSamples = {0};
  p.doc.settings().delSamples = {10, 7};  // an unusual stored order
  DeleteItemsPage page(p.doc, kDeleteSamples);
  page.setActive();
  EXPECT_EQ(page.control(ItemPickerPage::kInstruction).text, "Select samples to be deleted");
  EXPECT_EQ(data(page, 102), (std::vector<int>{10, 7}));
  // The supplementary sample stays out of the pool.
  EXPECT_EQ(data(page, 101), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 11}));
  EXPECT_EQ(page.control(101).items[0].text, "[  2]    site2");

  // [5], [2] and [9] come out as [2], [5], [9] among the stored ones.
  selectRows(page, 101, {3, 0, 6});
  page.clicked(ItemPickerPage::kAdd);
  EXPECT_EQ(data(page, 102), (std::vector<int>{1, 4, 7, 8, 10}));
  EXPECT_EQ(data(page, 101), (std::vector<int>{2, 3, 5, 6, 9, 11}));
  EXPECT_TRUE(page.control(101).items[0].selected);

  // Moving the pool's last item leaves the selection on the new last one.
  selectRows(page, 101, {5});
  page.control(101).items[0].selected = false;
  page.clicked(ItemPickerPage::kAdd);
  ASSERT_EQ(page.control(101).items.size(), 5u);
  EXPECT_TRUE(page.control(101).items[4].selected);

  selectRows(page, 102, {0});
  page.clicked(ItemPickerPage::kRemove);
  EXPECT_FALSE(page.killActive());
  EXPECT_EQ(p.doc.settings().delSamples, (std::vector<int>{4, 7, 8, 10, 11}));
  EXPECT_TRUE(p.services.boxes.shown.empty());
}

// A label fills eight cells of the fixed-pitch list, whatever bytes its letters take: a letter of
// several bytes is neither cut nor padded for, a wide letter takes two cells and one that would
// pass the eighth is left out, an accent after its letter takes none, an older file's Latin-1
// letters a cell each. A label padded with blanks to its eight bytes, as data files hold it,
// fills its eight cells as a label of one-byte letters does ("ab葉c" of six bytes).
TEST(ItemPickers, ItemLabelsAlignByCells) {
  const std::pair<std::string, std::string> cases[] = {
      {"Poa", "[  1]      Poa"},
      {"Achillea", "[  1] Achillea"},
      {"\xc5\xbb", "[  1]        \xc5\xbb"},
      {"Wi\xc4\x85z\xc3\xb3wka", "[  1] Wi\xc4\x85z\xc3\xb3wka"},
      {"Wi\xc4\x85z\xc3\xb3wka\xc5\x9a", "[  1] Wi\xc4\x85z\xc3\xb3wka"},
      {"\xe8\x8d\x89\xe5\x9c\xb0", "[  1]     \xe8\x8d\x89\xe5\x9c\xb0"},
      {"a\xe8\x8d\x89\xe5\x9c\xb0\xe6\xa4\x8d\xe7\x89\xa9", "[  1]  a\xe8\x8d\x89\xe5\x9c\xb0\xe6\xa4\x8d"},
      {"Cre\xcc\x81pide", "[  1]  Cre\xcc\x81pide"},
      {"H\xf6he", "[  1]     H\xf6he"},
      {"Poa     ", "[  1] Poa     "},
      {"ab\xe8\x91\x89" "c  ", "[  1] ab\xe8\x91\x89" "c   "},
      {"\xe8\x8d\x89\xe5\x9c\xb0  ", "[  1] \xe8\x8d\x89\xe5\x9c\xb0    "},
      {"        ", "[  1]         "},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(itemLabel(0, name), shown) << name;
}

TEST(ItemPickers, NothingSelectedGivesThePagesMessages) {
  const struct {
    int page;
    std::string add, remove;
    int addHelp, removeHelp;
  } cases[] = {
      {kDeleteEnv, gradwin::numberedText(" Cannot Add:\r\nThere is no item selected", 0x1701),
       gradwin::numberedText("Cannot Remove Items:\r\nThere is no item selected", 0x1702), 3123, 3124},
      {kSupplSamples, gradwin::numberedText(" Cannot Add:\r\nThere is no item selected", 0x1F01),
       " Cannot Remove:\r\nThere is no item selected", 3152, 0},
  };
  for (const auto& c : cases) {
    FilledProject p;
    p.doc.settings().delSamples = {2};
    p.doc.settings().sampleWeights = {{5, 2.0f}};
    std::unique_ptr<ItemPickerPage> page;
    if (c.page == kDeleteEnv) page = std::make_unique<DeleteItemsPage>(p.doc, c.page);
    else page = std::make_unique<SupplementPage>(p.doc, c.page);
    page->setActive();
    page->clicked(ItemPickerPage::kAdd);
    page->clicked(ItemPickerPage::kRemove);
    ASSERT_EQ(p.services.boxes.shown.size(), 2u);
    EXPECT_EQ(p.services.boxes.shown[0].text, c.add);
    EXPECT_EQ(p.services.boxes.shown[0].help, c.addHelp);
    EXPECT_EQ(p.services.boxes.shown[1].text, c.remove);
    EXPECT_EQ(p.services.boxes.shown[1].help, c.removeHelp);
    if (c.page == kSupplSamples) {
      // Deleted and weighted samples cannot be made supplementary.
      EXPECT_EQ(page->control(101).items.size(), 10u);
      EXPECT_EQ(page->control(101).items[2].data, 3);
    }
  }
}

TEST(ForwardSelection, KFollowsTheDataAndTheCountsAreChecked) {
  FilledProject p;
  ProjectSettings& s = p.doc.settings();
  s.forwardSelection = s.autoSelection = true;
  s.bestK = 0;
  s.delEnv = {1};  // three effective variables
  ForwardSelectionPage page(p.doc, kForwardSelection);
  page.setActive();
  EXPECT_EQ(page.control(ForwardSelectionPage::kBestK).text, "3");
  EXPECT_EQ(s.bestK, 3);
  page.setText(ForwardSelectionPage::kBestK, "4");
  EXPECT_TRUE(page.killActive());
  EXPECT_EQ(p.texts().back(), "Value is not in the range 1 to 3.");

  // The permutation count is checked only while its field is enabled.
  page.setText(ForwardSelectionPage::kBestK, "2");
  page.setText(ForwardSelectionPage::kPermutations, "1");
  EXPECT_FALSE(page.killActive());
  page.clicked(ForwardSelectionPage::kUseTests);
  for (const int refused : {kCount.lo - 1, kCount.hi + 1}) {
    page.setText(ForwardSelectionPage::kPermutations, std::to_string(refused));
    EXPECT_TRUE(page.killActive());
    EXPECT_EQ(p.texts().back(), countRangeText());
  }
  // A text that is no whole number is not out of range: it is not a count, and a decimal comma
  // or a thousands separator is told as such. A typeset minus sign is read: that count is.
  const std::pair<const char*, std::string> noCounts[] = {
      {"99.9", "Value must be a whole number."},
      {"1.000", "Value must be a whole number."},
      {"99x", "Value must be a whole number."},
      {"1,5", "Please use a decimal point: 1.5, not 1,5."},
      {"1,000", "\"1,000\" looks like a number with a thousands separator: remove the separator."},
      {"\xE2\x88\x92" "1", countRangeText()}};
  for (const auto& [refused, said] : noCounts) {
    page.setText(ForwardSelectionPage::kPermutations, refused);
    EXPECT_TRUE(page.killActive());
    EXPECT_EQ(p.texts().back(), said) << refused;
  }
  // The no-break spaces a spreadsheet copies around a number are no part of it.
  page.setText(ForwardSelectionPage::kPermutations, "\xC2\xA0" "499\xC2\xA0");
  EXPECT_FALSE(page.killActive());
  EXPECT_EQ(s.nPermutations, 499);
  for (const int taken : {kCount.lo, kCount.hi}) {
    page.setText(ForwardSelectionPage::kPermutations, std::to_string(taken));
    EXPECT_FALSE(page.killActive());
    EXPECT_EQ(s.nPermutations, taken);
  }
  page.clicked(ForwardSelectionPage::kFullModel);
  EXPECT_FALSE(page.killActive());
  EXPECT_EQ(s.bestK, 2);
  EXPECT_FALSE(s.reducedModel);
  EXPECT_TRUE(s.permutationTest);

  // A stored K above the current count is lowered to it.
  s.delEnv = {1, 2, 3};
  page.setActive();
  EXPECT_EQ(s.bestK, 1);
}

// Where the desktop's point groups digits, "1.000" in a count may be 1000: both readings are
// named; where its decimal mark is a comma, so are those of "1,000".
TEST(ForwardSelection, ACountThatMayBeReadTwoWaysNamesBothReadings) {
  const platformtest::DesktopLocale desktop("de_DE");
  if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
  FilledProject p;
  ProjectSettings& s = p.doc.settings();
  s.forwardSelection = s.autoSelection = true;
  ForwardSelectionPage page(p.doc, kForwardSelection);
  page.setActive();
  page.clicked(ForwardSelectionPage::kUseTests);
  const std::pair<const char*, std::string> twoWays[] = {
      {"1.000", "\"1.000\" could be 1 (a decimal point) or 1000 (a point grouping digits, as this desktop writes "
                "numbers): write 1 or 1000."},
      {"1,000", "\"1,000\" could be 1 (a decimal comma, as this desktop writes numbers) or 1000 (a comma grouping "
                "digits): write 1 or 1000."}};
  for (const auto& [refused, said] : twoWays) {
    page.setText(ForwardSelectionPage::kPermutations, refused);
    EXPECT_TRUE(page.killActive());
    EXPECT_EQ(p.texts().back(), said) << refused;
  }
}

// A file's selection of every candidate (a negative K), or of none, has no K: the page shows
// the number of candidates or 0 and keeps the selection until K is edited.
TEST(ForwardSelection, AFilesSelectionStaysUntilKIsEdited) {
  for (const bool none : {true, false}) {
    SCOPED_TRACE(none ? "none" : "every candidate");
    FilledProject p;
    ProjectSettings& s = p.doc.settings();
    s.forwardSelection = s.autoSelection = true;
    s.bestK = none ? 0 : -1;
    s.nothingSelected = none;
    ForwardSelectionPage page(p.doc, kForwardSelection);
    page.setActive();
    EXPECT_EQ(page.control(ForwardSelectionPage::kBestK).text, none ? "0" : std::to_string(gradwin::availableEnv(s)));
    EXPECT_FALSE(page.killActive());
    EXPECT_EQ(s.bestK, none ? 0 : -1);
    EXPECT_EQ(s.nothingSelected, none);
    page.setText(ForwardSelectionPage::kBestK, "2");
    EXPECT_FALSE(page.killActive());
    EXPECT_EQ(s.bestK, 2);
    EXPECT_FALSE(s.nothingSelected);
  }
}

TEST(ForwardSelection, NextLeadsByTheChoices) {
  FilledProject p;
  ForwardSelectionPage page(p.doc, kForwardSelection);
  page.setActive();
  EXPECT_EQ(page.wizNext(), kGlobalTest);
  EXPECT_FALSE(page.control(ForwardSelectionPage::kUseTests).enabled);
  page.clicked(ForwardSelectionPage::kManual);
  EXPECT_EQ(page.wizNext(), kFinish);
  page.clicked(ForwardSelectionPage::kUseTests);
  EXPECT_EQ(page.wizNext(), kPermType);
  EXPECT_EQ(page.wizBack(), kEditChoices);
}

TEST(GlobalTest, LoadsAndStoresTheTest) {
  FilledProject p;
  ProjectSettings& s = p.doc.settings();
  s.mcTestType = 2;
  GlobalTestPage page(p.doc, kGlobalTest);
  // A count the engine takes is shown as it is; one it refuses starts again from its default.
  for (const int kept : {kCount.lo, kCount.lo + 1, kCount.hi}) {
    s.nPermutations = kept;
    page.setActive();
    EXPECT_EQ(page.control(GlobalTestPage::kPermutations).text, std::to_string(kept));
  }
  for (const int refused : {kCount.lo - 1, kCount.hi + 1}) {
    s.nPermutations = refused;
    page.setActive();
    EXPECT_EQ(page.control(GlobalTestPage::kPermutations).text, std::to_string(kCount.byDefault));
    page.setText(GlobalTestPage::kPermutations, std::to_string(refused));
    EXPECT_TRUE(page.killActive());
    EXPECT_EQ(p.texts().back(), countRangeText());
  }
  page.setActive();
  EXPECT_TRUE(page.control(GlobalTestPage::kAllAxes).on);
  EXPECT_EQ(page.wizNext(), kPermType);
  EXPECT_EQ(page.wizBack(), kForwardSelection);
  page.clicked(GlobalTestPage::kFull);
  EXPECT_FALSE(page.killActive());
  EXPECT_TRUE(s.permutationTest);
  EXPECT_FALSE(s.reducedModel);

  // With forward selection the page offers no test, and Next finishes.
  s.forwardSelection = true;
  page.setActive();
  EXPECT_TRUE(page.control(GlobalTestPage::kNoTest).on);
  EXPECT_FALSE(page.control(GlobalTestPage::kPermutations).enabled);
  EXPECT_EQ(page.wizNext(), kFinish);
  page.setText(GlobalTestPage::kPermutations, "1");
  EXPECT_FALSE(page.killActive());
  EXPECT_FALSE(s.permutationTest);
}

TEST(PermutationType, RestrictedWithoutBlocksMakesOneBlockOfTheActiveSamples) {
  FilledProject p;
  ProjectSettings& s = p.doc.settings();
  s.delSamples = {0, 1};
  s.supplSamples = {2};
  PermTypePage page(p.doc, kPermType);
  page.setActive();
  page.clicked(PermTypePage::kRestricted);
  EXPECT_EQ(page.wizNext(), kPermRestrict);
  EXPECT_EQ(s.nBlocks, 1);
  EXPECT_EQ(s.blockSizes, std::vector<int>{9});
  EXPECT_FALSE(page.killActive());
  EXPECT_EQ(s.permutationType, 2);

  page.clicked(PermTypePage::kBlocks);
  EXPECT_EQ(page.wizNext(), kBlockDef);
  page.killActive();
  EXPECT_EQ(s.permutationType, 4);
}

TEST(PermutationType, BlocksWithoutEffectiveCovariablesCountAsClear) {
  FilledProject p;
  ProjectSettings& s = p.doc.settings();
  s.permutationType = 3;
  s.delCovar = {0, 1};
  PermTypePage page(p.doc, kPermType);
  page.setActive();
  EXPECT_TRUE(page.control(PermTypePage::kBlocks).on);
  EXPECT_FALSE(page.control(PermTypePage::kBlocks).enabled);
  EXPECT_EQ(page.wizNext(), kFinish);
  EXPECT_FALSE(page.killActive());
  EXPECT_EQ(s.permutationType, 1);
}

// The block covariables go with the blocks: kept, they would lead the covariables the analysis
// selects, a deleted one among them.
TEST(PermutationType, AChoiceWithoutBlocksDropsTheBlockCovariables) {
  const std::filesystem::path permutations = testfolder::make() / "run.per";
  testfolder::write(permutations, "");
  const struct {
    const char* what;
    std::vector<int> deleted, clicks;
    int type;
  } cases[] = {
      {"blocks kept", {}, {}, 3},
      {"blocks cleared", {}, {PermTypePage::kBlocks}, 1},
      {"restricted without blocks", {}, {PermTypePage::kBlocks, PermTypePage::kRestricted}, 2},
      {"every covariable deleted", {0, 1}, {}, 1},
      {"permutations from a file", {}, {PermTypePage::kFromFile}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FilledProject p;
    ProjectSettings& s = p.doc.settings();
    s.covarFile = "c.dta";
    s.permutationTest = s.forwardSelection = true;
    s.permutationType = 3;
    s.blockCovar = {0};
    s.delCovar = c.deleted;
    PermTypePage page(p.doc, kPermType);
    page.setActive();
    for (int id : c.clicks) page.clicked(id);
    page.setText(PermTypePage::kFile, permutations.string());
    EXPECT_FALSE(page.killActive());
    EXPECT_EQ(s.permutationType, c.type);
    EXPECT_EQ(s.blockCovar.empty(), c.type < 3);
    EXPECT_EQ(gradwin::conFileText(s).find("select covariables to use") != std::string::npos, c.type >= 3);
  }
}

TEST(PermutationType, FileSeedsAndRandomize) {
  FilledProject p;
  ProjectSettings& s = p.doc.settings();
  PermTypePage page(p.doc, kPermType);
  page.setActive();
  page.clicked(PermTypePage::kFromFile);
  page.setText(PermTypePage::kFile, "/nonexistent/run.per");
  EXPECT_EQ(page.wizNext(), kFinish);
  EXPECT_TRUE(page.killActive());
  EXPECT_EQ(p.texts().back(), gradwin::numberedText("Permutation file not accessible:\r\n/nonexistent/run.per", 0x1E02));
  EXPECT_FALSE(page.browsed("/nonexistent/run.per"));
  EXPECT_EQ(p.services.boxes.shown.back().help, 3150);

  page.clicked(PermTypePage::kUnrestricted);
  // The seeds' ranges and defaults are the engine's.
  const auto& seed1 = engine::answers::kSeeds;
  const auto& seed2 = engine::answers::kSeeds.second;
  EXPECT_EQ(gradwin::ProjectSettings{}.seed1, seed1.byDefault);
  EXPECT_EQ(gradwin::ProjectSettings{}.seed2, seed2.byDefault);
  int draws[] = {0, 2 * (seed2.hi - seed2.lo) + 1};
  int next = 0;
  page.randomize([&] { return draws[next++]; });
  EXPECT_EQ(page.control(PermTypePage::kSeed1).text, std::to_string(seed1.lo));
  EXPECT_EQ(page.control(PermTypePage::kSeed2).text, std::to_string(seed2.hi));
  for (const int refused : {seed1.lo - 1, seed1.hi + 1}) {
    page.setText(PermTypePage::kSeed1, std::to_string(refused));
    EXPECT_TRUE(page.killActive());
    EXPECT_EQ(p.texts().back(), "Value is not in the range " + std::to_string(seed1.lo) + " to " +
                                    std::to_string(seed1.hi) + ".");
    EXPECT_EQ(s.seed2, seed2.hi);  // the valid one is stored all the same
  }
  page.setText(PermTypePage::kSeed1, std::to_string(seed1.hi));
  page.setText(PermTypePage::kSeed2, std::to_string(seed2.lo));
  EXPECT_FALSE(page.killActive());
  EXPECT_EQ(std::pair(s.seed1, s.seed2), std::pair(seed1.hi, seed2.lo));
}

TEST(BlockDefinition, OnlyDataCovariablesInIndexOrderAndAnEmptyChoiceStays) {
  FilledProject p;
  ProjectSettings& s = p.doc.settings();
  s.nCovar = 3;
  s.covarNames = {"Year", "Plot", "Site"};
  // The engine places products after the block variables that must lead: none is offered, and
  // a stored one is dropped.
  s.covarProducts = {{0, 1}};
  s.blockCovar = {3, 2};
  BlockDefPage page(p.doc, kBlockDef);
  page.setActive();
  EXPECT_EQ(data(page, 101), (std::vector<int>{0, 1}));
  EXPECT_EQ(data(page, 102), (std::vector<int>{2}));
  EXPECT_EQ(page.control(102).items[0].text, "Site");
  selectRows(page, 101, {1, 0});
  page.clicked(BlockDefPage::kAdd);
  EXPECT_EQ(data(page, 102), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(data(page, 101).empty());
  page.control(102).items.clear();
  EXPECT_EQ(page.wizNext(), kStay);
  EXPECT_EQ(p.texts().back(), gradwin::numberedText("There is no covariable selected", 0x1501));
  page.clicked(BlockDefPage::kRemove);
  EXPECT_EQ(p.texts().back(), " Cannot Clear:\r\nNo covariable selected");
}

TEST(FinishPage, BackAndItsOwnHelp) {
  FilledProject p;
  p.doc.settings().forwardSelection = true;
  FinishPage page(p.doc, kFinish);
  page.setActive();
  EXPECT_EQ(page.buttons(), kButtonBack | kButtonFinish);
  EXPECT_EQ(page.wizBack(), kForwardSelection);
  EXPECT_TRUE(page.answersHelp(FinishPage::kTextLines));
  EXPECT_TRUE(page.answersHelp(101));
  EXPECT_EQ(p.texts(), (std::vector<std::string>{kFinishPageHelp,
                                                 "There is no information available\r\n for the item you clicked on!"}));
}

}  // namespace
