// The engine call's boundary: status and message, exceptions, the floating-point state, the
// failure box's text, the callback table and the progress texts.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <stdexcept>

#include "run/CallbackDispatch.h"
#include "EngineCallbacks.h"
#include "run/EngineCall.h"
#include "run/EngineFailureText.h"
#include "run/ProgressFeed.h"
#include "run/tests/RecordingEvents.h"

namespace {

using namespace gradwin::run;

// Stands in for the engine: each test puts the behaviour it needs in `body`, which must be set
// before a call, as an empty std::function throws. The path and permutation count of the latest
// call are kept for checking.
class FakeEngine : public EngineBinding {
 public:
  std::function<int(char*)> body;
  std::string path;
  int permutations = 0;
  void setCallbacks(const EngineCallbacks*) override {}
  int call(char* message, const char* conPath, const int* perms, int messageLength, int) override {
    EXPECT_EQ(messageLength, kMessageArea);
    path = conPath;
    permutations = *perms;
    return body(message);
  }
};

// One fake serves both a success and a failure, so the second call also shows that a status of 33
// is passed on after an earlier 0.
TEST(EngineCall, PassesPathAndPermutationsAndKeepsTheMessageOfAFailure) {
  FakeEngine engine;
  engine.body = [](char*) { return 0; };
  EngineOutcome ok = callEngine(engine, "/p/a.con", -199);
  EXPECT_EQ(ok.status, 0);
  EXPECT_TRUE(ok.message.empty());
  EXPECT_EQ(engine.path, "/p/a.con");
  EXPECT_EQ(engine.permutations, -199);

  // Fills the area the way a fixed-length text is filled: blanks throughout, then 12 characters
  // with no terminator. The outcome keeps the full length, and it is engineFailureText that drops
  // the trailing blanks while the leading one stays.
  engine.body = [](char* message) {
    std::fill(message, message + kMessageArea, ' ');
    std::copy_n(" Cannot open", 12, message);
    return 33;
  };
  const EngineOutcome failed = callEngine(engine, "a.con", 0);
  EXPECT_EQ(failed.status, 33);
  EXPECT_EQ(failed.message.size(), static_cast<std::size_t>(kMessageArea));
  EXPECT_EQ(engineFailureText(failed.status, failed.message), "Error [GRX33]:\r\n Cannot open");
}

TEST(EngineCall, AnExceptionBecomesStatus1000AndTheFloatingPointStateComesBack) {
  const int rounding = std::fegetround();
  FakeEngine engine;
  // Disturbs both parts of the floating-point state before throwing: the rounding mode, and the
  // divide-by-zero flag. The volatile operands make the division happen at run time, since a
  // folded constant would raise no flag.
  engine.body = [](char*) -> int {
    std::fesetround(FE_UPWARD);
    volatile double zero = 0.0;
    volatile double inf = 1.0 / zero;
    (void)inf;
    throw std::runtime_error("Memory access violation");
  };
  // Starts with no flags raised, so that any flag found after the call must have leaked out of the
  // engine.
  std::feclearexcept(FE_ALL_EXCEPT);
  const EngineOutcome outcome = callEngine(engine, "a.con", 0);
  EXPECT_EQ(outcome.status, kExceptionStatus);
  EXPECT_EQ(engineFailureText(outcome.status, outcome.message), "Exception in GRADIX:\r\nMemory access violation");
  EXPECT_EQ(std::fegetround(), rounding);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);

  // An int has no what() to take a message from, so a fixed text replaces it.
  engine.body = [](char*) -> int { throw 7; };
  EXPECT_EQ(callEngine(engine, "a.con", 0).message, "Unclassified OS fault");
}

TEST(FailureText, AMessageOfLessThanTwoCharactersIsMissing) {
  struct Case {
    std::string message;
    std::string text;
  };
  const std::string blank(kMessageArea, ' ');
  const std::string zeros(kMessageArea, '\0');
  // Blanks, zero bytes and a lone "x" all count as missing. " xy" is long enough and keeps its
  // leading blank, so only the padding after the text is cut.
  for (const Case& c : {Case{blank, "Error [GRX7]:\r\nINFO MISSING"}, Case{zeros, "Error [GRX7]:\r\nINFO MISSING"},
                        Case{"x" + std::string(kMessageArea - 1, ' '), "Error [GRX7]:\r\nINFO MISSING"},
                        Case{" xy" + std::string(kMessageArea - 3, ' '), "Error [GRX7]:\r\n xy"}}) {
    EXPECT_EQ(engineFailureText(7, c.message), c.text);
  }
}

TEST(CallbackDispatch, TurnsTheEnginesArgumentsIntoValuesAndPassesTheAnswerBack) {
  const EngineCallbacks& table = engineCallbacks();
  // Starts at a value no event gives, so the -9 checked at the end can only have come through the
  // scope's events.
  int answer = 3;
  const int ranking[] = {2, 1};
  const int numbers[] = {5, 9};
  const double fits[] = {0.1, 0.4};
  const EngineLabelHalf first[] = {"Mois", "pH  "};
  const EngineLabelHalf second[] = {"ture", "    "};
  const double p[] = {-1.0, 0.02};
  // Without a run nothing answers.
  EXPECT_EQ(table.selectionStep(2, &answer, 1, ranking, numbers, fits, first, second, 0.0, 0.3, 1.1, p), 0);
  EXPECT_EQ(table.progress("Reading"), 0);

  recording::Events events;
  // The answer a test of variable 9 gives: its number, negated.
  events.answers = {-9};
  SameThread ui;
  {
    // The table's functions take no run argument, so the scope is what connects them to these
    // events. It closes before the checks, which read only what the events recorded.
    CallbackScope scope(events, ui);
    EXPECT_EQ(table.selectionStep(2, &answer, 1, ranking, numbers, fits, first, second, 0.05, 0.3, 1.1, p), 1);
    EXPECT_EQ(table.testReport(0.02, "pH  ", "    ", 1234.5, 99), 1);
    // The last argument does double duty: 99 is a permutation count, while a negative value is a
    // negated reason. The report then holds the reason as a positive number and 0 permutations.
    EXPECT_EQ(table.testReport(-1.0, "Mois", "ture", -1.0, -ENGINE_UNTESTABLE_NO_RESIDUAL_DEGREES), 1);
    EXPECT_EQ(table.messageBox("No more variables to improve fit", "End of selection"), 1);
    EXPECT_EQ(table.progress("Processing data..."), 1);
    EXPECT_EQ(table.reserved(), 0);
  }
  EXPECT_EQ(answer, -9);
  // Asserted rather than expected, because steps[0] must exist for the lines that follow.
  ASSERT_EQ(events.steps.size(), 1u);
  const SelectionStep& step = events.steps[0];
  EXPECT_TRUE(step.tests);
  // Passed on unchanged, still counting from 1: the leading 2 means candidates[1], variable 9.
  EXPECT_EQ(step.ranking, (std::vector<int>{2, 1}));
  ASSERT_EQ(step.candidates.size(), 2u);
  EXPECT_EQ(step.candidates[1].number, 9);
  EXPECT_EQ(step.candidates[1].firstHalf, "pH  ");
  EXPECT_EQ(step.candidates[0].secondHalf, "ture");
  EXPECT_DOUBLE_EQ(step.candidates[1].pValue, 0.02);
  EXPECT_DOUBLE_EQ(step.displayThreshold, 0.05);
  EXPECT_DOUBLE_EQ(step.selectedFit, 0.3);
  EXPECT_DOUBLE_EQ(step.totalFit, 1.1);
  // A test that could not be done arrives with its reason, and no permutations.
  ASSERT_EQ(events.reports.size(), 2u);
  EXPECT_EQ(events.reports[0].untestable, 0);
  EXPECT_EQ(events.reports[1].untestable, ENGINE_UNTESTABLE_NO_RESIDUAL_DEGREES);
  EXPECT_EQ(events.order, (std::vector<std::string>{"step", "report pH       F 1234.5 P 0.02 N 99",
                                                    "report Moisture F -1 P -1 N 0",
                                                    "message End of selection: No more variables to improve fit",
                                                    "progress Processing data..."}));
}

TEST(ProgressFeed, CutsLongTextsAndBringsTheBoxToTheFrontEveryTenthText) {
  ProgressFeed feed;
  EXPECT_EQ(feed.next(std::string(300, 'x')).text.size(), kProgressTextLength);
  // The long text above was the first, so counting resumes at 2 and the box comes to the front at
  // texts 10 and 20 only.
  for (int i = 2; i <= 25; ++i) EXPECT_EQ(feed.next("t").toFront, i % 10 == 0) << i;
}

}  // namespace
