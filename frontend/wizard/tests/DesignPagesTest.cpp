// The restricted designs: restriction, grid sizes, TAKE-SKIP and the split-plot codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/DesignFit.h"
#include "project/BlockLayoutFit.h"
#include "wizard/DesignCounts.h"
#include "wizard/DesignPages.h"
#include "wizard/PageList.h"
#include "project/tests/ReaderServices.h"

namespace {

using namespace gradwin::wizard;
using gradwin::BlockRestriction;
using gradwin::ProjectDocument;
using gradwin::ProjectSettings;

// A project of one block with the given number of samples, on fake services that record the
// message boxes.
struct DesignProject {
  explicit DesignProject(int samples) : doc(services.forDocument()) {
    doc.settings().nSamples = samples;
    doc.settings().nBlocks = 1;
  }
  // The empty string stands for no box at all, so the case tables can write "" where the page must
  // stay silent.
  std::string lastBox() const { return services.boxes.shown.empty() ? "" : services.boxes.shown.back().text; }
  // This must stay above doc: members are built in the order of their declaration, and doc is
  // built from services.forDocument().
  fakes::Services services;
  ProjectDocument doc;
};

std::vector<std::string> texts(const Control& list) {
  std::vector<std::string> t;
  for (const ListItem& item : list.items) t.push_back(item.text);
  return t;
}

// Selects by the item's data, not by its row, and clears the other items. Data the list does not
// hold leaves nothing selected.
void choose(WizardPage& page, int list, int data) {
  for (ListItem& item : page.control(list).items) item.selected = item.data == data;
}

// Without blocks the row counts are divisors of 24, from 1 to 12; 24 rows of a single column are
// not expected. The same page object is then activated again with other blocks, so setActive has
// to build the list anew from the settings.
TEST(GridSize, TheGridsThatFitEveryBlock) {
  DesignProject p(24);
  GridSizePage page(p.doc, kGridSize);
  page.setActive();
  EXPECT_EQ(page.control(GridSizePage::kHeading).text, "Spatial arrangement of samples");
  EXPECT_EQ(texts(page.control(GridSizePage::kSizes)),
            (std::vector<std::string>{"  1 rows *  24 columns", "  2 rows *  12 columns", "  3 rows *   8 columns",
                                      "  4 rows *   6 columns", "  6 rows *   4 columns", "  8 rows *   3 columns",
                                      " 12 rows *   2 columns"}));
  // No grid is stored yet, so the first entry, one row, is the page's own proposal.
  EXPECT_TRUE(page.control(GridSizePage::kSizes).items[0].selected);
  choose(page, GridSizePage::kSizes, 4);
  // wizNext is called before killActive, the order in which WizardController drives a page.
  EXPECT_EQ(page.wizNext(), kFinish);
  EXPECT_FALSE(page.killActive());
  EXPECT_EQ(p.doc.settings().blockRestrictions.at(0).gridRows, 4);

  ProjectSettings& s = p.doc.settings();
  s.nBlocks = 2;
  s.blockSizes = {20, 16};
  page.setActive();
  // 20 and 16 have the divisors 1, 2 and 4 in common. Each entry names the columns of both blocks:
  // 4 rows give 20 / 4 = 5 and 16 / 4 = 4.
  EXPECT_EQ(texts(page.control(GridSizePage::kSizes)),
            (std::vector<std::string>{"  1 rows *  20 or  16 columns", "  2 rows *  10 or   8 columns",
                                      "  4 rows *   5 or   4 columns"}));
  EXPECT_TRUE(page.control(GridSizePage::kSizes).items[2].selected);  // 4 rows, as stored

  // Blocks of 6 and 14 samples: 3 rows would fit the first alone.
  s.blockSizes = {6, 14};
  page.setActive();
  EXPECT_EQ(texts(page.control(GridSizePage::kSizes)),
            (std::vector<std::string>{"  1 rows *   6 or  14 columns", "  2 rows *   3 or   7 columns"}));

  // An emptied list has no selection, so the page must stay and say why.
  page.control(GridSizePage::kSizes).items.clear();
  EXPECT_EQ(page.wizNext(), kStay);
  EXPECT_EQ(p.lastBox(), gradwin::numberedText("No grid size selected in the listbox", 0x1A01));
}

TEST(GridSize, PagesEnteredByBackReadNoAbsentDesign) {
  DesignProject p(24);
  ProjectSettings& s = p.doc.settings();
  s.nBlocks = 3;
  s.blockSizes = {12, 0, 8};
  // Incomplete on purpose: three blocks, the second empty, but a single design, and that one with
  // 0 split-plots per whole plot. The pages must come up without a design for blocks 2 and 3 and
  // without dividing by the 0.
  s.blockRestrictions = {{.splitsPerWhole = 0}};
  for (int id : {kWholePlotGrid, kSplitPlotGrid}) {
    GridSizePage page(p.doc, id);
    page.setActive();
    EXPECT_EQ(page.wizBack(), kSplitPlot2);
  }
  GridSizePage whole(p.doc, kWholePlotGrid);
  whole.setActive();
  // The 0 counts as one split-plot, so the blocks hold 12 and 8 whole plots. Their common row
  // counts are 1, 2 and 4, hence 4 as the last entry; the empty block rules nothing out.
  EXPECT_EQ(whole.control(GridSizePage::kSizes).items.back().data, 4);  // 8 whole plots of one split-plot
}

TEST(SplitPlots, TakeSkipRule) {
  // Of 12 plots, 4 split-plots per whole plot.
  const engine::answers::Range<int> takes = engine::answers::takeRange(4, 0), skips = engine::answers::skipRange(12, 0);
  // The expected text is built from the engine's range, so the test follows if the bounds change.
  const auto outOfRange = [](const engine::answers::Range<int>& range) {
    return "Value is not in the range " + std::to_string(range.lo) + " to " + std::to_string(range.hi) + ".";
  };
  // With 4 split-plots, take 1 skip 2 runs over 4 * (1 + 2) = 12 plots and fits. Take 3 fails
  // because 4 is no multiple of 3, and take 1 skip 1 runs over 4 * 2 = 8 of the 12 plots, which is
  // unbalanced. The literals with "\xA0" are split in two because a hex escape takes in all hex
  // digits after it: joined, the 1 would become part of the escape.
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
      // Pasted numbers, read as every number field reads them.
      {4, "\xC2\xA0" "1", "2\xC2\xA0", kSplitPlot2, ""},
      {4, "\xE2\x88\x92" "1", "0", kStay, outOfRange(takes)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.take + " " + c.skip);
    // A new project for each case, so that a box shown for one case cannot pass for the next
    // one's.
    DesignProject p(12);
    SplitPlot1Page page(p.doc, kSplitPlot1);
    page.setActive();
    std::vector<int> offered;
    for (const ListItem& item : page.control(SplitPlot1Page::kSplitPlots).items) offered.push_back(item.data);
    // Here the whole number of plots, 12, is offered too: one whole plot that holds them all.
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
  // Only the skip is typed. The take of 1 checked below has to come from what the page shows by
  // itself.
  page.setText(SplitPlot1Page::kSkip, "2");
  // killActive is called without wizNext before it, so it has to read the fields itself and not
  // rely on values wizNext left behind.
  EXPECT_FALSE(page.killActive());
  const BlockRestriction b = p.doc.settings().blockRestrictions.at(0);
  EXPECT_EQ(b.splitsPerWhole, 4);
  EXPECT_EQ(b.takeCount, 1);
  EXPECT_EQ(b.skipCount, 2);
}

// The page takes exactly the rules the engine takes, by the engine's ranges and faults.
TEST(SplitPlots, TheRuleIsTheEnginesOverEveryBlockAndRule) {
  namespace answers = engine::answers;
  // Walks through small designs exhaustively. A k that does not divide n is passed over, since the
  // page does not offer it and choose would select nothing. take runs from 0 to k + 1 and skip
  // from -1, so that values no rule can have are tried as well.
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
          // takeSkipFault is asked only about values within both ranges; the && stops before it
          // otherwise.
          const bool engineTakes = take >= takes.lo && take <= takes.hi && skip >= skips.lo && skip <= skips.hi &&
                                   !answers::takeSkipFault(k, n, take, skip);
          // Comparing the two answers tests both directions: the page may neither refuse a rule
          // the engine takes nor pass one it refuses.
          EXPECT_EQ(page.wizNext() == kSplitPlot2, engineTakes) << n << " plots, " << k << " split-plots, take " << take
                                                                 << " skip " << skip;
        }
      }
    }
  }
}

// A layout is copied from the first block to the others, so the page offers and takes only
// what the engine takes in every block.
TEST(SplitPlots, TheSplitPlotsAndTheRuleFitEveryBlock) {
  namespace answers = engine::answers;
  // The split-plots offered are the common divisors of the block sizes: 12 and 8 share 1, 2 and 4,
  // while 9, 9 and 6 share 1 and 3.
  const struct {
    std::vector<int> sizes;
    std::vector<int> offered;
  } projects[] = {{{6, 14}, {1, 2}}, {{12, 8}, {1, 2, 4}}, {{9, 9, 6}, {1, 3}}};
  for (const auto& blocks : projects) {
    SCOPED_TRACE(std::to_string(blocks.sizes.front()) + " samples in block 1");
    const int smallest = *std::min_element(blocks.sizes.begin(), blocks.sizes.end());
    for (int k : blocks.offered) {
      // The expectation below leaves out the engine's ranges, so the loops keep to a take of 1 to
      // k and a skip of 0 to half the smallest block, where the fault alone has to decide.
      for (int take = 1; take <= k; ++take) {
        for (int skip = 0; skip <= smallest / 2; ++skip) {
          // 40 is the total of none of the projects (20, 20 and 24), so a page that divided the
          // samples instead of the blocks would offer a different list.
          DesignProject p(40);
          p.doc.settings().nBlocks = static_cast<int>(blocks.sizes.size());
          p.doc.settings().blockSizes = blocks.sizes;
          SplitPlot1Page page(p.doc, kSplitPlot1);
          page.setActive();
          std::vector<int> offered;
          for (const ListItem& item : page.control(SplitPlot1Page::kSplitPlots).items) offered.push_back(item.data);
          // An ASSERT, because choose below would select nothing if k were not in the list, and
          // the checks after it would mean little.
          ASSERT_EQ(offered, blocks.offered);
          choose(page, SplitPlot1Page::kSplitPlots, k);
          page.setText(SplitPlot1Page::kTake, std::to_string(take));
          page.setText(SplitPlot1Page::kSkip, std::to_string(skip));
          // One block with a fault is enough to refuse the rule for all of them.
          const bool everyBlockTakes = std::none_of(blocks.sizes.begin(), blocks.sizes.end(), [&](int size) {
            return answers::takeSkipFault(k, size, take, skip).has_value();
          });
          EXPECT_EQ(page.wizNext() == kSplitPlot2, everyBlockTakes) << k << " split-plots, take " << take << " skip " << skip;
        }
      }
    }
  }
}

// The rows offered are exactly those of a layout the engine takes in every block.
TEST(GridSize, OfferedExactlyWhereEveryBlockFits) {
  // Only the first element names its type; the compiler deduces a list of vectors from it, and the
  // bare braces after it follow.
  for (const std::vector<int>& sizes : {std::vector<int>{6, 14}, {20, 16}, {12, 12, 18}, {7, 5}}) {
    SCOPED_TRACE(std::to_string(sizes.front()) + " samples in block 1");
    DesignProject p(60);
    ProjectSettings& s = p.doc.settings();
    s.permutationType = 4;
    s.nBlocks = static_cast<int>(sizes.size());
    s.blockSizes = sizes;
    GridSizePage page(p.doc, kGridSize);
    page.setActive();
    std::vector<int> offered;
    for (const ListItem& item : page.control(GridSizePage::kSizes).items) offered.push_back(item.data);
    // Marks the layout as a grid for blockLayoutMisfit. It is set after the list was read, so the
    // page has offered its rows without it.
    s.restrictionType = 2;
    // Runs up to the largest block, so rows that fit one block but not another are tried too: 4
    // rows suit 12 samples but not 18, whereas 6 suit both.
    for (int rows = 1; rows <= *std::max_element(sizes.begin(), sizes.end()); ++rows) {
      s.blockRestrictions.assign(sizes.size(), {.gridRows = rows});
      EXPECT_EQ(std::find(offered.begin(), offered.end(), rows) != offered.end(), !gradwin::blockLayoutMisfit(s))
          << rows << " rows";
    }
  }
}

TEST(GridSize, WholePlotGridsFitTheWholePlotsOfEveryBlock) {
  // Blocks of 12 and 20 samples in pairs of split plots: 6 and 10 whole plots.
  DesignProject p(32);
  ProjectSettings& s = p.doc.settings();
  s.nBlocks = 2;
  s.blockSizes = {12, 20};
  s.blockRestrictions.assign(2, {.splitsPerWhole = 2});
  GridSizePage page(p.doc, kWholePlotGrid);
  page.setActive();
  // The list ends at 2 rows because 6 and 10 whole plots share no larger divisor. Counted in
  // samples, 12 and 20 would also allow 4 rows, so this tells the two counts apart.
  EXPECT_EQ(texts(page.control(GridSizePage::kSizes)),
            (std::vector<std::string>{"  1 rows *   6 or  10 columns", "  2 rows *   3 or   5 columns"}));
}

// Samples deleted since the layout was stored: a stored layout the page would not offer for
// a block gives way to the page's choice, which the page names; one that fits stays.
TEST(DesignPages, AStoredLayoutThatNoLongerFitsGivesWayToThePagesChoice) {
  // Each case stores a layout, activates the page and gives the fault to be named in `note` and
  // the designs to be found after Next in `saved`. For example, pairs in blocks of 12 and 18
  // samples make 6 and 9 whole plots; 9 cannot be laid out in 2 rows, so one row is saved and the
  // 2 split-plots per whole plot stay.
  const struct {
    const char* what;
    int page;
    std::vector<int> sizes;  // blocks' active samples; one size: no blocks
    std::vector<BlockRestriction> stored;
    bool sameBlocks;
    std::string note;  // empty: the stored layout fits and stays
    std::vector<BlockRestriction> saved;
  } cases[] = {
      {"grid of blocks of 6 and 13", kGridSize, {6, 13}, {{.gridRows = 2}, {.gridRows = 2}}, true,
       "in block 2, the 13 samples make no rectangle of 2 rows", {{.gridRows = 1}, {.gridRows = 1}}},
      {"grid without blocks", kGridSize, {13}, {{.gridRows = 2}}, true, "the 13 samples make no rectangle of 2 rows",
       {{.gridRows = 1}}},
      {"grids of each block's own that fit", kGridSize, {6, 14}, {{.gridRows = 3}, {.gridRows = 7}}, false, "",
       {{.gridRows = 3}, {.gridRows = 7}}},
      {"each block's own, one no longer fitting", kGridSize, {6, 13}, {{.gridRows = 3}, {.gridRows = 7}}, false,
       "in block 2, the 13 samples make no rectangle of 7 rows", {{.gridRows = 1}, {.gridRows = 1}}},
      {"whole plots of pairs", kWholePlotGrid, {12, 18}, {{.gridRows = 2, .splitsPerWhole = 2}}, true,
       "in block 2, the 9 whole plots make no rectangle of 2 rows", {{.gridRows = 1, .splitsPerWhole = 2}}},
      {"split-plots of six", kSplitPlotGrid, {12}, {{.splitGridRows = 4, .splitsPerWhole = 6}}, true,
       "the 6 split-plots of each whole plot make no rectangle of 4 rows", {{.splitGridRows = 1, .splitsPerWhole = 6}}},
      {"split-plots of blocks of 6 and 13", kSplitPlot1, {6, 13}, {{.splitsPerWhole = 2}, {.splitsPerWhole = 2}}, true,
       "in block 2, the 13 samples make no whole plots of 2 split-plots", {{}, {}}},
      // The first block's scheme leads past the grid pages: the scheme page checks the others'.
      {"each block's own scheme, the second's grid fitting", kSplitPlot2, {12, 12},
       {{.splitsPerWhole = 2}, {.gridRows = 2, .splitsPerWhole = 2, .wholePlotExch = 2}}, false, "",
       {{.splitsPerWhole = 2}, {.gridRows = 2, .splitsPerWhole = 2, .wholePlotExch = 2}}},
      {"each block's own scheme, the second's grid no longer fitting", kSplitPlot2, {12, 10},
       {{.splitsPerWhole = 2}, {.gridRows = 2, .splitsPerWhole = 2, .wholePlotExch = 2}}, false,
       "block 2 of 10 samples: its 5 whole plots make no rectangle of 2 rows",
       {{.splitsPerWhole = 2}, {.gridRows = 2, .splitsPerWhole = 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DesignProject p(40);
    ProjectSettings& s = p.doc.settings();
    // With several sizes the page has to count by block; with one size it has to count nSamples,
    // and no block sizes are set.
    if (c.sizes.size() > 1) {
      s.permutationType = 4;
      s.nBlocks = static_cast<int>(c.sizes.size());
      s.blockSizes = c.sizes;
    } else {
      s.permutationType = 2;
      s.nSamples = c.sizes[0];
    }
    s.restrictionType = c.page == kGridSize ? 2 : 3;
    s.sameBlocks = c.sameBlocks;
    s.blockRestrictions = c.stored;
    std::unique_ptr<WizardPage> page;
    // The note has its own control id in each page class, so the id is chosen together with the
    // page.
    int note = GridSizePage::kNote;
    if (c.page == kSplitPlot1) {
      page = std::make_unique<SplitPlot1Page>(p.doc, c.page);
      note = SplitPlot1Page::kNote;
    } else if (c.page == kSplitPlot2) {
      page = std::make_unique<SplitPlot2Page>(p.doc, c.page);
      note = SplitPlot2Page::kNote;
    } else {
      page = std::make_unique<GridSizePage>(p.doc, c.page);
    }
    page->setActive();
    // The search pins down the fault's wording between ": " and ". Next takes "; what stands
    // before it and the choice named after it are left open.
    if (c.note.empty()) EXPECT_EQ(page->control(note).text, "");
    else EXPECT_NE(page->control(note).text.find(": " + c.note + ". Next takes "), std::string::npos)
        << page->control(note).text;
    EXPECT_EQ(page->wizNext(), c.page == kSplitPlot1 ? kSplitPlot2 : kFinish);
    EXPECT_FALSE(page->killActive());
    // Compares whole designs, so fields the page does not edit must survive and the number of
    // designs must not change: a single design shared by two blocks stays single.
    EXPECT_EQ(s.blockRestrictions, c.saved);
    // Replacing a stored layout is announced by the note alone; a message box here would be a
    // failure.
    EXPECT_EQ(p.lastBox(), "");
    // What the page saved must also satisfy blockLayoutMisfit, which is asked here for the designs
    // in blocks.
    if (s.permutationType == 4) {
      EXPECT_FALSE(gradwin::blockLayoutMisfit(s));
    }
  }
}

// A rule that spanned its block before samples were deleted is refused as the page refuses a
// typed one, and the page names the block.
TEST(SplitPlots, AStoredRuleThatNoLongerSpansItsBlockIsRefused) {
  DesignProject p(10);  // of 12 samples, two deleted: take 1 skip 5 spans 11
  ProjectSettings& s = p.doc.settings();
  s.permutationType = 2;
  s.restrictionType = 3;
  // 2 split-plots still divide the 10 samples, so the fault lies in the rule alone. Nothing is
  // typed in this test: the page has to refuse the stored rule as it stands, where a misfitting
  // grid would have been replaced by the page's choice.
  s.blockRestrictions = {{.splitsPerWhole = 2, .takeCount = 1, .skipCount = 5}};
  SplitPlot1Page page(p.doc, kSplitPlot1);
  page.setActive();
  EXPECT_NE(page.control(SplitPlot1Page::kNote).text.find("the rule take 1 skip 5 spans 11 plots, whereas the block holds 10"),
            std::string::npos)
      << page.control(SplitPlot1Page::kNote).text;
  EXPECT_EQ(page.wizNext(), kStay);
  EXPECT_EQ(p.lastBox(), gradwin::numberedText("TAKE-SKIP rule unbalanced with\r\nspecified split-plot design", 0x1D02));
}

// The engine's count of distinct permutations decides: a design that can draw only the
// samples' own order is refused, whichever level leaves the samples in place.
TEST(Designs, ThoseThatPermuteNothing) {
  // `nothing` is true where no level can move a sample. With 1 split-plot per whole plot there is
  // nothing to exchange inside one, so once the whole plots are held at 0 a splitPlotExch of 3 has
  // no effect. With 12 split-plots in a block of 12 there is a single whole plot, so a
  // wholePlotExch of 3 has nothing to swap and the split-plots decide. In blocks, one block that
  // permutes is enough for false.
  const struct {
    const char* what;
    int type;
    std::vector<int> sizes;
    int restriction;
    std::vector<BlockRestriction> designs;
    bool nothing;
  } cases[] = {
      {"free", 1, {12}, 1, {}, false},
      {"free, one sample", 1, {1}, 1, {}, true},
      {"free in blocks of one", 3, {1, 1, 1}, 1, {}, true},
      {"free in blocks, one of two", 3, {1, 2}, 1, {}, false},
      {"series", 2, {12}, -1, {{}}, false},
      {"series in blocks of one", 4, {1, 1}, 1, {{}, {}}, true},
      {"grid", 2, {12}, 2, {{.gridRows = 3}}, false},
      {"one split-plot, whole plots held", 2, {12}, 3, {{.splitsPerWhole = 1, .wholePlotExch = 0, .splitPlotExch = 3}}, true},
      {"one split-plot held, dependent", 2, {12}, 3, {{.splitsPerWhole = 1, .wholePlotExch = 0, .splitPlotExch = 6}}, true},
      {"one split-plot, in blocks", 4, {6, 14}, 3,
       {{.splitsPerWhole = 1, .wholePlotExch = 0, .splitPlotExch = 1}, {.splitsPerWhole = 1, .wholePlotExch = 0, .splitPlotExch = 1}},
       true},
      {"one split-plot, whole plots free", 2, {12}, 3, {{.splitsPerWhole = 1, .wholePlotExch = 3}}, false},
      {"one whole plot, split-plots held", 2, {12}, 3, {{.splitsPerWhole = 12, .wholePlotExch = 3, .splitPlotExch = 0}}, true},
      {"one whole plot, split-plots free", 2, {12}, 3, {{.splitsPerWhole = 12, .wholePlotExch = 3, .splitPlotExch = 3}}, false},
      {"neither level", 2, {12}, 3, {{.splitsPerWhole = 4, .wholePlotExch = 0, .splitPlotExch = 0}}, true},
      {"split-plots a series", 2, {12}, 3, {{.splitsPerWhole = 4, .wholePlotExch = 0, .splitPlotExch = -1}}, false},
      {"whole plots a grid", 2, {12}, 3, {{.gridRows = 1, .splitsPerWhole = 4, .wholePlotExch = -2}}, false},
      {"blocks of their own, one permuted", 4, {6, 14}, 3,
       {{.splitsPerWhole = 1, .wholePlotExch = 0, .splitPlotExch = 3}, {.splitsPerWhole = 2, .wholePlotExch = 0, .splitPlotExch = 3}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectSettings s;
    s.permutationType = c.type;
    s.restrictionType = c.restriction;
    s.nSamples = c.sizes[0];
    s.nBlocks = static_cast<int>(c.sizes.size());
    if (c.sizes.size() > 1) s.blockSizes = c.sizes;
    s.blockRestrictions = c.designs;
    // True for no design, one design or two equal ones. The size is tested first so that
    // designs[1] is not read where it does not exist.
    s.sameBlocks = c.designs.size() < 2 || c.designs[0] == c.designs[1];
    EXPECT_EQ(designPermutesNothing(s), c.nothing);
  }
  // One sample could not be permuted, yet the answer must be false: with permutationType 0 the
  // design is not judged at all.
  ProjectSettings fromFile;
  fromFile.permutationType = 0;
  fromFile.nSamples = 1;
  EXPECT_FALSE(designPermutesNothing(fromFile));
}

TEST(SplitPlots, PermutationCodes) {
  // The codes add up from the clicks: a grid counts 2, dependent adds 3 and no mirror image makes
  // it negative, so grid, dependent and no mirror give -(2 + 3) = -5. Free is 3, with dependent 6.
  // None stays 0 even with dependent clicked.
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
    // No design is stored, so this is the scheme the page starts from.
    EXPECT_TRUE(page.control(SplitPlot2Page::kWholeFree).on);
    EXPECT_EQ(page.control(SplitPlot2Page::kHeading).text, "Split-plots permutation scheme in blocks");
    page.clicked(c.split);
    if (c.dependent) page.clicked(SplitPlot2Page::kDependent);
    if (c.noMirror) page.clicked(SplitPlot2Page::kSplitNoMirror);
    page.clicked(SplitPlot2Page::kWholeGrid);
    page.clicked(SplitPlot2Page::kWholeNoMirror);
    // The whole plots' grid decides the next page, whichever scheme the split-plots have.
    EXPECT_EQ(page.wizNext(), kWholePlotGrid);
    page.killActive();
    EXPECT_EQ(p.doc.settings().blockRestrictions.at(0).splitPlotExch, c.code);
    EXPECT_EQ(p.doc.settings().blockRestrictions.at(0).wholePlotExch, -2);
    // Activating the page again tests the way back: the stored code, -5 for instance, must turn on
    // the radio it came from.
    page.setActive();
    EXPECT_EQ(page.control(c.split).on, true);
  }
}

TEST(Restriction, TheTypeAndTheDesignArrays) {
  DesignProject p(12);
  ProjectSettings& s = p.doc.settings();
  s.nBlocks = 3;
  // Holds both a grid and a split-plot value, to show which of them survives each choice below.
  s.blockRestrictions = {{.gridRows = 3, .splitsPerWhole = 4}};
  PermRestrictPage page(p.doc, kPermRestrict);
  page.setActive();
  EXPECT_TRUE(page.control(PermRestrictPage::kSeries).on);
  page.clicked(PermRestrictPage::kGrid);
  page.clicked(PermRestrictPage::kNoMirror);
  EXPECT_EQ(page.wizNext(), kGridSize);
  page.killActive();
  // The grid's code 2, negative because no mirror image is allowed.
  EXPECT_EQ(s.restrictionType, -2);
  EXPECT_EQ(s.nBlocks, 1);  // no covariable defines blocks
  ASSERT_EQ(s.blockRestrictions.size(), 1u);
  // The grid keeps its 3 rows, while the split-plots, which mean nothing for a plain grid, are
  // back at their default.
  EXPECT_EQ(s.blockRestrictions[0], (BlockRestriction{.gridRows = 3}));

  page.clicked(PermRestrictPage::kSplitPlot);
  EXPECT_FALSE(page.control(PermRestrictPage::kNoMirror).enabled);
  EXPECT_EQ(page.wizNext(), kSplitPlot1);
  page.killActive();
  // The no mirror box was ticked for the grid, but it is disabled now and must not make the
  // split-plot code negative.
  EXPECT_EQ(s.restrictionType, 3);

  page.clicked(PermRestrictPage::kSeries);
  EXPECT_EQ(page.wizNext(), kFinish);
  page.killActive();
  // A series needs no layout, so the stored designs are dropped altogether.
  EXPECT_TRUE(s.blockRestrictions.empty());
  EXPECT_EQ(page.wizBack(), kBlockDef);
}

}  // namespace
