// The walk of a CON file by the dialogue's table: where it stops and why, and the answers it
// takes from the initialization file and from the data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/ConWalk.h"

namespace {

namespace answers = engine::answers;

struct DataOfTheWalk : answers::WalkData {
  bool environmentRemains(const answers::WalkedAnswers&) override { return remains; }
  int blocks(const answers::WalkedAnswers&) override { return 1; }
  bool remains = true;
};

// A short-dialogue CCA with an environmental file, up to its output codes.
std::vector<std::string> shortCcaLines(const std::string& type = " 5") {
  return {"    2", "    0", " sp.dta", " S", " env.dta", " run.out", " run.sol", type, " 0", " 0", " 0", " 2 2"};
}

TEST(ConWalk, StopsWhereTheEngineStopsNamingTheLine) {
  struct Case {
    std::vector<std::string> lines;
    answers::Fault fault;
    answers::Question question;
    int line;
  } cases[] = {
      {{"   77"}, answers::Fault::FirstLine, answers::Question::LongDialogue, 1},
      {{"    2", "    5"}, answers::Fault::Answer, answers::Question::LongDialogue, 2},
      {{"    2", "    0", " sp.dta", " S", " S", " run.out", " S"}, answers::Fault::NoSolFile,
       answers::Question::LongDialogue, 7},
      // The programs that read CON files run the standard analyses only.
      {shortCcaLines(" 10"), answers::Fault::Answer, answers::Question::AnalysisType, 8},
      {shortCcaLines(" 1x"), answers::Fault::Answer, answers::Question::AnalysisType, 8},
      {{"    2", "    0", " sp.dta"}, answers::Fault::Ended, answers::Question::LongDialogue, 4},
  };
  for (const Case& c : cases) {
    DataOfTheWalk data;
    try {
      answers::walkCon(c.lines, engine::EngineSettings(), data);
      ADD_FAILURE() << "taken: " << c.lines.back();
    } catch (const answers::RefusedAnswers& refused) {
      EXPECT_EQ(refused.refusal.fault, c.fault) << c.lines.back();
      EXPECT_EQ(refused.refusal.question, c.question) << c.lines.back();
      EXPECT_EQ(refused.refusal.line, c.line) << c.lines.back();
    }
  }
}

// Unasked answers are the initialization file's; the output codes have a place for each
// environmental result only while environmental variables remain.
TEST(ConWalk, UnaskedAnswersAndTheDatasShare) {
  engine::EngineSettings ini;
  ini.sampleCentring = 2;
  ini.downweighting = 1;
  for (const bool remains : {true, false}) {
    DataOfTheWalk data;
    data.remains = remains;
    const answers::WalkedAnswers a = answers::walkCon(shortCcaLines(), ini, data);
    EXPECT_EQ(a.sampleCentring, 2);
    EXPECT_EQ(a.downweighting, true);
    EXPECT_EQ(a.outputPlaces, remains ? answers::kResultPlaces : answers::kScorePlaces);
  }
}

}  // namespace
