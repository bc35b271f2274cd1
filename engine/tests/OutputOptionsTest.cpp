/*
 * Checks how outDlg turns a typed answer line into output codes, both in its form for eight
 * ordination results and in its form for one question. Each case feeds text to a fresh engine
 * through string streams, then compares the returned codes and often the screen text, so no input
 * or output is left over from an earlier case. A bad answer is asked again at an interactive
 * console, but ends in an EngineStop when the run is automated or the build is the library.
 */
#include "output/OutputOptions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/EngineStop.h"

namespace engine {
namespace {

// The streams are declared before the engine because members are constructed in that order and the
// engine's constructor is handed both. They also outlive it on destruction.
struct EngineOverText {
  explicit EngineOverText(const std::string& typed, EngineBuild build = EngineBuild::Console)
      : keyboard(typed), engine(build, keyboard, screen) {}
  std::istringstream keyboard;
  std::ostringstream screen;
  Engine engine;
};

// The base question, which the tests vary: with 20 samples and 3 environmental variables every
// item is offered, and solLevel 2 lets the SOL file be chosen.
ResultItemsQuestion allEightItems() {
  ResultItemsQuestion q;
  q.title = "Ordination results";
  q.solLevel = 2;
  q.environmentalVariables = 3;
  q.samples = 20;
  return q;
}

// Fewer samples than environmental variables: items 1, 2, 5, 6 and 7 are offered.
ResultItemsQuestion fiveItems() {
  ResultItemsQuestion q = allEightItems();
  q.environmentalVariables = 5;
  q.samples = 5;
  return q;
}

TEST(OutputOptions, BlankAnswerKeepsTheDefaults) {
  EngineOverText f("\n");
  EXPECT_EQ(outDlg(f.engine, allEightItems()), (ResultCodes{2, 2, 2, 2, 2, 2, 2, 2}));
  // The whole dialogue is compared, so a change of spacing fails too. The title line is padded to
  // 80 columns: 19 characters and 61 blanks.
  EXPECT_EQ(f.screen.str(),
            "\n"
            " **** Output option for ****\n"
            "\n"
            " Ordination results" +
                std::string(61, ' ') +
                "\n"
                "\n"
                " Type 0    for no output\n"
                "      1 (4)    output on file GRADIX.OUT\n"
                "      2 (5)    output on file GRADIX.SOL\n"
                "      3 (6)    output on both files\n"
                " or the value between brackets for output to the screen as well.\n"
                " Enter your choice for each item, all on one line, e.g. 22222222 <RETURN>\n"
                " Press RETURN for the defaults indicated below the items.\n"
                "\n"
                " Spec-scor Samp-scor Regr-coef t-values  Inter-cor Envi-bipl Centroids Linea-com\n"
                "    2         2         2         2         2         2         2         2     \n"
                "  2  2  2  2  2  2  2  2 = ordination output\n");
}

TEST(OutputOptions, AnswerLineRules) {
  struct Case {
    const char* typed;
    ResultCodes codes;  // items 1, 2, 5, 6, 7 offered
  };
  // Answers fill the offered items in turn, and items not offered stay 0. In "3,,4" the empty
  // second place gives item 2 a 0 and the 4 goes to the third offered item, which is item 5. A
  // line with only a comment gives zeros, unlike a bare RETURN, which keeps the defaults.
  const Case cases[] = {
      {"3,,4\n", {3, 0, 0, 0, 4, 0, 0, 0}},
      {"3,4\n", {3, 4, 0, 0, 0, 0, 0, 0}},  // a single comma only separates
      {",3\n", {0, 3, 0, 0, 0, 0, 0, 0}},
      {",,3\n", {0, 0, 0, 0, 3, 0, 0, 0}},
      {" 3 , , 4\n", {3, 0, 0, 0, 4, 0, 0, 0}},
      {"12345 = ordination output\n", {1, 2, 0, 0, 3, 4, 5, 0}},
      {"1 2 3 4 5 6 7 8\n", {1, 2, 0, 0, 3, 4, 5, 0}},  // only the offered items' places count
      {"   = comment only\n", {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EngineOverText f(c.typed);
    EXPECT_EQ(outDlg(f.engine, fiveItems()), c.codes) << c.typed;
  }
}

TEST(OutputOptions, IllegalOrUnreadableAnswersAreAskedAgainAtTheTerminal) {
  for (const char* typed : {"27\n", "2x\n"}) {
    // The second line answers the repeated question. Its two digits set items 1 and 2, and the
    // offered items left without a digit become 0.
    EngineOverText f(std::string(typed) + "44\n");
    EXPECT_EQ(outDlg(f.engine, fiveItems()), (ResultCodes{4, 4, 0, 0, 0, 0, 0, 0})) << typed;
    const std::string screen = f.screen.str();
    // Only "27" holds a number out of range; "2x" cannot be read and gets the general message
    // alone.
    EXPECT_EQ(screen.find(" Illegal value detected, please retry") != std::string::npos, typed[1] == '7');
    EXPECT_NE(screen.find(" Error in input, please retry\n\n **** Output option for ****"), std::string::npos);
    // Only the accepted answer is logged.
    EXPECT_EQ(screen.find("ordination output"), screen.rfind("ordination output"));
    EXPECT_NE(screen.find("  4  4  0  0  0 = ordination output\n"), std::string::npos);
  }
}

TEST(OutputOptions, FailuresStopAnAutomatedRunAndTheLibraryBuild) {
  struct Case {
    const char* typed;
    EngineBuild build;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"7\n", EngineBuild::Library, 90, "Illegal value detected, please retry"},
      {"2.\n", EngineBuild::Library, 89, "Error in specs of output options"},
      {"", EngineBuild::Library, 999, "Error reading output options"},
      {"7\n", EngineBuild::Console, kConsoleOnlyStatus, "Error in specs"},
      {"-1\n", EngineBuild::Console, kConsoleOnlyStatus, "Error in specs"},
  };
  for (const Case& c : cases) {
    EngineOverText f(c.typed, c.build);
    // Only the console cases need this: an interactive console would ask again, whereas the
    // library build stops without it.
    f.engine.console.setAutomated(c.build == EngineBuild::Console);
    try {
      outDlg(f.engine, allEightItems());
      // Reached only when outDlg returns, so a stop that fails to come is reported and does not
      // pass silently.
      ADD_FAILURE() << "no stop for " << c.typed;
    } catch (const EngineStop& stop) {
      EXPECT_EQ(stop.status(), c.status) << c.typed;
      EXPECT_STREQ(stop.what(), c.message) << c.typed;
    }
  }
  EngineOverText unreadable("x\n", EngineBuild::Library);
  EXPECT_THROW(outDlg(unreadable.engine, allEightItems()), EngineStop);
  EXPECT_TRUE(unreadable.screen.str().ends_with("\nError in specs\n"));
}

TEST(OutputOptions, WithoutASolFileRequestsGoToThePrintFile) {
  ResultItemsQuestion q = fiveItems();
  q.solLevel = 0;
  EngineOverText f("65432\n");
  // Without a SOL file, 2 and 3 become 1, and 5 and 6 become 4, which keeps the copy on the
  // screen. The digits 6, 5, 4, 3, 2 thus give 4, 4, 4, 1, 1.
  EXPECT_EQ(outDlg(f.engine, q), (ResultCodes{4, 4, 0, 0, 4, 1, 1, 0}));
  EXPECT_EQ(f.screen.str().find("output on both files"), std::string::npos);
  EXPECT_EQ(f.screen.str().find("GRADIX.SOL"), std::string::npos);
}

TEST(OutputOptions, NextAnalysisAnswerChoosesTheItems) {
  ResultItemsQuestion q = allEightItems();
  q.nextAnalysis = 3;
  EngineOverText f("654321\n");
  // Items 3 to 8 asked.
  EXPECT_EQ(outDlg(f.engine, q), (ResultCodes{0, 0, 6, 5, 4, 3, 2, 1}));
  EXPECT_NE(f.screen.str().find(" Regr-coef t-values  Inter-cor Envi-bipl Centroids Linea-com\n"), std::string::npos);
  EXPECT_NE(f.screen.str().find("  6  5  4  3  2  1 = ordination output\n"), std::string::npos);

  // A blank answer gives each offered item its default 2, so the nonzero places show which items
  // were asked.
  struct Case {
    int nextAnalysis, environmentalVariables;
    ResultCodes codes;  // all defaults 2
  };
  const Case cases[] = {
      {0, 0, {2, 2, 0, 0, 0, 0, 0, 0}},
      {2, 3, {0, 0, 0, 0, 2, 2, 2, 0}},
  };
  for (const Case& c : cases) {
    ResultItemsQuestion items = allEightItems();
    items.nextAnalysis = c.nextAnalysis;
    items.environmentalVariables = c.environmentalVariables;
    EngineOverText blank("\n");
    EXPECT_EQ(outDlg(blank.engine, items), c.codes) << c.nextAnalysis << " " << c.environmentalVariables;
  }
}

TEST(OutputOptions, EndOfInputAtTheTerminalKeepsTheDefaults) {
  EngineOverText f("");
  // Values other than 2 show that the defaults are taken from the engine's settings.
  f.engine.settings.outputCodes = {1, 6, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(outDlg(f.engine, fiveItems()), (ResultCodes{1, 6, 0, 0, 0, 0, 0, 0}));
}

TEST(OutputOptions, SingleQuestionForTheCorrelations) {
  EngineOverText f("3\n");
  EXPECT_EQ(outDlg(f.engine, "Correlations", 0, 4), 1);  // no SOL file: both files is the print file
  EXPECT_NE(f.screen.str().find(" Range of valid answers:       0      [4]        \n"), std::string::npos)
      << f.screen.str();
  // The log line repeats the 3 as typed, although the code returned is 1.
  EXPECT_TRUE(f.screen.str().ends_with("\n  3 = output of correlations?\n"));

  EngineOverText blank("\n");
  // The last argument is the default, which a blank answer returns.
  EXPECT_EQ(outDlg(blank.engine, "Correlations", 2, 4), 4);

  EngineOverText ended("", EngineBuild::Library);
  try {
    outDlg(ended.engine, "Correlations", 0, 4);
    ADD_FAILURE() << "no stop at the end of the CON file";
  } catch (const EngineStop& stop) {
    EXPECT_EQ(stop.status(), 87);
    EXPECT_STREQ(stop.what(), "Error reading output option");
  }
}

}  // namespace
}  // namespace engine
