// Forward selections written by the front-end, replayed by the console engine and by the
// engine library (through gradhost): each runs to its end and writes the same scores as the
// same selection typed at the console.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "tests/ProcessRun.h"
#include "project/GradwinProjectSettings.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Selection {
  const char* name;
  bool automatic;
  int bestK;  // negative: every candidate
  bool tests;
  bool collinear;  // the land-use class that the other three make up is a candidate too
  // The steps of the same selection typed at the console, and those a selection by hand
  // gets from its user (in the library, with the caller's number of permutations).
  const char* typedSteps;
  const char* handSteps = "";
  // The environmental file holds an eighth variable, constant, which the engine drops: the
  // file still has a step for it.
  bool constant = false;
};

gradwin::ProjectSettings project(const Selection& c) {
  gradwin::ProjectSettings s = examples::valleyBase();
  s.envFile = c.constant ? examples::kConstantEnvFile : "valley_env.dta";
  s.nEnv = c.constant ? 8 : 7;
  if (!c.collinear) s.delEnv = {6};
  s.deleteChoices = c.collinear ? 0 : gradwin::kChoiceEnv;
  s.analysisType = 5;
  s.scalingCode = 6;
  s.forwardSelection = true;
  s.autoSelection = c.automatic;
  s.bestK = c.bestK;
  s.permutationTest = c.tests;
  s.nPermutations = 99;
  s.reducedModel = false;
  return s;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What a user types for a CON line: its answer, without the comment.
std::string answerOf(const std::string& line) {
  std::string answer = line.substr(0, line.find(" = "));
  answer.erase(0, answer.find_first_not_of(' '));
  answer.erase(answer.find_last_not_of(' ') + 1);
  return answer + "\n";
}

// The project typed at the console: the answers of its CON file, with the selection's
// steps typed in place of those the file holds or leaves to the caller. When the steps
// choose nothing, no variable is left to ask the correlations of.
std::string typedRun(gradwin::ProjectSettings s, const std::string& steps) {
  const bool noneChosen = steps == "0\n";
  s.autoSelection = false;  // the file without steps
  const std::vector<std::string> lines = linesOf(gradwin::conFileText(s));
  std::string typed = "0\n";
  int correlations = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // The selection's own correlations question comes first; the second begins the
    // analysis of the variables chosen.
    if (lines[i].find("= output of correlations?") != std::string::npos && ++correlations == 2) {
      typed += steps;
      if (noneChosen) continue;
    }
    typed += lines[i].find("= forward selection?") != std::string::npos ? std::string("1\n") : answerOf(lines[i]);
  }
  return typed;
}

struct EngineRun {
  testprocess::Outcome outcome;
  fs::path dir;
  std::string sol() const { return testfolder::read(dir / "valley.sol"); }
};

// A run in a fresh folder with the example's data, the CON file (if any) as project.con.
EngineRun runIn(const char* program, const std::string& input, const std::vector<std::string>& arguments,
          const std::string& conText) {
  EngineRun r;
  r.dir = examples::valleyFolder();
  examples::writeEnvWithConstant(r.dir);
  if (!conText.empty()) testfolder::write(r.dir / "project.con", conText);
  r.outcome = testprocess::run(program, arguments, input, r.dir.string(), {"GRADIXINI="});
  return r;
}

std::string times(int k, const std::string& step) {
  std::string s;
  for (int i = 0; i < k; ++i) s += step;
  return s;
}

TEST(SelectionReplay, EverySelectionModeReplaysInBothBuildsToTheTypedScores) {
  const std::string tested = "-999\n99\n\n";
  const std::vector<Selection> cases = {
      {"by hand", false, 0, false, false, "\n\n0\n", "\n\n0\n"},
      {"by hand, tested", false, 0, true, false, "-999\n\n\n0\n", "-999\n\n0\n"},
      {"the best two", true, 2, false, false, "\n\n0\n"},
      {"the best two, tested", true, 2, true, false, "-999\n99\n\n-999\n99\n\n0\n"},
      {"every candidate", true, -1, false, false, "\n\n\n\n\n\n"},
      {"every candidate, tested", true, -1, true, false, nullptr},
      // Only six of the seven can be added: the file's seventh step is skipped.
      {"every candidate with the collinear one", true, -1, false, true, "\n\n\n\n\n\n"},
      {"every candidate with the collinear one, tested", true, -1, true, true, nullptr},
      {"the best nine with the collinear one", true, 9, false, true, "\n\n\n\n\n\n"},
      // The wizard's default, the best K of all: seven steps, of which the engine places six.
      {"the best seven with a constant one", true, 7, false, false, "\n\n\n\n\n\n", "", true},
      {"every candidate with a constant one, tested", true, -1, true, false, nullptr, "", true},
      {"the best two with a constant one", true, 2, false, false, "\n\n0\n", "", true},
  };
  for (const Selection& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string steps = c.typedSteps ? std::string(c.typedSteps) : times(6, tested);
    gradwin::ProjectSettings s = project(c);
    const std::string con = gradwin::conFileText(s);

    const EngineRun typed = runIn(GRADIX_PROGRAM, typedRun(project(c), steps), {}, "");
    ASSERT_EQ(typed.outcome.exitStatus, 0) << typed.outcome.output;
    const std::string scores = typed.sol();
    EXPECT_NE(scores.find("Samp"), std::string::npos);
    // The typed run's own CON file replays to the same scores.
    const EngineRun again = runIn(GRADIX_PROGRAM, "", {"project.con"}, testfolder::read(typed.dir / "GRADIX.CON"));
    EXPECT_EQ(again.outcome.exitStatus, 0) << again.outcome.output;
    EXPECT_EQ(again.sol(), scores);

    const EngineRun console = runIn(GRADIX_PROGRAM, c.handSteps, {"project.con"}, con);
    EXPECT_EQ(console.outcome.exitStatus, 0) << console.outcome.output;
    EXPECT_EQ(console.sol(), scores);
    const EngineRun library = runIn(GRADHOST_PROGRAM, c.handSteps, {"project.con"}, con);
    EXPECT_EQ(library.outcome.exitStatus, 0) << library.outcome.output;
    EXPECT_EQ(library.sol(), scores);
  }
}

// A selection that takes no variable leaves the constrained analysis without explanatory
// variables: both builds stop, saying why, and write no scores.
TEST(SelectionReplay, ASelectionThatTakesNoVariableStopsInBothBuilds) {
  struct Case {
    const char* name;
    bool automatic;
    const char* handSteps;
  };
  for (const Case& c : {Case{"by hand", false, "0\n"}, Case{"unattended", true, ""}}) {
    gradwin::ProjectSettings s = project({c.name, c.automatic, 2, false, false, ""});
    s.nothingSelected = c.automatic;
    const std::string con = gradwin::conFileText(s);
    for (const char* program : {GRADIX_PROGRAM, GRADHOST_PROGRAM}) {
      SCOPED_TRACE(std::string(c.name) + ", run by " + program);
      const EngineRun r = runIn(program, c.handSteps, {"project.con"}, con);
      EXPECT_EQ(r.outcome.exitStatus, 1) << r.outcome.output;
      EXPECT_NE(r.outcome.output.find("No explanatory variables remained: the selection took none of the "
                                      "environmental variables"),
                std::string::npos)
          << r.outcome.output;
      EXPECT_FALSE(fs::exists(r.dir / "valley.sol"));
    }
  }
}

// A selection by hand whose steps end before the selection does stops in both builds, rather
// than take the default of every step left (which adds every candidate).
TEST(SelectionReplay, ASelectionByHandWhoseStepsEndStopsInBothBuilds) {
  gradwin::ProjectSettings byHand = project({"by hand", false, 0, false, false, ""});
  const std::string con = gradwin::conFileText(byHand);
  for (const char* program : {GRADIX_PROGRAM, GRADHOST_PROGRAM}) {
    SCOPED_TRACE(program);
    const EngineRun r = runIn(program, "\n", {"project.con"}, con);
    EXPECT_NE(r.outcome.exitStatus, 0);
    const std::string said = r.outcome.output + testfolder::read(r.dir / "output.log");
    EXPECT_NE(said.find("EOF of automated input"), std::string::npos) << said;
  }
}

// A file that sends every result table nowhere (a run that only selects and tests) is a
// complete run in both builds; a notice says that no table was written.
TEST(SelectionReplay, ARunThatWritesNoResultTablesIsCompleteWithANotice) {
  gradwin::ProjectSettings s = project({"", true, 2, false, false, ""});
  std::string con = gradwin::conFileText(s);
  con = con.substr(0, con.rfind(" 1 = output of correlations?")) + " ,,,,,,, = pass through\n ,,,,,,, = pass through\n" +
        " ,,,,,,, = pass through\n";
  for (const char* program : {GRADIX_PROGRAM, GRADHOST_PROGRAM}) {
    SCOPED_TRACE(program);
    const EngineRun r = runIn(program, "", {"project.con"}, con);
    EXPECT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
    const std::string print = testfolder::read(r.dir / gradwin::kPrintFileName);
    EXPECT_NE(print.find(" *** No result tables written: every output option was 0\n"), std::string::npos) << print;
  }
}

}  // namespace
