// The restricted designs: restriction, grid sizes, TAKE-SKIP and the split-plot codes.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/DesignFit.h"
#include "wizard/DesignPages.h"
#include "wizard/PageList.h"
#include "project/tests/ReaderServices.h"

namespace {

using namespace gradwin::wizard;
using gradwin::BlockRestriction;
using gradwin::ProjectDocument;
using gradwin::ProjectSettings;

struct DesignProject {
  explicit DesignProject(int samples) : doc(services.forDocument()) {
    doc.settings().nSamples = samples;
    doc.settings().nBlocks = 1;
  }
  std::string lastBox() const { return services.boxes.shown.empty() ? "" : services.boxes.shown.back().text; }
  fakes::Services services;
  ProjectDocument doc;
};

std::vector<std::string> texts(const Control& list) {
  std::vector<std::string> t;
  for (const ListItem& item : list.items) t.push_back(item.text);
  return t;
}

void choose(WizardPage& page, int list, int data) {
  for (ListItem& item : page.control(list).items) item.selected = item.data == data;
}

TEST(GridSize, TheGridsOfTheSmallestBlock) {
  DesignProject p(24);
  GridSizePage page(p.doc, kGridSize);
  page.setActive();
  EXPECT_EQ(page.control(GridSizePage::kHeading).text, "Spatial arrangement of samples");
  EXPECT_EQ(texts(page.control(GridSizePage::kSizes)),
            (std::vector<std::string>{"  1 rows *  24 columns", "  2 rows *  12 columns", "  3 rows *   8 columns",
                                      "  4 rows *   6 columns", "  6 rows *   4 columns", "  8 rows *   3 columns",
                                      " 12 rows *   2 columns"}));
  EXPECT_TRUE(page.control(GridSizePage::kSizes).items[0].selected);
  choose(page, GridSizePage::kSizes, 4);
  EXPECT_EQ(page.wizNext(), kFinish);
  EXPECT_FALSE(page.killActive());
  EXPECT_EQ(p.doc.settings().blockRestrictions.at(0).gridRows, 4);

  ProjectSettings& s = p.doc.settings();
  s.nBlocks = 2;
  s.blockSizes = {20, 16};
  page.setActive();
  EXPECT_EQ(page.control(GridSizePage::kSizes).items.back().text, "  8 rows *   2 columns");
  EXPECT_TRUE(page.control(GridSizePage::kSizes).items[2].selected);  // 4 rows, as stored

  page.control(GridSizePage::kSizes).items.clear();
  EXPECT_EQ(page.wizNext(), kStay);
  EXPECT_EQ(p.lastBox(), gradwin::numberedText("No grid size selected in the listbox", 0x1A01));
}

TEST(GridSize, PagesEnteredByBackReadNoAbsentDesign) {
  DesignProject p(24);
  ProjectSettings& s = p.doc.settings();
  s.nBlocks = 3;
  s.blockSizes = {12, 0, 8};
  s.blockRestrictions = {{.splitsPerWhole = 0}};
  for (int id : {kWholePlotGrid, kSplitPlotGrid}) {
    GridSizePage page(p.doc, id);
    page.setActive();
    EXPECT_EQ(page.wizBack(), kSplitPlot2);
  }
  GridSizePage whole(p.doc, kWholePlotGrid);
  whole.setActive();
  EXPECT_EQ(whole.control(GridSizePage::kSizes).items.back().data, 4);  // 8 whole plots of one split-plot
}

TEST(SplitPlots, TakeSkipRule) {
  // Of 12 plots, 4 split-plots per whole plot.
  const engine::answers::Range<int> takes = engine::answers::takeRange(4, 0), skips = engine::answers::skipRange(12, 0);
  const auto outOfRange = [](const engine::answers::Range<int>& range) {
    return "Value is not in the range " + std::to_string(range.lo) + " to " + std::to_string(range.hi) + ".";
  };
  const struct {
    int k;
    std::string take, skip;
    int next;
    std::string box;
  } cases[] = {
      {4, "1", "2", kSplitPlot2, ""},
      {4, "3", "0", kStay,
       gradwin::numberedText("Number of split-plots is not multiple\r\nof 'take' from TAKE-SKIP rule", 0x1D01)},
      {4, "1", "1", kStay,
       gradwin::numberedText("TAKE-SKIP rule unbalanced with\r\nspecified split-plot design", 0x1D02)},
      {6, "2", "0", kSplitPlot2, ""},
      {4, std::to_string(takes.hi + 1), "0", kStay, outOfRange(takes)},
      {4, "1", std::to_string(skips.hi + 1), kStay, outOfRange(skips)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.take + " " + c.skip);
    DesignProject p(12);
    SplitPlot1Page page(p.doc, kSplitPlot1);
    page.setActive();
    std::vector<int> offered;
    for (const ListItem& item : page.control(SplitPlot1Page::kSplitPlots).items) offered.push_back(item.data);
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 3, 4, 6, 12}));
    choose(page, SplitPlot1Page::kSplitPlots, c.k);
    page.setText(SplitPlot1Page::kTake, c.take);
    page.setText(SplitPlot1Page::kSkip, c.skip);
    EXPECT_EQ(page.wizNext(), c.next);
    EXPECT_EQ(p.lastBox(), c.box);
  }
  DesignProject p(12);
  SplitPlot1Page page(p.doc, kSplitPlot1);
  page.setActive();
  choose(page, SplitPlot1Page::kSplitPlots, 4);
  page.setText(SplitPlot1Page::kSkip, "2");
  EXPECT_FALSE(page.killActive());
  const BlockRestriction b = p.doc.settings().blockRestrictions.at(0);
  EXPECT_EQ(b.splitsPerWhole, 4);
  EXPECT_EQ(b.takeCount, 1);
  EXPECT_EQ(b.skipCount, 2);
}

// The page takes exactly the rules the engine takes, by the engine's ranges and faults.
TEST(SplitPlots, TheRuleIsTheEnginesOverEveryBlockAndRule) {
  namespace answers = engine::answers;
  for (const int n : {1, 6, 12, 30}) {
    for (int k = 1; k <= n; ++k) {
      if (n % k != 0) continue;
      for (int take = 0; take <= k + 1; ++take) {
        for (int skip = -1; skip <= n / 2 + 1; ++skip) {
          DesignProject p(n);
          SplitPlot1Page page(p.doc, kSplitPlot1);
          page.setActive();
          choose(page, SplitPlot1Page::kSplitPlots, k);
          page.setText(SplitPlot1Page::kTake, std::to_string(take));
          page.setText(SplitPlot1Page::kSkip, std::to_string(skip));
          const answers::Range<int> takes = answers::takeRange(k, 1), skips = answers::skipRange(n, 0);
          const bool engineTakes = take >= takes.lo && take <= takes.hi && skip >= skips.lo && skip <= skips.hi &&
                                   !answers::takeSkipFault(k, n, take, skip);
          EXPECT_EQ(page.wizNext() == kSplitPlot2, engineTakes) << n << " plots, " << k << " split-plots, take " << take
                                                                 << " skip " << skip;
        }
      }
    }
  }
}

TEST(SplitPlots, PermutationCodes) {
  const struct {
    int split;
    bool dependent, noMirror;
    int code;
  } cases[] = {{SplitPlot2Page::kSplitGrid, true, true, -5},
               {SplitPlot2Page::kSplitFree, true, false, 6},
               {SplitPlot2Page::kSplitNone, true, false, 0},
               {SplitPlot2Page::kSplitSeries, false, true, -1}};
  for (const auto& c : cases) {
    DesignProject p(12);
    SplitPlot2Page page(p.doc, kSplitPlot2);
    page.setActive();
    EXPECT_TRUE(page.control(SplitPlot2Page::kWholeFree).on);
    EXPECT_EQ(page.control(SplitPlot2Page::kHeading).text, "Split-plots permutation scheme in blocks");
    page.clicked(c.split);
    if (c.dependent) page.clicked(SplitPlot2Page::kDependent);
    if (c.noMirror) page.clicked(SplitPlot2Page::kSplitNoMirror);
    page.clicked(SplitPlot2Page::kWholeGrid);
    page.clicked(SplitPlot2Page::kWholeNoMirror);
    EXPECT_EQ(page.wizNext(), kWholePlotGrid);
    page.killActive();
    EXPECT_EQ(p.doc.settings().blockRestrictions.at(0).splitPlotExch, c.code);
    EXPECT_EQ(p.doc.settings().blockRestrictions.at(0).wholePlotExch, -2);
    page.setActive();
    EXPECT_EQ(page.control(c.split).on, true);
  }
}

TEST(Restriction, TheTypeAndTheDesignArrays) {
  DesignProject p(12);
  ProjectSettings& s = p.doc.settings();
  s.nBlocks = 3;
  s.blockRestrictions = {{.gridRows = 3, .splitsPerWhole = 4}};
  PermRestrictPage page(p.doc, kPermRestrict);
  page.setActive();
  EXPECT_TRUE(page.control(PermRestrictPage::kSeries).on);
  page.clicked(PermRestrictPage::kGrid);
  page.clicked(PermRestrictPage::kNoMirror);
  EXPECT_EQ(page.wizNext(), kGridSize);
  page.killActive();
  EXPECT_EQ(s.restrictionType, -2);
  EXPECT_EQ(s.nBlocks, 1);  // no covariable defines blocks
  ASSERT_EQ(s.blockRestrictions.size(), 1u);
  EXPECT_EQ(s.blockRestrictions[0], (BlockRestriction{.gridRows = 3}));

  page.clicked(PermRestrictPage::kSplitPlot);
  EXPECT_FALSE(page.control(PermRestrictPage::kNoMirror).enabled);
  EXPECT_EQ(page.wizNext(), kSplitPlot1);
  page.killActive();
  EXPECT_EQ(s.restrictionType, 3);

  page.clicked(PermRestrictPage::kSeries);
  EXPECT_EQ(page.wizNext(), kFinish);
  page.killActive();
  EXPECT_TRUE(s.blockRestrictions.empty());
  EXPECT_EQ(page.wizBack(), kBlockDef);
}

}  // namespace
