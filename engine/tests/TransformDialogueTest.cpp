/*
 * Plays scripted answers through the dialogues for transforming, weighting, centring and
 * downweighting the species data. Each test builds an InputRun from its answer lines, runs one
 * dialogue through it and then compares the status, the options and data the dialogue changed, and
 * the text on the screen and in the print file. The order of the answer lines is part of each
 * test, since every question takes the next unread line. Several tests repeat a script in the
 * console and library builds, or typed and replayed, because a wrong answer can be asked again in
 * one and must stop the run in the other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/InputFixture.h"
#include "tests/StoreBuilder.h"
#include "input/TransformChoice.h"
#include "input/TransformDialogue.h"
#include "input/WeightDialogue.h"

namespace engine {
namespace {

using Points = std::vector<std::array<double, 2>>;

// Runs the transformation question and expects it to end with status 0. A failure is reported with
// the screen text but does not stop the test, and t then keeps its initial state, so the caller's
// comparisons may fail as well.
SpeciesTransformation ask(InputRun& r) {
  SpeciesTransformation t;
  EXPECT_EQ(r.run([&] { t = askTransformation(r.engine, r.data, r.options); }), 0) << r.screen.str();
  return t;
}

TEST(TransDlg, PiecewisePointsAndTheirInterpolation) {
  // Answer 3 chooses the piecewise form, each further line is an old and a new value, and the line
  // -1 0 ends the list.
  InputRun r("3\n1 2\n5 10\n-1 0\n");
  const SpeciesTransformation t = ask(r);
  // Two couplets become four points: one at 0 with the first new value and one at 1e10 with the
  // last, which keeps the curve level outside the range that was typed.
  EXPECT_EQ(t.points, (Points{{0, 2}, {1, 2}, {5, 10}, {1e10, 10}}));
  EXPECT_DOUBLE_EQ(t.apply(0.5), 2);
  // 3 lies halfway between the old values 1 and 5, so the result lies halfway between 2 and 10: 2
  // + (3 - 1) / (5 - 1) * (10 - 2) = 6.
  EXPECT_DOUBLE_EQ(t.apply(3), 6);
  EXPECT_DOUBLE_EQ(t.apply(100), 10);
  EXPECT_DOUBLE_EQ(t.apply(-3), 2);     // below the first point: its value
  EXPECT_DOUBLE_EQ(t.apply(2e10), 10);  // beyond the last point: its value
  // The print file lists the couplets as typed, without the two added end points.
  EXPECT_NE(r.printed().find(" Piecewise linear transformation of species data\n FROM          TO\n"
                             "     1.00    2.00\n     5.00   10.00\n\n"),
            std::string::npos);
  EXPECT_EQ(r.engine.settings.transformation, 3);
}

TEST(TransDlg, PiecewiseListsEnteredAgain) {
  // 3 falls below 5, so both couplets are dropped and the list begins again at 1 2. The couplet 5
  // 10 is accepted the second time because it now follows a lower value.
  InputRun falling("3\n5 10\n3 4\n1 2\n5 10\n-1 0\n");
  EXPECT_EQ(ask(falling).points, (Points{{0, 2}, {1, 2}, {5, 10}, {1e10, 10}}));
  EXPECT_EQ(falling.screen.str().find("ERROR"), std::string::npos);

  // A couplet whose old value falls starts the list again: the couplets left out are named,
  // on the screen and in the print file, which lists only the couplets used.
  InputRun restarted("3\n0 0\n1 1\n5 3\n4 3.5\n6 3.6\n9 4\n-1 0\n");
  // 4 falls below 5, which drops the first four couplets, the falling one included. The new list
  // begins at 6, so the added point at 0 takes 3.6 and nothing of the earlier 0 0 remains.
  EXPECT_EQ(ask(restarted).points, (Points{{0, 3.6}, {6, 3.6}, {9, 4}, {1e10, 4}}));
  const std::string leftOut =
      " Old values may not fall: the list starts again after these couplets, which are left out\n"
      "     0.00    0.00\n     1.00    1.00\n     5.00    3.00\n     4.00    3.50\n";
  EXPECT_NE(restarted.screen.str().find(leftOut), std::string::npos) << restarted.screen.str();
  EXPECT_NE(restarted.printed().find(" Piecewise linear transformation of species data\n" + leftOut +
                                     " FROM          TO\n     6.00    3.60\n     9.00    4.00\n\n"),
            std::string::npos)
      << restarted.printed();

  // One couplet before the -1 0 is too few. At the terminal the whole list is asked for again, and
  // 1 2 is absent from the result.
  InputRun tooFew("3\n1 2\n-1 0\n4 8\n6 9\n-1 0\n");
  EXPECT_EQ(ask(tooFew).points, (Points{{0, 8}, {4, 8}, {6, 9}, {1e10, 9}}));
  EXPECT_NE(tooFew.screen.str().find(" *** ERROR ***\n More couplets required\n Please retry\n\n\n"),
            std::string::npos);
}

TEST(TransDlg, PiecewiseListsThatAReplayCannotMend) {
  std::string fortySix = "3\n";
  // The list holds 46 rising couplets and no closing -1 0, so it has to be ended by the limit on
  // couplets and not by an answer.
  for (int i = 1; i <= 46; ++i) fortySix += std::to_string(i) + " 1\n";
  struct Case {
    std::string answers;
    int status;
    std::string automated, library;
  };
  // A short list gives status 19 and a long one 20. The two message columns differ because the
  // automated console and the library build word the same failure differently.
  const Case cases[] = {
      {"3\n1 2\n-1 0\n", 19, " More couplets required in piecew.transf.",
       " More couplets required in piecewise transform"},
      {fortySix, 20, " Too many couplets in piecew.transf.", " Too many couplets in piecewise transformation"},
  };
  // Each script runs once as an automated console replay and once in the library build. Neither
  // asks for the list again: both must stop with the same status.
  for (const Case& c : cases) {
    InputRun automated;
    automated.engine.console.setAutomated(true);
    automated.replay(c.answers);
    EXPECT_EQ(automated.run([&] { askTransformation(automated.engine, automated.data, automated.options); }), c.status);
    EXPECT_EQ(automated.message, c.automated);

    InputRun library(c.answers, EngineBuild::Library);
    EXPECT_EQ(library.run([&] { askTransformation(library.engine, library.data, library.options); }), c.status);
    EXPECT_EQ(library.message, c.library);
  }
  InputRun terminal(fortySix);
  // The same 46 lines are no error at the terminal, where the dialogue goes on with what it has.
  // Counting the two added end points, 47 points leave 45 of the typed couplets.
  EXPECT_EQ(ask(terminal).points.size(), 47u);
  EXPECT_NE(terminal.printed().find(" This is enough - calculation proceeds\n"), std::string::npos);
}

TEST(TransDlg, TheLogConfirmationIsAskedAtTheTerminalOnly) {
  // Zeros in the data (one value of two species and two samples) and B = 2.
  InputRun terminal("1\n1 2\n1 3\n");
  // Only species 1 in sample 1 has a stored value, so three of the four cells are zero and the
  // warning has a cause.
  terminal.data.species = storeOf(2, {{1, {{1, 1}}}, {2, {}}});
  SpeciesTransformation t = ask(terminal);
  // The warning asks for the constants again, and the second line, 1 3, replaces 1 2. The warning
  // itself quotes ln(2) = 0.693147, from the B typed first.
  EXPECT_EQ(t.b, 3);
  EXPECT_NE(
      terminal.screen.str().find(" *** WARNING: Zero values in the data are not stored\n *** and therefore cannot "
                                 "be transformed to ln(B)= 0.693147E+00\n"),
      std::string::npos);
  EXPECT_NE(terminal.printed().find(" A =      1.000 B =      3.000\n"), std::string::npos);

  // Replayed, the one answer line stands and the next line is left to the next question.
  InputRun replayed;
  // The same zeros and the same B = 2 as at the terminal, so that the missing warning can be due
  // to the replay alone.
  replayed.data.species = terminal.data.species;
  replayed.replay(
      "   1 = transformation of species data\n   1.00000   2.00000 = values of A and B in ln(Ay+B)\n"
      "   next\n");
  t = ask(replayed);
  EXPECT_EQ(t.b, 2);
  EXPECT_EQ(replayed.screen.str().find("WARNING"), std::string::npos);
  std::string next;
  // Reading one more answer shows how far the dialogue got. Had it asked for A and B a second
  // time, this line would already be used up.
  ASSERT_TRUE(replayed.engine.console.readAnswer(next));
  EXPECT_EQ(next, "   next");
  EXPECT_NE(replayed.screen.str().find("   1.00000   2.00000 = values of A and B in ln(Ay+B)\n"), std::string::npos);
}

TEST(TransDlg, SampleWeightsForAListAndARange) {
  // In order: no transformation, species weight 1, sample weight 0.005 for sample 3 and for 7 with
  // -9, 0 to end that list, sample weight 1 to end the weighting, and 0 for no downweighting.
  InputRun r("0\n1\n0.005\n3\n7\n-9\n0\n1\n0\n");
  r.engine.settings.longDialogue = 1;
  std::vector<StoredSample> samples;
  for (int n = 1; n <= 10; ++n) samples.push_back({n, {{1, 1}}});
  r.data.species = storeOf(1, samples);
  ASSERT_EQ(r.run([&] { transDlg(r.engine, r.data, r.options); }), 0) << r.screen.str();
  // A negative number closes a range begun by the number before it, so 7 and -9 cover samples 7, 8
  // and 9. The typed weight 0.005 is stored as 1e-10, not as zero, and samples that were not named
  // keep weight 1.
  EXPECT_EQ(r.data.sampleWeights, (std::vector<double>{1, 1, 1e-10, 1, 1, 1, 1e-10, 1e-10, 1e-10, 1}));
  const std::string printed = r.printed();
  EXPECT_NE(printed.find(" No species-weights specified\n Weight    0.00 is given to  sample      3\n"
                         " Weight    0.00 is given to  sample      7 -     9\n No downweighting of rare species\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(r.screen.str().find(" Type 0.01 to make  samples supplementary\n"), std::string::npos);
  EXPECT_NE(r.screen.str().find("   0.00500 = weight for  samples ( noweight=1)\n"), std::string::npos);
}

TEST(TransDlg, AnInadmissibleRangeEnd) {
  // After 8, the answer -4 would end a range that runs backwards. It is ignored, the dialogue goes
  // on, and 0 ends the list.
  InputRun r("8\n-4\n0\n");
  std::vector<double> weights(10, 1.0);
  ASSERT_EQ(r.run([&] { readList(r.engine, weights, 2.0, "species", " "); }), 0);
  // Numbers count from 1 and the vector from 0, so species 8 is weights[7] and species 4, which
  // must stay untouched, is weights[3].
  EXPECT_EQ(weights[7], 2.0);
  EXPECT_EQ(weights[3], 1.0);
  // Refused, the answer is shown but recorded neither in the print file nor in the CON log.
  EXPECT_TRUE(r.shown(" *** BEWARE ***  Inadmissible number    -4 - ignored\n"));
  EXPECT_EQ(r.printed().find("Inadmissible"), std::string::npos);
  EXPECT_NE(r.printed().find(" Weight    2.00 is given to species      8\n"), std::string::npos);

  // The library build stops with status 14 at the answer that the console ignores, so this script
  // needs no closing 0.
  InputRun library("8\n-4\n", EngineBuild::Library);
  EXPECT_EQ(library.run([&] { readList(library.engine, weights, 2.0, "species", " "); }), 14);
  EXPECT_EQ(library.message, " Inadmissible number -4 - quitting");
}

TEST(TransDlg, CentringAnswersOfTheLinearMethods) {
  struct Case {
    std::string answers;
    int neigz;
    int ity, level;
    bool centred, standardised;
  };
  // The last two answers are the species and the sample option. Sample answer 3 sets both centring
  // and standardisation, 2 sets standardisation alone and 0 neither. Species answers 1, 2 and 4
  // give levels 0, 1 and 2, and the first case alone moves ity from -1 to -100.
  const Case cases[] = {
      {"0\n1\n1\n2\n3\n", 0, -100, 1, true, true},
      {"0\n1\n1\n4\n0\n", 4, -1, 2, false, false},
      {"0\n1\n1\n1\n2\n", 0, -1, 0, false, true},
  };
  for (const Case& c : cases) {
    InputRun r(c.answers);
    r.engine.settings.longDialogue = 1;
    r.options.ity = -1;
    r.options.neigz = c.neigz;
    r.data.species = storeOf(1, {{1, {{1, 1}}}});
    ASSERT_EQ(r.run([&] { transDlg(r.engine, r.data, r.options); }), 0) << r.screen.str();
    EXPECT_EQ(r.options.ity, c.ity) << c.answers;
    EXPECT_EQ(r.options.speciesStandardisation, c.level) << c.answers;
    EXPECT_EQ(r.options.sampleCentring, c.centred) << c.answers;
    EXPECT_EQ(r.options.sampleStandardisation, c.standardised) << c.answers;
    // The scripts hold no answer for downweighting, since with ity at -1 the two centring
    // questions take its place.
    EXPECT_EQ(r.options.downweighting, 0);
    // The comparison works both ways: option 4 must be offered when neigz is above 0 and must not
    // appear when it is 0.
    EXPECT_EQ(r.screen.str().find(" 4 = standardization using error variance") != std::string::npos, c.neigz > 0);
  }
  InputRun r("0\n1\n1\n2\n3\n");
  r.engine.settings.longDialogue = 1;
  r.options.ity = -1;
  r.data.species = storeOf(1, {{1, {{1, 1}}}});
  ASSERT_EQ(r.run([&] { transDlg(r.engine, r.data, r.options); }), 0);
  EXPECT_NE(r.printed().find(" Centering/standardization by species  =    2\n"
                             " Centering/standardization by samples  =    3\n"),
            std::string::npos);
}

TEST(TransDlg, TheShortDialogueKeepsTheDefaults) {
  // A single answer is enough because longDialogue is not set: the weights and the downweighting
  // are then not asked for.
  InputRun r("2\n");
  r.engine.settings.downweighting = 1;
  r.data.species = storeOf(1, {{1, {{1, 4}}}});
  ASSERT_EQ(r.run([&] { transDlg(r.engine, r.data, r.options); }), 0);
  EXPECT_EQ(r.options.downweighting, 1);
  // The transformation changes the stored value itself: the square root of 4 is 2.
  EXPECT_EQ(r.data.species.yval, (std::vector<double>{2}));
  EXPECT_NE(r.printed().find(" Squareroot-transformation of species data\n No species-weights specified\n"
                             " No  sample-weights specified\n    downweighting of rare species\n"),
            std::string::npos);
}

// An empty or unasked downweighting answer takes the initialization file's value, else none, in
// either build, so that one CON file is one analysis in either.
TEST(TransDlg, AnEmptyDownweightingAnswerMeansTheSameInEitherBuild) {
  struct Case {
    EngineBuild build;
    int longDialogue;
    std::optional<int> ini;
    int downweighting;
  };
  // The rows pair the builds with long and short dialogues. The last two give the setting as 1 and
  // as 0, since a setting of 0 is a value of its own and differs from an empty optional.
  const Case cases[] = {
      {EngineBuild::Console, 1, {}, 0}, {EngineBuild::Library, 1, {}, 0}, {EngineBuild::Console, 0, {}, 0},
      {EngineBuild::Library, 0, {}, 0}, {EngineBuild::Library, 0, 1, 1},  {EngineBuild::Library, 1, 0, 0},
  };
  for (const Case& c : cases) {
    // Long dialogue: no transformation, unit weights, then RETURN at the downweighting question.
    InputRun r(c.longDialogue ? "0\n1\n1\n\n" : "0\n", c.build);
    r.engine.settings.longDialogue = c.longDialogue;
    r.engine.settings.downweighting = c.ini;
    r.data.species = storeOf(1, {{1, {{1, 4}}}});
    const std::string what = std::string(c.build == EngineBuild::Library ? "library" : "console") +
                             (c.longDialogue ? ", long" : ", short") + ", ini " +
                             (c.ini ? std::to_string(*c.ini) : "none");
    ASSERT_EQ(r.run([&] { transDlg(r.engine, r.data, r.options); }), 0) << what << "\n" << r.screen.str();
    EXPECT_EQ(r.options.downweighting, c.downweighting) << what;
  }
}

TEST(TransDlg, EveryQuestionAtTheEndOfTheConFile) {
  struct Case {
    std::string answers;
    int ity;
    int status;
    std::string message;
  };
  // Each script ends just before the answer that its message names. With ity 1 the question after
  // the weights is downweighting, and with -1 the species and then the sample option. A piecewise
  // list cut off before its -1 0 gives 18, not the 19 of a list closed too early.
  const Case cases[] = {
      {"", 1, 16, " Error reading data transformation option"},
      {"1\n", 1, 17, " Error reading log-transform constants"},
      {"3\n1 2\n", 1, 18, " Error in couplets for piecewise transform"},
      {"0\n", 1, 15, " Error reading weight for species"},
      {"0\n1\n", 1, 15, " Error reading weight for  sample"},
      {"0\n1\n0.5\n", 1, 15, " Error reading weight for  sample"},
      {"0\n1\n1\n", 1, 23, " Error reading downweighting option"},
      {"0\n1\n1\n", -1, 21, " Error reading species stand. option"},
      {"0\n1\n1\n1\n", -1, 22, " Error reading samples stand. option"},
  };
  for (const Case& c : cases) {
    InputRun r(c.answers, EngineBuild::Library);
    // Without the long dialogue the script "0" would be complete, and the weight questions could
    // not run out of answers.
    r.engine.settings.longDialogue = 1;
    r.options.ity = c.ity;
    r.data.species = storeOf(1, {{1, {{1, 1}}}});
    EXPECT_EQ(r.run([&] { transDlg(r.engine, r.data, r.options); }), c.status) << c.answers;
    EXPECT_EQ(r.message, c.message) << c.answers;
  }
}

}  // namespace
}  // namespace engine
