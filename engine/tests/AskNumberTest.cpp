/*
 * Checks how typed text becomes whole and real numbers: the range line shown with a question, the
 * token rules, and what follows a refused answer. Most tests preset a value, which serves as the
 * default, ask with limits around it, and compare the value and the screen. At the terminal a
 * refusal leads to a repeated question; automated input and the library build raise EngineStop
 * instead.
 */
#include <gtest/gtest.h>

#include "tests/DialogueFixture.h"
#include "core/EngineStop.h"
#include "dialogue/RangeText.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

// A default equal to a limit takes that limit's place, so 0, 0, 2 shows "[0]" and "2", and blanks
// keep the line at the same length.
TEST(RangeText, ShowsTheDefaultInBrackets) {
  EXPECT_EQ(rangeLine(0, 1, 2), " Range of valid answers:       0      [1]      2 ");
  EXPECT_EQ(rangeLine(0, 0, 2), " Range of valid answers:      [0]      2         ");
  EXPECT_EQ(rangeLine(0, 2, 2), " Range of valid answers:       0      [2]        ");
  EXPECT_EQ(rangeLine(3, 20000, 25000, 0, 5000, 25000),
            " Ranges of valid answers:       3  [20000]  25000, AND      0   [5000]  25000");
  EXPECT_EQ(rangeLine(0.0, 1.0, 100.0), " Range of valid answers:     0.0    [1.0]  100.0 ");
}

struct OneValueCase {
  std::string typed;
  int expected;
};

TEST(AskInt, TokenRulesForOneValue) {
  const OneValueCase cases[] = {
      {"     4 =  long dialogue? \n", 4},
      {"\n", 1},
      {"      \n", 1},
      {",,,,,,,\n", 1},
      {"+3\n", 3},
      {"2.5\n3\n", 3},    // rejected, asked again
      {"1e2\n2\n", 2},    // rejected
      {"9\n0\n", 0},      // out of range, asked again
      {std::string(54, ' ') + "5\n", 1},  // starts after column 54
      {"", 1},            // end of input at the terminal keeps the default
  };
  for (const auto& c : cases) {
    DialogueFixture f(c.typed);
    // No row has 1 as an accepted number, so a result of 1 shows that the default was kept.
    int value = 1;
    EXPECT_TRUE(f.dialogue.askInt(0, value, 5)) << c.typed;
    EXPECT_EQ(value, c.expected) << "[" << c.typed << "]";
  }
}

TEST(AskInt, ATokenReachingColumn54EndsThere) {
  // The digits start in column 51, so only 1234 lies within column 54; the rest is dropped without
  // an error. All seven digits would exceed the limit of 99999.
  DialogueFixture f(std::string(50, ' ') + "1234567\n");
  int value = 0;
  f.dialogue.askInt(0, value, 99999);
  EXPECT_EQ(value, 1234);
}

TEST(AskInt, TokenRulesForTwoValues) {
  struct Case {
    const char* typed;
    int first, second;
  };
  // Blanks and commas together separate once, as in "3,,4", but a leading comma leaves the first
  // value at its default. A missing second number keeps its default 2, while "5 = comment" is
  // refused and the next line read.
  const Case cases[] = {
      {" 3 4\n", 3, 4}, {" 3,4\n", 3, 4}, {"3 , 4\n", 3, 4}, {"3,,4\n", 3, 4},
      {"5\n", 5, 2},    {",7\n", 1, 7},   {"5 = comment\n3 4\n", 3, 4},
  };
  for (const auto& c : cases) {
    DialogueFixture f(c.typed);
    int a = 1, b = 2;
    f.dialogue.askInt(0, a, 9, 0, b, 9);
    EXPECT_EQ(a, c.first) << c.typed;
    EXPECT_EQ(b, c.second) << c.typed;
  }
}

TEST(AskInt, AnAcceptedFirstValueBecomesTheNewDefault) {
  // 3 lies in 0 to 5 and is stored at once; 99 does not, so the question is repeated. The empty
  // second line then takes the defaults, now 3 and 1.
  DialogueFixture f("3 99\n\n");
  int a = 1, b = 1;
  f.dialogue.askInt(0, a, 5, 0, b, 5);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(f.screen.str(),
            " Ranges of valid answers:       0      [1]      5, AND      0      [1]      5\n"
            " ERROR, number out of range, try again\n"
            " Ranges of valid answers:       0      [3]      5, AND      0      [1]      5\n");
}

TEST(AskReal, ReadsAnyRealNotation) {
  const std::pair<const char*, double> cases[] = {{"2.5\n", 2.5}, {"1e2\n", 100.0}, {"+3\n", 3.0}, {"-.5\n", -0.5}};
  for (const auto& [typed, expected] : cases) {
    DialogueFixture f(typed);
    double value = 1.0;
    f.dialogue.askReal(-1000.0, value, 1000.0);
    EXPECT_DOUBLE_EQ(value, expected) << typed;
  }
}

// A decimal comma at a question of one real number would read as the number before it (a
// species weight of "0,01" as 0): refused in the desktop fields' words, and asked again.
TEST(AskReal, ADecimalCommaIsRefusedAndAskedAgain) {
  const struct {
    const char* typed;
    double expected;
    const char* said;
  } cases[] = {
      {"1,5\n1.5\n", 1.5, " Please use a decimal point: 1.5, not 1,5.\n"},
      {"  0,01 = weight for species\n0.01\n", 0.01, " Please use a decimal point: 0.01, not 0,01.\n"},
      {"1,2,3\n2\n", 1.0, nullptr},  // no number with its comma a point: the number before it
  };
  for (const auto& c : cases) {
    DialogueFixture f(c.typed);
    double value = 0.5;
    EXPECT_TRUE(f.dialogue.askReal(0.0, value, 100.0));
    EXPECT_DOUBLE_EQ(value, c.expected) << c.typed;
    EXPECT_EQ(f.screen.str().find("decimal point") != std::string::npos, c.said != nullptr) << f.screen.str();
    if (c.said) {
      EXPECT_NE(f.screen.str().find(c.said), std::string::npos) << f.screen.str();
    }
  }
  // Two values are two numbers, whatever separates them.
  DialogueFixture two("1,5\n");
  double a = 0, b = 0;
  two.dialogue.askReal(0.0, a, 9.0, 0.0, b, 9.0);
  EXPECT_DOUBLE_EQ(a, 1.0);
  EXPECT_DOUBLE_EQ(b, 5.0);
}

// A replayed answer file stops there, naming the line.
TEST(AskReal, ADecimalCommaInAReplayedFileStopsNamingTheLine) {
  const auto folder = testfolder::make();
  const std::string con = (folder / "run.con").string();
  testfolder::write(con, "  2\n  0,01 = weight for species\n");
  DialogueFixture f("");
  f.console.setAutomated(true);
  f.console.replayFrom(con);
  int first = 0;
  double weight = 1.0;
  ASSERT_TRUE(f.dialogue.askInt(0, first, 5));
  try {
    f.dialogue.askReal(0.0, weight, 100.0);
    // Records a failure without throwing EngineStop, so the catch below cannot hide it.
    ADD_FAILURE() << "no stop";
  } catch (const EngineStop& stop) {
    EXPECT_EQ(stop.what(), "Please use a decimal point: 0.01, not 0,01. (line 2 of " + con + ")");
  }
  EXPECT_DOUBLE_EQ(weight, 1.0);
}

TEST(AskNumber, AutomatedModeStopsWithTheMessageOfEachFailure) {
  struct Case {
    const char* typed;
    bool real;
    const char* message;
  };
  // The end of input has one message for whole numbers and another for real ones. The last row
  // fails on the range, as 7 lies above the limit of 5.
  const Case cases[] = {
      {"", false, "EOF of automated input, quitting..."},
      {"", true, "Error: EOF on automated input"},
      {"x\n", false, "Error in input"},
      {"7\n", true, " ERROR, parameter out of range"},
  };
  for (const auto& c : cases) {
    DialogueFixture f(c.typed);
    f.console.setAutomated(true);
    int i = 0;
    double r = 0;
    try {
      if (c.real) f.dialogue.askReal(0.0, r, 5.0);
      else f.dialogue.askInt(0, i, 5);
      ADD_FAILURE() << "no stop for [" << c.typed << "]";
    } catch (const EngineStop& stop) {
      EXPECT_EQ(stop.what(), std::string(c.message));
      EXPECT_NE(f.screen.str().find(c.message), std::string::npos);
    }
  }
}

// The library's answers are a file: a refused answer stops it rather than take the next line.
TEST(AskNumber, LibraryBuildStopsAtARefusedAnswerAndReportsTheEndOfItsAnswers) {
  // The 3 would be a valid answer, so a value still at 1 afterwards shows that it was not taken as
  // a retry.
  DialogueFixture f("x\n3\n", EngineBuild::Library);
  int value = 1;
  try {
    f.dialogue.askInt(0, value, 5);
    ADD_FAILURE() << "no stop";
  } catch (const EngineStop& stop) {
    EXPECT_EQ(stop.what(), std::string("Error in input"));
  }
  EXPECT_EQ(value, 1);
  DialogueFixture ended("", EngineBuild::Library);
  // At the end of its answers the library build returns false and leaves the value alone, whereas
  // askInt at the terminal returns true with the default.
  EXPECT_FALSE(ended.dialogue.askInt(0, value, 5));
  EXPECT_EQ(value, 1);
}

TEST(AskNumber, TheTerminalStopsAfterAThousandFailedReads) {
  DialogueFixture f("");
  int value = 0;
  try {
    // Each call meets the end of input and returns with the default until the failed reads,
    // counted in the console across questions, reach 1000.
    for (int i = 0; i < 1000; ++i) f.dialogue.askInt(0, value, 5);
    ADD_FAILURE() << "no stop";
  } catch (const EngineStop& stop) {
    EXPECT_EQ(stop.what(), std::string(" Too many reading errors"));
    EXPECT_EQ(f.console.failedReads, 1000);
  }
}

}  // namespace
}  // namespace engine
