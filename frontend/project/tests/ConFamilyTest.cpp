// One CON file, one analysis, whoever reads it: the console engine and the engine library run
// it to the same SOL file or both refuse it; the front-end opens it exactly when they run it
// (but for a file of more than one analysis, which it refuses), and the file it writes back
// runs to the same SOL file; the graphing program imports it exactly when they run it, with
// the answers the front-end took.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/ConAnswers.h"
#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "project/tests/ReaderServices.h"
#include "tests/ProcessRun.h"
#include "project/ProjectDocument.h"
#include "testing/TempFolder.h"
#include "project/UserMessages.h"
#include "project/imports/ConInfo.h"

namespace {

namespace fs = std::filesystem;

struct QuietMessages : grapher::UserMessages {
  void Show(const std::string& text, Icon, int) override { shown += text + "\n"; }
  bool AskYesNo(const std::string& text, int) override {
    shown += text + "\n";
    return true;
  }
  bool AskYesNoDefaultNo(const std::string& text, int) override {
    shown += text + "\n";
    return false;
  }
  std::string shown;
};

// The answers that the front-end and the graphing program both keep (the way of detrending
// only for a detrended analysis: the others do not use it).
struct Answers {
  int analysisType, scalingCode, detrending, transformation, speciesCentring, sampleCentring;
  bool downweighting, forwardSelection, permutationTest;
  std::string covariables, environment;
  bool operator==(const Answers&) const = default;
};

std::string shown(const Answers& a) {
  std::ostringstream out;
  out << "type " << a.analysisType << " scaling " << a.scalingCode << " detrending " << a.detrending
      << " transformation " << a.transformation << " centring " << a.speciesCentring << "/" << a.sampleCentring
      << " downweighting " << a.downweighting << " selection " << a.forwardSelection << " test "
      << a.permutationTest << " covariables \"" << a.covariables << "\" environment \"" << a.environment << "\"";
  return out.str();
}

// A selection by hand asks its steps at the terminal: the best twice, then the end.
constexpr const char* kSelectionByHand = "\n\n0\n";

// What an engine run leaves: whether it ran, and its SOL file (whatever its name).
struct EngineRun {
  bool ran = false;
  std::string sol;
  std::string said;
};

EngineRun runEngine(const char* program, const fs::path& dir, const std::string& con) {
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".sol" || entry.path().extension() == ".SOL") fs::remove(entry.path());
  const testprocess::Outcome outcome = testprocess::run(program, {con}, kSelectionByHand, dir.string(), {"GRADIXINI="});
  EngineRun r;
  r.ran = outcome.exitStatus == 0;
  r.said = outcome.output;
  if (fs::exists(dir / "output.log")) r.said += testfolder::read(dir / "output.log");
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".sol" || entry.path().extension() == ".SOL") r.sol = testfolder::read(entry.path());
  return r;
}

// Whether the file answers the SOL file's question "S": the run writes none.
bool skipsSolFile(const std::string& text) {
  const auto at = text.find(" = SOL.FILE");
  if (at == std::string::npos) return false;
  const auto start = text.rfind('\n', at) + 1;
  std::string answer = text.substr(start, at - start);
  answer.erase(0, answer.find_first_not_of(' '));
  return answer == "S";
}

// Reads the file as every reader does, and holds their verdicts and analyses against the
// console engine's.
void expectOneAnalysis(const std::string& text) {
  const fs::path dir = examples::valleyFolder();
  testfolder::write(dir / "family.con", text);
  const EngineRun console = runEngine(GRADIX_PROGRAM, dir, "family.con");
  const EngineRun library = runEngine(GRADHOST_PROGRAM, dir, "family.con");
  EXPECT_EQ(library.ran, console.ran) << "console: " << console.said << "\nlibrary: " << library.said;
  if (console.ran && library.ran) {
    EXPECT_EQ(library.sol, console.sol);
  }

  fakes::Services services;
  gradwin::ProjectDocument doc(services.forDocument());
  doc.setPath(dir / "family.con");
  const bool opened = doc.initDoc();
  const std::string frontEndSaid = services.boxes.shown.empty() ? "" : services.boxes.shown[0].text;
  // A run that writes no SOL file leaves nothing to draw: the front-end, whose projects feed
  // the graphing program, refuses the file and says why.
  if (console.ran && skipsSolFile(text)) {
    EXPECT_FALSE(opened);
    EXPECT_NE(frontEndSaid.find("No solution file name given"), std::string::npos) << frontEndSaid;
    grapher::ConInfo info;
    QuietMessages messages;
    EXPECT_FALSE(info.ReadConFile((dir / "family.con").string(), messages));
    EXPECT_NE(messages.shown.find("SOL file name is empty!"), std::string::npos) << messages.shown;
    return;
  }
  // A file that goes on to a further analysis with the same data is more than a project: the
  // front-end refuses it, whether the engine runs it to its end or not, and the graphing
  // program imports the first analysis of a run that ended.
  if (frontEndSaid.find("runs one analysis per project") != std::string::npos) {
    EXPECT_FALSE(opened);
    if (!console.ran) return;
    grapher::ConInfo info;
    QuietMessages messages;
    EXPECT_TRUE(info.ReadConFile((dir / "family.con").string(), messages)) << messages.shown;
    return;
  }
  EXPECT_EQ(opened, console.ran) << "console: " << console.said << "\nfront-end: " << frontEndSaid;
  if (!opened || !console.ran) return;
  gradwin::ProjectSettings s = doc.settings();
  const std::string written = gradwin::conFileText(s);
  if (written != text) {
    testfolder::write(dir / "rewritten.con", written);
    const EngineRun rewritten = runEngine(GRADIX_PROGRAM, dir, "rewritten.con");
    EXPECT_TRUE(rewritten.ran) << rewritten.said;
    EXPECT_EQ(rewritten.sol, console.sol) << "the front-end wrote\n" << written;
  }

  // The graphing program imports a finished run: its SOL file is there.
  if (console.sol.empty()) return;
  grapher::ConInfo info;
  QuietMessages messages;
  const bool imported = info.ReadConFile((dir / "family.con").string(), messages);
  EXPECT_TRUE(imported) << messages.shown;
  if (!imported) return;
  const auto detrending = [](int type, int way) { return engine::answers::isDetrendedAnalysis(type) ? way : 0; };
  const Answers frontEnd{s.analysisType,     s.scalingCode,   detrending(s.analysisType, s.detrending),
                         s.transformation,   s.speciesCentring, s.sampleCentring,
                         s.downweightRare,   s.forwardSelection, s.permutationTest,
                         s.covarFile,        s.envFile};
  const Answers grapher{info.analysisType,
                        info.scalingCode,
                        detrending(info.analysisType, info.detrending),
                        info.transformation,
                        info.speciesStandardization,
                        info.samplesStandardization,
                        info.downweighting,
                        info.forwardSelection,
                        info.permutationTest,
                        info.fileGiven[grapher::ConInfo::kCovariableSlot] ? info.fileNames[grapher::ConInfo::kCovariableSlot] : "",
                        info.fileGiven[grapher::ConInfo::kEnvironmentalSlot] ? info.fileNames[grapher::ConInfo::kEnvironmentalSlot] : ""};
  EXPECT_EQ(frontEnd, grapher) << "front-end " << shown(frontEnd) << "\ngraphing program " << shown(grapher);
}

std::vector<std::pair<std::string, std::string>> exampleFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const fs::path& folder : {fs::path(GRADWIN_TEST_DATA) / "con", fs::path(GRADIX_EXAMPLES_DIR)})
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".con") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files.emplace_back(entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {}));
    }
  // By name, so that each kind of line is edited in the same project on every machine.
  std::sort(files.begin(), files.end());
  return files;
}

// The file with the answer of the first line whose comment holds `comment` replaced; a null
// answer empties the whole line, comment and all; with `cut`, the file ends after that line.
std::string edited(const std::string& text, const std::string& comment, const char* answer, bool cut) {
  const auto at = text.find(comment);
  if (at == std::string::npos) return {};
  const auto start = text.rfind('\n', at) + 1;
  const auto end = text.find('\n', at);
  const auto equals = text.rfind(" = ", at);
  const std::string line = answer ? answer + text.substr(equals, end - equals) : std::string();
  return text.substr(0, start) + line + (cut ? "\n" : text.substr(end));
}

TEST(ConFamily, EveryExampleProjectMeansOneAnalysisToEveryReader) {
  const auto files = exampleFiles();
  ASSERT_GE(files.size(), 20u) << "the example projects are missing";
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    expectOneAnalysis(text);
  }
}

// Every kind of line of the example projects, edited as a hand may edit it.
TEST(ConFamily, HandEditedAnswersMeanOneAnalysisToEveryReader) {
  const char* const numberLines[] = {
      "DO NOT CHANGE THIS LINE", "generated CON file", "= long dialogue?", "= changing maximum sizes?", "= analysis number", "= hybrid axes", "= forward selection?",
      "= way of detrending", "= number of segments", "= number of times for nonlinear rescaling",
      "= 100 TIMES rescaling threshold", "= no. of axes in spec-env biplot", "= scaling of sample",
      "= spec and sample diagnostics", "= sample number to be omitted", "= no more samples to delete",
      "= covariable to be selected", "= no more covariables to select/delete", "= product of covariables",
      "= no more products of covars", "= delete some env.variables", "= environmental variable to be omitted",
      "= no more env.vars to delete", "= product of env. variables", "= no more products of env.vars",
      "= transformation of species data", "= values of a and c", "= weight for species", "= species number",
      "= weight for sample", "= sample number\n", "= downweighting of rare species?",
      "= centering/standardization by species", "= centering/standardization by samples",
      "= output of correlations?", "= do permutation tests in forward selection?", "= test best variable",
      "= accept the best", "= end of forward selection", "= output options", "= more analyses with current data",
      "= Monte Carlo permutation test", "= permutation type", "= covariable defining blocks",
      "= restriction type of permutation", "= grid rows", "= number of split-plots per whole plot",
      "= 'TAKE AND SKIP' rule", "= whole-plot exchangeability", "= split-plots exchangeability",
      "= remaining blocks not the same", "= seeds for random numbers", "= number of permutations",
      "= analysis of supplementary variables", "= suppl. variable to delete", "= no more analyses"};
  const char* const fileLines[] = {"= PRIMARY DATA FILE", "= COVARIABLES FILE", "= ENV.VARIABLES FILE",
                                   "= OUTPUT FILE", "= SOL.FILE", "= SUPPLEMENTARY VARIABLES FILE"};
  struct Edit {
    const char* answer;  // null: the line is empty
    bool cut;
  };
  // Blank and empty, out of range, a decimal comma, a pair, a bad token, a fraction, a file cut
  // after the line, and the small numbers that choose among a question's options.
  const Edit numberEdits[] = {{nullptr, false}, {" ", false},    {" 77", false}, {" -5", false}, {" 1,5", false},
                              {" 2 7", false},  {" 1x", false},  {" 0.5", false}, {" 1", true},   {" 0", false},
                              {" 1", false},    {" 2", false},   {" 3", false},   {" 4", false},  {" -1", false},
                              {" 6", false}};
  const Edit fileEdits[] = {{nullptr, false}, {" ", false}, {" S", false}};
  const auto files = exampleFiles();
  ASSERT_GE(files.size(), 20u) << "the example projects are missing";
  auto editAll = [&](const char* comment, std::span<const Edit> edits) {
    std::string text;
    for (const auto& [name, content] : files)
      if (text.empty() && content.find(comment) != std::string::npos) text = content;
    ASSERT_FALSE(text.empty()) << "no example project has a line " << comment;
    for (const Edit& e : edits) {
      SCOPED_TRACE(std::string(comment) + " answered \"" + (e.answer ? e.answer : "(empty line)") + "\"" +
                   (e.cut ? ", cut" : ""));
      expectOneAnalysis(edited(text, comment, e.answer, e.cut));
    }
  };
  for (const char* comment : numberLines) editAll(comment, numberEdits);
  for (const char* comment : fileLines) editAll(comment, fileEdits);
}

}  // namespace
