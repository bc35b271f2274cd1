// The engine's calls to its caller, as the callbacks receive them through the bridge.
#include "dll/BridgeCaller.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tests/CapturedEngine.h"
#include "dll/CallerMessage.h"
#include "dll/LibraryRun.h"
#include "dll/tests/RecordedCallbacks.h"
#include "gxbridge.h"

namespace engine {
namespace {

using datafile::Label;

// The caller's word, as the library's `_func_ptr`, handed to the bridge as the entry does.
struct BridgeFixture : ::testing::Test {
  // Clears the calls recorded by an earlier test, then gives the bridge the address of the word
  // rather than its value, so a test can change the table afterwards without another GX_INIT.
  void SetUp() override {
    recorded::reset();
    GX_INIT(&word);
  }
  const EngineCallbacks* word = &recorded::table();
  BridgeCaller caller{-99};
};

// Progress texts, permutation counts and a message box go through the bridge in turn. The count 15
// leaves no text while 10 and 20 do, and the recorder joins a message as caption, colon, text
// although the call passes the text first.
TEST_F(BridgeFixture, TextsArriveWithoutTheirPadding) {
  caller.progress("Reading species data...");
  reportPermutation(caller, 10);
  reportPermutation(caller, 15);
  reportPermutation(caller, 20);
  caller.message("No more variables to improve fit", "End of selection");
  EXPECT_EQ(recorded::calls().progress,
            (std::vector<std::string>{"Reading species data...", "Monte Carlo permutation test: permutation 10",
                                      "Monte Carlo permutation test: permutation 20"}));
  EXPECT_EQ(recorded::calls().messages, std::vector<std::string>{"End of selection: No more variables to improve fit"});
  EXPECT_EQ(caller.permutations(), -99);
}

// A progress text goes into 128 bytes after its blank, and a failure's message into the caller's
// area, each cut between whole letters: an e with its accent after it, or a letter of three
// bytes, that straddles the end is left out whole and blanks fill its place.
TEST_F(BridgeFixture, LongTextsAreCutBetweenWholeLetters) {
  // Both letters take three bytes: the accented one is an e plus a two-byte combining mark, the
  // wide one a single three-byte sequence. With the leading blank, 127 of the 128 bytes remain for
  // text. So 126 + 3 and 125 + 3 overflow and lose the whole letter, while 124 + 3 fits exactly
  // and only the b is dropped.
  const std::string accented = "e\xcc\x81", wide = "\xe8\x8d\x89";
  const struct {
    std::string text, arrives;
  } progress[] = {
      {std::string(126, 'a') + accented, std::string(126, 'a')},
      {std::string(125, 'a') + wide + "b", std::string(125, 'a')},
      {std::string(124, 'a') + wide + "b", std::string(124, 'a') + wide},
  };
  for (const auto& c : progress) caller.progress(c.text);
  ASSERT_EQ(recorded::calls().progress.size(), std::size(progress));
  for (std::size_t k = 0; k < std::size(progress); ++k) EXPECT_EQ(recorded::calls().progress[k], progress[k].arrives);

  // The area holds 8 bytes: 6 + 3 is one too many, so two blanks replace the letter, while 5 + 3
  // fills it exactly and leaves no room for a NUL.
  const struct {
    std::string message, area;
  } messages[] = {
      {"abcdef" + accented, "abcdef  "},
      {"abcdef" + wide, "abcdef  "},
      {"abcde" + accented, "abcde" + accented},
  };
  for (const auto& c : messages) {
    std::array<char, 8> area{};
    putCallerMessage(area.data(), static_cast<int>(area.size()), c.message);
    // The string is built from the area's full size, not up to a NUL, so the padding blanks are
    // compared too.
    EXPECT_EQ(std::string(area.data(), area.size()), c.area);
  }
}

TEST_F(BridgeFixture, ASelectionStepCarriesItsListsAndBringsTheAnswerBack) {
  // The ranking holds 1-based positions in the other lists, best first: 2, 3, 1 picks the fits
  // 0.31, 0.12, 0.05. The numbers are the candidates' own, so position 2 is candidate 4, the
  // answer offered below.
  const std::array<int, 3> ranking{2, 3, 1}, numbers{1, 4, 7};
  const std::array<double, 3> fits{0.05, 0.31, 0.12}, pValues{-1.0, 0.004, -1.0};
  const std::array<Label, 3> labels{Label::fromText("pH"), Label::fromText("MOISTURE"), Label::fromText("Ca  Mg")};
  SelectionStep step{ranking, numbers, fits, labels, pValues, true, 0.00001, 0.25, 0.9};
  // The callback's answer differs from the offered 4 in both sign and value, so getting -7 back
  // shows that it replaced the offer and kept its sign.
  recorded::calls().answer = -7;
  EXPECT_EQ(caller.selectionStep(step, 4), -7);

  ASSERT_EQ(recorded::calls().steps.size(), 1u);
  const recorded::SelectionCall& got = recorded::calls().steps[0];
  EXPECT_EQ(got.nCandidates, 3);
  EXPECT_EQ(got.offered, 4);
  EXPECT_EQ(got.testFlag, 1);
  EXPECT_EQ(got.ranking, std::vector<int>(ranking.begin(), ranking.end()));
  EXPECT_EQ(got.numbers, std::vector<int>(numbers.begin(), numbers.end()));
  EXPECT_EQ(got.extraFits, std::vector<double>(fits.begin(), fits.end()));
  EXPECT_EQ(got.pValues, std::vector<double>(pValues.begin(), pValues.end()));
  using namespace std::string_literals;
  // Each half arrives as four characters and a NUL, and the s suffix keeps that NUL in the
  // expected strings. Labels split at the fourth character whatever they contain: "Ca  Mg" gives
  // "Ca  " and "Mg  ", and the short "pH" has a second half of blanks.
  EXPECT_EQ(got.firstHalves, (std::vector<std::string>{"pH  \0"s, "MOIS\0"s, "Ca  \0"s}));
  EXPECT_EQ(got.secondHalves, (std::vector<std::string>{"    \0"s, "TURE\0"s, "Mg  \0"s}));
  EXPECT_EQ(got.displayThreshold, 0.00001);
  EXPECT_EQ(got.cumulativeFit, 0.25);
  EXPECT_EQ(got.totalFit, 0.9);

  // Two fits against three candidates: the callback indexes its lists by ranking without knowing
  // their lengths, so lists of unequal size must be refused before the call.
  const std::array<double, 2> shortFits{0.1, 0.2};
  step.extraFits = shortFits;
  EXPECT_THROW(caller.selectionStep(step, 4), std::logic_error);
}

// The 2 after the label has no counterpart in the recorded call, which carries the P-value, the
// F-ratio, the two label halves and the permutations.
TEST_F(BridgeFixture, ATestReportGivesTheLabelHalvesAndResults) {
  caller.testReport({0.012, Label::fromText("MOISTURE"), 2, 7.25, 499});
  ASSERT_EQ(recorded::calls().reports.size(), 1u);
  EXPECT_EQ(recorded::calls().reports[0], (recorded::ReportCall{0.012, 7.25, "MOIS", "TURE", 499}));
}

// The reason travels negated in the permutations argument, which lets a callback tell it from a
// real count by its sign. The second report is given 0.5, 3.0 and 99, yet both numbers arrive as
// -1 and the count as minus the reason: a reason overrides whatever results came with it.
TEST_F(BridgeFixture, ATestThatCouldNotBeDoneGivesItsReasonAndNoNumbers) {
  caller.testReport({-1.0, Label::fromText("MOISTURE"), 2, -1.0, 0, Untestable::NoResidualDegrees});
  caller.testReport({0.5, Label::fromText("pH"), 1, 3.0, 99, Untestable::Collinear});
  ASSERT_EQ(recorded::calls().reports.size(), 2u);
  EXPECT_EQ(recorded::calls().reports[0],
            (recorded::ReportCall{-1.0, -1.0, "MOIS", "TURE", -ENGINE_UNTESTABLE_NO_RESIDUAL_DEGREES}));
  EXPECT_EQ(recorded::calls().reports[1], (recorded::ReportCall{-1.0, -1.0, "pH  ", "    ", -ENGINE_UNTESTABLE_COLLINEAR}));
}

TEST_F(BridgeFixture, WithoutATableNothingArrivesAndTheDefaultStands) {
  // Clearing the word after SetUp is enough, because the bridge looks through its address at each
  // call. The selection step then returns the offered 1, and the recorder stays equal to an empty
  // one.
  word = nullptr;
  caller.progress("Processing data...");
  const std::array<int, 1> one{1};
  const std::array<double, 1> fit{0.5};
  const std::array<Label, 1> label{Label::fromText("V1")};
  EXPECT_EQ(caller.selectionStep({one, one, fit, label, fit}, 1), 1);
  caller.testReport({});
  EXPECT_EQ(recorded::calls(), recorded::Calls{});
}

// Raises a dimension to half of kNdat before the work array is carved, so the failure comes from
// the size check alone. The status is 1 and the text goes to the message, while the screen stays
// empty.
TEST(LibraryBuild, DimensionsThatDoNotFitTheWorkArrayFailWithStatusOne) {
  CapturedEngine run("", EngineBuild::Library, testfolder::make());
  run.engine.dims.idmax = kNdat / 2;
  EXPECT_EQ(run.run([&] { run.engine.carveWorkArray(); }), 1);
  EXPECT_TRUE(run.message.starts_with(
      "Change maximum dimensions ' For the current data sizes NDAT must be at least "))
      << run.message;
  EXPECT_TRUE(run.message.ends_with(" Use the program SIZECHK to check dimensions")) << run.message;
  EXPECT_TRUE(run.screen.str().empty());
}

// A caller whose progress box breaks down.
class FailingCaller final : public CallerBridge {
 public:
  // Throws a plain runtime_error, not an EngineStop, so that runLibrary takes its handler for
  // unforeseen errors.
  void progress(std::string_view) override { throw std::runtime_error("no progress box"); }
  void message(std::string_view, std::string_view) override {}
  int selectionStep(const SelectionStep&, int offered) override { return offered; }
  void testReport(const TestReport&) override {}
  int permutations() const override { return 0; }
};

// Runs the example in a folder of its own, made the current one because the CON file is given by a
// bare name. The first progress call throws; runLibrary must turn that into an outcome with status
// 999 and the exception's text after its fixed prefix, instead of letting it escape.
TEST(LibraryBuild, AnUnforeseenErrorEndsTheRunAsAFailureWithoutACode) {
  const auto folder = testfolder::make();
  for (const char* name : {"valley.con", "valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    std::filesystem::copy_file(std::filesystem::path(GRADIX_EXAMPLES_DIR) / name, folder / name);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  setenv("GRADIXINI", "", 1);
  FailingCaller caller;
  std::ostringstream screen;
  const LibraryOutcome outcome = runLibrary("valley.con", caller, screen);
  std::filesystem::current_path(previous);
  EXPECT_EQ(outcome.status, kNoCodeStatus);
  EXPECT_EQ(outcome.message, "Unexpected error in GRADIX: no progress box");
  // The run stopped before its results: it wrote no print file, and its screen holds its start.
  EXPECT_FALSE(std::filesystem::exists(folder / "valley.out"));
  EXPECT_NE(screen.str().find(" Program GRADIX Version 1.0"), std::string::npos);
}

}  // namespace
}  // namespace engine
