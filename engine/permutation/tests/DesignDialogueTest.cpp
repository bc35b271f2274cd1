/*
 * Runs the permutation-design dialogue on a small fixed data set and checks what it leaves behind:
 * the design in the engine's state, the screen, the print, the log and the permutations drawn.
 * DesignRun feeds typed lines or a replayed answer file to permDlg and then draws from the design
 * so obtained. Several tests set the two treatments of an unfit answer side by side, a new
 * question at the terminal and a stop with a status in a replayed file. Others feed the log of one
 * run to a new run, which must reach the same design and draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dialogue/ConDialogue.h"
#include "tests/AnalysisDialogueRun.h"
#include "permutation/DesignDialogue.h"
#include "permutation/PermutationRuns.h"
#include "testing/PropertyCases.h"

namespace engine {
namespace {

using Label = datafile::Label;
// Twelve can be divided by 2, 3, 4 and 6 but not by 5, which the tests use as the count that does
// not fit.
constexpr int kSamples = 12;

// Twelve samples numbered 101-112 and three covariables numbered 4, 6 and 9: the first two
// 0/1 indicators that make three blocks (samples 1, 4, 7, 10; 2, 5, 8, 11; 3, 6, 9, 12),
// the third a plain gradient.
struct DesignRun : AnalysisDialogueRun {
  explicit DesignRun(const std::string& typed, EngineBuild build = EngineBuild::Console)
      : AnalysisDialogueRun(typed, build) {
    for (int i = 0; i < kSamples; ++i) numbers.push_back(101 + i);
    // The values lie covariable after covariable, twelve for each, so the first twelve belong to
    // number 4. Tests that want other blocks overwrite just that stretch.
    for (int i = 0; i < kSamples; ++i) values.push_back(i % 3 == 1 ? 1.0 : 0.0);
    for (int i = 0; i < kSamples; ++i) values.push_back(i % 3 == 2 ? 1.0 : 0.0);
    for (int i = 0; i < kSamples; ++i) values.push_back(0.5 * i);
  }
  int ask(bool withCovariables = true) {
    DesignCovariables cov;
    if (withCovariables) cov = {covariableNumbers, labels, values, kSamples};
    return run([&] { permDlg(engine, optionsWord, {kSamples, numbers}, cov); });
  }
  const PermutationDesign& design() const { return engine.permutation.design; }
  // Each call goes on from where the generator stands, so two runs compare only after the same
  // number of earlier draws.
  std::vector<std::vector<int>> draws(int count) {
    std::vector<std::vector<int>> result;
    std::vector<int> pi(kSamples);
    if (design().fromFile()) testPermutesNothing(engine, count);  // reads the records
    for (int k = 0; k < count; ++k) {
      testPermutation(engine, k, pi);
      result.push_back(pi);
    }
    return result;
  }

  std::vector<int> numbers;
  std::vector<int> covariableNumbers{4, 6, 9};
  std::vector<Label> labels{Label::fromText("wet"), Label::fromText("dry"), Label::fromText("slope")};
  std::vector<double> values;
  // Starts at neither 0 nor -1, so finding one of these afterwards shows that the dialogue has set
  // it.
  int optionsWord = 7;
};

// A replayed file, in either build, stops at a design answer that does not fit its block,
// naming the problem and the line: the file's next line answers the next question, not this
// one again.
void expectStopsAtLine(const std::string& answers, int status, int line, const std::string& problem,
                       const std::vector<double>& firstCovariable = {}) {
  for (const EngineBuild build : {EngineBuild::Library, EngineBuild::Console}) {
    SCOPED_TRACE(build == EngineBuild::Library ? "library" : "console");
    DesignRun replayed("", build);
    if (!firstCovariable.empty()) std::copy(firstCovariable.begin(), firstCovariable.end(), replayed.values.begin());
    replayed.replayAutomated(answers);
    EXPECT_EQ(replayed.ask(), status) << answers;
    EXPECT_NE(replayed.message.find(problem + " (line " + std::to_string(line) + " of "), std::string::npos)
        << replayed.message;
  }
}

TEST(DesignDialogue, UnrestrictedDesignWithDefaultSeeds) {
  DesignRun r("1\n\n");
  ASSERT_EQ(r.ask(), 0);
  const PermutationDesign& d = r.design();
  EXPECT_EQ(d.nblock, 1);
  // A free design uses the same two levels as the others: one whole plot of 12 held in place,
  // whose split plots are put in random order.
  EXPECT_EQ(d.splitN[0], kSamples);
  EXPECT_EQ(d.wholeKind[0], kHeldInPlace);
  EXPECT_EQ(d.splitKind[0], kRandomOrder);
  EXPECT_EQ(r.optionsWord, 0);
  // The empty seeds line is logged as the numbers it stood for, so a replay does not lean on the
  // default.
  EXPECT_EQ(r.logged(), "  1 = type of permutation\n 23239   945 = seeds for random numbers\n");
  const std::string printed = r.printed();
  EXPECT_NE(printed.find("\n *** Unrestricted permutation ***\n\n"), std::string::npos);
  EXPECT_NE(printed.find(" *** Sample arrangement in the permutation test ***\n\n"
                         "   101   102   103   104   105   106   107   108   109   110\n   111   112\n\n"
                         " The      12       plots are permuted completely at random\n"),
            std::string::npos);
  // "These" opens the sentence about permuted whole plots, which has no place in a design with a
  // single one.
  EXPECT_EQ(printed.find("These"), std::string::npos);
  EXPECT_NE(printed.find("\n Seeds:  23239   945\n\n"), std::string::npos);
  // The prompt names the seeds' range of the dialogue's table.
  constexpr auto& seeds = answers::kSeeds;
  EXPECT_TRUE(r.shown(" Type two integers (" + std::to_string(seeds.lo) + "-" + std::to_string(seeds.hi) + ") as seeds"))
      << r.screen.str();
}

TEST(DesignDialogue, BlocksFromIndicatorCovariables) {
  DesignRun r("3\n4\n6\n0\n\n");
  ASSERT_EQ(r.ask(), 0);
  const PermutationDesign& d = r.design();
  ASSERT_EQ(d.nblock, 3);
  // The blocks are the pairs of indicator values 0 0, 1 0 and 0 1, in the order in which they
  // first occur among the samples. blockEnd opens with 0, so block k runs from blockEnd[k] up to
  // but not including blockEnd[k + 1].
  EXPECT_EQ(d.blockEnd, (std::vector<int>{0, 4, 8, 12}));
  EXPECT_EQ(d.baseOrder, (std::vector<int>{0, 3, 6, 9, 1, 4, 7, 10, 2, 5, 8, 11}));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(d.splitKind[static_cast<std::size_t>(k)], kRandomOrder);
  EXPECT_TRUE(r.shown(" Block   2 contains the samples numbered:\n   102   105   108   111\n"));
  EXPECT_NE(r.printed().find(" *** The permutations are conditioned on     2 covariable(s), namely: ***\n"
                             "    covariable  wet     \n    covariable  dry     \n"),
            std::string::npos);
  EXPECT_NE(r.printed().find("\n Samples in block    3 :\n   103   106   109   112\n"), std::string::npos);
}

TEST(DesignDialogue, BlockCovariablesMustLeadAndCountOnce) {
  // The second 4 is refused, as a covariable is used up once named. Covariable 4 alone splits the
  // samples in two: 2, 5, 8 and 11 against the rest.
  DesignRun twice("3\n4\n4\n0\n\n");
  ASSERT_EQ(twice.ask(), 0);
  EXPECT_TRUE(twice.shown(" Covariable   4 is not in the covariable data."));
  EXPECT_EQ(twice.design().nblock, 2);

  // Naming 6 alone would pass over 4, which stands before it in the data.
  DesignRun misplaced("3\n6\n0\n");
  EXPECT_NE(misplaced.ask(), 0);
  EXPECT_TRUE(misplaced.shown(" Variables defining blocks must be the first covariables."));
  EXPECT_TRUE(misplaced.shown(" Covariable wet     (original number:     4) is found at the    1-th place,"));

  DesignRun library("3\n6\n0\n", EngineBuild::Library);
  library.replayAutomated("3\n6\n0\n");
  EXPECT_EQ(library.ask(), 131);
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix.
  EXPECT_EQ(library.message.rfind("ABORT:", 0), 0u);
}

TEST(DesignDialogue, LinesWithoutMirrorImagesInEveryBlock) {
  DesignRun r("4\n4\n6\n0\n-1\n\n");
  ASSERT_EQ(r.ask(), 0);
  const PermutationDesign& d = r.design();
  ASSERT_EQ(d.nblock, 3);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(d.splitKind[k], kShifted);
    EXPECT_EQ(d.splitShift[k], -1);
  }
  // A line has no rows or split plots to ask for, so the single -1 serves the three blocks and no
  // question about copying a layout is put.
  EXPECT_FALSE(r.shown("same layout"));
  EXPECT_NE(r.printed().find(" plots are permuted using cyclic shifts\n   with shifts from the mirror image disabled\n"),
            std::string::npos);
}

TEST(DesignDialogue, GridRowsMustDivideTheBlock) {
  DesignRun r("2\n2\n5\n3\n\n");
  // 5 rows do not divide 12 plots and the question comes again. The 3 typed next leaves 4 plots to
  // a row, so row 3 holds samples 109 to 112.
  ASSERT_EQ(r.ask(), 0);
  EXPECT_TRUE(r.shown(" *** ERROR: No rectangle, try again"));
  EXPECT_TRUE(r.shown("[2]      6"));
  // For a grid the shift holds the number of rows.
  EXPECT_EQ(r.design().splitShift[0], 3);
  EXPECT_NE(r.printed().find(" Row     3 consists of the plots:\n   109   110   111   112\n"), std::string::npos);

  DesignRun library("", EngineBuild::Library);
  library.replayAutomated("2\n2\n5\n");
  EXPECT_EQ(library.ask(), 127);
  expectStopsAtLine("2\n2\n5\n", 127, 4, "the 12 plots make no rectangle of 5 rows");
}

TEST(DesignDialogue, RestrictionZeroIsRefused) {
  DesignRun r("2\n0\n1\n\n");
  ASSERT_EQ(r.ask(), 0);
  EXPECT_TRUE(r.shown(" ERROR, number out of range, try again"));
  // For a line the shift is 1 with mirror images and -1 without.
  EXPECT_EQ(r.design().splitShift[0], 1);

  DesignRun library("", EngineBuild::Library);
  library.replayAutomated("2\n0\n");
  EXPECT_EQ(library.ask(), 116);  expectStopsAtLine("2\n0\n", 116, 3, "Invalid restricted permutation type 0: 0 names no design: 1 a time series or "
                    "line, 2 a grid, 3 split plots (negative: no mirror images)");
}

TEST(DesignDialogue, SplitPlotsTakeTwoSkipFour) {
  // 3 whole plots of 4 split plots; unbalanced answers are asked again.
  DesignRun r("2\n3\n5\n4\n3 1\n2 4\n3\n3\n\n");
  ASSERT_EQ(r.ask(), 0);
  const PermutationDesign& d = r.design();
  // Two answers are refused on the way: 5 does not divide the 12 plots, and the take of 3 1 does
  // not divide the 4 split plots.
  EXPECT_TRUE(r.shown(" *** ERROR: Unbalanced data ***"));
  EXPECT_TRUE(r.shown(" The number of split-plots per whole plots, (  4 ) is not a multiple of take K =   3"));
  EXPECT_EQ(d.splitN[0], 4);
  EXPECT_EQ(d.wholeKind[0], kRandomOrder);
  EXPECT_EQ(d.splitKind[0], kRandomOrder);
  // The second whole plot starts at plot 2, takes 2 and 3, skips four and takes 8 and 9, which the
  // print shows as 103, 104, 109 and 110.
  EXPECT_EQ(d.baseOrder, (std::vector<int>{0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11}));
  const std::string printed = r.printed();
  EXPECT_NE(printed.find(" Whole plot     2 : \n   103   104   109   110\n"), std::string::npos);
  EXPECT_NE(printed.find(" These     3 whole plots are permuted completely at random\n"
                         " The       4 split plots are permuted completely at random\n"),
            std::string::npos);
  // The exact draw for the default seeds. Each group of four comes from one whole plot, 11 5 4 10
  // from the third, 7 6 0 1 from the first and 9 2 3 8 from the second: whole plots change places
  // as units and are shuffled inside.
  EXPECT_EQ(r.draws(1)[0], (std::vector<int>{11, 5, 4, 10, 7, 6, 0, 1, 9, 2, 3, 8}));

  struct Failing {
    const char* answers;
    int status;
  };
  // In order: 5 does not divide 12, take 3 does not divide 4, the rule does not fill the block,
  // and the file ends before the rule is given.
  for (const Failing f : {Failing{"2\n3\n5\n", 119}, Failing{"2\n3\n4\n3 0\n", 121}, Failing{"2\n3\n4\n2 3\n", 122},
                          Failing{"2\n3\n4\n", 120}}) {
    DesignRun library("", EngineBuild::Library);
    library.replayAutomated(f.answers);
    EXPECT_EQ(library.ask(), f.status) << f.answers;
  }
  expectStopsAtLine("2\n3\n5\n", 119, 4, "5 split-plots per whole plot do not divide the 12 plots of the block");
  expectStopsAtLine("2\n3\n4\n3 0\n", 121, 5, "take K = 3 does not divide the 4 split-plots per whole plot");
  // Counted from 0, the last of the 3 whole plots would get plots 4, 5, 9 and 10, so the rule
  // reaches only 11 plots.
  expectStopsAtLine("2\n3\n4\n2 3\n", 122, 5, "the rule take 2 skip 3 spans 11 plots, whereas the block holds 12");
}

// A layout copied to a later block must fit it too: at the terminal the run goes on with a
// line of plots in its place, a replayed file stops at the answer that copies it.
TEST(DesignDialogue, CopiedLayoutMustFitEachBlock) {
  // Two blocks: samples 1-10 and 11-12.
  std::vector<double> twoBlocks(kSamples, 0.0);
  std::fill(twoBlocks.begin() + 10, twoBlocks.end(), 1.0);
  // Restriction within blocks of covariable 4, 0 to end the list, a grid, 5 rows for the block of
  // 10, and 1 to copy that layout to the block of 2.
  const char* grid = "4\n4\n0\n2\n5\n1\n";
  // The same blocks with split plots: 5 per whole plot, take 1 skip 0, whole plots exchangeable,
  // split plots held together, and 1 to copy the layout.
  const char* splitPlots = "4\n4\n0\n3\n5\n1 0\n3\n0\n1\n";

  DesignRun typedGrid(std::string(grid) + "\n");
  std::copy(twoBlocks.begin(), twoBlocks.end(), typedGrid.values.begin());
  ASSERT_EQ(typedGrid.ask(), 0);
  EXPECT_TRUE(typedGrid.shown(" *** ERROR: Block   2 is no rectangle with  5rows"));
  // Five rows do not fit 2 plots, so the block goes on as a single row.
  EXPECT_EQ(typedGrid.design().splitShift[1], 1);
  expectStopsAtLine(grid, 125, 7, "block 2 of 2 plots makes no rectangle of 5 rows, as the block before it", twoBlocks);

  DesignRun typedSplitPlots(std::string(splitPlots) + "\n");
  std::copy(twoBlocks.begin(), twoBlocks.end(), typedSplitPlots.values.begin());
  ASSERT_EQ(typedSplitPlots.ask(), 0);
  EXPECT_TRUE(typedSplitPlots.shown(" *** Discard this run (consecutive plots assumed) ***"));
  // The block of 2 has become one whole plot with 2 split plots.
  EXPECT_EQ(typedSplitPlots.design().splitN[1], 2);
  expectStopsAtLine(splitPlots, 119, 10, "5 split-plots per whole plot do not divide the 2 plots of the block",
                    twoBlocks);
}

TEST(DesignDialogue, SeedsOneOneSwitchTheLeverageCorrectionOn) {
  DesignRun r("1\n1 1\n");
  ASSERT_EQ(r.ask(), 0);
  EXPECT_EQ(r.optionsWord, -1);
  // The pair 1 1 works as a switch and not as a start for the generator: the default seeds stay in
  // force.
  EXPECT_EQ(r.engine.permutation.random.seeds(), (std::array<int, 3>{23239, 945, 15357}));
  EXPECT_NE(r.printed().find("\n *** Leverage-correction of residuals during permutation ***\n\n"), std::string::npos);
  r.draws(1);
  // Once the generator has run the seeds are not asked again; a specified design is kept.
  r.optionsWord = 5;
  // This second dialogue asks no seeds, and so it leaves the options word at 5 instead of setting
  // it to 0 or -1.
  ASSERT_EQ(r.ask(), 0);
  EXPECT_EQ(r.optionsWord, 5);
}

TEST(DesignDialogue, PermutationsFromAFile) {
  DesignRun r("0\nperms.per\n");
  testfolder::write(r.folder / "perms.per", "2 1 3 4 5 6 7 8 9 10 11 12\n");
  const auto previous = std::filesystem::current_path();
  // Only the dialogue has to run inside the folder; the record is still read after the return to
  // the old one.
  std::filesystem::current_path(r.folder);
  const int status = r.ask();
  std::filesystem::current_path(previous);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(r.design().fromFile());
  EXPECT_NE(r.printed().find("\n File with permutations: perms.per\n\n"), std::string::npos);
  // Records number the samples from 1 and draws from 0, so 2 1 3 becomes 1 0 2.
  EXPECT_EQ(r.draws(1)[0], (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(r.logged().rfind("  0 = type of permutation\n perms.per ", 0), 0u);
}

TEST(DesignDialogue, EveryTypedDesignReplaysFromItsConFile) {
  // In order: a free design with its own seeds; blocks by two covariables; grids of 2 rows copied
  // to the second block; split plots in lines that shift alike across whole plots, copied as well;
  // and 2 whole plots of 6 as a grid of 1 row, their split plots as grids of 3 rows without mirror
  // images.
  const char* typed[] = {"1\n17 23\n", "3\n4\n6\n0\n\n", "4\n4\n0\n2\n2\n1\n\n", "4\n4\n0\n3\n2\n1 0\n1\n4\n1\n\n",
                         "2\n3\n6\n2 0\n2\n1\n-5\n3\n5 9\n"};
  for (const char* answers : typed) {
    SCOPED_TRACE(answers);
    DesignRun atTerminal(answers);
    ASSERT_EQ(atTerminal.ask(), 0);
    const std::string con = atTerminal.logged();
    // Starts without typed lines, so the answers come from the log alone.
    DesignRun replayed("");
    replayed.replayAutomated(con);
    ASSERT_EQ(replayed.ask(), 0);
    EXPECT_EQ(replayed.printed(), atTerminal.printed());
    EXPECT_EQ(replayed.draws(20), atTerminal.draws(20));
  }
}

// What decides the permutations drawn: the blocks, their layouts and the rule.
void expectSameDesign(const PermutationDesign& replayed, const PermutationDesign& typed) {
  // Compared part by part, so that a failure names what differs. Take and skip lie outside the
  // design and are left to the caller.
  EXPECT_EQ(replayed.baseOrder, typed.baseOrder);
  EXPECT_EQ(replayed.blockEnd, typed.blockEnd);
  EXPECT_EQ(replayed.splitN, typed.splitN);
  EXPECT_EQ(replayed.wholeKind, typed.wholeKind);
  EXPECT_EQ(replayed.wholeShift, typed.wholeShift);
  EXPECT_EQ(replayed.splitKind, typed.splitKind);
  EXPECT_EQ(replayed.splitShift, typed.splitShift);
}

// Typed answers to a design of grids or split plots within blocks of the first covariable,
// each answer a small number that may not fit: the terminal asks again, or adjusts a copied
// layout that does not fit its block.
std::string randomDesignAnswers(std::mt19937& random) {
  static const int restrictions[] = {2, -2, 3, -3};
  std::string typed = "4\n4\n0\n" + std::to_string(restrictions[random() % 4]) + "\n";
  // 6 to 19 answers follow. About one in five is a pair for the take-skip question, take 1 to 3
  // and skip 0 to 2; the rest run from -2 to 6. The cast to int comes before the subtraction,
  // which would wrap around in the generator's unsigned type.
  const int count = 6 + static_cast<int>(random() % 14);
  for (int i = 0; i < count; ++i) {
    if (random() % 5 == 0) typed += std::to_string(1 + random() % 3) + " " + std::to_string(random() % 3) + "\n";
    else typed += std::to_string(static_cast<int>(random() % 9) - 2) + "\n";
  }
  return typed;
}

// Blocks of random sizes, as the first covariable's values.
std::vector<double> randomBlocks(std::mt19937& random) {
  // 2 to 4 possible values are dealt out at random. Block sizes differ, and a value that never
  // comes up leaves one block fewer.
  const int blocks = 2 + static_cast<int>(random() % 3);
  std::vector<double> first(kSamples);
  for (double& value : first) value = static_cast<double>(random() % static_cast<unsigned>(blocks));
  return first;
}

// A typed run's log holds the answers the run used, those the engine adjusted included: the
// file replays to the same design in either build. Over generated designs (more with
// GRADIX_PROPERTY_CASES).
TEST(DesignDialogue, EveryTypedDesignReplaysFromItsConFileWhereTheEngineAdjustedIt) {
  // The fixed seed brings up the same cases each time, so a failure can be repeated.
  std::mt19937 random(114);
  const std::size_t count = propertytest::propertyCases(300);
  std::size_t adjusted = 0;
  for (std::size_t c = 0; c < count; ++c) {
    const std::vector<double> blocks = randomBlocks(random);
    const std::string answers = randomDesignAnswers(random);
    SCOPED_TRACE(answers);
    DesignRun atTerminal(answers);
    std::copy(blocks.begin(), blocks.end(), atTerminal.values.begin());
    ASSERT_EQ(atTerminal.ask(), 0);
    // These two messages mark a copied layout that the engine replaced: a grid set to one row, or
    // split plots made consecutive.
    if (atTerminal.shown("number of rows set to 1") || atTerminal.shown("consecutive plots assumed")) ++adjusted;
    const std::string con = atTerminal.logged();
    // Drawn once and kept for both builds, since a second call would go on with later random
    // numbers.
    const auto typedDraws = atTerminal.draws(20);
    for (const EngineBuild build : {EngineBuild::Console, EngineBuild::Library}) {
      DesignRun replayed("", build);
      std::copy(blocks.begin(), blocks.end(), replayed.values.begin());
      replayed.replayAutomated(con);
      // The replay may not stop, so the log has to hold the adjusted layout and not the copy that
      // failed to fit.
      ASSERT_EQ(replayed.ask(), 0) << con << replayed.message;
      expectSameDesign(replayed.design(), atTerminal.design());
      EXPECT_EQ(replayed.engine.permutation.take, atTerminal.engine.permutation.take);
      EXPECT_EQ(replayed.engine.permutation.skip, atTerminal.engine.permutation.skip);
      EXPECT_EQ(replayed.draws(20), typedDraws) << con;
    }
  }
  // More than one case in twenty, 15 of 300, has to pass through an adjustment; with fewer the
  // test would hardly touch what it is for.
  EXPECT_GT(adjusted, count / 20);
}

TEST(DesignDialogue, EndOfConFileAtTheTypeFailsInTheLibrary) {
  DesignRun library("", EngineBuild::Library);
  library.replayAutomated("");
  EXPECT_EQ(library.ask(), 98);
  EXPECT_EQ(library.message.substr(0, library.message.find(":")), "Error reading permutation type option");
  EXPECT_NE(library.message.find("(line 2 of "), std::string::npos) << library.message;
}

}  // namespace
}  // namespace engine
