// One CON file, three readers: the engine replaying it, the front-end opening it as a project
// and the graphing program importing it take the same answers from it, or all refuse it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/ConAnswers.h"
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
  bool operator==(const Answers&) const = default;
};

std::string shown(const Answers& a) {
  std::ostringstream out;
  out << "type " << a.analysisType << " scaling " << a.scalingCode << " detrending " << a.detrending
      << " transformation " << a.transformation << " centring " << a.speciesCentring << "/" << a.sampleCentring
      << " downweighting " << a.downweighting << " selection " << a.forwardSelection << " test "
      << a.permutationTest;
  return out.str();
}

struct Verdicts {
  bool engine, frontEnd, grapher;
  Answers frontEndAnswers{}, grapherAnswers{};
  std::string why;
};

// A selection by hand asks its steps at the terminal: the best twice, then the end.
constexpr const char* kSelectionByHand = "\n\n0\n";

Verdicts readByAll(const std::string& text) {
  const fs::path dir = examples::valleyFolder();
  testfolder::write(dir / "family.con", text);
  Verdicts v{};
  const testprocess::Outcome run = testprocess::run(GRADIX_PROGRAM, {"family.con"}, kSelectionByHand, dir.string());
  v.engine = run.exitStatus == 0;
  v.why = "engine: " + testfolder::read(dir / "output.log");

  fakes::Services services;
  gradwin::ProjectDocument doc(services.forDocument());
  doc.setPath(dir / "family.con");
  v.frontEnd = doc.initDoc();
  const gradwin::ProjectSettings& s = doc.settings();
  v.frontEndAnswers = {s.analysisType, s.scalingCode,      engine::answers::isDetrendedAnalysis(s.analysisType) ? s.detrending : 0,       s.transformation, s.speciesCentring,
                       s.sampleCentring, s.downweightRare, s.forwardSelection, s.permutationTest};
  if (!services.boxes.shown.empty()) v.why += "\nfront-end: " + services.boxes.shown[0].text;

  // The graphing program imports a finished run: the SOL file must be there.
  if (!fs::exists(dir / "valley.sol")) testfolder::write(dir / "valley.sol", "solution\n");
  grapher::ConInfo info;
  QuietMessages messages;
  v.grapher = info.ReadConFile((dir / "family.con").string(), messages);
  v.grapherAnswers = {info.analysisType,           info.scalingCode,   engine::answers::isDetrendedAnalysis(info.analysisType) ? info.detrending : 0,       info.transformation,
                      info.speciesStandardization, info.samplesStandardization, info.downweighting,
                      info.forwardSelection,       info.permutationTest};
  v.why += "\ngraphing program: " + messages.shown;
  return v;
}

std::vector<std::pair<std::string, std::string>> exampleFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::directory_iterator(fs::path(GRADWIN_TEST_DATA) / "con")) {
    std::ifstream in(entry.path(), std::ios::binary);
    files.emplace_back(entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {}));
  }
  return files;
}

void expectOneMeaning(const std::string& text) {
  const Verdicts v = readByAll(text);
  EXPECT_EQ(v.frontEnd, v.engine) << v.why;
  EXPECT_EQ(v.grapher, v.engine) << v.why;
  if (v.engine && v.frontEnd && v.grapher) {
    EXPECT_EQ(v.frontEndAnswers, v.grapherAnswers)
        << "front-end " << shown(v.frontEndAnswers) << "\ngraphing program " << shown(v.grapherAnswers);
  }
}

// The file with the answer of the first line whose comment holds `comment` replaced; with
// `cut`, the file ends after that line.
std::string edited(const std::string& text, const std::string& comment, const std::string& answer, bool cut) {
  const auto at = text.find(comment);
  if (at == std::string::npos) return {};
  const auto start = text.rfind('\n', at) + 1;
  const auto end = text.find('\n', at);
  const std::string line = answer + text.substr(text.find(" = ", start), end - text.find(" = ", start));
  return text.substr(0, start) + line + (cut ? "\n" : text.substr(end));
}

TEST(ConFamily, EveryExampleProjectMeansOneAnalysisToEveryReader) {
  for (const auto& [name, text] : exampleFiles()) {
    SCOPED_TRACE(name);
    expectOneMeaning(text);
  }
}

TEST(ConFamily, HandEditedAnswersAreTakenOrRefusedAlikeByEveryReader) {
  const struct {
    const char* file;
    const char* comment;
  } places[] = {
      {"dca.con", "= analysis number"},
      {"dca.con", "= way of detrending"},
      {"dca.con", "= number of segments"},
      {"dca.con", "= spec and sample diagnostics"},
      {"dca.con", "= transformation of species data"},
      {"dca.con", "= downweighting of rare species?"},
      {"dca.con", "= output options"},
      {"pca.con", "= scaling of sample"},
      {"pca.con", "= centering/standardization by species"},
      {"pca.con", "= centering/standardization by samples"},
      {"ca_weights_deletions.con", "= weight for species"},
      {"hybrid_rda.con", "= hybrid axes"},
      {"rda_partial_products.con", "= forward selection?"},
      {"rda_partial_products.con", "= output of correlations?"},
  };
  const struct {
    const char* answer;
    bool cut;
  } edits[] = {{" ", false},     {" 77", false}, {" -5", false}, {" 1,5", false}, {" 2,0", false},
               {" 1x", false},   {" 2 7", false}, {" 1 x", false}, {" 1", true},    {" 0.5", false}};
  std::vector<std::pair<std::string, std::string>> files = exampleFiles();
  for (const auto& p : places) {
    std::string text;
    for (const auto& [name, content] : files)
      if (name == p.file) text = content;
    ASSERT_NE(edited(text, p.comment, "", false), "") << p.file << " has no " << p.comment;
    for (const auto& e : edits) {
      SCOPED_TRACE(std::string(p.file) + " " + p.comment + " answered \"" + e.answer + "\"" + (e.cut ? ", cut" : ""));
      expectOneMeaning(edited(text, p.comment, e.answer, e.cut));
    }
  }
}

}  // namespace
