// The forward-selection step dialog's lists and answers, and the test report's texts.
#include <gtest/gtest.h>

#include "EngineCallbacks.h"
#include "run/SelectionStepModel.h"
#include "run/TestReportText.h"

namespace {

using namespace gradwin::run;

// Four candidates: Moisture and pH still add fit, SoilDpth (tested) and Pasture are selected.
SelectionStep step(bool tests) {
  SelectionStep s;
  s.tests = tests;
  // Pasture's first value is 5 but it stands fourth, and the lists show it as 4: the number shown
  // is a candidate's place here counted from 1, so reordering these rows changes the expected
  // texts and answers.
  s.candidates = {{1, 0.412, "Mois", "ture", kUntested},
                  {2, 0.0, "Soil", "Dpth", 0.005},
                  {3, 0.38, "pH  ", "    ", kUntested},
                  {5, 0.0, "Past", "ure ", kUntested}};
  // kTestsOff drops the bracketed P value from the selected list altogether, where kUntested
  // leaves question marks in its place.
  if (!tests)
    for (Candidate& c : s.candidates) c.pValue = kTestsOff;
  // Places counted from 1, best first. The model keeps this order within both lists, so 1 and 3
  // become the candidates and 2 and 4 the selected.
  s.ranking = {1, 3, 2, 4};
  // The zero fits of SoilDpth and Pasture fall below this, which is what puts them among the
  // selected.
  s.displayThreshold = 0.00001;
  s.selectedFit = 0.571;
  s.totalFit = 1.1;
  return s;
}

TEST(SelectionStepModel, ListsCandidatesBestFirstAndTheSelectedWithTheirTests) {
  int remembered = kNoRememberedItem;
  const SelectionStepModel model(step(true), remembered);
  ASSERT_EQ(model.candidates().size(), 2u);
  EXPECT_EQ(model.candidates()[0].text, "[  1] Moisture\t 0.412");
  EXPECT_EQ(model.candidates()[0].number, 1);
  EXPECT_EQ(model.candidates()[1].text, "[  3] pH      \t 0.380");
  // The backslash keeps the last two question marks and the bracket from being read as a trigraph
  // where the compiler honours those.
  EXPECT_EQ(model.selected(), (std::vector<std::string>{"[  2] SoilDpth\t(0.0050)", "[  4] Pasture \t(?.???\?)"}));
  EXPECT_EQ(model.initialSelection(), 0);
  EXPECT_TRUE(model.testEnabled());
  EXPECT_EQ(model.selectedFitText(), "0.571");
  EXPECT_EQ(model.totalFitText(), "1.100");

  const SelectionStepModel untested(step(false), remembered);
  EXPECT_EQ(untested.selected(), (std::vector<std::string>{"[  2] SoilDpth", "[  4] Pasture "}));
  EXPECT_FALSE(untested.testEnabled());
}

// Fits that share three decimals are shown with as many more as tell them apart.
TEST(SelectionStepModel, ListsFitsWithTheDecimalsThatTellThemApart) {
  SelectionStep s = step(false);
  // Both fits round to 0.012 at three decimals; at four they read 0.0123 and 0.0121. The wider
  // number takes up the blank that pads a three-decimal fit.
  s.candidates[0].extraFit = 0.012294;
  s.candidates[2].extraFit = 0.012097;
  int remembered = kNoRememberedItem;
  const SelectionStepModel model(s, remembered);
  ASSERT_EQ(model.candidates().size(), 2u);
  EXPECT_EQ(model.candidates()[0].text, "[  1] Moisture\t0.0123");
  EXPECT_EQ(model.candidates()[1].text, "[  3] pH      \t0.0121");
}

// The texts that size the lists hold each label with its halves apart, the blank where it cuts
// no letter ("Ptačine" and "草地" in halves of 4 bytes).
TEST(SelectionStepModel, MeasuredTextsKeepEveryLetterWhole) {
  SelectionStep s = step(false);
  // The first half ends in the lead byte of a two-byte letter, so the blank has to go before that
  // byte, after "Pta".
  s.candidates[0].firstHalf = "Pta\xc4";
  s.candidates[0].secondHalf = "\x8dine";
  s.candidates[1].firstHalf = "\xe8\x8d\x89\xe5";
  s.candidates[1].secondHalf = "\x9c\xb0  ";
  int remembered = kNoRememberedItem;
  const SelectionStepModel model(s, remembered);
  // Candidates come first and then the selected, each in ranking order, without fits or P values.
  EXPECT_EQ(model.measuredTexts(), (std::vector<std::string>{"[  1] Pta \xc4\x8dine", "[  3] pH       ",
                                                             "[  2] \xe8\x8d\x89 \xe5\x9c\xb0  ", "[  4] Past ure "}));
}

TEST(SelectionStepModel, ButtonsAnswerIncludeTestAndStop) {
  int remembered = kNoRememberedItem;
  SelectionStepModel model(step(true), remembered);
  // The argument is a row of the candidate list counted from 0: row 1 is pH, whose number 3 is the
  // answer to include it and -3 the answer to test it.
  EXPECT_EQ(model.include(1).answer, 3);
  EXPECT_EQ(SelectionStepModel::stop().answer, 0);
  // A test remembers the item, the next step selects it again, and the one after the best.
  EXPECT_EQ(model.test(1).answer, -3);
  EXPECT_EQ(remembered, 1);
  // The remembered row serves one step only: once this model has used it, the model built after it
  // starts at the top again.
  const SelectionStepModel next(step(true), remembered);
  EXPECT_EQ(next.initialSelection(), 1);
  const SelectionStepModel after(step(true), remembered);
  EXPECT_EQ(after.initialSelection(), 0);
}

TEST(SelectionStepModel, NothingAboveTheThresholdSelectsNothingAndTheButtonsComplain) {
  SelectionStep s = step(true);
  // Above both remaining fits, 0.412 and 0.38, so the candidate list is empty.
  s.displayThreshold = 0.5;
  int remembered = kNoRememberedItem;
  SelectionStepModel model(s, remembered);
  EXPECT_TRUE(model.candidates().empty());
  EXPECT_FALSE(model.initialSelection());
  // No row is chosen, so each button gives its own message and help context in place of an answer,
  // and a refused test leaves the remembered item untouched.
  const StepButtonResult include = model.include(std::nullopt);
  EXPECT_FALSE(include.answer);
  EXPECT_EQ(include.messageNumber, 6401);
  EXPECT_EQ(include.helpContext, 3140);
  const StepButtonResult test = model.test(std::nullopt);
  EXPECT_FALSE(test.answer);
  EXPECT_EQ(test.messageNumber, 6402);
  EXPECT_EQ(test.helpContext, 3141);
  EXPECT_EQ(remembered, kNoRememberedItem);
}

TEST(TestReportText, FormatsTheFourValues) {
  // The values go by position, P first and F after the two label halves; both are numbers, so
  // swapping them would still compile. F is rounded to three decimals and P is shown with four.
  const TestReportText t = testReportText({0.0123, "Mois", "ture", 1234.5678, 499});
  EXPECT_EQ(t.variable, "Moisture");
  EXPECT_EQ(t.permutations, "499");
  EXPECT_EQ(t.fRatio, "1234.568");
  EXPECT_EQ(t.pValue, "0.0123");
  EXPECT_TRUE(t.refusal.empty());
}

TEST(TestReportText, ATestThatCouldNotBeDoneShowsWhyAndNoNumber) {
  // The last value gives the reason for the refusal; with it set, the -1.0 held for P and F is
  // shown as "none", while the permutation count still appears as 0.
  TestReport refused{-1.0, "Mois", "ture", -1.0, 0, ENGINE_UNTESTABLE_NO_RESIDUAL_DEGREES};
  const TestReportText t = testReportText(refused);
  EXPECT_EQ(t.variable, "Moisture");
  EXPECT_EQ(t.permutations, "0");
  EXPECT_EQ(t.fRatio, "none");
  EXPECT_EQ(t.pValue, "none");
  EXPECT_EQ(t.refusal, "The test cannot be done: no residual degrees of freedom.");
  refused.untestable = ENGINE_UNTESTABLE_COLLINEAR;
  EXPECT_EQ(testReportText(refused).refusal, "The test cannot be done: collinear with the variables selected.");
}

}  // namespace
