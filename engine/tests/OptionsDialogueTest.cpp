/*
 * Runs the analysis-options dialogue on typed or replayed answers and checks what it leaves
 * behind. A test sets up an `OptionsRun`, adjusts the engine's settings, which supply defaults,
 * and calls `ask`. It then compares four results: the text shown on screen, the answer lines
 * logged for replay, the printed summary and the settled `options`. In the console build,
 * questions left over when the typed answers run out take their defaults, so many tests type only
 * the first few. The library build returns a status and a message instead.
 */
#include <gtest/gtest.h>

#include "tests/AnalysisDialogueRun.h"
#include "analysis/AnalysisOptionsDialogue.h"
#include "dialogue/RangeText.h"

namespace engine {
namespace {

// Fixture for one dialogue. Whether an environmental file is named decides which analyses can be
// offered; `longDialogue` 1 asks the detailed questions and 0 the short set. Settings a test
// changes must be set before `ask`, because the dialogue reads them then.
struct OptionsRun : AnalysisDialogueRun {
  OptionsRun(const std::string& typed, bool environmental, int longDialogue = 1,
             EngineBuild build = EngineBuild::Console)
      : AnalysisDialogueRun(typed, build) {
    engine.settings.environmentalFile = environmental ? "env.dta" : "";
    engine.settings.longDialogue = longDialogue;
  }
  // Returns the dialogue's status, 0 on success. `next` is 0 for the first analysis of a run and 1
  // for a later one. Repeated calls on one object go on with the remaining typed answers and the
  // same `options`, which the tests of later analyses depend on.
  int ask(int next = 0) { return run([&] { optDlg(engine, options, next); }); }
};

// The end of the print file for a DCA with its defaults. Diagnostics reads 2 although the logged
// answer is 3, since detrending by segments keeps only the tolerances part of it.
const char* kSummaryOfDca =
    " Number of segments                   =   26\n"
    " Nonlinear recaling of axes\n"
    " Rescaling threshold                  = 0.00\n"
    " Number of axes in biplot             =    2\n"
    "\n"
    " Diagnostics                          =    2\n";

TEST(OptDlg, TheAnalysisOffered) {
  struct Case {
    int current;
    bool environmental;
    int offered;
  };
  // Without environmental data a canonical number falls back to its unconstrained counterpart: 5
  // is offered as 4, 9 as 7 and 3 as 1. With the data, 5 stays 5. Numbers outside 1 to 10, such as
  // 0 and 11, give 7.
  const Case cases[] = {
      {7, false, 7}, {5, false, 4}, {9, false, 7}, {3, false, 1}, {5, true, 5},
      {0, false, 7},  // a number that names no analysis offers the default DCA
      {0, true, 7},   {11, true, 7},
  };
  for (const Case& c : cases) {
    // The empty line accepts the offered number, so the settled analysis number shows the same
    // default as the range line on the screen.
    OptionsRun r("\n", c.environmental, 0);
    r.engine.settings.analysisNumber = c.current;
    ASSERT_EQ(r.ask(), 0) << r.message;
    EXPECT_TRUE(r.shown(rangeLine(1, c.offered, 10))) << c.current;
    EXPECT_EQ(r.options.analysisNumber, c.offered) << c.current;
  }
  // Falling back to DCA must also set the codes that go with it, not just the number.
  OptionsRun zero("\n", false, 0);
  zero.engine.settings.analysisNumber = 0;
  zero.ask();
  EXPECT_EQ(zero.options.ity, 0);
  EXPECT_EQ(zero.options.neigz, 0);
}

TEST(OptDlg, DcaInTheLongDialogue) {
  OptionsRun r("", true);  // every question answered with its default
  // A threshold left in the settings must not become the default: the question still offers 0.00,
  // as the range line and the echoed answer show.
  r.engine.settings.rescalingThreshold = 5.0;
  ASSERT_EQ(r.ask(), 0) << r.message;
  EXPECT_EQ(r.logged(),
            "  7  = analysis number\n"
            "  1 = way of detrending\n"
            " 26                  = number of segments\n"
            "  4 = rescaling of axes?\n"
            "    0.00 = rescaling threshold\n"
            "  2 = no. of axes in spec-env biplot\n"
            "  3 = spec and sample diagnostics\n");
  EXPECT_TRUE(r.shown(rangeLine(0.0, 0.0, 100.0)));
  EXPECT_TRUE(r.shown(" Answer=     0.00\n"));
  EXPECT_FALSE(r.shown("forward selection"));
  EXPECT_FALSE(r.shown("Scaling of ordination scores"));
  // The way of detrending is answered with 1, by segments, yet `ity` is 0 here; polynomial answers
  // such as 2 and 3 are stored in `ity` as they are.
  EXPECT_EQ(r.options.ity, 0);
  EXPECT_EQ(r.options.scaling, -1);
  EXPECT_TRUE(r.options.hillScaling);
  EXPECT_EQ(r.options.diagnostics, 2);
  EXPECT_EQ(r.options.detrending.segments, 26);

  const std::string printed = r.printed();
  EXPECT_EQ(printed.find("\n *** Type of analysis ***\n"), 0u);
  EXPECT_NE(printed.find(" Type analysis number\n Answer =  7\n\n"), std::string::npos);
  EXPECT_NE(printed.find("\n *** Data files ***\n Species data       : SPECIES.DTA\n Covariable data    : \n"
                         " Environmental data : env.dta\n Initialization file: \n\n"),
            std::string::npos);
  // Compares only the tail of the print file, which proves that the summary is the last thing
  // written.
  EXPECT_EQ(printed.substr(printed.size() - std::string(kSummaryOfDca).size()), kSummaryOfDca);

  // The number of biplot axes is asked only when there is environmental data to draw.
  OptionsRun without("", false);
  without.ask();
  EXPECT_EQ(without.logged().find("biplot"), std::string::npos);
}

TEST(OptDlg, DetrendingByPolynomialsAsksTheUnimodalScaling) {
  OptionsRun r("7\n3\n-2\n", false);
  // The typed -2 replaces the scaling in `scaling`, while `initialScaling` keeps the -1 that came
  // from the settings. Polynomials also leave the segments and rescaling passes at 0, so neither
  // may be asked about.
  r.engine.settings.scalingCode = 37;  // unimodal -1, linear 3
  ASSERT_EQ(r.ask(), 0) << r.message;
  EXPECT_EQ(r.options.ity, 3);
  EXPECT_EQ(r.options.initialScaling, -1);
  EXPECT_EQ(r.options.scaling, -2);
  EXPECT_TRUE(r.options.hillScaling);
  EXPECT_EQ(r.options.detrending.segments, 0);
  EXPECT_EQ(r.options.detrending.rescalingPasses, 0);
  EXPECT_FALSE(r.shown("Specify number of segments"));
  EXPECT_FALSE(r.shown("rescaling"));
  EXPECT_TRUE(r.shown(" 1 = sample  scores are weighted mean species scores\n"
                      " 2 = species   ,,    ,, weighted mean sample    ,,\n 3 = symmetric scaling\n"
                      " Type corresponding negative number for Hill's scaling\n"));
  EXPECT_TRUE(r.shown(" 0 = no diagnostics\n 1 = Chi-square- fit and residual distances\n 2 = tolerances\n"
                      " 3 = both 1 and 2\n"));
  EXPECT_EQ(r.options.diagnostics, 3);
  const std::string printed = r.printed();
  EXPECT_NE(printed.find(" Scaling of ordination scores         =   -2\n Diagnostics                          =    3\n"),
            std::string::npos);
  EXPECT_EQ(printed.find("Forward selection"), std::string::npos);
}

TEST(OptDlg, PcaAsksTheScalingUntilItIsNotZero) {
  // The first scaling answer, 0, is refused and the question comes again, which takes -1. Both
  // answers are logged, so a replay meets the same refusal and stays in step with the questions.
  OptionsRun r("1\n0\n-1\n3\n", true);
  r.engine.settings.scalingCode = 57;  // linear 3
  ASSERT_EQ(r.ask(), 0) << r.message;
  EXPECT_EQ(r.logged(),
            "  1  = analysis number\n"
            "  0 = scaling of sample and species scores?\n"
            " -1 = scaling of sample and species scores?\n"
            "  3 = spec and sample diagnostics\n");
  EXPECT_EQ(r.options.initialScaling, 3);
  EXPECT_EQ(r.options.scaling, -1);
  // A negative scaling means Hill's scaling only in a unimodal analysis. Here -1 is kept as the
  // scaling without switching it on.
  EXPECT_FALSE(r.options.hillScaling);
  // The default answer 3 asks for both kinds of diagnostics, but a linear analysis has no
  // tolerances, so 1 remains.
  EXPECT_EQ(r.options.diagnostics, 1);
  const std::string heading = "\n *** Scaling of ordination scores ***\n 1 = Euclidean distance biplot\n";
  const std::string screen = r.screen.str();
  // The second search starts one character past the first match, so it succeeds only if the
  // heading was shown twice.
  EXPECT_NE(screen.find(heading, screen.find(heading) + 1), std::string::npos);  // asked twice
  EXPECT_TRUE(r.shown(" 0 = no diagnostics\n 1 = fit and residual distances\n Range"));
  EXPECT_NE(r.printed().find(" Forward selection of envi. variables =    0\n"
                             " Scaling of ordination scores         =   -1\n"
                             " Diagnostics                          =    1\n"),
            std::string::npos);
}

TEST(OptDlg, HybridAnalysisPresetsItsAxesAndDetrending) {
  // Only the analysis number is typed. The hybrid form brings its own defaults of two canonical
  // axes and detrending by second-order polynomials, and it asks no forward selection question.
  OptionsRun r("9\n", true);
  ASSERT_EQ(r.ask(), 0) << r.message;
  EXPECT_EQ(r.logged(),
            "  9  = analysis number\n"
            "  2 = no. of canonical axes\n"
            "  2 = way of detrending\n"
            "  2 = scaling of sample and species scores?\n"
            "  3 = spec and sample diagnostics\n");
  EXPECT_NE(r.printed().find(" Type number of canonical axes (1,2 or 3)\n Answer =  2\n\n"), std::string::npos);
  EXPECT_EQ(r.options.neigz, 2);
  EXPECT_EQ(r.options.ity, 2);
  EXPECT_TRUE(r.options.environmentalData);
}

TEST(OptDlg, ForwardSelectionModes) {
  // Both builds take the modes of a CON file, the caller's own steps (3) among them.
  OptionsRun console("2\n4\n3\n1\n", true);
  ASSERT_EQ(console.ask(), 0);
  EXPECT_TRUE(console.shown(" Type 1 for forward selection of environmental variables\n"));
  EXPECT_TRUE(console.shown(" ERROR, number out of range, try again"));
  EXPECT_EQ(console.options.forwardSelection, 3);
  // No empty line of its own after this echo: the scaling question brings one.
  EXPECT_TRUE(console.shown(" Answer =  3\n\n *** Scaling of ordination scores ***"));

  // The same mode in the library build, with the scaling and diagnostics answers typed too,
  // because there a missing answer is an error and not a default.
  OptionsRun library("2\n3\n2\n1\n", true, 1, EngineBuild::Library);
  ASSERT_EQ(library.ask(), 0) << library.message;
  EXPECT_EQ(library.options.forwardSelection, 3);
}

TEST(OptDlg, ACanonicalAnalysisNeedsEnvironmentalData) {
  struct Case {
    std::string typed;
    int offeredInstead;
  };
  // After the refusal the analysis is asked again, and the exhausted input accepts the new
  // default. Non-standard codes are caught as well when they request canonical axes: `0 2 0 0`
  // leads to 7 and `-1 1 0 0` to 1.
  const Case cases[] = {{"5\n", 4}, {"2\n", 1}, {"10\n0 2 0 0\n", 7}, {"10\n-1 1 0 0\n", 1}};
  for (const Case& c : cases) {
    OptionsRun r(c.typed, false, 0);
    ASSERT_EQ(r.ask(), 0) << r.message;
    EXPECT_TRUE(r.shown(" **** ERROR ***** You did not specify environmental data\n"
                        " **** Therefore a direct analysis is not possible\n"
                        " **** Please try again or end this run by pressing control C\n\n"
                        "\n *** Type of analysis ***\n"))
        << c.typed;
    EXPECT_EQ(r.options.analysisNumber, c.offeredInstead) << c.typed;
    EXPECT_FALSE(r.options.environmentalData);
  }

  // A replayed run has nobody to ask again, so it stops with a message; the library likewise
  // returns its status 77 at once.
  OptionsRun automated("", false, 0);
  automated.replayAutomated("  5  = analysis number\n");
  EXPECT_NE(automated.ask(), 0);
  EXPECT_EQ(automated.message, "No env.data for direct analysis - quitting");

  OptionsRun library("5\n", false, 0, EngineBuild::Library);
  EXPECT_EQ(library.ask(), 77);
  EXPECT_EQ(library.message, "Error: No environm. data for direct analysis");
  EXPECT_TRUE(library.shown("Error: No environm. data for direct analysis\n"));
}

TEST(OptDlg, NonStandardAnalysis) {
  // The four codes may be separated by blanks, commas or line ends. An unreadable line such as `x
  // 0 0 0` brings an error and a fresh request for all four.
  for (const char* codes : {"1 0 0 0\n", "1,0,0,0\n", "1\n0 0\n0\n", "x 0 0 0\n1 0 0 0\n"}) {
    OptionsRun r("10\n" + std::string(codes), false, 0);
    ASSERT_EQ(r.ask(), 0) << r.message;
    // `rfind` with position 0 can match only at the start, so the log must begin with these two
    // lines in one fixed layout, however the codes were typed.
    EXPECT_EQ(r.logged().rfind(" 10  = analysis number\n   1   0   0   0 = ITY NEIGZ IORD JORD\n", 0), 0u) << codes;
    // The run started with the short dialogue; choosing a non-standard analysis turns the long one
    // on, so the remaining questions are asked.
    EXPECT_EQ(r.engine.settings.longDialogue, 1);
    const std::string lines =
        " ITY=   1 NEIGZ=  0 IORD=   0 JORD=   0\n\n **** NO CHECK IS MADE WHETHER THIS SPECIFIES A (USEFUL) "
        "ANALYSIS ****\n\n";
    EXPECT_TRUE(r.shown(lines)) << codes;
    EXPECT_NE(r.printed().find(lines), std::string::npos);
    EXPECT_EQ(r.shown("Error in input, please try again"), codes[0] == 'x');
    // Rescaling is asked of a unimodal non-standard analysis; its default 4 sets the scaling.
    EXPECT_TRUE(r.shown(" Is nonlinear rescaling of axes required?"));
    EXPECT_EQ(r.options.detrending.segments, 26);
    EXPECT_EQ(r.options.scaling, -1);
    EXPECT_EQ(r.options.analysisNumber, 6);
  }
  // Rank transformations belong to the non-standard analysis that asked for them only.
  OptionsRun ranked("10\n-1 0 1 0\n2\n1\n", false, 0);
  ASSERT_EQ(ranked.ask(0), 0) << ranked.message;
  EXPECT_EQ(ranked.options.iord, 1);
  ASSERT_EQ(ranked.ask(1), 0) << ranked.message;
  EXPECT_EQ(ranked.options.iord, 0);
  EXPECT_TRUE(ranked.shown(" *** Scaling of ordination scores ***"));
  // The settled number is no longer the typed 10 but one that follows from the codes: with the
  // others 0, ITY -1 gives 3 and ITY 0 gives 9, as ITY 1 gave 6 above.
  for (auto [codes, number] : {std::pair{"-1 0 0 0\n", 3}, std::pair{"0 0 0 0\n", 9}}) {
    OptionsRun r("10\n" + std::string(codes), false, 0);
    r.ask();
    EXPECT_EQ(r.options.analysisNumber, number) << codes;
  }
}

TEST(OptDlg, TheShortDialogueAsksTheAnalysisOnly) {
  OptionsRun r("6\n3\n", true, 0);
  // Forward selection is not asked in the short dialogue, and the 1 left in the settings must not
  // slip through: the summary shows 0.
  r.engine.settings.forwardSelection = 1;
  r.engine.settings.speciesCentring = 4;
  ASSERT_EQ(r.ask(), 0) << r.message;
  EXPECT_EQ(r.logged(), "  6  = analysis number\n  3 = no. of canonical axes\n");
  EXPECT_NE(r.printed().find(" Forward selection of envi. variables =    0\n"
                             " Scaling of ordination scores         =    2\n"
                             " Diagnostics                          =    3\n"),
            std::string::npos);
  EXPECT_EQ(r.options.neigz, 3);
  EXPECT_EQ(r.engine.settings.speciesCentring, 4);

  OptionsRun indirect("4\n", true, 0);
  indirect.engine.settings.speciesCentring = 4;
  indirect.ask();
  // The species centring of 4 survives the canonical analysis above but is changed to 3 for
  // analysis 4, even though environmental data is present.
  EXPECT_EQ(indirect.engine.settings.speciesCentring, 3);
}

TEST(OptDlg, LaterAnalysesReturnToTheFirstOnesSettings) {
  // One object runs three analyses in turn, DCA, CA and DCA, each taking the next typed number.
  // The CA must clear the segments and Hill's scaling, yet the last DCA has to get back 26
  // segments and 4 rescaling passes.
  OptionsRun r("7\n4\n7\n", false, 0);
  ASSERT_EQ(r.ask(0), 0);
  EXPECT_EQ(r.options.scaling, -1);
  ASSERT_EQ(r.ask(1), 0);  // CA after DCA: the first analysis's scaling again
  EXPECT_EQ(r.options.scaling, 2);
  EXPECT_FALSE(r.options.hillScaling);
  EXPECT_EQ(r.options.detrending.segments, 0);
  ASSERT_EQ(r.ask(1), 0);  // DCA after CA: the first analysis's detrending again
  EXPECT_EQ(r.options.detrending.segments, 26);
  EXPECT_EQ(r.options.detrending.rescalingPasses, 4);
  EXPECT_EQ(r.options.scaling, -1);
  const std::string printed = r.printed();
  // The first and last match being at the same position means that later analyses do not print the
  // data files again.
  EXPECT_EQ(printed.find(" *** Data files ***"), printed.rfind(" *** Data files ***"));
}

TEST(OptDlg, LibraryFailures) {
  struct Case {
    bool environmental;
    std::string answers;
    int status;
    std::string message;
  };
  // The answers stop just before the question that must fail, and each question has its own
  // status. The DCA rows grow by one answer at a time, from 80 to 84. Two codes out of four still
  // count as a failure of the analysis number, 76; 77 comes from the missing data, not from the
  // end of the input.
  const Case cases[] = {
      {false, "", 76, "Error reading analysis number option"},
      {false, "10\n1 0\n", 76, "Error reading analysis number option"},
      {false, "5\n", 77, "Error: No environm. data for direct analysis"},
      {true, "3\n", 78, "Error reading number of canon. axes"},
      {true, "2\n", 79, "Error reading forward selection option"},
      {false, "7\n", 80, "Error reading detrending type option"},
      {false, "7\n1\n", 81, "Error reading detrending option 2"},
      {false, "7\n1\n26\n", 82, "Error reading detrending option 3"},
      {false, "7\n1\n26\n4\n", 83, "Error reading detrending option 4"},
      {true, "7\n1\n26\n4\n0\n", 84, "Error reading number of axes for biplot"},
      {false, "1\n", 85, "Error reading scores scaling option"},
      {false, "1\n2\n", 86, "Error reading diagnostics output option"},
  };
  for (const Case& c : cases) {
    OptionsRun r(c.answers, c.environmental, 1, EngineBuild::Library);
    EXPECT_EQ(r.ask(), c.status) << c.answers;
    EXPECT_EQ(r.message, c.message) << c.answers;
  }
}

TEST(OptDlg, ReplayedAnswerLinesGiveTheSameOptions) {
  // Puts the settled options into one vector of doubles, so a single comparison covers them all.
  // An option added to the dialogue is checked here only if it is added to this list.
  auto settled = [](const AnalysisOptions& o) {
    return std::vector<double>{double(o.analysisNumber), double(o.ity), double(o.neigz), double(o.iord),
                               double(o.jord), double(o.forwardSelection), double(o.detrending.segments),
                               double(o.detrending.rescalingPasses), o.detrending.rescalingThreshold,
                               double(o.biplotAxes), double(o.scaling), double(o.diagnostics)};
  };
  // The answers include a refused scaling of 0, non-standard codes and empty lines that take
  // defaults, so the log must carry each of these through a replay.
  for (const char* typed : {"7\n1\n30\n2\n12.5\n3\n1\n", "1\n0\n-3\n0\n", "10\n-1 2 1 0\n1\n3\n2\n", "8\n\n\n1\n"}) {
    OptionsRun typing(typed, true);
    ASSERT_EQ(typing.ask(), 0) << typing.message;
    OptionsRun replay("", true);
    // The second run has no typed input; its answers are the lines the first run logged.
    replay.replayAutomated(typing.logged());
    ASSERT_EQ(replay.ask(), 0) << typed << replay.message;
    EXPECT_EQ(settled(replay.options), settled(typing.options)) << typed;
  }
}

}  // namespace
}  // namespace engine
