// Project files edited by hand: the front-end opens a file exactly when the engine replays it,
// since both read the answers by the engine's rules, and its refusal names the line, the
// answer and what the question expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "io/OutputTarget.h"
#include "project/ConQuestions.h"
#include "project/ConWriter.h"
#include "project/tests/PrintedTests.h"
#include "project/tests/ValleyProjects.h"
#include "tests/ProcessRun.h"
#include "project/tests/ReaderServices.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A CCA with environmental data and one species weighted: its file holds every answer the
// edits below change.
gradwin::ProjectSettings weightedCca() {
  gradwin::ProjectSettings s = examples::valleyCca();
  s.speciesWeights = {{2, 0.5f}};
  s.weightChoices = gradwin::kChoiceSpecies;
  return s;
}

struct Edited {
  std::string text;
  int line = 0;  // the edited line, counted from 1
};

// The file with the answer of the first line whose comment holds `comment` replaced.
Edited edited(const std::string& text, const std::string& comment, const std::string& answer) {
  const auto at = text.find(comment);
  if (at == std::string::npos) return {text, 0};
  const auto start = text.rfind('\n', at) + 1;
  const auto equals = text.find(" = ", start);
  Edited e{text.substr(0, start) + " " + answer + text.substr(equals), 1};
  for (std::size_t i = 0; i < start; ++i) e.line += text[i] == '\n';
  return e;
}

// The file runs in the engine, opens in the front-end (`check` looks at what it read), and the
// file the front-end writes back runs to the same SOL file.
void runsAlikeOpenedAndWrittenBack(const std::string& text,
                                   const std::function<void(gradwin::ProjectDocument&)>& check) {
  const fs::path dir = examples::valleyFolder();
  testfolder::write(dir / "edited.con", text);
  ASSERT_EQ(testprocess::run(GRADIX_PROGRAM, {"edited.con"}, "", dir.string()).exitStatus, 0)
      << testfolder::read(dir / "output.log");
  const std::string sol = testfolder::read(dir / "valley.sol");
  fakes::Services services;
  gradwin::ProjectDocument doc(services.forDocument());
  doc.setPath(dir / "edited.con");
  ASSERT_TRUE(doc.initDoc()) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
  check(doc);
  testfolder::write(dir / "rewritten.con", gradwin::conFileText(doc.settings()));
  ASSERT_EQ(testprocess::run(GRADIX_PROGRAM, {"rewritten.con"}, "", dir.string()).exitStatus, 0);
  EXPECT_EQ(testfolder::read(dir / "valley.sol"), sol);
}

TEST(HandEditedProject, RefusedByTheFrontEndWhereTheEngineStops) {
  const struct {
    const char* comment;
    const char* answer;
    const char* token;     // what the refusal quotes
    const char* headline;  // the first line of the reason
    const char* question;
    const char* expected;
    int number;
    const char* engineSays;  // in the engine's output.log
  } cases[] = {
      {"", "", "", "", "", "", 0, ""},  // as the front-end saved it: both take it
      {"= forward selection?", "x", "x", "Error in input", "Forward selection", "a whole number from 0 to 3", 5159,
       "Error in input"},
      {"= forward selection?", "5", "5", "Forward selection not in range (0,3)", "Forward selection",
       "a whole number from 0 to 3", 5159, "ERROR, parameter out of range"},
      {"= scaling of sample", "x", "x", "Error in input", "Scaling type", "a whole number from -3 to 3", 5161,
       "Error in input"},
      {"= output of correlations?", "1x", "1x", "Error in input", "Output of correlations",
       "a whole number from 0 to 4", 5224, "Error in input"},
      {"= downweighting of rare species?", "1.7", "1.7", "Error in input", "Downweighting of rare species",
       "a whole number from 0 to 1", 5224, "Error in input"},
      {"= weight for species", "-0.5", "-0.5", "Error reading species weight value", "Species weight",
       "a number from 0 to 100", 5166, "ERROR, parameter out of range"},
      {"= weight for species", "0,01", "0,01", "Please use a decimal point: 0.01, not 0,01.", "Species weight",
       "a number from 0 to 100", 5166, "Please use a decimal point: 0.01, not 0,01."},
      {"= no more samples to delete", "-3", "-3", "Sample number not in range (1,25000)", "Sample number",
       "a whole number from 1 to 25000", 5152, "ERROR, parameter out of range"},
      {"= no more products of env.vars", "0 x", "x", "Error in input", "Env.variable number",
       "a whole number from 1 to 25000", 5163, "Error in input"},
      // The engine bounds a variable's number by its file (of 7 environmental variables).
      {"= environmental variable to be omitted", "8", "8", "Env.variable number not in range (1,7)",
       "Env.variable number", "a whole number from 1 to 7", 5163, "ERROR, parameter out of range"},
      {"= output options", "2  2  x  2  2  2  2  2", "x", "Error in input", "Ordination output",
       "a whole number from 0 to 6", 5224, "Error in specs"},
      {"= output options", "2  2  2  2  2  9  2  2", "9", "Ordination output not in range (0,6)",
       "Ordination output", "a whole number from 0 to 6", 5224, "Error in specs"},
      {"= output options", "2  2  2  -1  2  2  2  2", "-1", "Error in input", "Ordination output",
       "a whole number from 0 to 6", 5224, "Error in specs"},
  };
  gradwin::ProjectSettings project = weightedCca();
  const std::string saved = gradwin::conFileText(project);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    const Edited file = *c.comment ? edited(saved, c.comment, c.answer) : Edited{saved, 0};
    ASSERT_TRUE(!*c.comment || file.line > 0) << "no line " << c.comment;
    const fs::path dir = examples::valleyFolder();
    testfolder::write(dir / "edited.con", file.text);

    const testprocess::Outcome engine = testprocess::run(GRADIX_PROGRAM, {"edited.con"}, "", dir.string());
    const std::string log = testfolder::read(dir / "output.log");
    fakes::Services services;
    gradwin::ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "edited.con");
    const bool opened = doc.initDoc();
    if (!*c.comment) {
      EXPECT_EQ(engine.exitStatus, 0) << log;
      EXPECT_TRUE(opened) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
      continue;
    }
    EXPECT_NE(engine.exitStatus, 0);
    EXPECT_NE(log.find(c.engineSays), std::string::npos) << log;
    // The library stops at the same line, and names it, rather than read the next line as
    // the answer (the output codes are read whole, with the library's own failures).
    const testprocess::Outcome library = testprocess::run(GRADHOST_PROGRAM, {"edited.con"}, "", dir.string());
    EXPECT_NE(library.exitStatus, 0);
    if (std::string_view(c.engineSays) != "Error in specs") {
      EXPECT_NE(library.output.find(std::string(c.engineSays) + " (line " + std::to_string(file.line) + " of edited.con)"),
                std::string::npos)
          << library.output;
    }
    EXPECT_FALSE(opened);
    ASSERT_EQ(services.boxes.shown.size(), 1u);
    EXPECT_EQ(services.boxes.shown[0].text,
              gradwin::numberedText("Error parsing project file\r\n\"" + (dir / "edited.con").string() + "\":\r\n" +
                                        c.headline + "\r\nLine " +
                                        std::to_string(file.line) + " (" + c.question + "): \"" + c.token +
                                        "\" where " + c.expected + " is expected",
                                    c.number));
  }
}

// The example's split-plot design: its 30 samples in 6 whole plots of 5 split plots, taken 5
// and skipping 2, the whole plots in a grid of 3 rows, the split plots in one of 1 row.
gradwin::ProjectSettings splitPlotProject() {
  for (const examples::NamedProject& p : examples::valleyProjects())
    if (p.name == "mc_split_plot") return p.settings;
  ADD_FAILURE() << "no split-plot project";
  return {};
}

// `program` replaying edited.con in `dir`, without an initialization file.
testprocess::Outcome replayEdited(const char* program, const fs::path& dir) {
  return testprocess::run(program, {"edited.con"}, "", dir.string(), {"GRADIXINI="});
}

// The block bounds the design's answers: an answer that does not fit it stops the engine in
// either build, and the front-end refuses the file, naming the line and what does not fit.
TEST(HandEditedProject, DesignAnswersThatDoNotFitTheBlockAreRefused) {
  const struct {
    const char* comment;
    const char* answer;
    const char* headline;  // the first line of the reason, and of the engine's stop
    const char* question;
    std::string why;  // after the quoted answer
    int number;
    std::string engineSays;  // in the engine's output.log and the library's output
  } cases[] = {
      {"= number of split-plots per whole plot", "7",
       "Number of split-plots not multiple of number of plots in this block", "# split-plots",
       ": 7 split-plots per whole plot do not divide the 30 plots of the block", 5176,
       "Number of split-plots not multiple of number of plots in this block: 7 split-plots per whole plot do not "
       "divide the 30 plots of the block"},
      {"= 'TAKE AND SKIP' rule", "2 7", "Number of split-plots per whole plots wrong", "TAKE number",
       ": take K = 2 does not divide the 5 split-plots per whole plot", 5177,
       "Number of split-plots per whole plots wrong: take K = 2 does not divide the 5 split-plots per whole plot"},
      {"= 'TAKE AND SKIP' rule", "1 1", "Unbalanced data specifying split-plot/whole plot options", "TAKE number",
       ": the rule take 1 skip 1 spans 14 plots, whereas the block holds 30", 5177,
       "Unbalanced data specifying split-plot/whole plot options: the rule take 1 skip 1 spans 14 plots, whereas the "
       "block holds 30"},
      // Rows up to half the plots: of the 6 whole plots, of the 5 split plots.
      {"= grid rows", "4", "Grid rows not in range (1,3)", "Grid rows", " where a whole number from 1 to 3 is expected",
       5175, "ERROR, parameter out of range"},
      {"= grid rows (split plots)", "2", "Incorrect grid specification", "Grid rows",
       ": the 5 plots make no rectangle of 2 rows", 5175,
       "Incorrect grid specification: the 5 plots make no rectangle of 2 rows"},
  };
  gradwin::ProjectSettings project = splitPlotProject();
  const std::string saved = gradwin::conFileText(project);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.comment) + " " + c.answer);
    const Edited file = edited(saved, c.comment, c.answer);
    ASSERT_GT(file.line, 0) << "no line " << c.comment;
    const fs::path dir = examples::valleyFolder();
    testfolder::write(dir / "edited.con", file.text);
    const std::string place = " (line " + std::to_string(file.line) + " of edited.con)";

    const testprocess::Outcome engine = replayEdited(GRADIX_PROGRAM, dir);
    EXPECT_NE(engine.exitStatus, 0);
    const std::string log = testfolder::read(dir / "output.log");
    EXPECT_NE(log.find(c.engineSays), std::string::npos) << log;
    const testprocess::Outcome library = replayEdited(GRADHOST_PROGRAM, dir);
    EXPECT_NE(library.exitStatus, 0);
    EXPECT_NE(library.output.find(c.engineSays + place), std::string::npos) << library.output;

    fakes::Services services;
    gradwin::ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "edited.con");
    EXPECT_FALSE(doc.initDoc());
    ASSERT_EQ(services.boxes.shown.size(), 1u);
    EXPECT_EQ(services.boxes.shown[0].text,
              gradwin::numberedText("Error parsing project file\r\n\"" + (dir / "edited.con").string() + "\":\r\n" +
                                        c.headline + "\r\nLine " + std::to_string(file.line) + " (" + c.question +
                                        "): \"" + c.answer + "\"" + c.why,
                                    c.number));
  }
}

// The engine reads only the first 54 columns of a number answer, and asks the scaling again
// after a 0: the front-end reads the same settings from such lines.
TEST(HandEditedProject, ReadAsTheEngineReadsIt) {
  gradwin::ProjectSettings project = weightedCca();
  std::string text = gradwin::conFileText(project);
  text = edited(text, "= downweighting of rare species?", std::string(52, ' ') + "10").text;
  text = edited(text, "= scaling of sample", "0 = scaling of sample and species scores?\n -2").text;
  const fs::path dir = examples::valleyFolder();
  testfolder::write(dir / "edited.con", text);
  fakes::Services services;
  gradwin::ProjectDocument doc(services.forDocument());
  doc.setPath(dir / "edited.con");
  ASSERT_TRUE(doc.initDoc()) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
  EXPECT_TRUE(doc.settings().downweightRare);  // "1", the part of "10" in column 54
  EXPECT_EQ(doc.settings().scalingCode, 10);   // -2 of a unimodal method
  EXPECT_EQ(testprocess::run(GRADIX_PROGRAM, {"edited.con"}, "\n\n0\n", dir.string()).exitStatus, 0)
      << testfolder::read(dir / "output.log");
}

// An initialization file in the project's folder with 10 segments, no rescaling and
// downweighting: the engine takes them for blank answers, and so does the front-end, which
// writes them back, so that its file runs the analysis the engine ran.
TEST(HandEditedProject, BlankAnswersTakeTheInitializationFilesValuesAsInTheEngine) {
  const fs::path dir = examples::valleyFolder();
  std::string ini = "*GRADIX\n1\n \t\n  \n  \n0\n25\n2\n2\n2\n10\n0\n0\n1\n1\n0\n1\n0\n3\n4\n1\n0\n0\n1\n7\n"
                    " ANSWER.CON\n SPECIES.DTA\n \n \n GRADIX.OUT\n GRADIX.SOL\n SPEC_ENV.TAB\n2 2 2 2 2 2 2 2\n*ENDGRADIX\n";
  testfolder::write(dir / "GRADIX.INI", ini);
  gradwin::ProjectSettings dca = examples::valleyBase();
  std::string text = gradwin::conFileText(dca);
  for (const char* line : {" 26 = number of segments in detrending process in DCA\n",
                           " 4  = number of times for nonlinear rescaling\n", " 0 = downweighting of rare species?\n"}) {
    ASSERT_NE(text.find(line), std::string::npos) << line;
    text.replace(text.find(line), std::string(line).size(), "\n");
  }
  testfolder::write(dir / "blank.con", text);
  const testprocess::Outcome engine = testprocess::run(GRADIX_PROGRAM, {"blank.con"}, "", dir.string(), {"GRADIXINI="});
  ASSERT_EQ(engine.exitStatus, 0) << testfolder::read(dir / "output.log");
  const std::string sol = testfolder::read(dir / "valley.sol");
  EXPECT_NE(sol.find("Rescaling:\t 0\tSegments:\t 10"), std::string::npos) << sol;

  fakes::Services services;
  gradwin::ProjectDocument doc(services.forDocument());
  doc.setPath(dir / "blank.con");
  ASSERT_TRUE(doc.initDoc()) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
  EXPECT_EQ(doc.settings().segments, 10);
  EXPECT_EQ(doc.settings().rescalingPasses, 0);
  EXPECT_TRUE(doc.settings().downweightRare);
  gradwin::ProjectSettings read = doc.settings();
  const std::string written = gradwin::conFileText(read);
  EXPECT_NE(written.find(" 10 = number of segments"), std::string::npos) << written;
  testfolder::write(dir / "written.con", written);
  fs::remove(dir / "valley.sol");
  const testprocess::Outcome again = testprocess::run(GRADIX_PROGRAM, {"written.con"}, "", dir.string(), {"GRADIXINI="});
  ASSERT_EQ(again.exitStatus, 0) << testfolder::read(dir / "output.log");
  EXPECT_EQ(testfolder::read(dir / "valley.sol"), sol);
}

// The engine runs on the defaults when the initialization file in the project's folder cannot
// be read, and says so; the front-end, which takes the same defaults, says so too.
TEST(HandEditedProject, AnInitializationFileThatCannotBeReadIsTold) {
  const fs::path dir = examples::valleyFolder();
  fs::create_directory(dir / "GRADIX.INI");
  fakes::Services services;
  gradwin::ProjectDocument doc(services.forDocument());
  doc.setPath(dir / "valley.con");
  ASSERT_TRUE(doc.initDoc());
  ASSERT_FALSE(services.boxes.shown.empty());
  EXPECT_EQ(services.boxes.shown[0].text.rfind("Cannot read initialization file " + (dir / "GRADIX.INI").string() + ": ", 0), 0u)
      << services.boxes.shown[0].text;
}

// Files that are no one analysis of a project: a direct analysis without environmental
// variables, where the engine stops too, and a further analysis with the same data after the
// first (the console program runs it; the front-end would drop its answers when it writes the
// file back). The refusal names the line.
TEST(HandEditedProject, FilesBeyondOneAnalysisAreRefusedNamingTheirLine) {
  const struct {
    const char* comment;
    const char* answer;
    int refusedAfter;  // the line refused, after the edited one
    const char* reason;
    int number;
  } cases[] = {
      {"= ENV.VARIABLES FILE", "S", 3,
       "No environmental data for a direct analysis\r\nLine {} (Analysis type): analysis 5 relates the species to "
       "environmental variables, but no file of them is given",
       5157},
      {"= no more analyses", "1 = more analyses with current data\n 0", 1,
       "Gradix for Windows runs one analysis per project\r\nLine {} (Permutation test type): another analysis with "
       "the current data follows; run this file in the console program",
       5184},
      // More ordination axes, extracted by a further analysis.
      {"= no more analyses", "4", 0,
       "Gradix for Windows runs one analysis per project\r\nLine {} (Further analyses?): another analysis with the "
       "current data follows; run this file in the console program",
       5183},
  };
  gradwin::ProjectSettings project = weightedCca();
  const std::string saved = gradwin::conFileText(project);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    const Edited file = edited(saved, c.comment, c.answer);
    ASSERT_GT(file.line, 0);
    const fs::path dir = examples::valleyFolder();
    testfolder::write(dir / "edited.con", file.text);
    fakes::Services services;
    gradwin::ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "edited.con");
    EXPECT_FALSE(doc.initDoc());
    ASSERT_EQ(services.boxes.shown.size(), 1u);
    std::string reason = c.reason;
    reason.replace(reason.find("{}"), 2, std::to_string(file.line + c.refusedAfter));
    EXPECT_EQ(services.boxes.shown[0].text,
              gradwin::numberedText("Error parsing project file\r\n\"" + (dir / "edited.con").string() + "\":\r\n" + reason,
                                    c.number));
  }
}

// The text with line `line` (from 1) replaced by `with` (an empty line inserted before it when
// null), perhaps cut after it.
std::string lineEdited(const std::string& text, int line, const char* with, bool cut = false) {
  std::vector<std::string> lines;
  for (std::size_t from = 0, at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(text.substr(from, at - from));
  const auto at = lines.begin() + line - 1;
  if (with) *at = with;
  else lines.insert(at, "");
  if (cut) lines.resize(static_cast<std::size_t>(line));
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// An example project so edited.
std::string exampleEdited(const char* name, int line, const char* with, bool cut = false) {
  return lineEdited(testfolder::read(fs::path(GRADWIN_TEST_DATA) / "con" / name), line, with, cut);
}

// Centring or standardising by samples with standardising by species, in the partial RDA: the
// engine runs each combination, and the front-end opens it without a word and saves it as read,
// so that its file runs to the same SOL file.
TEST(HandEditedProject, EveryCentringCombinationIsKeptAsTheEngineRunsIt) {
  for (const auto& [species, samples] : {std::pair{2, 1}, std::pair{2, 3}, std::pair{3, 1}, std::pair{3, 3}}) {
    SCOPED_TRACE("species " + std::to_string(species) + ", samples " + std::to_string(samples));
    const std::string text =
        lineEdited(exampleEdited("rda_partial_products.con", 24,
                                 (" " + std::to_string(species) + " = centering/standardization by species").c_str()),
                   25, (" " + std::to_string(samples) + " = centering/standardization by samples").c_str());
    const fs::path dir = examples::valleyFolder();
    testfolder::write(dir / "edited.con", text);
    ASSERT_EQ(replayEdited(GRADIX_PROGRAM, dir).exitStatus, 0) << testfolder::read(dir / "output.log");
    const std::string sol = testfolder::read(dir / "valley.sol");

    fakes::Services services;
    gradwin::ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "edited.con");
    ASSERT_TRUE(doc.initDoc());
    doc.setPath(dir / "saved.con");
    ASSERT_TRUE(doc.writeConFile());
    EXPECT_TRUE(services.boxes.shown.empty()) << services.boxes.shown[0].text;
    EXPECT_EQ(doc.settings().speciesCentring, species);
    EXPECT_EQ(doc.settings().sampleCentring, samples);
    ASSERT_EQ(testprocess::run(GRADIX_PROGRAM, {"saved.con"}, "", dir.string(), {"GRADIXINI="}).exitStatus, 0);
    EXPECT_TRUE(testfolder::read(dir / "valley.sol") == sol) << "the saved file runs another analysis";
  }
}

// Edits of the example projects that stop the engine in both builds: the front-end refuses
// each at open, at the line where the engine stops and in its words, and shows nothing else.
TEST(HandEditedProject, FilesTheEngineStopsOnAreRefusedAtOpen) {
  const struct {
    const char* what;
    std::string text;
    const char* engineSays;  // in the engine's output.log
    std::string refusal;     // the front-end's reason ("DIR/" the folder's full name)
    int number;
    std::string ini = {};    // GRADIX.INI beside the file
  } cases[] = {
      // An output named as one of the run's inputs: the file would be lost.
      {"the SOL file named as the test's permutation file", exampleEdited("mc_from_file.con", 8, " valley.per"),
       "valley.per exists and is not a GRADIX SOL file: it is not replaced",
       "DIR/valley.per exists and is not a GRADIX SOL file: it is not replaced\r\nLine 8 (Solution file): the run "
       "stops at this name",
       5156},
      {"the print file named as the test's permutation file", exampleEdited("mc_from_file.con", 7, " valley.per"),
       "valley.per exists and is not a GRADIX print file: it is not replaced",
       "DIR/valley.per exists and is not a GRADIX print file: it is not replaced\r\nLine 7 (Print file): the run "
       "stops at this name",
       gradwin::questions::kAnswerNumber},
      {"the print file named as the initialization file", exampleEdited("pca.con", 7, " GRADIX.INI"),
       "GRADIX.INI is named as the initialization file GRADIX.INI, whose settings every analysis in its folder "
       "reads: it is not written",
       "DIR/GRADIX.INI is named as the initialization file GRADIX.INI, whose settings every analysis in its folder "
       "reads: it is not written\r\nLine 7 (Print file): the run stops at this name",
       gradwin::questions::kAnswerNumber, examples::initializationFile({})},
      {"an empty line before the correlations", exampleEdited("fs_auto_k2_supplementary.con", 22, nullptr),
       "Error, no file with this name: ,,,,,,,",
       "Error, no file with this name: ,,,,,,,\r\nLine 25 (File with permutations): the run stops at this name", 5148},
      {"cut after the pass of supplementary variables",
       exampleEdited("cca_supplementary_variables.con", 24, " 3 = analysis of supplementary variables", true),
       "End of the answer file before the question above",
       "Premature end of project file\r\nLine 25: the file ends where an answer is expected", 5152},
      // The engine bounds a species number by the species data, before the line after it.
      {"a species number beyond the data", exampleEdited("ca_weights_deletions.con", 17, " 1000 = no more species"),
       "ERROR, parameter out of range",
       "Species number not in range (-32,32)\r\nLine 17 (Species number): \"1000\" where a whole number from -32 to "
       "32 is expected",
       5166},
      // The output codes blank, their line answers another pass, whose file the last line names.
      {"an empty line that makes the end a file's name", exampleEdited("cca_supplementary_variables.con", 33, nullptr),
       "Error, no file with this name: 0",
       "Error, no file with this name: 0\r\nLine 35 (Supplementary variables file): the run stops at this name", 5195},
      {"a selected variable, then a test the file does not mean",
       exampleEdited("fs_auto_k2_supplementary.con", 14, " 1 = delete some env.variables"),
       "ERROR, parameter out of range",
       "Permutation type not in range (0,2)\r\nLine 29 (Permutation type): \"3\" where a whole number from 0 to 2 "
       "is expected",
       5168},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = examples::valleyFolder();
    testfolder::write(dir / "edited.con", c.text);
    if (!c.ini.empty()) testfolder::write(dir / "GRADIX.INI", c.ini);
    const std::string held = testfolder::read(dir / (c.ini.empty() ? "valley.per" : "GRADIX.INI"));
    const testprocess::Outcome engine = replayEdited(GRADIX_PROGRAM, dir);
    const std::string log = testfolder::read(dir / "output.log");
    EXPECT_EQ(engine.exitStatus, 1) << log;
    EXPECT_NE(log.find(c.engineSays), std::string::npos) << log;
    EXPECT_NE(replayEdited(GRADHOST_PROGRAM, dir).exitStatus, 0);

    fakes::Services services;
    gradwin::ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "edited.con");
    EXPECT_FALSE(doc.initDoc());
    std::vector<std::string> said;
    for (const auto& box : services.boxes.shown) said.push_back(box.text);
    std::string refusal = c.refusal;
    if (refusal.starts_with("DIR/")) refusal.replace(0, 3, fs::path(engine::fullName(".", dir)).parent_path().string());
    EXPECT_EQ(said, std::vector<std::string>{gradwin::numberedText(
                        "Error parsing project file\r\n\"" + (dir / "edited.con").string() + "\":\r\n" + refusal,
                        c.number)});
    EXPECT_EQ(testfolder::read(dir / (c.ini.empty() ? "valley.per" : "GRADIX.INI")), held);
  }
}

// The engine asks for the file of supplementary variables again while the answer names none (an
// empty line, a skipped file) and reads the next line's name: the front-end reads it so, and
// writes the name alone.
TEST(HandEditedProject, ASupplementaryFileAskedAgainIsTheNextLines) {
  const std::string blank = exampleEdited("cca_supplementary_variables.con", 25, nullptr);
  std::string skipped = blank;
  skipped.replace(skipped.find("\n\n valley_env.dta") + 1, 0, " S");
  for (const std::string& text : {blank, skipped}) {
    SCOPED_TRACE(text);
    const fs::path dir = examples::valleyFolder();
    testfolder::write(dir / "edited.con", text);
    EXPECT_EQ(replayEdited(GRADHOST_PROGRAM, dir).exitStatus, 0);
    runsAlikeOpenedAndWrittenBack(text, [](gradwin::ProjectDocument& doc) {
      EXPECT_EQ(doc.settings().supplFile, "valley_env.dta");
      const std::string written = gradwin::conFileText(doc.settings());
      EXPECT_NE(written.find("3 = analysis of supplementary variables\n valley_env.dta"), std::string::npos) << written;
    });
  }
}

// Steps that only the data can read: a variable named after a best that may have taken it,
// which the engine then asks again for, reading the lines after it as other answers. The
// front-end opens such a file where a run goes on (here where the bests took other variables)
// and keeps the lines from the steps on as read, so that its file runs as the engine runs the
// file: to the same SOL file and tests, or to the same stop where the data make one.
TEST(HandEditedProject, StepsThatOnlyTheDataCanReadStandAsRead) {
  // The valley CCA's first best is Moisture (1), and the four after it leave Pasture (5).
  const std::string namedTwice = [] {
    std::string t = exampleEdited("fs_auto_k9.con", 24, "  1 = accept the best");
    return t.replace(t.find(" ,,,,,,, = accept the best"), 26, "  1 = accept the best");
  }();
  const struct {
    const char* what;
    std::string text;
    bool runs;
    int firstStep;  // the line of the first selection step
  } cases[] = {
      {"a best, then the variable it took", exampleEdited("fs_auto_k2_supplementary.con", 25, " 1 = named"), true,
       24},
      {"a best, then another variable", exampleEdited("fs_auto_k2_supplementary.con", 25, " 4 = named"), true, 24},
      {"a variable named twice, then one a best took", namedTwice, false, 24},
      {"a variable named twice, then one the bests left", lineEdited(namedTwice, 31, " 5 = named"), true, 24},
      // The sample number 0 ends the weights, and the lines after it answer the questions after.
      {"a weight that takes the lines after it", exampleEdited("fs_auto_k9.con", 20, " 100 = weight for sample"),
       false, 26},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = examples::valleyFolder();
    const auto run = [&dir](const char* program, const char* con) {
      for (const char* output : {"valley.sol", "gradix.out", "output.log"}) fs::remove(dir / output);
      const testprocess::Outcome outcome = testprocess::run(program, {con}, "", dir.string(), {"GRADIXINI="});
      struct {
        bool ran;
        std::string said, sol;
        std::vector<std::string> tests;
      } r{outcome.exitStatus == 0, outcome.output + testfolder::read(dir / "output.log"), "", {}};
      if (r.ran) r.sol = testfolder::read(dir / "valley.sol");
      if (r.ran) r.tests = printed::testResults(testfolder::read(dir / "gradix.out"));
      return r;
    };
    testfolder::write(dir / "edited.con", c.text);
    const auto engine = run(GRADIX_PROGRAM, "edited.con");
    ASSERT_EQ(engine.ran, c.runs) << engine.said;
    EXPECT_EQ(run(GRADHOST_PROGRAM, "edited.con").ran, c.runs);

    fakes::Services services;
    gradwin::ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "edited.con");
    ASSERT_TRUE(doc.initDoc()) << services.boxes.shown[0].text;
    EXPECT_TRUE(services.boxes.shown.empty()) << services.boxes.shown[0].text;
    const std::string written = gradwin::conFileText(doc.settings());
    std::size_t from = 0;
    for (int line = 1; line < c.firstStep; ++line) from = c.text.find('\n', from) + 1;
    const std::string steps = c.text.substr(from);
    EXPECT_TRUE(written.ends_with(steps)) << written;
    testfolder::write(dir / "written.con", written);
    const auto again = run(GRADIX_PROGRAM, "written.con");
    ASSERT_EQ(again.ran, c.runs) << again.said;
    if (c.runs) {
      EXPECT_TRUE(again.sol == engine.sol) << "the written file runs another analysis";
      EXPECT_EQ(again.tests, engine.tests);
    } else {
      EXPECT_NE(again.said.find("End of the answer file before the question above"), std::string::npos)
          << again.said;
      // The library, which the front-end's Analyze calls, names the line the answers ran out at.
      const std::string end = "Error reading output options: end of the answer file before this question (line " +
                              std::to_string(std::count(written.begin(), written.end(), '\n') + 1) + " of written.con)";
      const auto library = run(GRADHOST_PROGRAM, "written.con");
      EXPECT_NE(library.said.find(end), std::string::npos) << library.said;
    }
    // A project changed since it was read writes its own steps.
    gradwin::ProjectSettings changed = doc.settings();
    changed.resultCodes.assign(gradwin::kResultItems, 0);
    EXPECT_FALSE(gradwin::conFileText(changed).ends_with(steps));
  }
}

// Selections the engine runs as a file gives them: steps that end before they accept a
// variable (both builds stop: the constrained analysis has no explanatory variable left), and
// the answer for every candidate with steps a 0 ends (read as after 1). The front-end opens
// them, keeps them and writes a file that runs to the same SOL file, or stops the same way.
TEST(HandEditedProject, SelectionsAsTheEngineRunsThem) {
  const struct {
    const char* what;
    std::string text;
    bool nothingSelected;
    const char* written;  // a line of the file the front-end writes
  } cases[] = {
      {"no variable accepted", exampleEdited("fs_auto_k9.con", 24, " 0 = end"), true,
       " 0 = no permutation test in forw. selection\n  0 = end of forward selection\n"},
      {"no variable accepted, before a pass of supplementary variables",
       exampleEdited("fs_auto_k2_supplementary.con", 24, " 0 = end"), true,
       " 0 = no permutation test in forw. selection\n  0 = end of forward selection\n"},
      {"every candidate answered, two accepted", exampleEdited("fs_auto_k2_supplementary.con", 10, " 2 = every"),
       false, " 2 = forward selection?\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = examples::valleyFolder();
    testfolder::write(dir / "edited.con", c.text);
    // A selection of none stops, saying why; the others run.
    const auto ranAsExpected = [&](const testprocess::Outcome& run) {
      if (!c.nothingSelected) return run.exitStatus == 0;
      return run.exitStatus == 1 && run.output.find("the selection took none of the environmental variables") != std::string::npos;
    };
    ASSERT_TRUE(ranAsExpected(replayEdited(GRADIX_PROGRAM, dir))) << testfolder::read(dir / "output.log");
    const std::string sol = c.nothingSelected ? "" : testfolder::read(dir / "valley.sol");
    EXPECT_TRUE(ranAsExpected(replayEdited(GRADHOST_PROGRAM, dir)));

    fakes::Services services;
    gradwin::ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "edited.con");
    ASSERT_TRUE(doc.initDoc()) << services.boxes.shown[0].text;
    EXPECT_EQ(doc.settings().nothingSelected, c.nothingSelected);
    const std::string written = gradwin::conFileText(doc.settings());
    EXPECT_NE(written.find(c.written), std::string::npos) << written;
    testfolder::write(dir / "written.con", written);
    ASSERT_TRUE(ranAsExpected(testprocess::run(GRADIX_PROGRAM, {"written.con"}, "", dir.string(), {"GRADIXINI="})))
        << testfolder::read(dir / "output.log");
    if (!c.nothingSelected) {
      EXPECT_TRUE(testfolder::read(dir / "valley.sol") == sol) << "the written file runs another analysis";
    }
  }
}

// The print file and the SOL file are the ones the engine writes: each line as the engine takes
// it (here the two swapped), a blank print file the initialization file's where the run reads
// one. The front-end keeps them, and its file runs to the same files.
TEST(HandEditedProject, ThePrintAndSolFilesAreTheOnesTheEngineWrites) {
  gradwin::ProjectSettings project = weightedCca();
  const std::string saved = gradwin::conFileText(project);
  const auto line = [&saved](const char* comment) {
    const auto at = saved.find(comment);
    const auto start = saved.rfind('\n', at) + 1;
    return saved.substr(start, saved.find('\n', at) + 1 - start);
  };
  const std::string print = line("= OUTPUT FILE"), sol = line("= SOL.FILE");
  std::string swapped = saved, blank = saved;
  swapped.replace(swapped.find(print + sol), print.size() + sol.size(), sol + print);
  blank.replace(blank.find(print), print.size(), "\n");
  std::string ini = examples::initializationFile({});
  ini.replace(ini.find(" GRADIX.OUT\n"), 12, " named.out\n");
  const struct {
    const char* what;
    std::string text, ini;
    const char* printFile;
    const char* solFile;
  } cases[] = {
      {"the print and SOL lines swapped", swapped, "", "valley.sol", "gradix.out"},
      {"a blank print file beside an initialization file", blank, ini, "named.out", "valley.sol"},
      {"a blank print file", blank, "", "GRADIX.OUT", "valley.sol"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = examples::valleyFolder();
    if (!c.ini.empty()) testfolder::write(dir / "GRADIX.INI", c.ini);
    testfolder::write(dir / "edited.con", c.text);
    ASSERT_EQ(replayEdited(GRADIX_PROGRAM, dir).exitStatus, 0) << testfolder::read(dir / "output.log");
    EXPECT_NE(testfolder::read(dir / c.printFile).find(" Eigenvalues"), std::string::npos);
    const std::string results = testfolder::read(dir / c.solFile);

    fakes::Services services;
    gradwin::ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "edited.con");
    ASSERT_TRUE(doc.initDoc()) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
    EXPECT_EQ(doc.settings().printFile, c.printFile);
    EXPECT_EQ(doc.settings().solFile, c.solFile);
    fs::remove(dir / c.printFile);
    fs::remove(dir / c.solFile);
    testfolder::write(dir / "written.con", gradwin::conFileText(doc.settings()));
    ASSERT_EQ(testprocess::run(GRADHOST_PROGRAM, {"written.con"}, "", dir.string(), {"GRADIXINI="}).exitStatus, 0);
    EXPECT_NE(testfolder::read(dir / c.printFile).find(" Eigenvalues"), std::string::npos);
    EXPECT_EQ(testfolder::read(dir / c.solFile), results);
  }
}

// Tested steps as a hand may write them, each test with its own number of permutations and model:
// of every candidate (the third test 99, the last under the reduced model), the first testing a
// variable it names, which is named again before the second step; of one step, the best of the
// next tested before the selection ends; a step whose number is blank. The front-end keeps each
// step's answers as read, so that its file runs the tests the engine ran, to the same SOL file.
TEST(HandEditedProject, EachSelectionStepKeepsItsTestsAsRead) {
  std::string every = exampleEdited("fs_auto_every_candidate_tested.con", 28,
                                    " ,,,,,,, = accept the variable\n 3 = variable 3 named again");
  every = lineEdited(every, 26, " -3 = test variable 3");
  const struct {
    const char* what;
    std::string text;
    std::size_t tests;
    const char* shows;  // in the print file's tests
  } cases[] = {
      {"every candidate", every, 6, "P-value 0.0100 (variable   2; F-ratio=  2.14; number of permutations=    99)"},
      {"one step", exampleEdited("fs_auto_k0_tested.con", 29, " -999 = test the best\n 49 = permutations\n 0 = end"), 2,
       "number of permutations=    49)"},
      // A blank number is the one in force: the third test's.
      {"a blank number of permutations", exampleEdited("fs_auto_every_candidate_tested.con", 36, ""), 6,
       "(variable   4; F-ratio=  1.35; number of permutations=    99)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = examples::valleyFolder();
    testfolder::write(dir / "edited.con", c.text);
    ASSERT_EQ(replayEdited(GRADIX_PROGRAM, dir).exitStatus, 0) << testfolder::read(dir / "output.log");
    const std::vector<std::string> tests = printed::testResults(testfolder::read(dir / "gradix.out"));
    ASSERT_EQ(tests.size(), c.tests);
    EXPECT_NE(std::find_if(tests.begin(), tests.end(),
                           [&c](const std::string& line) { return line.find(c.shows) != std::string::npos; }),
              tests.end());
    const std::string sol = testfolder::read(dir / "valley.sol");

    fakes::Services services;
    gradwin::ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "edited.con");
    ASSERT_TRUE(doc.initDoc()) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
    EXPECT_EQ(doc.settings().nPermutations, 199);
    EXPECT_FALSE(doc.settings().reducedModel);
    fs::remove(dir / "gradix.out");
    fs::remove(dir / "valley.sol");
    testfolder::write(dir / "written.con", gradwin::conFileText(doc.settings()));
    ASSERT_EQ(testprocess::run(GRADIX_PROGRAM, {"written.con"}, "", dir.string(), {"GRADIXINI="}).exitStatus, 0);
    EXPECT_EQ(printed::testResults(testfolder::read(dir / "gradix.out")), tests);
    EXPECT_EQ(testfolder::read(dir / "valley.sol"), sol);
  }
}

// The steps of an unattended selection edited by hand, in the valley CCA (candidates 1 to 6)
// that tests the best and accepts it twice: the front-end opens the file exactly when the
// engine runs it, keeps the variables the steps name and the variables its tests name, which its
// file runs again as the engine ran them (the same SOL file and tests), and refuses where the
// engine stops, naming the line.
TEST(HandEditedProject, SelectionStepsReadAsTheEngineReadsThem) {
  gradwin::ProjectSettings project = examples::valleyCca();
  project.forwardSelection = project.autoSelection = project.permutationTest = true;
  project.bestK = 2;
  project.nPermutations = 99;
  const std::string saved = gradwin::conFileText(project);
  const std::string accept = " ,,,,,,, = accept the best\n";
  const struct {
    const char* what;
    std::string from, to;  // the first `from` becomes `to`
    bool cut;              // and the file ends there
    const char* engineSays;
    std::string refusal;  // by the front-end, after the line; empty: opened
    std::vector<int> accepted;
  } cases[] = {
      {"a blank step accepts the best", accept, "\n", false, "", "", {}},
      {"a step names its variable", accept, " 6 = env. var. added\n", false, "", "", {6, 0}},
      {"a step tests the variable it accepts", " -999 = test best variable\n", " -4 = test variable\n", false, "", "",
       {4, 0}},
      {"the file ends within the steps", accept, accept, true, "EOF of automated input", "", {}},
      {"a test of a variable that is no candidate", " -999 = test best variable\n", " -7 = test variable\n", false,
       "Incorrect variable # in forward selection",
       "Incorrect variable # in forward selection\r\nLine LINE (Forward selection step): variable 7 is no candidate of "
       "the selection",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto at = saved.find(c.from);
    ASSERT_NE(at, std::string::npos);
    const std::string text = saved.substr(0, at) + c.to + (c.cut ? "" : saved.substr(at + c.from.size()));
    const int line = static_cast<int>(std::count(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
    const fs::path dir = examples::valleyFolder();
    testfolder::write(dir / "edited.con", text);
    const testprocess::Outcome engine = replayEdited(GRADIX_PROGRAM, dir);
    const std::string log = testfolder::read(dir / "output.log");
    const bool ran = !*c.engineSays;
    EXPECT_EQ(engine.exitStatus == 0, ran) << log;
    if (!ran) {
      EXPECT_NE(log.find(c.engineSays), std::string::npos) << log;
    }
    const std::string sol = ran ? testfolder::read(dir / "valley.sol") : "";
    const std::vector<std::string> tests =
        ran ? printed::testResults(testfolder::read(dir / "gradix.out")) : std::vector<std::string>{};

    fakes::Services services;
    gradwin::ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "edited.con");
    const bool opened = doc.initDoc();
    const std::string said = services.boxes.shown.empty() ? "" : services.boxes.shown[0].text;
    ASSERT_EQ(opened, ran) << said;
    if (!ran) {
      // The file cut after the step ends where the next answer is expected.
      std::string reason = c.refusal.empty() ? "Premature end of project file\r\nLine " + std::to_string(line + 1) +
                                                   ": the file ends where an answer is expected"
                                             : c.refusal;
      if (const auto place = reason.find("LINE"); place != std::string::npos)
        reason.replace(place, 4, std::to_string(line));
      EXPECT_EQ(said, gradwin::numberedText("Error parsing project file\r\n\"" + (dir / "edited.con").string() +
                                                "\":\r\n" + reason,
                                            c.refusal.empty() ? 5152 : 5224));
      continue;
    }
    EXPECT_EQ(doc.settings().bestK, 2);
    EXPECT_EQ(doc.settings().acceptedVariables, c.accepted);
    gradwin::ProjectSettings read = doc.settings();
    testfolder::write(dir / "written.con", gradwin::conFileText(read));
    fs::remove(dir / "valley.sol");
    fs::remove(dir / "gradix.out");
    const testprocess::Outcome again = testprocess::run(GRADIX_PROGRAM, {"written.con"}, "", dir.string(), {"GRADIXINI="});
    ASSERT_EQ(again.exitStatus, 0) << testfolder::read(dir / "output.log");
    EXPECT_EQ(testfolder::read(dir / "valley.sol"), sol);
    EXPECT_EQ(printed::testResults(testfolder::read(dir / "gradix.out")), tests);
  }
}


// Weights read by the engine's rule: one above 0 and up to 0.01 makes its items passive, a
// larger one weights them, 0 deletes them (a sample too). The front-end takes them so and its
// file runs again to the engine's SOL file.
TEST(HandEditedProject, WeightsAreTakenByTheEnginesRule) {
  const struct {
    const char* comment;
    const char* answer;
    std::vector<int> supplSpecies;
    std::vector<gradwin::ItemWeight> speciesWeights, sampleWeights;
  } cases[] = {
      {"= weight for species", "0.00005", {2}, {}, {{4, 0.0}}},
      {"= weight for species", "0.0102", {}, {{2, 0.0102}}, {{4, 0.0}}},
  };
  gradwin::ProjectSettings project = weightedCca();
  project.sampleWeights = {{4, 0.0}};  // sample 5 deleted
  project.weightChoices |= gradwin::kChoiceSamples;
  const std::string saved = gradwin::conFileText(project);
  ASSERT_NE(saved.find(" 0 = weight for sample"), std::string::npos) << saved;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    const Edited file = edited(saved, c.comment, c.answer);
    ASSERT_GT(file.line, 0);
    runsAlikeOpenedAndWrittenBack(file.text, [&c](gradwin::ProjectDocument& doc) {
      EXPECT_EQ(doc.settings().supplSpecies, c.supplSpecies);
      EXPECT_EQ(doc.settings().speciesWeights, c.speciesWeights);
      EXPECT_EQ(doc.settings().sampleWeights, c.sampleWeights);
      EXPECT_TRUE(doc.settings().delSpecies.empty());
      EXPECT_FALSE(doc.isSampleActive(4));
    });
  }
}

// Couplets of a piecewise transformation whose old values fall: the front-end takes only the
// couplets the engine uses, and writes back a file that runs the same analysis.
TEST(HandEditedProject, CoupletsThatDoNotRiseAreTakenAsTheEngineTakesThem) {
  gradwin::ProjectSettings project = examples::valleyCca();
  project.transformation = 3;
  project.couplets = {{0, 0}, {1, 1}, {5, 3}, {4, 3.5f}, {6, 3.6f}, {9, 4}};
  runsAlikeOpenedAndWrittenBack(gradwin::conFileText(project), [](gradwin::ProjectDocument& doc) {
    const auto& couplets = doc.settings().couplets;
    ASSERT_EQ(couplets.size(), 2u);
    EXPECT_FLOAT_EQ(couplets[0].x, 6.0f);
    EXPECT_FLOAT_EQ(couplets[0].y, 3.6f);
    EXPECT_FLOAT_EQ(couplets[1].x, 9.0f);
    EXPECT_FLOAT_EQ(couplets[1].y, 4.0f);
  });
}

}  // namespace
