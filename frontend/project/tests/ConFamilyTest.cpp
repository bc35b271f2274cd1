// One CON file, one analysis, whoever reads it, with or without an initialization file beside
// it: the console engine and the engine library run it to the same SOL file or both refuse it;
// the front-end opens it exactly when they run it (but for a file of more than one analysis,
// which it refuses, and one that runs or stops by what only the run finds in the data, which it
// opens), and the file it writes back runs to the same SOL file and the same tests in its print
// file, or stops alike; the graphing program imports it exactly when they run it, with the
// answers the front-end took.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/ConAnswers.h"
#include "dialogue/ConWalk.h"
#include "dialogue/SizeFit.h"
#include "startup/IniFile.h"
#include "project/ConWriter.h"
#include "project/tests/PrintedTests.h"
#include "project/tests/ValleyProjects.h"
#include "project/tests/ReaderServices.h"
#include "tests/ProcessRun.h"
#include "project/ProjectDocument.h"
#include "testing/PropertyCases.h"
#include "testing/TempFolder.h"
#include "project/tests/DefaultAnswers.h"
#include "testing/AddressSanitized.h"
#include "project/imports/ConInfo.h"

namespace {

namespace fs = std::filesystem;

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

// What an engine run leaves: whether it ran, its SOL file and what its print file reports of its
// tests (whatever their names).
struct EngineRun {
  bool ran = false;
  std::string sol;
  std::vector<std::string> tests;
  std::string said;
  std::string stop;  // the last two lines of the log of a run that stopped: why, and what it left
};

// The last two lines that are not blank.
std::string lastLines(const std::string& text) {
  std::vector<std::string> kept;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find_first_not_of(" \r") != std::string::npos) kept.push_back(line);
  if (kept.size() > 2) kept.erase(kept.begin(), kept.end() - 2);
  std::string joined;
  for (const std::string& line : kept) joined += line + "\n";
  return joined;
}

// The files of the edits, which a run reads: the data and permutations, the CON and
// initialization files. Every other file is an output.
bool isInput(const fs::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".dta" || extension == ".per" || extension == ".con" || file.filename() == "GRADIX.INI";
}

bool isSol(const fs::path& file) { return file.extension() == ".sol" || file.extension() == ".SOL"; }

EngineRun runEngine(const char* program, const fs::path& dir, const std::string& con) {
  std::vector<fs::path> outputs;
  for (const auto& entry : fs::directory_iterator(dir))
    if (!isInput(entry.path())) outputs.push_back(entry.path());
  for (const fs::path& output : outputs) fs::remove(output);
  const testprocess::Outcome outcome = testprocess::run(program, {con}, kSelectionByHand, dir.string(), {"GRADIXINI="});
  EngineRun r;
  r.ran = outcome.exitStatus == 0;
  r.said = outcome.output;
  if (fs::exists(dir / "output.log")) {
    const std::string log = testfolder::read(dir / "output.log");
    r.said += log;
    if (!r.ran) r.stop = lastLines(log);
  }
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (isInput(entry.path()) || entry.path().filename() == "output.log") continue;
    if (isSol(entry.path())) r.sol = testfolder::read(entry.path());
    else if (const auto tests = printed::testResults(testfolder::read(entry.path())); !tests.empty()) r.tests = tests;
  }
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

// The tests of a selection's steps, which name their variables in the print file.
std::vector<std::string> selectionTests(const std::vector<std::string>& tests) {
  std::vector<std::string> kept;
  for (const std::string& line : tests)
    if (line.find("(variable") != std::string::npos) kept.push_back(line);
  return kept;
}

// The front-end's project written back runs to the SOL file and the tests of the console
// engine's run of the file it read (but for a test after a selection, which the front-end says
// it does not run).
void expectWrittenBackToTheSameRun(gradwin::ProjectSettings s, const std::string& text, const fs::path& dir,
                                   const EngineRun& console, bool testIgnored = false) {
  const std::string written = gradwin::conFileText(s);
  if (written == text) return;
  testfolder::write(dir / "rewritten.con", written);
  const EngineRun rewritten = runEngine(GRADIX_PROGRAM, dir, "rewritten.con");
  EXPECT_EQ(rewritten.ran, console.ran) << rewritten.said;
  if (!console.ran) {
    EXPECT_EQ(rewritten.stop, console.stop) << "the front-end wrote\n" << written;
    return;
  }
  EXPECT_EQ(rewritten.sol, console.sol) << "the front-end wrote\n" << written;
  EXPECT_EQ(rewritten.tests, testIgnored ? selectionTests(console.tests) : console.tests)
      << "the front-end wrote\n" << written;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(text.substr(from, at - from));
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

// The line that the library names where it stops ("(line 17 of family.con)"); 0 for none.
int lineTheLibraryNames(const std::string& said) {
  const std::string mark = "(line ";
  for (auto at = said.rfind(mark); at != std::string::npos; at = at == 0 ? std::string::npos : said.rfind(mark, at - 1)) {
    std::size_t end = 0;
    const int line = std::stoi(said.substr(at + mark.size()), &end);
    if (said.compare(at + mark.size() + end, 4, " of ") == 0) return line;
  }
  return 0;
}

// Where the engine stops on a file and why, as its two builds say it: the line (0 where
// neither names it) and the words of the stop that the front-end's refusal carries.
struct StopOfTheEngine {
  int line = 0;
  std::string words;
};

StopOfTheEngine engineStopOf(const std::string& text, const EngineRun& console, const EngineRun& library) {
  // A run that stops before its log opens says why on the screen only.
  const std::string stop = console.stop.empty() ? lastLines(console.said) : console.stop;
  const auto says = [&stop](const char* words) { return stop.find(words) != std::string::npos; };
  // The end of the file: the line after its last.
  if (says("End of the answer file") || says("EOF"))
    return {static_cast<int>(linesOf(text).size()) + 1, "the file ends where an answer is expected"};
  const int line = lineTheLibraryNames(library.said);
  // A refused answer: the refusal quotes it and says what is expected.
  if (says("parameter out of range") || says("Error in input") || says("Error in specs")) return {line, "\" where "};
  if (says("Please use a decimal point")) return {line, "Please use a decimal point"};
  // A file the run cannot open: the console program's words.
  for (const char* opening : {"Error, no file with this name", "Error, cannot read file"})
    if (const auto at = stop.find(opening); at != std::string::npos)
      return {line, stop.substr(at, stop.find('\n', at) - at)};
  // An output named as one of the run's own files: " NAME is the ROLE of this run".
  const std::string ownFile = " of this run";
  if (const auto at = stop.find(ownFile); at != std::string::npos) {
    const auto start = stop.rfind('\n', at) + 1;  // 0 on the first line
    const std::string words = stop.substr(start, at + ownFile.size() - start);
    return {line, words.substr(words.find_first_not_of(' '))};
  }
  return {line, {}};
}

// The front-end refuses a file the engine stops on at the engine's line, in its words, so that
// mending the line the box names mends the file.
void expectRefusedWhereTheEngineStops(const std::string& text, const std::string& said, const EngineRun& console,
                                      const EngineRun& library) {
  const StopOfTheEngine stop = engineStopOf(text, console, library);
  const auto names = [&said](const std::string& part) { return said.find(part) != std::string::npos; };
  if (stop.line > 0) {
    const std::string line = "\r\nLine " + std::to_string(stop.line);
    EXPECT_TRUE(names(line + " (") || names(line + ":"))
        << "the engine stops at line " << stop.line << ":\n" << lastLines(console.said) << "\nlibrary: " << lastLines(library.said)
        << "\nthe front-end says: " << said;
  }
  EXPECT_TRUE(names(stop.words)) << "the engine stops:\n" << lastLines(console.said) << "\nthe front-end says: " << said;
}

// Reads the file as every reader does, and holds their verdicts and analyses against the
// console engine's; `prepare` changes the example's folder first. Gives what the front-end
// said last.
std::string expectOneAnalysis(const std::string& text, const std::string& ini = {},
                              const std::function<void(const fs::path&)>& prepare = {}) {
  const fs::path dir = examples::valleyFolder();
  testfolder::write(dir / "family.con", text);
  if (!ini.empty()) testfolder::write(dir / "GRADIX.INI", ini);
  if (prepare) prepare(dir);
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
  // A refusal is the last box, after any notice of what was read before it.
  const std::string frontEndSaid = services.boxes.shown.empty() ? "" : services.boxes.shown.back().text;
  // A run that writes no SOL file leaves nothing to draw: the front-end, whose projects feed
  // the graphing program, refuses the file and says why.
  if (console.ran && skipsSolFile(text)) {
    EXPECT_FALSE(opened);
    EXPECT_NE(frontEndSaid.find("No solution file name given"), std::string::npos) << frontEndSaid;
    grapher::ConInfo info;
    DefaultAnswers messages;
    EXPECT_FALSE(info.ReadConFile((dir / "family.con").string(), messages));
    EXPECT_NE(messages.shown.find("SOL file name is empty!"), std::string::npos) << messages.shown;
    return frontEndSaid;
  }
  // A file that goes on to a further analysis with the same data is more than a project: the
  // front-end refuses it, whether the engine runs it to its end or not, and the graphing
  // program imports the first analysis of a run that ended.
  if (frontEndSaid.find("runs one analysis per project") != std::string::npos) {
    EXPECT_FALSE(opened);
    if (!console.ran) return frontEndSaid;
    grapher::ConInfo info;
    DefaultAnswers messages;
    EXPECT_TRUE(info.ReadConFile((dir / "family.con").string(), messages)) << messages.shown;
    return frontEndSaid;
  }
  // Where only the run finds whether the engine stops (selection steps that name a variable a
  // best may have taken, kept as read; a file of permutations whose records run out), the
  // front-end opens the file, and its file stops alike.
  const bool stopOfTheData = !doc.settings().stepLinesAsRead.empty() ||
                             console.stop.find(" in permutation file ") != std::string::npos;
  if (opened && !console.ran && stopOfTheData) {
    expectWrittenBackToTheSameRun(doc.settings(), text, dir, console);
    return frontEndSaid;
  }
  EXPECT_EQ(opened, console.ran) << "console: " << console.said << "\nfront-end: " << frontEndSaid;
  if (!opened && !console.ran && !library.ran) expectRefusedWhereTheEngineStops(text, frontEndSaid, console, library);
  if (!opened || !console.ran) return frontEndSaid;
  const gradwin::ProjectSettings& s = doc.settings();
  const bool testIgnored = std::any_of(services.boxes.shown.begin(), services.boxes.shown.end(), [](const auto& box) {
    return box.text.find("MCPT ignored") != std::string::npos;
  });
  expectWrittenBackToTheSameRun(s, text, dir, console, testIgnored);

  // The graphing program imports a finished run: its SOL file is there.
  if (console.sol.empty()) return frontEndSaid;
  grapher::ConInfo info;
  DefaultAnswers messages;
  const bool imported = info.ReadConFile((dir / "family.con").string(), messages);
  EXPECT_TRUE(imported) << messages.shown;
  if (!imported) return frontEndSaid;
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
  return frontEndSaid;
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

TEST(ConFamily, EveryExampleProjectMeansOneAnalysisToEveryReader) {
  const auto files = exampleFiles();
  ASSERT_GE(files.size(), 20u) << "the example projects are missing";
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    expectOneAnalysis(text);
  }
}

// --- Edits generated from the dialogue's table ---

// The file with the answer of line `line` (from 1) replaced, its comment kept; a null answer
// empties the whole line; with `cut`, the file ends after that line.
std::string edited(const std::string& text, int line, const char* answer, bool cut) {
  std::vector<std::string> lines = linesOf(text);
  std::string& edit = lines[static_cast<std::size_t>(line) - 1];
  const auto equals = edit.find(" = ");
  if (!answer) edit.clear();
  else edit = answer + (equals == std::string::npos ? std::string() : edit.substr(equals));
  if (cut) lines.resize(static_cast<std::size_t>(line));
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// The file with an empty line before line `line` (from 1).
std::string withEmptyLineBefore(const std::string& text, int line) {
  std::vector<std::string> lines = linesOf(text);
  lines.insert(lines.begin() + line - 1, "");
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Edits that readers once read otherwise than the engine: a supplementary file asked again after
// an empty or skipped name; selection steps the data read, after a variable named twice or
// shifted by a weight's list; a species number beyond the data; the output codes left blank, so
// that the last line names another pass's file.
TEST(ConFamily, FilesOnceReadOtherwiseMeanOneAnalysisToEveryReader) {
  std::map<std::string, std::string> projects;
  for (const auto& [name, text] : exampleFiles()) projects[name] = text;
  const std::string& supplementary = projects["cca_supplementary_variables.con"];
  const std::string& selection = projects["fs_auto_k9.con"];
  const std::pair<const char*, std::string> cases[] = {
      {"an empty line before the supplementary file", withEmptyLineBefore(supplementary, 25)},
      {"the supplementary file skipped", edited(withEmptyLineBefore(supplementary, 25), 25, " S", false)},
      {"a variable named twice", edited(edited(selection, 24, " 1", false), 25, " 1", false)},
      {"a sample weighted 100", edited(selection, 20, " 100", false)},
      {"a species number beyond the data", edited(projects["ca_weights_deletions.con"], 17, " 1000", false)},
      {"the output codes blank", withEmptyLineBefore(supplementary, 33)},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    expectOneAnalysis(text);
  }
}

// The example's permutation file rewritten line by line: `edit` takes its lines and gives the new.
std::function<void(const fs::path&)> permutationsEdited(
    const std::function<std::vector<std::string>(std::vector<std::string>)>& edit) {
  return [edit](const fs::path& dir) {
    std::string text;
    for (const std::string& line : edit(linesOf(testfolder::read(dir / "valley.per")))) text += line + "\n";
    testfolder::write(dir / "valley.per", text);
  };
}

// Outputs named as the run's own files, and permutation files that cannot serve the test: both
// builds stop, and the front-end refuses the file at the line the engine stops at (or, for the
// records of permutations, the line naming their file), naming the file and why. A SOL file
// skipped before a line the engine stops at is refused at that line.
TEST(ConFamily, FilesTheRunCannotUseAreRefusedAtTheirLine) {
  std::map<std::string, std::string> projects;
  for (const auto& [name, text] : exampleFiles()) projects[name] = text;
  const std::string& test = projects["mc_from_file.con"];
  const std::string iniSol = " GRADIX.SOL\n";
  std::string iniNamesData = examples::initializationFile({});
  iniNamesData.replace(iniNamesData.find(iniSol), iniSol.size(), " valley_species.dta\n");
  // The records one value a line, with a line emptied: a sample lost to a blank line.
  const auto blankForAValue = [](std::vector<std::string> lines) {
    std::vector<std::string> values;
    for (const std::string& line : lines) {
      std::istringstream in(line);
      for (std::string value; in >> value;) values.push_back(value);
    }
    values[4].clear();
    return values;
  };
  const struct {
    const char* what;
    std::string text;
    std::string said;  // what the front-end's refusal says, with the line it names
    std::string ini = {};
    std::function<void(const fs::path&)> prepare = {};
  } cases[] = {
      {"the SOL file is the environmental data", edited(test, 8, " valley_env.dta", false),
       "valley_env.dta is the environmental data file of this run\r\nLine 8 (Solution file)"},
      {"the print file is the species data", edited(test, 7, " valley_species.dta", false),
       "valley_species.dta is the species data file of this run\r\nLine 7 (Print file)"},
      {"the SOL file is the CON file", edited(test, 8, " family.con", false),
       "family.con is the answer file being replayed of this run\r\nLine 8 (Solution file)"},
      {"the SOL file is the print file", edited(test, 8, " gradix.out", false),
       "gradix.out is the print file of this run\r\nLine 8 (Solution file)"},
      {"a blank SOL line, the initialization file naming the species data", edited(test, 8, " ", false),
       "valley_species.dta is the species data file of this run\r\nLine 8 (Solution file)", iniNamesData},
      {"two empty lines before the environmental file's: S answers the SOL file's question",
       withEmptyLineBefore(withEmptyLineBefore(projects["pca.con"], 6), 6), "\r\nLine 9 (Analysis type): \""},
      {"an empty permutation file", test, "valley.per: the file ends after 0 of the 99 permutations the test asks for\r\nLine 27 (File with permutations)", {},
       [](const fs::path& dir) { testfolder::write(dir / "valley.per", ""); }},
      {"a FIFO for the permutation file", test, "Cannot open the file with permutations: ", {},
       [](const fs::path& dir) {
         fs::remove(dir / "valley.per");
         ASSERT_EQ(::mkfifo((dir / "valley.per").c_str(), 0600), 0);
       }},
      {"records of fewer values than samples", test,
       "valley.per, lines 1-2: sample 16 stands twice in the record\r\nLine 27 (File with permutations)", {},
       permutationsEdited([](std::vector<std::string> lines) {
         for (std::string& line : lines) line.erase(line.rfind(' '));
         return lines;
       })},
      {"a sample lost to a blank line", test,
       "stands twice in the record\r\nLine 27 (File with permutations)", {},
       permutationsEdited(blankForAValue)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string said = expectOneAnalysis(c.text, c.ini, c.prepare);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
  // Records that run out after whole ones are the run's to tell: the file opens.
  const fs::path dir = examples::valleyFolder();
  permutationsEdited([](std::vector<std::string> lines) {
    lines.resize(20);
    return lines;
  })(dir);
  testfolder::write(dir / "family.con", test);
  fakes::Services services;
  gradwin::ProjectDocument doc(services.forDocument());
  doc.setPath(dir / "family.con");
  EXPECT_TRUE(doc.initDoc()) << (services.boxes.shown.empty() ? "" : services.boxes.shown.back().text);
}

// What the walk of an example project asks of the data, as the front-end read them.
struct ExampleData : engine::answers::WalkData {
  explicit ExampleData(const gradwin::ProjectSettings& s) : s(s) {}
  int variableCount(VariableFile file, const engine::answers::WalkedAnswers&) override {
    return file == VariableFile::Covariables ? s.nCovar : file == VariableFile::Environmental ? s.nEnv : s.nSuppl;
  }
  int blocks(const engine::answers::WalkedAnswers&) override { return s.nBlocks > 0 ? s.nBlocks : -1; }
  int blockSize(int block, const engine::answers::WalkedAnswers&) override {
    return block < static_cast<int>(s.blockSizes.size()) ? s.blockSizes[static_cast<std::size_t>(block)] : -1;
  }
  std::optional<engine::SpeciesTable> speciesTable(const engine::answers::WalkedAnswers& a) override {
    return engine::speciesTableOf((examples::valleyFolder() / a.speciesFile).string());
  }
  const gradwin::ProjectSettings& s;
};

// The lines of an example project that answer numbered questions, with their ranges.
std::vector<engine::answers::AskedLine> askedLinesOf(const std::string& text) {
  const fs::path dir = examples::valleyFolder();
  testfolder::write(dir / "family.con", text);
  fakes::Services services;
  gradwin::ProjectDocument doc(services.forDocument());
  doc.setPath(dir / "family.con");
  EXPECT_TRUE(doc.initDoc());
  ExampleData data(doc.settings());
  try {
    return engine::answers::walkCon(linesOf(text), engine::EngineSettings(), data).askedLines;
  } catch (const engine::answers::RefusedAnswers& refused) {
    ADD_FAILURE() << "refused at line " << refused.refusal.line;
    return refused.read.askedLines;
  }
}

std::string number(double value, bool whole) {
  if (whole) return std::to_string(static_cast<long long>(value));
  std::ostringstream out;
  out << value;
  return out.str();
}

// A line's answers: each end of its range and one past it, and the forms a hand may give it
// (signs, leading zeros, blanks and tabs, a second number, text after it, a decimal comma,
// exponents, fractions, the small numbers that choose among options).
std::vector<std::string> answersFor(const engine::answers::AskedLine& asked) {
  const double past = asked.whole ? 1 : 0.01;
  std::vector<std::string> list;
  for (const double end : {asked.lo, asked.hi, asked.lo - past, asked.hi + past})
    list.push_back(" " + number(end, asked.whole));
  for (const char* form : {" ", " 0", " 1", " 2", " 3", " 4", " 5", " 6", " 9", " 10", " 77", " 99", " -1", " -5",
                           " 1e3", " 1.0", " 0.5", " +1", " 01", "  1", " 1 ", "\t1", " 1 2", " 1x", " 1,5"})
    list.emplace_back(form);
  return list;
}

// The initialization file's value lines that give defaults of the dialogue, each with the range
// the engine reads it within, as the dialogue's table gives them.
using IniKey = engine::IniAnswerLine;
constexpr const auto& kIniKeys = engine::kIniAnswerLines;

// The initialization files beside the edits: each key at the lowest and then the highest of its
// range, in the order of kIniKeys; then files whose values differ from the engine's own: the
// lowest of each range, the highest, and values a third of the way up (and a CCA, which
// neither end gives).
std::vector<std::pair<std::string, std::string>> initializationFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const IniKey& key : kIniKeys)
    for (const int value : {key.range.lo, key.range.hi})
      files.emplace_back(key.what, examples::initializationFile({{key.line, value}}));
  const auto file = [](int (*pick)(const IniKey&)) {
    std::vector<std::pair<int, int>> values;
    for (const IniKey& key : kIniKeys) values.emplace_back(key.line, pick(key));
    return examples::initializationFile(values);
  };
  files.emplace_back("the lowest values", file([](const IniKey& k) { return k.range.lo; }));
  files.emplace_back("the highest values", file([](const IniKey& k) { return k.range.hi; }));
  files.emplace_back("values between", file([](const IniKey& k) {
                       return k.line == 24 ? 5 : k.range.lo + (k.range.hi - k.range.lo + 1) / 3;
                     }));
  return files;
}

// One edit of an example project, made when it is run: the answer of a line replaced (none:
// the line emptied), the file perhaps cut after it, and an initialization file beside it.
struct FamilyCase {
  std::string what;
  const std::string* project;
  int line = 0;  // 0: the project as it is
  std::optional<std::string> answer;
  bool cut = false;
  const std::string* ini = nullptr;

  std::string text() const {
    return line == 0 ? *project : edited(*project, line, answer ? answer->c_str() : nullptr, cut);
  }
};
using Kinds = std::map<std::string, std::vector<FamilyCase>>;

// Every edit of every example project, by the kind of line or initialization value it edits.
// The projects and initialization files are the callers', which outlive the edits.
Kinds familyCases(const std::vector<std::pair<std::string, std::string>>& projects,
                  const std::vector<std::pair<std::string, std::string>>& inis) {
  Kinds kinds;
  for (const auto& [name, text] : projects) {
    const std::vector<std::string> lines = linesOf(text);
    const auto place = [&, &name = name](int line) {
      const std::string& l = lines[static_cast<std::size_t>(line) - 1];
      const auto comment = l.find(" = ");
      return name + " line " + std::to_string(line) +
             (comment == std::string::npos ? "" : " (" + l.substr(comment + 3) + ")");
    };
    const auto add = [&kinds](const std::string& kind, FamilyCase edit) { kinds[kind].push_back(std::move(edit)); };
    const std::vector<engine::answers::AskedLine> asked = askedLinesOf(text);
    for (const engine::answers::AskedLine& a : asked) {
      const std::string kind = "question " + std::to_string(static_cast<int>(a.question));
      for (const std::string& answer : answersFor(a))
        add(kind, {place(a.line) + " answered \"" + answer + "\"", &text, a.line, answer});
      add(kind, {place(a.line) + " emptied", &text, a.line, std::nullopt});
      const std::string& kept = lines[static_cast<std::size_t>(a.line) - 1];
      add(kind, {place(a.line) + " ending the file", &text, a.line, kept.substr(0, kept.find(" = ")), true});
    }
    // The first line and the file names, by their own rules.
    for (const char* answer : {" 0", " 1", " 77", " x"})
      add("first line", {name + " first line \"" + answer + "\"", &text, 1, answer});
    for (int line = 1; line <= static_cast<int>(lines.size()); ++line) {
      const std::string& l = lines[static_cast<std::size_t>(line) - 1];
      if (l.find(" FILE") == std::string::npos || l.find(" = ") == std::string::npos) continue;
      add("file" + l.substr(l.find(" = ")), {place(line) + " emptied", &text, line, std::nullopt});
      for (const char* answer : {" ", " S"})
        add("file" + l.substr(l.find(" = ")), {place(line) + " answered \"" + answer + "\"", &text, line, answer});
    }
    // Each initialization value at each end of its range, with the project as it is; and each
    // answer left blank beside files whose values differ from the engine's own.
    for (std::size_t k = 0; k < std::size(kIniKeys); ++k)
      for (const std::size_t end : {0u, 1u}) {
        const IniKey& key = kIniKeys[k];
        add(std::string("initialization ") + key.what,
            {name + " with " + key.what + " " + std::to_string(end == 0 ? key.range.lo : key.range.hi) + " beside it",
             &text, 0, std::nullopt, false, &inis[2 * k + end].second});
      }
    for (std::size_t k = 2 * std::size(kIniKeys); k < inis.size(); ++k)
      for (const engine::answers::AskedLine& a : asked)
        add("question " + std::to_string(static_cast<int>(a.question)) + " blank beside an initialization file",
            {place(a.line) + " blank beside " + inis[k].first, &text, a.line, " ", false, &inis[k].second});
  }
  return kinds;
}

// How many edits of each kind a run takes, and from which seed: a few in every run of the
// tests; GRADIX_FAMILY_EDITS (a number, or "all") and GRADIX_FAMILY_SEED take more, or others.
// Under AddressSanitizer, whose checks make each run of the engine tens of times slower, one
// edit of each kind still takes every kind's path through every reader.
constexpr std::size_t kEditsPerKind = testbuild::kAddressSanitized ? 1 : 3;
constexpr unsigned kFamilySeed = 115;

std::size_t editsPerKind() {
  const char* given = std::getenv("GRADIX_FAMILY_EDITS");
  if (!given || !*given) return kEditsPerKind;
  if (std::string(given) == "all") return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(std::stoul(given));
}
unsigned familySeed() {
  const char* given = std::getenv("GRADIX_FAMILY_SEED");
  return given && *given ? static_cast<unsigned>(std::stoul(given)) : kFamilySeed;
}

// Every kind of line of the example projects, and every initialization value, edited as a hand
// or another setting may edit them: a sample of each kind's edits, drawn from a fixed seed.
TEST(ConFamily, GeneratedEditsMeanOneAnalysisToEveryReader) {
  const auto projects = exampleFiles();
  const auto inis = initializationFiles();
  Kinds kinds = familyCases(projects, inis);
  ASSERT_GE(kinds.size(), 40u) << "the example projects are missing";
  const std::size_t perKind = editsPerKind();
  std::mt19937 random(familySeed());
  std::size_t run = 0;
  for (auto& [kind, cases] : kinds) {
    std::shuffle(cases.begin(), cases.end(), random);
    for (std::size_t k = 0; k < std::min(perKind, cases.size()); ++k) {
      SCOPED_TRACE(kind + ": " + cases[k].what);
      expectOneAnalysis(cases[k].text(), cases[k].ini ? *cases[k].ini : std::string());
      ++run;
    }
  }
  std::cout << "[ family   ] " << run << " edits of " << kinds.size() << " kinds, seed " << familySeed() << "\n";
}

// Changed maximum sizes around what a project's data need: the smallest sizes that hold them
// (its environmental values of every sample with the 8 scores of the axes beside them, which
// the correlations take, its polynomials' covariables, its passive samples).
struct SizedProject {
  const char* name;
  engine::SizeAnswers fitting;
};
constexpr SizedProject kSizedProjects[] = {
    {"ca_weights_deletions", {28, 2, 32, 0, 8}},
    {"rda_partial_products", {30, 0, 32, 2, 15}},
    {"dcca_polynomial_partial", {30, 0, 32, 11, 14}},
};

gradwin::ProjectSettings exampleProject(const std::string& name) {
  for (const examples::NamedProject& p : examples::valleyProjects())
    if (p.name == name) return p.settings;
  ADD_FAILURE() << "no project " << name;
  return {};
}

// The project's file with its maximum sizes changed by hand, as the engine records them.
std::string sizedFile(gradwin::ProjectSettings project, const engine::SizeAnswers& z) {
  std::string text = gradwin::conFileText(project);
  const auto at = text.find(" 0 = changing maximum sizes?\n");
  std::ostringstream sizes;
  sizes << "  1 = changing maximum sizes?\n " << z.active << " " << z.passive
        << " = no of active and passive samples\n " << z.species << " = no of species\n " << z.covariables << " "
        << z.environmental << " = no of covars. and envi. vars\n";
  text.insert(at, sizes.str());
  return text;
}

std::string shown(const engine::SizeAnswers& z) {
  return std::to_string(z.active) + " " + std::to_string(z.passive) + " / " + std::to_string(z.species) + " / " +
         std::to_string(z.covariables) + " " + std::to_string(z.environmental);
}

// The front-end and the graphing program open the file exactly where the engine runs it, and
// the front-end writes its sizes back; where the sizes do not hold the data, both refuse it
// with the engine's own words, the front-end naming the line of the size.
bool expectSizesReadAsTheEngineReadsThem(const std::string& text, const engine::SizeAnswers& sizes) {
  const fs::path dir = examples::valleyFolder();
  testfolder::write(dir / "sized.con", text);
  const EngineRun console = runEngine(GRADIX_PROGRAM, dir, "sized.con");
  fakes::Services services;
  gradwin::ProjectDocument doc(services.forDocument());
  doc.setPath(dir / "sized.con");
  const bool opened = doc.initDoc();
  const std::string said = services.boxes.shown.empty() ? "" : services.boxes.shown[0].text;
  EXPECT_EQ(opened, console.ran) << "console: " << console.said << "\nfront-end: " << said;
  // The graphing program imports a run's results: a SOL file from an earlier run stands where
  // this one wrote none.
  if (!console.ran) testfolder::write(dir / "valley.sol", "");
  grapher::ConInfo info;
  DefaultAnswers messages;
  EXPECT_EQ(info.ReadConFile((dir / "sized.con").string(), messages), console.ran) << messages.shown;
  if (opened) {
    ExampleData data(doc.settings());
    const engine::answers::WalkedAnswers written =
        engine::answers::walkCon(linesOf(gradwin::conFileText(doc.settings())), engine::EngineSettings(), data);
    EXPECT_TRUE(written.sizes && written.sizes->sizes == sizes) << "the front-end wrote\n"
                                                                << gradwin::conFileText(doc.settings());
    if (console.ran) expectWrittenBackToTheSameRun(doc.settings(), text, dir, console);
    return console.ran;
  }
  // A size the answer's range refuses is no refusal of the data.
  if (said.empty() || said.find(" is expected") != std::string::npos) return console.ran;
  const auto from = said.find("\":\r\n") + 4;
  const std::string reason = said.substr(from, said.find("\r\n", from) - from);
  const EngineRun library = runEngine(GRADHOST_PROGRAM, dir, "sized.con");
  EXPECT_NE(library.said.find(reason), std::string::npos) << said << "\nlibrary: " << library.said;
  EXPECT_NE(messages.shown.find(reason), std::string::npos) << messages.shown;
  const bool namesASizeLine = said.find("\r\nLine 4 (Active samples): \"") != std::string::npos ||
                              said.find("\r\nLine 5 (Species): \"") != std::string::npos ||
                              said.find("\r\nLine 6 (Covariables): \"") != std::string::npos ||
                              said.find("\r\nLine 6 (Env.variables): \"") != std::string::npos;
  EXPECT_TRUE(namesASizeLine) << said;
  return console.ran;
}

// Sizes that leave the store of the species data exactly `presences` places: as many
// covariables as crowd it to that, with room for more passive samples where none do.
std::optional<engine::SizeAnswers> sizesWithStore(engine::SizeAnswers z, long long presences) {
  const auto store = [&z](int covariables) {
    z.covariables = covariables;
    const auto dims = engine::dimensionsOf(z);
    return dims ? dims->idmax : 0;
  };
  const int least = z.covariables;
  for (; z.passive <= engine::answers::kMostSamples; ++z.passive) {
    int lo = least, hi = engine::answers::kMostCovariables;
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (store(mid) > presences) lo = mid + 1;
      else hi = mid;
    }
    if (store(lo) == presences) return z;
  }
  return std::nullopt;
}

// Each size at what the data need runs, one below is refused, one above runs; a blank size
// keeps the engine's, and the largest leave no room; the store of the species data, which the
// sizes leave, at the data's values and one short.
TEST(ConFamily, ChangedSizesAroundTheDataMeanOneAnalysisToEveryReader) {
  for (const SizedProject& p : kSizedProjects) {
    const gradwin::ProjectSettings project = exampleProject(p.name);
    std::vector<std::pair<engine::SizeAnswers, bool>> cases{{p.fitting, true}};
    int engine::SizeAnswers::*const fields[] = {&engine::SizeAnswers::active, &engine::SizeAnswers::passive,
                                                &engine::SizeAnswers::species, &engine::SizeAnswers::covariables,
                                                &engine::SizeAnswers::environmental};
    engine::SizeAnswers above = p.fitting;
    for (int engine::SizeAnswers::*field : fields) {
      engine::SizeAnswers below = p.fitting;
      --(below.*field);
      cases.emplace_back(below, false);
      ++(above.*field);
    }
    cases.emplace_back(above, true);
    for (const auto& [sizes, runs] : cases) {
      SCOPED_TRACE(std::string(p.name) + " sizes " + shown(sizes));
      EXPECT_EQ(expectSizesReadAsTheEngineReadsThem(sizedFile(project, sizes), sizes), runs);
    }
  }
  // A blank size keeps the one in force: the engine's own number of species, read and written back.
  const SizedProject& rda = kSizedProjects[1];
  std::string blank = sizedFile(exampleProject(rda.name), rda.fitting);
  blank.replace(blank.find(" 32 = no of species\n"), std::string(" 32 = no of species").size(), "");
  engine::SizeAnswers kept = rda.fitting;
  kept.species = engine::answers::kMostSpecies;
  EXPECT_TRUE(expectSizesReadAsTheEngineReadsThem(blank, kept)) << blank;
  // The largest sizes leave the species data no room at all.
  const engine::SizeAnswers largest{engine::answers::kMostSamples, engine::answers::kMostSamples,
                                    engine::answers::kMostSpecies, engine::answers::kMostCovariables,
                                    engine::answers::kMostEnvironmental};
  EXPECT_FALSE(expectSizesReadAsTheEngineReadsThem(sizedFile(exampleProject(rda.name), largest), largest));
  const std::optional<engine::SpeciesTable> species =
      engine::speciesTableOf(std::string(GRADIX_EXAMPLES_DIR) + "/valley_species.dta");
  ASSERT_TRUE(species.has_value());
  long long presences = 0;
  for (const engine::SpeciesTable::Sample& sample : species->samples) presences += sample.values;
  const SizedProject& cca = kSizedProjects[0];
  for (const auto& [store, runs] : {std::pair{presences, true}, std::pair{presences - 1, false}}) {
    const std::optional<engine::SizeAnswers> sizes = sizesWithStore(cca.fitting, store);
    ASSERT_TRUE(sizes.has_value()) << "no sizes leave a store of " << store;
    SCOPED_TRACE("a store of " + std::to_string(store) + " for " + std::to_string(presences) + " values: sizes " +
                 shown(*sizes));
    const std::string text = sizedFile(exampleProject(cca.name), *sizes);
    EXPECT_EQ(expectSizesReadAsTheEngineReadsThem(text, *sizes), runs);
  }
}

// Sizes drawn around what the data need, each one below, at or above it, in every project.
TEST(ConFamily, GeneratedSizesMeanOneAnalysisToEveryReader) {
  std::mt19937 random(familySeed());
  std::uniform_int_distribution<int> step(-1, 1);
  const std::size_t cases = propertytest::propertyCases(9);
  for (std::size_t k = 0; k < cases; ++k) {
    const SizedProject& p = kSizedProjects[k % std::size(kSizedProjects)];
    engine::SizeAnswers sizes = p.fitting;
    for (int* size : {&sizes.active, &sizes.passive, &sizes.species, &sizes.covariables, &sizes.environmental})
      *size += step(random);
    SCOPED_TRACE(std::string(p.name) + " sizes " + shown(sizes));
    expectSizesReadAsTheEngineReadsThem(sizedFile(exampleProject(p.name), sizes), sizes);
  }
}

}  // namespace
