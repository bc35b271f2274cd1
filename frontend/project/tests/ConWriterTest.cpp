// The CON file of a project, line by line: a table of projects against their expected
// files, and the worked cases of single lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "testing/TempFolder.h"

namespace {

using gradwin::ProjectSettings;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool hasLine(const std::string& text, const std::string& line) {
  for (const std::string& l : linesOf(text))
    if (l == line) return true;
  return false;
}

int countLines(const std::string& text, const std::string& line) {
  int n = 0;
  for (const std::string& l : linesOf(text)) n += l == line;
  return n;
}

std::string pathLine(const std::string& path, const std::string& comment) {
  return " " + path + std::string(260 - path.size(), ' ') + " = " + comment;
}

TEST(ConWriter, EveryProjectOfTheTableWritesItsExpectedFile) {
  const std::filesystem::path expectedDir = std::filesystem::path(GRADWIN_TEST_DATA) / "con";
  for (auto& project : examples::valleyProjects()) {
    SCOPED_TRACE(project.name);
    const std::string actual = gradwin::conFileText(project.settings);
    const std::filesystem::path expectedPath = expectedDir / (project.name + ".con");
    const std::string expected = testfolder::read(expectedPath);
    const auto want = linesOf(expected), got = linesOf(actual);
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
      const std::string w = i < want.size() ? want[i] : "(no line)", g = i < got.size() ? got[i] : "(no line)";
      if (w != g) {
        ADD_FAILURE() << "line " << i + 1 << "\n expected: " << w << "\n actual:   " << g;
        break;
      }
    }
    EXPECT_EQ(expected, actual);
    if (expected != actual) std::ofstream(project.name + ".actual.con", std::ios::binary) << actual;
  }
}

TEST(ConWriter, HeadNamesTheFilesInTheirFields) {
  ProjectSettings s = examples::valleyBase();
  const auto lines = linesOf(gradwin::conFileText(s));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "    2 = GRADWIN 1.0 generated CON file");
  EXPECT_EQ(lines[1], "    1 = long dialogue?");
  EXPECT_EQ(lines[2], " 0 = changing maximum sizes?");
  EXPECT_EQ(lines[3], pathLine("valley_species.dta", "PRIMARY DATA FILE"));
  EXPECT_EQ(lines[4], pathLine("S", "COVARIABLES FILE"));
  EXPECT_EQ(lines[5], pathLine("S", "ENV.VARIABLES FILE"));
  EXPECT_EQ(lines[6], pathLine("gradix.out", "OUTPUT FILE"));
  EXPECT_EQ(lines[7], pathLine("valley.sol", "SOL.FILE"));
}

TEST(ConWriter, ScalingAnswerOfEveryCode) {
  const struct {
    int type, detrending, code;
    const char* line;  // null: no scaling line
  } cases[] = {
      {1, 1, 0, " 1 = scaling of sample and species scores?"},  {1, 1, 2, " 3 = scaling of sample and species scores?"},
      {2, 1, 3, " -1 = scaling of sample and species scores?"}, {1, 1, 4, " -2 = scaling of sample and species scores?"},
      {3, 1, 5, " -3 = scaling of sample and species scores?"}, {4, 1, 6, " 1 = scaling of sample and species scores?"},
      {4, 1, 7, " 2 = scaling of sample and species scores?"},  {5, 0, 8, " 3 = scaling of sample and species scores?"},
      {6, 1, 9, " -1 = scaling of sample and species scores?"}, {7, 2, 10, " -2 = scaling of sample and species scores?"},
      {9, 4, 11, " -3 = scaling of sample and species scores?"}, {7, 1, 7, nullptr},
      {8, 1, 9, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "analysis " << c.type << " code " << c.code);
    ProjectSettings s = examples::valleyBase();
    s.analysisType = c.type;
    s.detrending = c.detrending;
    s.scalingCode = c.code;
    if (gradwin::isConstrained(c.type)) {
      s.envFile = "valley_env.dta";
      s.nEnv = 7;
    }
    const std::string text = gradwin::conFileText(s);
    if (c.line) EXPECT_TRUE(hasLine(text, c.line)) << text;
    else EXPECT_EQ(text.find("scaling of sample"), std::string::npos);
  }
}

// A weight is written with every digit, unless the engine would take it for 1 and end its
// list there.
TEST(ConWriter, WeightsAreWrittenInEveryDigitAndThoseTheEngineTakesForOneAreNot) {
  ProjectSettings s = examples::valleyBase();
  s.speciesWeights = {{0, 1.00005}, {1, 0.333333333}, {2, 1.0001}, {3, 0.9999}};
  s.sampleWeights = {{2, 1.0}, {3, 2.0}};
  const std::string text = gradwin::conFileText(s);
  EXPECT_EQ(text.find("1.00005"), std::string::npos);
  EXPECT_TRUE(hasLine(text, " 0.333333333 = weight for species"));
  EXPECT_TRUE(hasLine(text, " 1.0001 = weight for species"));
  EXPECT_TRUE(hasLine(text, " 0.9999 = weight for species"));
  // A sample weight of 1 would end the engine's list of sample weights at that line.
  EXPECT_EQ(countLines(text, " 1.00000 = weight for sample"), 1);
  EXPECT_TRUE(hasLine(text, " 2 = weight for sample"));
}

// A CCA that selects among the five environmental variables it keeps, unattended, the best K.
ProjectSettings unattendedSelection(int bestK) {
  ProjectSettings s = examples::valleyBase();
  s.analysisType = 5;
  s.envFile = "valley_env.dta";
  s.nEnv = 7;
  s.delEnv = {5, 6};
  s.forwardSelection = s.autoSelection = true;
  s.bestK = bestK;
  return s;
}

TEST(ConWriter, AutomaticSelectionWritesItsStepsAndKeepsItsCount) {
  const struct {
    int bestK, storedK, accepted;
    const char* acceptLine;
  } cases[] = {{0, 1, 1, " ,,,,,,, = accept the best"},
               {9, 5, 5, " ,,,,,,, = accept the best"},
               {3, 3, 3, " ,,,,,,, = accept the best"},
               {-1, -1, 5, " ,,,,,,, = accept the variable"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bestK);
    ProjectSettings s = unattendedSelection(c.bestK);
    const std::string text = gradwin::conFileText(s);
    EXPECT_EQ(s.bestK, c.storedK);
    EXPECT_EQ(countLines(text, c.acceptLine), c.accepted);
    // Steps that accept every candidate need no end line.
    EXPECT_EQ(hasLine(text, "  0 = end of forward selection"), c.bestK >= 0 && c.storedK < 5);
    // The analysis of the chosen variables follows as after a selection by hand.
    EXPECT_TRUE(text.ends_with(" 1 = output of correlations?\n 2 2 2 2 2 2 2 2 = output options\n 0 = no more analyses\n\n"));
  }
}

// A step adds the variable the project names for it while the analysis keeps it, else the
// best.
TEST(ConWriter, SelectionStepsNameTheVariablesKept) {
  ProjectSettings s = unattendedSelection(3);
  s.acceptedVariables = {2, 0, 6};
  const std::string text = gradwin::conFileText(s);
  EXPECT_EQ(countLines(text, " 2 = env. var. added or tested"), 1);
  EXPECT_EQ(countLines(text, " ,,,,,,, = accept the best"), 2);
  EXPECT_EQ(text.find(" 6 = env. var."), std::string::npos) << text;
}

// Steps as a hand may write them, kept as read while the project keeps them: the first tests
// variable 3 and adds it, the second names it again before it tests the best, the third tests
// the best twice (the second time under the reduced model), and the best of the fourth is
// tested before the selection ends. A number of permutations changed in the wizard is every
// test's, tests turned off leave only the variable named again, and a step that names a
// variable no longer a candidate tests the best.
TEST(ConWriter, SelectionStepsKeepTheirAnswersWhileTheProjectDoes) {
  using engine::answers::kTestBest;
  ProjectSettings asRead = unattendedSelection(3);
  asRead.delEnv.clear();
  asRead.permutationTest = true;
  asRead.nPermutations = 199;
  asRead.reducedModel = false;
  asRead.acceptedVariables = {3, 0, 0};
  asRead.stepAnswers = {{{-3, 199}}, {{3, 0}, {kTestBest, 199}}, {{kTestBest, 99}, {kTestBest, -199}}};
  asRead.answersBeforeEnd = {{kTestBest, 49}};
  const std::vector<std::string> counts{" 199", " 199", " 99", " -199", " 49"};
  const struct {
    const char* what;
    void (*edit)(ProjectSettings&);
    std::vector<std::string> counts;  // of the tests, in order
    int testsOfVariable3, variable3Named;
  } cases[] = {
      {"as read", [](ProjectSettings&) {}, counts, 1, 2},
      {"another number", [](ProjectSettings& s) { s.nPermutations = 299; }, std::vector<std::string>(5, " 299"), 1, 2},
      {"another model", [](ProjectSettings& s) { s.reducedModel = true; }, std::vector<std::string>(5, " -199"), 1, 2},
      {"no tests", [](ProjectSettings& s) { s.permutationTest = false; }, {}, 0, 2},
      // The first two steps test the best with the project's number.
      {"variable 3 deleted", [](ProjectSettings& s) { s.delEnv = {2}; }, counts, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectSettings s = asRead;
    c.edit(s);
    const std::string text = gradwin::conFileText(s);
    std::vector<std::string> written;
    for (const std::string& line : linesOf(text))
      if (line.ends_with(" = number of permutations")) written.push_back(line.substr(0, line.find(" = ")));
    EXPECT_EQ(written, c.counts) << text;
    EXPECT_EQ(countLines(text, " -3 = env. var. added or tested"), c.testsOfVariable3);
    EXPECT_EQ(countLines(text, " 3 = env. var. added or tested"), c.variable3Named);
    EXPECT_EQ(countLines(text, "  0 = end of forward selection"), 1);
  }
}

TEST(ConWriter, RestrictedDesignWithoutCovariableBlocksHasOneBlock) {
  ProjectSettings s = examples::valleyBase();
  s.analysisType = 5;
  s.envFile = "valley_env.dta";
  s.nEnv = 7;
  s.permutationTest = true;
  s.mcTestType = 1;
  s.permutationType = 2;
  s.restrictionType = 2;
  s.nBlocks = 0;
  const std::string text = gradwin::conFileText(s);
  EXPECT_EQ(s.nBlocks, 1);
  EXPECT_TRUE(hasLine(text, " 1 = grid rows number"));
}

}  // namespace
