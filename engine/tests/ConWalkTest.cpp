// The walk of a CON file by the dialogue's table: where it stops and why, and the answers it
// takes from the initialization file and from the data.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/ConWalk.h"
#include "dialogue/SizeFit.h"

namespace {

namespace answers = engine::answers;

struct DataOfTheWalk : answers::WalkData {
  int variableCount(VariableFile, const answers::WalkedAnswers&) override { return variables; }
  int blocks(const answers::WalkedAnswers&) override { return static_cast<int>(sizes.size()); }
  int blockSize(int block, const answers::WalkedAnswers&) override { return sizes[static_cast<std::size_t>(block)]; }
  std::optional<engine::SpeciesTable> speciesTable(const answers::WalkedAnswers&) override { return std::nullopt; }
  void notice(Notice notice) override { notices.push_back(notice); }
  std::string unreadableFile(const std::string& name) override {
    return name == unreadable ? "no file " + name : "";
  }
  std::string runFileRole(const std::string& name, const answers::WalkedAnswers& a) override {
    return name == a.environmentalFile ? "environmental data file" : name == a.printFile ? "print file" : "";
  }
  std::string unfitPermutations(const std::string&, int records, const answers::WalkedAnswers&) override {
    recordsAsked = records;
    return unfitRecords;
  }
  int variables = -1;
  std::string unreadable;  // the file of permutations or supplementary variables that cannot be read
  std::string unfitRecords;  // why the records of the file of permutations cannot serve
  int recordsAsked = 0;
  std::vector<int> sizes{-1};  // of each block; -1: unknown
  std::vector<Notice> notices;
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
      // Without a SOL file the engine reads on, and stops where the file stops it.
      {{"    2", "    0", " sp.dta", " S", " S", " run.out", " S"}, answers::Fault::Ended,
       answers::Question::LongDialogue, 8},
      {[] {
         auto lines = shortCcaLines(" 1x");
         lines[6] = " S";
         return lines;
       }(),
       answers::Fault::Answer, answers::Question::AnalysisType, 8},
      {[] {
         auto lines = shortCcaLines();
         lines[6] = " S";
         return lines;
       }(),
       answers::Fault::NoSolFile, answers::Question::LongDialogue, 7},
      // The programs that read CON files run the standard analyses only; the engine reads the
      // four model codes of another first, over as many lines as they take.
      {shortCcaLines(" 10"), answers::Fault::Answer, answers::Question::AnalysisType, 8},
      {{"    2", "    0", " sp.dta", " S", " env.dta", " run.out", " run.sol", " 10", " 1 x"}, answers::Fault::Answer,
       answers::Question::ModelCodes, 9},
      {{"    2", "    0", " sp.dta", " S", " env.dta", " run.out", " run.sol", " 10", " 1 2", " 3"},
       answers::Fault::Ended, answers::Question::LongDialogue, 11},
      {shortCcaLines(" 1x"), answers::Fault::Answer, answers::Question::AnalysisType, 8},
      {{"    2", "    0", " sp.dta"}, answers::Fault::Ended, answers::Question::LongDialogue, 4},
      // More ordination axes are not offered to detrended ones.
      {[] {
         auto lines = shortCcaLines(" 8");
         lines.emplace_back(" 4");
         return lines;
       }(),
       answers::Fault::Answer, answers::Question::FurtherAnalyses, 13},
      // A direct analysis without environmental variables: a replayed run stops there.
      {{"    2", "    0", " sp.dta", " S", " S", " run.out", " run.sol", " 5"}, answers::Fault::NoEnvironmentalData,
       answers::Question::AnalysisType, 8},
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

// Of several changes of the maximum sizes the last holds, a blank size keeping the one in force
// (the engine's own, or the change before's), and sizes that leave no room stop the walk at the
// line of the variables, as the engine stops after it.
TEST(ConWalk, ChangedSizesAreTheLastAndABlankKeepsTheSizeInForce) {
  // The answers up to the analysis, and where the walk stops: the file ends after them.
  const auto walked = [](const std::vector<std::string>& sizes) {
    std::vector<std::string> lines{"    2", " 1"};
    lines.insert(lines.end(), sizes.begin(), sizes.end());
    lines.insert(lines.end(), {" 0", " sp.dta", " S", " S", " run.out", " run.sol", " 4"});
    DataOfTheWalk data;
    try {
      answers::walkCon(lines, engine::EngineSettings(), data);
    } catch (const answers::RefusedAnswers& refused) {
      return std::pair{refused.read, refused.refusal};
    }
    ADD_FAILURE() << "the file ends within its answers";
    return std::pair{answers::WalkedAnswers(), answers::Refusal()};
  };
  const auto [blank, blankEnd] = walked({" 1", "", " 40", " 2 3"});
  EXPECT_EQ(blankEnd.fault, answers::Fault::Ended);
  ASSERT_TRUE(blank.sizes.has_value());
  EXPECT_EQ(blank.sizes->sizes, (engine::SizeAnswers{20000, 5000, 40, 2, 3}));
  EXPECT_EQ(blank.sizes->speciesLine, 5);
  const auto [twice, twiceEnd] = walked({" 1", " 30 2", " 40", " 2 3", " 1", " 50", "", " 4 5"});
  EXPECT_EQ(twiceEnd.fault, answers::Fault::Ended);
  ASSERT_TRUE(twice.sizes.has_value());
  EXPECT_EQ(twice.sizes->sizes, (engine::SizeAnswers{50, 2, 40, 4, 5}));
  EXPECT_EQ(twice.sizes->samplesLine, 8);
  EXPECT_FALSE(walked({}).first.sizes.has_value());
  const answers::Refusal noRoom = walked({" 1", " 25000 25000", " 5000", " 2000 1000"}).second;
  EXPECT_EQ(noRoom.fault, answers::Fault::SizesUnfit);
  EXPECT_EQ(noRoom.line, 6);
  EXPECT_EQ(noRoom.unfit.failure, "No room for species data");
}

// Unasked answers are the initialization file's; the output codes have a place for each
// environmental result only while environmental variables remain.
TEST(ConWalk, UnaskedAnswersAndTheDatasShare) {
  engine::EngineSettings ini;
  ini.sampleCentring = 2;
  ini.downweighting = 1;
  for (const bool remains : {true, false}) {
    DataOfTheWalk data;
    data.variables = remains ? -1 : 0;
    const answers::WalkedAnswers a = answers::walkCon(shortCcaLines(), ini, data);
    EXPECT_EQ(a.sampleCentring, 2);
    EXPECT_EQ(a.downweighting, true);
    EXPECT_EQ(a.outputPlaces, remains ? answers::kResultPlaces : answers::kScorePlaces);
  }
}

// A blank answer is the engine's: the initialization file's where the engine takes it, else
// the one the engine sets before asking (the rescaling threshold), or the last answer (the
// correlations); the analysis a blank offers needs environmental data as the engine offers it.
TEST(ConWalk, BlankAnswersAreTheEnginesWithTheInitializationFile) {
  const std::vector<std::string> longDca{"    2", " 1", " 0", " sp.dta", " S", " env.dta", " run.out", " run.sol",
                                         " 7", " 1", " 26", " 4", "", " 2", " 0", " 0", " 0", " 0 0", " 0",
                                         " 1.0", " 1.0", " 0", "", " 2 2", " 0"};
  const std::vector<std::string> longPcaLog{"    2", " 1", " 0", " sp.dta", " S", " S", " run.out", " run.sol",
                                            " 1", " 2", " 0", " 0", " 1", " 2.0", " 1.0", " 1.0", " 1", " 0",
                                            " 2 2", " 0"};
  std::vector<std::string> longCaLog = longPcaLog;
  longCaLog[8] = " 4";
  longCaLog.erase(longCaLog.begin() + 16);  // downweighting in place of the two centrings
  longCaLog[16] = " 0";
  std::vector<std::string> shortBlank = shortCcaLines("");
  std::vector<std::string> shortBlankNoEnvironment = shortBlank;
  shortBlankNoEnvironment[4] = " S";
  shortBlankNoEnvironment.erase(shortBlankNoEnvironment.begin() + 9);  // no choice of its variables
  std::vector<std::string> blankLong = shortCcaLines();
  blankLong[1] = "";
  const struct {
    const char* what;
    std::vector<std::string> lines;
    void (*set)(engine::EngineSettings&);
    bool (*holds)(const answers::WalkedAnswers&);
  } cases[] = {
      {"analysis", shortBlank, [](engine::EngineSettings& s) { s.analysisNumber = 5; },
       [](const answers::WalkedAnswers& a) { return a.analysisType == 5; }},
      {"no analysis named", shortBlank, [](engine::EngineSettings& s) { s.analysisNumber = 0; },
       [](const answers::WalkedAnswers& a) { return a.analysisType == answers::kAnalysisType.byDefault; }},
      {"canonical without environmental data", shortBlankNoEnvironment,
       [](engine::EngineSettings& s) { s.analysisNumber = 5; },
       [](const answers::WalkedAnswers& a) { return a.analysisType == 4; }},
      {"short dialogue", blankLong, [](engine::EngineSettings& s) { s.longDialogue = 0; },
       [](const answers::WalkedAnswers& a) { return !a.longDialogue && a.analysisType == 5; }},
      {"rescaling threshold set before asking", longDca, [](engine::EngineSettings& s) { s.rescalingThreshold = 1.0; },
       [](const answers::WalkedAnswers& a) { return a.rescalingThreshold == 0.0; }},
      {"correlations", longDca, [](engine::EngineSettings& s) { s.correlationOutput = 0; },
       [](const answers::WalkedAnswers& a) { return a.correlations == 0; }},
      {"correlations unasked", shortCcaLines(), [](engine::EngineSettings& s) { s.correlationOutput = 1; },
       [](const answers::WalkedAnswers& a) { return a.correlations == 1; }},
      {"B of a linear method", longPcaLog, [](engine::EngineSettings& s) { s.logTransformB = 0; },
       [](const answers::WalkedAnswers& a) { return a.logA == 2.0 && a.logB == 0.0; }},
      {"B of a unimodal method", longCaLog, [](engine::EngineSettings& s) { s.logTransformB = 0; },
       [](const answers::WalkedAnswers& a) { return a.logA == 2.0 && a.logB == 1.0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::EngineSettings ini;
    c.set(ini);
    DataOfTheWalk data;
    try {
      EXPECT_TRUE(c.holds(answers::walkCon(c.lines, ini, data)));
    } catch (const answers::RefusedAnswers& refused) {
      ADD_FAILURE() << "refused at line " << refused.refusal.line;
    }
  }
}

// A long-dialogue CCA with a file of two covariables, whose selection or deletion (with its
// products) takes the lines from 14 on, tested within the blocks that `blocks` list.
std::vector<std::string> blockTestLines(const std::vector<std::string>& covariables,
                                        const std::vector<std::string>& blocks) {
  std::vector<std::string> lines{"    2", "    1", " 0", " sp.dta", " cov.dta", " env.dta", " run.out", " run.sol",
                                 " 5", " 0", " 2", " 3", " 0"};
  lines.insert(lines.end(), covariables.begin(), covariables.end());
  for (const char* line : {" 0", " 0 0", " 0", " 1.0", " 1.0", " 0", " 1", " 2 2", " 1", " 3", " 3"})
    lines.emplace_back(line);
  lines.insert(lines.end(), blocks.begin(), blocks.end());
  for (const char* line : {" 0", " 23239 945", " -99", " 0"}) lines.emplace_back(line);
  return lines;
}

struct Refused {
  answers::Fault fault;
  int line;
  double hi;  // of the range a refused answer is held to
};

// Reads with the given count of covariables, returning the refusal, if any.
std::optional<Refused> refusalOf(const std::vector<std::string>& lines, int covariables,
                                 answers::WalkedAnswers* taken = nullptr) {
  DataOfTheWalk data;
  data.variables = covariables;
  try {
    const answers::WalkedAnswers a = answers::walkCon(lines, engine::EngineSettings(), data);
    if (taken) *taken = a;
    return std::nullopt;
  } catch (const answers::RefusedAnswers& refused) {
    return Refused{refused.refusal.fault, refused.refusal.line, refused.refusal.hi};
  }
}

// A variable deleted twice is deleted once: the other variables of its file remain, and the
// line of output codes has places for their results.
TEST(ConWalk, AVariableDeletedTwiceLeavesTheOthers) {
  const struct {
    std::vector<std::string> deleted;
    std::size_t places;
  } cases[] = {{{" 1", " 1"}, answers::kResultPlaces}, {{" 1", " 2"}, answers::kScorePlaces}};
  for (const auto& c : cases) {
    std::vector<std::string> lines = shortCcaLines();
    lines[9] = " -1";
    lines.insert(lines.begin() + 10, c.deleted.begin(), c.deleted.end());
    lines.insert(lines.begin() + 12, " 0");
    DataOfTheWalk data;
    data.variables = 2;
    const answers::WalkedAnswers a = answers::walkCon(lines, engine::EngineSettings(), data);
    EXPECT_EQ(a.outputPlaces, c.places) << c.deleted[1];
  }
}

// A variable number lies within its file, when the caller can count it; a number past any
// table is refused as such first.
TEST(ConWalk, VariableNumbersLieWithinTheirFile) {
  const struct {
    std::vector<std::string> covariables;
    int count;
    std::optional<int> hi;  // of the refusal at line 15; none: taken
  } cases[] = {
      {{" 1", " 2", " 0", " 0 0"}, 2, std::nullopt},
      {{" 1", " 77", " 0", " 0 0"}, 2, 2},
      {{" -1", " 3", " 0", " 0 0"}, 2, 2},
      {{" -1", " 99999", " 0", " 0 0"}, 2, answers::kMostSamples},
      {{" 0", " 1 3", " 0 0"}, 2, 2},
      {{" 1", " 77", " 0", " 0 0"}, -1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.covariables[1] + " of " + std::to_string(c.count));
    const auto refused = refusalOf(blockTestLines(c.covariables, {" 1"}), c.count);
    ASSERT_EQ(refused.has_value(), c.hi.has_value());
    if (!refused) continue;
    EXPECT_EQ(refused->fault, answers::Fault::Answer);
    EXPECT_EQ(refused->line, 15);
    EXPECT_EQ(refused->hi, *c.hi);
  }
}

// The engine passes over a block covariable that it does not keep or that is given again,
// permutes as without blocks when none is left, and stops unless those it takes lead the
// covariables kept (a selection keeps a variable selected twice once, where first given).
TEST(ConWalk, BlockCovariablesLeadTheCovariablesKept) {
  const struct {
    const char* what;
    std::vector<std::string> covariables, blocks;
    std::optional<Refused> refused;
    std::vector<int> taken, passedOver;  // block covariables
    int type;                            // of permutation
  } cases[] = {
      {"second of two", {" 1", " 1", " 2", " 0", " 0 0"}, {" 2"}, Refused{answers::Fault::BlocksNotFirst, 30, 0}, {},
       {}, 0},
      {"selected first", {" 1", " 2", " 1", " 0", " 0 0"}, {" 2", " 2"}, std::nullopt, {2}, {2}, 3},
      {"selected twice", {" 1", " 2", " 2", " 0", " 0 0"}, {" 1"}, std::nullopt, {}, {1}, 1},
      {"left by a deletion", {" -1", " 1", " 0", " 0 0"}, {" 1", " 2"}, std::nullopt, {2}, {1}, 3},
      {"within one past the last", {" 0", " 0 0"}, {" 3"}, std::nullopt, {}, {3}, 1},
      {"beyond", {" 0", " 0 0"}, {" 4"}, Refused{answers::Fault::Answer, 27, 3}, {}, {}, 0},
      {"none kept", {" -1", " 1", " 2", " 0", " 0 0"}, {" 1"}, Refused{answers::Fault::Answer, 29, 2}, {}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    answers::WalkedAnswers a;
    const auto refused = refusalOf(blockTestLines(c.covariables, c.blocks), 2, &a);
    ASSERT_EQ(refused.has_value(), c.refused.has_value());
    if (refused) {
      EXPECT_EQ(refused->fault, c.refused->fault);
      EXPECT_EQ(refused->line, c.refused->line);
      EXPECT_EQ(refused->hi, c.refused->hi);
      continue;
    }
    EXPECT_EQ(a.design.blockCovariables, c.taken);
    EXPECT_EQ(a.design.passedOver, c.passedOver);
    EXPECT_EQ(a.design.permutationType, c.type);
  }
}

// A short-dialogue CCA tested after the analysis with a restricted design, whose lines follow:
// without blocks from line 16 on, within the blocks of the first covariable from line 19 on.
std::vector<std::string> restrictedLines(const std::vector<std::string>& design, bool blocks = false) {
  std::vector<std::string> lines =
      blocks ? std::vector<std::string>{"    2", "    0", " sp.dta", " cov.dta", " env.dta", " run.out", " run.sol",
                                        " 5", " 0", " 0", " 0", " 0", " 2 2", " 1", " 3", " 4", " 1", " 0"}
             : shortCcaLines();
  if (!blocks) lines.insert(lines.end(), {" 1", " 3", " 2"});
  lines.insert(lines.end(), design.begin(), design.end());
  for (const char* line : {" 23239 945", " -99", " 0"}) lines.emplace_back(line);
  return lines;
}

// The block bounds grid rows, split plots and the take-skip rule as the engine bounds them:
// out of their range, or not fitting the block, they are refused where the engine stops; a
// layout copied to later blocks must fit each. A block of unknown size is held to the widest
// ranges, and to what its split plots bound.
TEST(ConWalk, DesignAnswersFitTheirBlock) {
  using F = answers::Fault;
  using Q = answers::Question;
  const struct {
    std::vector<int> sizes;
    std::vector<std::string> design;
    std::optional<Refused> refused;
    Q question = Q::LongDialogue;
    int status = 0;  // of a design that does not fit
  } cases[] = {
      {{12}, {" 3", " 5"}, Refused{F::DesignUnfit, 17, 0}, Q::SplitPlots, 119},
      {{12}, {" 3", " 13"}, Refused{F::Answer, 17, 12}, Q::SplitPlots},
      {{12}, {" 3", " 4", " 3 0"}, Refused{F::DesignUnfit, 18, 0}, Q::Take, 121},
      {{12}, {" 3", " 4", " 2 3"}, Refused{F::DesignUnfit, 18, 0}, Q::Take, 122},
      {{12}, {" 3", " 4", " 5 0"}, Refused{F::Answer, 18, 4}, Q::Take},
      {{12}, {" 3", " 4", " 1 7"}, Refused{F::Answer, 18, 6}, Q::Skip},
      {{12}, {" 3", " 4", " 1 0", " 2", " 2"}, Refused{F::Answer, 20, 1}, Q::GridRows},
      {{12}, {" 3", " 4", " 1 0", " 3", " 5", " 3"}, Refused{F::Answer, 21, 2}, Q::GridRows},
      {{12}, {" 3", " 4", " 1 0", " 3", " 5", " 2"}, std::nullopt},
      {{12}, {" 2", " 5"}, Refused{F::DesignUnfit, 17, 0}, Q::GridRows, 127},
      {{12}, {" 2", " 3"}, std::nullopt},
      {{12}, {" 0"}, Refused{F::DesignUnfit, 16, 0}, Q::Restriction, 116},
      {{-1}, {" 3", " 5", " 1 0", " 3", " 0"}, std::nullopt},
      {{-1}, {" 3", " 4", " 3 0"}, Refused{F::DesignUnfit, 18, 0}, Q::Take, 121},
      {{10, 2}, {" 2", " 5", " 1"}, Refused{F::DesignUnfit, 21, 0}, Q::SameBlocks, 125},
      {{10, 2}, {" 3", " 5", " 1 0", " 3", " 0", " 1"}, Refused{F::DesignUnfit, 24, 0}, Q::SameBlocks, 119},
      {{10, -1}, {" 3", " 5", " 1 0", " 3", " 0", " 1"}, std::nullopt},
  };
  for (const auto& c : cases) {
    const bool blocks = c.sizes.size() > 1;
    const std::vector<std::string> lines = restrictedLines(c.design, blocks);
    SCOPED_TRACE(lines[blocks ? 18 : 15] + " ... " + c.design.back() + " in " + std::to_string(c.sizes[0]));
    DataOfTheWalk data;
    data.sizes = c.sizes;
    try {
      answers::walkCon(lines, engine::EngineSettings(), data);
      EXPECT_FALSE(c.refused) << "taken";
    } catch (const answers::RefusedAnswers& refused) {
      ASSERT_TRUE(c.refused) << "refused at line " << refused.refusal.line;
      EXPECT_EQ(refused.refusal.fault, c.refused->fault);
      EXPECT_EQ(refused.refusal.question, c.question);
      EXPECT_EQ(refused.refusal.line, c.refused->line);
      if (c.refused->fault == F::Answer) EXPECT_EQ(refused.refusal.hi, c.refused->hi);
      else EXPECT_EQ(refused.refusal.unfit.status, c.status);
    }
  }
}

// The samples a block counts, as the engine keeps them: not omitted, and the last weight given
// a sample above the passive 0.01 (a number past the data is none of them).
TEST(ConWalk, ActiveSamplesAreThoseNeitherOmittedNorWeightedPassive) {
  answers::WalkedAnswers a;
  a.omittedSamples = {2, 9};
  a.sampleWeights = {{0.01, {3, 4, 6}, {}}, {0.5, {4}, {}}, {0.0, {5}, {}}, {0.0105, {6}, {}}};
  EXPECT_EQ(answers::activeSamples(a, 7), (std::vector<bool>{true, false, false, true, false, true, true}));
}

// As the engine asks: a later block may take the layout of the one before it, and each block's
// take-skip rule and blank exchangeabilities are the block before's (split plots in a grid
// with one shift for every whole plot, 5, leave a grid, 2, whose rows the block is asked).
TEST(ConWalk, LaterBlocksTakeTheLayoutRuleAndExchangeabilitiesBefore) {
  DataOfTheWalk data;
  data.sizes = {12, 4, 4};
  const answers::WalkedAnswers a = answers::walkCon(
      restrictedLines({" 3", " 4", " 2 0", " 1", " 5", " 2", " 0", " 2", "", "", "", " 1", " 1"}, true),
      engine::EngineSettings(), data);
  const std::vector<answers::BlockAnswers>& blocks = a.design.blockDesigns;
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_FALSE(a.design.sameBlocks);
  for (const std::size_t b : {1u, 2u}) {
    EXPECT_EQ(blocks[b].splitsPerWhole, 2);
    EXPECT_EQ(blocks[b].take, 2);
    EXPECT_EQ(blocks[b].wholePlotExchangeability, 1);
    EXPECT_EQ(blocks[b].splitPlotExchangeability, 2);
    EXPECT_EQ(blocks[b].splitGridRows, 1);
  }
  EXPECT_EQ(a.permutations, -99);
}

// The file of permutations: a blank name is the engine's default, a skip is asked again.
TEST(ConWalk, PermutationFileNamesAsTheEngineAsksThem) {
  const struct {
    std::vector<std::string> names;
    std::optional<std::string> taken;  // none: the file ends there
  } cases[] = {
      {{""}, answers::kDefaultPermutationFile},
      {{" S", " perms.txt"}, "perms.txt"},
      {{" S", "", " p.txt"}, "p.txt"},
      {{" S"}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names.front() + " and " + std::to_string(c.names.size() - 1) + " more");
    std::vector<std::string> lines = shortCcaLines();
    lines.insert(lines.end(), {" 1", " 3", " 0"});
    lines.insert(lines.end(), c.names.begin(), c.names.end());
    if (c.taken) lines.insert(lines.end(), {" -99", " 0"});
    DataOfTheWalk data;
    try {
      const answers::WalkedAnswers a = answers::walkCon(lines, engine::EngineSettings(), data);
      ASSERT_TRUE(c.taken);
      EXPECT_EQ(a.design.permutationFile, *c.taken);
    } catch (const answers::RefusedAnswers& refused) {
      EXPECT_FALSE(c.taken);
      EXPECT_EQ(refused.refusal.fault, answers::Fault::Ended);
    }
  }
}

// A line no reader reads stops the walk only where the engine reads it.
TEST(ConWalk, AnUnreadableLineStopsTheWalkWhereTheEngineReadsIt) {
  DataOfTheWalk data;
  try {
    answers::walkCon(shortCcaLines(), engine::EngineSettings(), data, "too long");
    ADD_FAILURE() << "taken";
  } catch (const answers::RefusedAnswers& refused) {
    EXPECT_EQ(refused.refusal.fault, answers::Fault::Unreadable);
    EXPECT_EQ(refused.refusal.line, 13);
    EXPECT_EQ(refused.refusal.token, "too long");
  }
  std::vector<std::string> ended = shortCcaLines();
  ended.emplace_back(" 0");
  EXPECT_NO_THROW(answers::walkCon(ended, engine::EngineSettings(), data, "too long"));
}

// A long-dialogue CCA of an environmental file of three variables with an unattended
// selection, tested or not, whose steps take the lines from `first` on; `ended` leaves out
// the analysis that follows them.
struct SelectionFile {
  bool tested;
  std::vector<std::string> steps;
  bool ended = false;
  std::vector<std::string> environment{" 0", " 0 0"};  // its selection and products

  int first() const { return (tested ? 24 : 22) + static_cast<int>(environment.size()) - 2; }
  std::vector<std::string> lines() const {
    std::vector<std::string> lines{"    2", " 1", " 0", " sp.dta", " S", " env.dta", " run.out", " run.sol", " 5",
                                   " 1", " 2", " 3", " 0"};
    lines.insert(lines.end(), environment.begin(), environment.end());
    lines.insert(lines.end(), {" 0", " 1.0", " 1.0", " 0", " 1", tested ? " 1" : " 0"});
    if (tested) lines.insert(lines.end(), {" 1", " 23239 945"});
    lines.insert(lines.end(), steps.begin(), steps.end());
    if (!ended) lines.insert(lines.end(), {" 1", " 2 2", " 0"});
    return lines;
  }
};

// Where a walk stops: why, at which question, and its line counted from a given one.
struct Stop {
  answers::Fault fault;
  answers::Question question;
  int line;
};

// The steps read as the engine reads them: a blank accepts the variable offered (the best,
// 0 here, or the one just tested), a number adds that variable unless added already, and the
// engine asks no more once every candidate is in; it stops at the end of the file within the
// steps and at a test of a variable that is no candidate. Without the count of the variables
// the file may end within the steps.
TEST(ConWalk, SelectionStepsAsTheEngineAsksThem) {
  const struct {
    const char* what;
    SelectionFile file;
    int variables;
    std::optional<Stop> refused;
    std::vector<int> accepted;
  } cases[] = {
      {"a blank step accepts", {false, {"", " 0"}}, 3, std::nullopt, {0}},
      {"commas accept", {false, {" ,,,,,,,", " 0"}}, 3, std::nullopt, {0}},
      {"every candidate in, no end line", {false, {" ,,,,,,,", " 3", ""}}, 3, std::nullopt, {0, 3, 0}},
      {"a variable added again is asked again", {false, {" 2", " 2", " 1,5", " 0"}}, 3, std::nullopt, {2, 1}},
      {"a test offers its variable", {true, {" -3", " 99", "", " -999", " 99", " 0"}}, 3, std::nullopt, {3}},
      {"the file ends within the steps", {false, {" ,,,,,,,"}, true}, 3,
       Stop{answers::Fault::Ended, answers::Question::LongDialogue, 1}, {}},
      {"an added variable that was deleted", {false, {" 2"}, false, {" -1", " 2", " 0", " 0 0"}}, 3,
       Stop{answers::Fault::NotACandidate, answers::Question::SelectionStep, 0}, {}},
      {"a test of no candidate", {true, {" -999", " 99", " -5"}}, 3,
       Stop{answers::Fault::NotACandidate, answers::Question::SelectionStep, 2}, {}},
      {"no test without tests", {false, {" -1"}}, 3, Stop{answers::Fault::Answer, answers::Question::SelectionStep, 0},
       {}},
      {"past the last candidate", {false, {" 4"}}, 3, Stop{answers::Fault::Answer, answers::Question::SelectionStep, 0},
       {}},
      {"unknown candidates, the file ends within the steps", {false, {" ,,,,,,,"}, true}, -1, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DataOfTheWalk data;
    data.variables = c.variables;
    try {
      const answers::WalkedAnswers a = answers::walkCon(c.file.lines(), engine::EngineSettings(), data);
      ASSERT_FALSE(c.refused) << "taken";
      EXPECT_EQ(a.acceptedSteps, c.accepted);
      EXPECT_EQ(a.stepsTested.has_value(), !c.file.ended);
      if (!c.file.ended) {
        EXPECT_EQ(a.outputCodesLine, " 2 2");
      }
    } catch (const answers::RefusedAnswers& refused) {
      ASSERT_TRUE(c.refused) << "refused at line " << refused.refusal.line;
      EXPECT_EQ(refused.refusal.fault, c.refused->fault);
      EXPECT_EQ(refused.refusal.question, c.refused->question);
      EXPECT_EQ(refused.refusal.line, c.file.first() + c.refused->line);
      if (c.refused->fault == answers::Fault::Answer) {
        EXPECT_EQ(refused.refusal.lo, 0);
        EXPECT_EQ(refused.refusal.hi, 3);
      }
    }
  }
}

// Old values of a piecewise transformation may not fall: a couplet below the one before it
// starts the list again, and the walk takes the couplets the engine uses, as the engine does.
TEST(ConWalk, TheCoupletsTakenAreThoseTheEngineUses) {
  std::vector<std::string> lines{"    2", " 1", " 0", " sp.dta", " S", " env.dta", " run.out", " run.sol", " 5",
                                 " 0", " 2", " 3", " 0", " 0", " 0 0", " 3"};
  for (const char* couplet : {" 0 0", " 1 1", " 5 3", " 4 3.5", " 6 3.6", " 9 4", " -1 0"}) lines.emplace_back(couplet);
  for (const char* line : {" 1.0", " 1.0", " 0", " 4", " 2 2", " 0"}) lines.emplace_back(line);
  DataOfTheWalk data;
  const answers::WalkedAnswers a = answers::walkCon(lines, engine::EngineSettings(), data);
  EXPECT_EQ(a.couplets, (std::vector<std::pair<double, double>>{{6, 3.6}, {9, 4}}));
}

// Each step's answers before its variable are kept as read: its tests, each with its number of
// permutations (a blank one the test's before), and a variable named again; so are the answers
// before the 0 that ends the steps.
TEST(ConWalk, EachStepsAnswersAreKeptAsRead) {
  SelectionFile file{true, {" -3", " 99", "", " 3", " -999", " -49", "", " -999", "", " 0"}};
  DataOfTheWalk data;
  data.variables = 3;
  const answers::WalkedAnswers a = answers::walkCon(file.lines(), engine::EngineSettings(), data);
  using Step = answers::StepAnswer;
  EXPECT_EQ(a.acceptedSteps, (std::vector<int>{3, 0}));
  EXPECT_EQ(a.stepAnswers, (std::vector<std::vector<Step>>{{{-3, 99}}, {{3, 0}, {answers::kTestBest, -49}}}));
  EXPECT_EQ(a.answersBeforeEnd, (std::vector<Step>{{answers::kTestBest, -49}}));
  EXPECT_EQ(a.permutations, 99);
}

// A 0 before any variable is accepted selects none. The engine now stops there (a constrained
// analysis without explanatory variables); a stored file goes on as earlier versions read it,
// without the environmental variables, asking no correlations, the output codes of the scores,
// and after "1 = more analyses" no test of canonical axes but another analysis.
TEST(ConWalk, ASelectionOfNoneGoesOnWithoutTheEnvironmentalVariables) {
  for (const bool tested : {false, true}) {
    SCOPED_TRACE(tested ? "tested" : "untested");
    std::vector<std::string> steps;
    if (tested) steps = {" -999", " 99"};
    steps.insert(steps.end(), {" 0", " 2 2", " 1", " 0"});
    const SelectionFile file{tested, steps, true};
    DataOfTheWalk data;
    data.variables = 3;
    const answers::WalkedAnswers a = answers::walkCon(file.lines(), engine::EngineSettings(), data);
    EXPECT_TRUE(a.nothingSelected());
    EXPECT_TRUE(a.acceptedSteps.empty());
    EXPECT_EQ(a.answersBeforeEnd.size(), tested ? 1u : 0u);
    EXPECT_FALSE(a.correlations.has_value());
    EXPECT_EQ(a.outputPlaces, answers::kScorePlaces);
    EXPECT_EQ(a.outputCodesLine, " 2 2");
    EXPECT_EQ(a.furtherAnalysisLine, file.first() + static_cast<int>(steps.size()) - 2);
    EXPECT_EQ(a.testType, 0);
  }
}

// A step that adds a variable by its number after a best is one only the data can read: that
// best may have taken the variable, and then the engine asks again, reading the lines after it
// as other answers. The walk reads it as the run whose bests took other variables; where that
// run stops, as the first that goes on; where none goes on, it stops where the first stops.
TEST(ConWalk, StepsThatOnlyTheDataCanReadAreReadAsARunThatGoesOn) {
  using Step = answers::StepAnswer;
  const struct {
    const char* what;
    SelectionFile file;
    std::vector<int> accepted;
    std::vector<std::vector<Step>> stepAnswers;
    std::optional<int> stops;  // the line where every run stops, counted from the first step
  } cases[] = {
      {"a number after a best", {false, {"", " 2", " 0"}}, {0, 2}, {{}, {}}, std::nullopt},
      // Added, the number completes the candidates and the 0 answers the correlations; the
      // lines after it answer nothing the engine asks. Taken by the best, it is asked again.
      {"a number after a best that only a run asking again reads", {false, {"", " 2", "", " 0"}}, {0, 0},
       {{}, {{2, 0}}}, std::nullopt},
      {"a number after a best that every run stops on", {false, {"", " 2", " 0"}, true}, {}, {}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DataOfTheWalk data;
    data.variables = 3;
    try {
      const answers::WalkedAnswers a = answers::walkCon(c.file.lines(), engine::EngineSettings(), data);
      ASSERT_FALSE(c.stops) << "taken";
      EXPECT_EQ(a.acceptedSteps, c.accepted);
      EXPECT_EQ(a.stepAnswers, c.stepAnswers);
      EXPECT_EQ(a.firstStepLine, c.file.first());
      EXPECT_EQ(a.dataDecidedStepLine, c.file.first() + 1);
    } catch (const answers::RefusedAnswers& refused) {
      ASSERT_TRUE(c.stops) << "refused at line " << refused.refusal.line;
      EXPECT_EQ(refused.refusal.fault, answers::Fault::Ended);
      EXPECT_EQ(refused.refusal.line, c.file.first() + *c.stops);
    }
  }
  // A variable named again after it was added, and bests after a number, are no such steps.
  for (const SelectionFile& file : {SelectionFile{false, {" 2", "", " 2", " 0"}}, SelectionFile{false, {" 2", "", ""}}}) {
    DataOfTheWalk data;
    data.variables = 3;
    EXPECT_EQ(answers::walkCon(file.lines(), engine::EngineSettings(), data).dataDecidedStepLine, 0);
  }
}

// The files of a run stop it where it reads them: a data file or a file of permutations or of
// supplementary variables that cannot be read, at its name; an output named as one of the run's
// own files, at its name; records of permutations that cannot serve the test, at the file's
// name; a pass of supplementary variables whose file the file does not name, at its end (the
// engine asks again while it has no name).
TEST(ConWalk, AFileTheRunCannotHaveStopsItAtItsLine) {
  std::vector<std::string> permutations = shortCcaLines();
  permutations.insert(permutations.end(), {" 1", " 3", " 0", " gone.per", " -99", " 0"});
  std::vector<std::string> printOverData = shortCcaLines(), solOverPrint = shortCcaLines();
  printOverData[5] = " env.dta";
  solOverPrint[6] = " run.out";
  std::vector<std::string> supplementary = shortCcaLines();
  supplementary.insert(supplementary.end(), {" 3", "", " S"});
  std::vector<std::string> goneSupplementary = supplementary;
  goneSupplementary.emplace_back(" gone.dta");
  using answers::Fault, answers::Question;
  const struct {
    std::vector<std::string> lines;
    std::string unreadable;
    Fault fault;
    int line;
    Question question;
    std::string token = {};
    std::string unfitRecords = {};
  } cases[] = {
      {permutations, "gone.per", Fault::UnreadableFile, 16, Question::PermutationFile, "no file gone.per"},
      {printOverData, "", Fault::FileInUse, 6, Question::PrintFile, "env.dta is the environmental data file of this run"},
      {solOverPrint, "", Fault::FileInUse, 7, Question::SolFile, "run.out is the print file of this run"},
      {permutations, "", Fault::UnfitPermutations, 16, Question::PermutationFile, "record 3 short", "record 3 short"},
      {shortCcaLines(), "sp.dta", Fault::UnreadableFile, 3, Question::SpeciesFile, "no file sp.dta"},
      {shortCcaLines(), "env.dta", Fault::UnreadableFile, 5, Question::EnvironmentalFile, "no file env.dta"},
      {goneSupplementary, "gone.dta", Fault::UnreadableFile, 16, Question::SupplementaryFile, "no file gone.dta"},
      {supplementary, "", Fault::Ended, 16, Question::LongDialogue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DataOfTheWalk data;
    data.unreadable = c.unreadable;
    data.unfitRecords = c.unfitRecords;
    try {
      answers::walkCon(c.lines, engine::EngineSettings(), data);
      ADD_FAILURE() << "taken";
    } catch (const answers::RefusedAnswers& refused) {
      EXPECT_EQ(refused.refusal.fault, c.fault);
      EXPECT_EQ(refused.refusal.line, c.line);
      EXPECT_EQ(refused.refusal.question, c.question);
      EXPECT_EQ(refused.refusal.token, c.token);
    }
  }
  // The test reads as many records as it runs permutations.
  DataOfTheWalk fromFile;
  answers::walkCon(permutations, engine::EngineSettings(), fromFile);
  EXPECT_EQ(fromFile.recordsAsked, 99);
  // The name after them is the file's.
  supplementary.insert(supplementary.end(), {" env.dta", " 0", " 2 2"});
  DataOfTheWalk data;
  EXPECT_EQ(answers::walkCon(supplementary, engine::EngineSettings(), data).supplementaryFile, "env.dta");
}

// More ordination axes (4) are another analysis of a DCA detrended by polynomials, whose axes
// the engine extends; one detrended by segments is not offered them.
TEST(ConWalk, MoreAxesAreOfferedToADetrendingByPolynomials) {
  const auto dca = [](std::vector<std::string> detrending) {
    std::vector<std::string> lines{"    2", " 1", " 0", " sp.dta", " S", " S", " run.out", " run.sol", " 7"};
    lines.insert(lines.end(), detrending.begin(), detrending.end());
    lines.insert(lines.end(), {" 0", " 0", " 0", " 1.0", " 1.0", " 0", " 2 2", " 4"});
    return lines;
  };
  DataOfTheWalk data;
  const std::vector<std::string> polynomials = dca({" 2", " 1"});
  EXPECT_EQ(answers::walkCon(polynomials, engine::EngineSettings(), data).furtherAnalysisLine,
            static_cast<int>(polynomials.size()));
  try {
    answers::walkCon(dca({" 1", " 26", " 4", " 0"}), engine::EngineSettings(), data);
    ADD_FAILURE() << "taken";
  } catch (const answers::RefusedAnswers& refused) {
    EXPECT_EQ(refused.refusal.question, answers::Question::FurtherAnalyses);
    EXPECT_EQ(refused.refusal.hi, 3);
  }
}

// A test of the variables a selection chose, which the programs that read CON files do not
// keep, is read for where the engine stops on it, and what follows it is the file's; the
// notice that it is not kept comes only for a file that is read to its end.
TEST(ConWalk, ATestAfterASelectionIsReadButNotKept) {
  const auto walked = [](const std::vector<std::string>& after, DataOfTheWalk& data) {
    SelectionFile file{false, {"", " 0"}, true};
    std::vector<std::string> lines = file.lines();
    lines.insert(lines.end(), {" 1", " 2 2", " 1", " 2"});
    lines.insert(lines.end(), after.begin(), after.end());
    data.variables = 3;
    return answers::walkCon(lines, engine::EngineSettings(), data);
  };
  DataOfTheWalk passive;
  const answers::WalkedAnswers a =
      walked({" 1", " 1 1", " -99", " 2", " env.dta", " 0", " 0 0", " 1", " 2 2", " 0"}, passive);
  EXPECT_FALSE(a.tested);
  EXPECT_FALSE(a.permutationsRead);
  EXPECT_EQ(a.design.permutationType, answers::kPermutationType.byDefault);
  EXPECT_EQ(a.supplementaryFile, "env.dta");
  EXPECT_EQ(passive.notices, std::vector<answers::WalkData::Notice>{answers::WalkData::Notice::SelectionWithTest});
  // Without covariables the permutation type goes up to 2.
  DataOfTheWalk refused;
  EXPECT_THROW(walked({" 3"}, refused), answers::RefusedAnswers);
  EXPECT_TRUE(refused.notices.empty());
}

// A selection followed by more analyses with the current data: a test of the variables it
// chose (which the front-end does not run) is read but not kept; anything else is another
// analysis, named at its line.
TEST(ConWalk, AnAnalysisAfterASelectionIsAFurtherAnalysis) {
  for (const char* test : {" 0", " 2"}) {
    SCOPED_TRACE(test);
    SelectionFile file{false, {"", " 0"}, true};
    std::vector<std::string> lines = file.lines();
    lines.insert(lines.end(), {" 1", " 2 2", " 1", test, " 0", " 0", " 4"});
    DataOfTheWalk data;
    data.variables = 3;
    const answers::WalkedAnswers a = answers::walkCon(lines, engine::EngineSettings(), data);
    const bool tested = std::string(test) != " 0";
    EXPECT_EQ(a.furtherAnalysisLine, tested ? 0 : file.first() + 5);
    if (!tested) {
      EXPECT_EQ(a.furtherAnalysisQuestion, answers::Question::TestType);
    }
    EXPECT_EQ(data.notices.size(), tested ? 1u : 0u);
  }
}

}  // namespace
