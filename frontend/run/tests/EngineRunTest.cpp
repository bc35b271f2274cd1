// The Analyze sequence around the engine call, with a stand-in engine: the boxes it shows,
// the SOL-file question, the library's failures, and the print file moved into the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "project/ConWriter.h"
#include "project/DataFileLoading.h"
#include "io/OutputTarget.h"
#include "run/ProjectOutputs.h"
#include "testing/RecordingPrompt.h"
#include "project/GradwinReaderLibrary.h"
#include "run/EngineRun.h"
#include "run/KeptReport.h"
#include "project/tests/ValleyProjects.h"
#include "run/tests/FakeHost.h"
#include "project/tests/FakeServices.h"
#include "tests/EarlierOutputs.h"
#include "tests/IniNamingTable.h"
#include "testing/TempFolder.h"
#include "files/WriteTarget.h"

namespace {

namespace fs = std::filesystem;
using namespace gradwin::run;

// Writes its print file in the current folder and returns the status it was given.
class ScriptedEngine : public EngineBinding {
 public:
  ScriptedEngine(int status, std::string print, int* calls) : status_(status), print_(std::move(print)), calls_(calls) {}
  void setCallbacks(const EngineCallbacks* table) override { table_ = table; }
  int call(char* message, const char*, const int*, int length, int) override {
    ++*calls_;
    if (table_) table_->progress("Reading species data...");
    testfolder::write(fs::current_path() / gradwin::kPrintFileName, print_);
    if (status_ != 0) std::fill(message, message + length, ' ');
    return status_;
  }

 private:
  int status_;
  std::string print_;
  int* calls_;
  const EngineCallbacks* table_ = nullptr;
};

class ScriptedLoader : public EngineLoader {
 public:
  EngineLoad load() override {
    EngineLoad l;
    l.state = state;
    l.error = "cannot open shared object file";
    if (state == EngineLoad::State::Loaded) l.engine = std::make_unique<ScriptedEngine>(status, print, &calls);
    return l;
  }
  EngineLoad::State state = EngineLoad::State::Loaded;
  int status = 0;
  std::string print = " print file\n";
  int calls = 0;
};

struct AnalyzeRun {
  AnalyzeRun() : folder(examples::valleyFolder()), doc(gradwin::DocumentServices{&boxes, nullptr, &reader}), host(doc) {
    doc.settings() = examples::valleyBase();
    doc.setPath(folder / "project.con");
  }
  bool run() { return runEngine(doc, host, loader) == gradwin::RunEnd::Succeeded; }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& b : boxes.shown) t.push_back(b.text);
    return t;
  }
  fs::path folder;
  fakes::RecordingBoxes boxes;
  gradwin::ReaderLibrary reader;  // from this program's folder
  gradwin::ProjectDocument doc;
  runtest::FakeHost host;
  ScriptedLoader loader;
};

TEST(EngineRun, SavesRunsAndMovesThePrintFileIntoTheLog) {
  AnalyzeRun r;
  EXPECT_TRUE(r.run());
  EXPECT_TRUE(fs::exists(r.folder / "project.con"));
  EXPECT_EQ(r.host.logged, (std::vector<std::string>{" print file\n"}));
  EXPECT_FALSE(fs::exists(r.folder / gradwin::kPrintFileName));
  EXPECT_TRUE(r.boxes.shown.empty());
  EXPECT_EQ(r.host.events.order, (std::vector<std::string>{"progress Reading species data..."}));
  // The SOL file holds only the placeholder: it is overwritten without a question.
  EXPECT_TRUE(r.run());
  EXPECT_TRUE(r.boxes.shown.empty());
}

TEST(EngineRun, TheLogSaysHowManyPermutationsAHandDrivenSelectionTests) {
  struct Case {
    bool automatic, tests;
    const char* said;  // none when the CON file holds the number or nothing is tested
  };
  for (const Case& c : {Case{false, true, "Forward selection: each test runs 99 permutations under the full model (a "
                                          "number the project file does not keep)\n"},
                        Case{false, false, nullptr}, Case{true, true, nullptr}}) {
    AnalyzeRun r;
    r.doc.settings() = examples::valleyCca();
    gradwin::ProjectSettings& s = r.doc.settings();
    s.forwardSelection = true;
    s.autoSelection = c.automatic;
    s.permutationTest = c.tests;
    s.nPermutations = 99;
    s.reducedModel = false;
    EXPECT_TRUE(r.run()) << ::testing::PrintToString(r.texts());
    EXPECT_EQ(r.host.messages, c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{});
  }
}

TEST(EngineRun, AFailedEngineShowsItsStatusAndStillLogsTheReport) {
  AnalyzeRun r;
  r.loader.status = 7;
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.texts(), (std::vector<std::string>{"[1454]\r\nError [GRX7]:\r\nINFO MISSING"}));
  EXPECT_EQ(r.boxes.shown[0].help, 3095);
  EXPECT_EQ(r.host.logged.size(), 1u);
}

TEST(EngineRun, TheLibraryFailuresNameTheLibraryFile) {
  AnalyzeRun r;
  r.loader.state = EngineLoad::State::NotLoaded;
  EXPECT_FALSE(r.run());
  r.loader.state = EngineLoad::State::NoEntry;
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.texts(), (std::vector<std::string>{"[1452]\r\nError loading libgrx10_64.so:\r\ncannot open shared object file",
                                                 "[1453]\r\nError initializing libgrx10_64.so"}));
}

// A SOL file of an earlier run.
const std::string& kEarlierScores = runoutputs::kEarlierSol;

TEST(EngineRun, ASolutionWithResultsIsOverwrittenRenamedOrKeptAsTheUserAnswers) {
  AnalyzeRun r;
  const fs::path sol = r.folder / "valley.sol";
  testfolder::write(sol, kEarlierScores);
  r.boxes.answers = {gradwin::kButtonCancel, gradwin::kButtonNo, gradwin::kButtonNo, gradwin::kButtonYes};
  // Cancel, and No with the rename dialog cancelled: the user declined, the engine never started.
  EXPECT_EQ(runEngine(r.doc, r.host, r.loader), gradwin::RunEnd::Declined);
  EXPECT_EQ(runEngine(r.doc, r.host, r.loader), gradwin::RunEnd::Declined);
  EXPECT_EQ(r.loader.calls, 0);
  // The dialog opens where the bare name resolves, the project's folder, whatever folder a file
  // dialog showed last.
  EXPECT_EQ(r.host.renameOffered, std::vector<std::string>{sol.string()});
  r.host.renamedTo = (r.folder / "other.sol").string();
  EXPECT_TRUE(r.run());  // No, then renamed: the saved CON file names the new file, by its bare
                         // name in the project's folder, so that a copied project keeps its own
  EXPECT_EQ(r.doc.settings().solFile, "other.sol");
  EXPECT_NE(testfolder::read(r.folder / "project.con").find("\n other.sol "), std::string::npos);
  testfolder::write(r.folder / "other.sol", kEarlierScores);
  EXPECT_TRUE(r.run());  // Yes
  EXPECT_EQ(r.loader.calls, 2);
  ASSERT_EQ(r.boxes.shown.size(), 4u);
  // Return answers No: the file is not replaced unless the user says so.
  for (const auto& box : r.boxes.shown) {
    EXPECT_EQ(box.help, 3092);
    EXPECT_EQ(box.style, gradwin::kBoxYesNoCancel | gradwin::kBoxQuestion | gradwin::kBoxDefaultNo);
  }
  // The question names the file it would replace.
  EXPECT_EQ(r.boxes.shown[0].text, "Solution file used in this project\r\n" + sol.string() +
                                       "\r\n already exists - overwrite it?");
  EXPECT_EQ(r.boxes.shown[3].text, overwriteQuestion(platform::writeTargetOf((r.folder / "other.sol").string())));
}

// An environment-by-species table of results in the project's folder, perhaps another project's,
// is replaced, by the run's own or by one without a table, only when the user says so; a table
// without results, or none, is no question.
TEST(EngineRun, ATableOfResultsIsReplacedOnlyWhenTheUserSaysSo) {
  const std::string& earlier = runoutputs::kEarlierTable;
  const std::string none = engine::noResultsText(engine::OutputKind::SpecEnvTable);
  const struct {
    const char* what;
    gradwin::ProjectSettings project;
    std::optional<std::string> table;
    std::optional<std::string> question;  // its first line; none: no question
  } cases[] = {
      {"a DCA over a CCA's table", examples::valleyBase(), earlier,
       "Environment-by-species table, which this analysis without environmental variables replaces by one without a "
       "table"},
      {"a CCA over a table", examples::valleyCca(), earlier, "Environment-by-species table written by this analysis"},
      {"a DCA over a table without results", examples::valleyBase(), none, std::nullopt},
      {"a CCA, no table there", examples::valleyCca(), std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AnalyzeRun r;
    r.doc.settings() = c.project;
    const fs::path table = r.folder / "SPEC_ENV.TAB";
    if (c.table) testfolder::write(table, *c.table);
    r.boxes.answers = {gradwin::kButtonNo, gradwin::kButtonYes};
    if (c.question) {
      EXPECT_EQ(runEngine(r.doc, r.host, r.loader), gradwin::RunEnd::Declined);
      EXPECT_EQ(r.loader.calls, 0);
      EXPECT_EQ(testfolder::read(table), *c.table);
    }
    EXPECT_TRUE(r.run()) << testing::PrintToString(r.texts());
    EXPECT_EQ(r.loader.calls, 1);
    ASSERT_EQ(r.boxes.shown.size(), c.question ? 2u : 0u) << testing::PrintToString(r.texts());
    for (const auto& box : r.boxes.shown) {
      EXPECT_EQ(box.text, tableOverwriteQuestion(platform::writeTargetOf(table.string()), "",
                                                 !gradwin::namesEnvFile(r.doc.settings())));
      EXPECT_EQ(box.text, *c.question + "\r\n" + table.string() + "\r\n already exists - overwrite it?");
      EXPECT_EQ(box.style, gradwin::kBoxYesNo | gradwin::kBoxQuestion | gradwin::kBoxDefaultNo);
      EXPECT_EQ(box.help, kTableExistsHelp);
    }
  }
}

// A SOL file that is a link is named with the file the run would replace; a project whose line
// of output codes sends nothing to the SOL file asks nothing about it.
TEST(EngineRun, TheSolutionQuestionNamesTheFileALinkLeadsTo) {
  AnalyzeRun r;
  fs::create_directory(r.folder / "runs");
  testfolder::write(r.folder / "runs" / "first.sol", kEarlierScores);
  fs::create_symlink("runs/first.sol", r.folder / "valley.sol");
  r.boxes.answers = {gradwin::kButtonCancel};
  EXPECT_EQ(runEngine(r.doc, r.host, r.loader), gradwin::RunEnd::Declined);
  ASSERT_EQ(r.boxes.shown.size(), 1u);
  EXPECT_EQ(r.boxes.shown[0].text, "Solution file used in this project\r\n" + (r.folder / "valley.sol").string() +
                                       " (a link to " + (r.folder / "runs" / "first.sol").string() +
                                       ")\r\n already exists - overwrite it?");

  // A run that sends its tables to the print file only replaces the earlier results too (by
  // none): the question is the same.
  r.boxes.shown.clear();
  r.doc.settings().resultCodes = {1, 1};
  r.boxes.answers = {gradwin::kButtonCancel};
  EXPECT_EQ(runEngine(r.doc, r.host, r.loader), gradwin::RunEnd::Declined);
  ASSERT_EQ(r.boxes.shown.size(), 1u);
  EXPECT_NE(r.boxes.shown[0].text.find("already exists - overwrite it?"), std::string::npos);
  EXPECT_EQ(testfolder::read(r.folder / "runs" / "first.sol"), kEarlierScores);
}

// A name the rename dialog asked about, and the user agreed to, is not asked about again before
// the run: one choice, one question.
TEST(EngineRun, ASolutionFileRenamedInItsDialogIsAskedAboutOnce) {
  const struct {
    const char* name;
    bool linkOut;  // a link to a SOL file outside the project's folder
  } cases[] = {{"notes.txt", false}, {".hidden.sol", false}, {"linked.sol", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnalyzeRun r;
    testfolder::write(r.folder / "valley.sol", kEarlierScores);
    testfolder::write(r.folder / "notes.txt", "my notes\n");
    const fs::path outside = testfolder::make() / "elsewhere.sol";
    testfolder::write(outside, kEarlierScores);
    if (c.linkOut) fs::create_symlink(outside, r.folder / c.name);
    platformtest::RecordingPrompt prompt;
    prompt.answers = {true};
    r.host.renamePrompt = &prompt;
    r.host.renamedTo = (r.folder / c.name).string();
    r.boxes.answers = {gradwin::kButtonNo};  // the SOL file is not replaced: renamed
    EXPECT_TRUE(r.run()) << testing::PrintToString(r.texts());
    EXPECT_EQ(prompt.shown.size(), 1u);
    ASSERT_EQ(r.boxes.shown.size(), 1u) << testing::PrintToString(r.texts());
    EXPECT_EQ(r.boxes.shown[0].help, 3092);
    EXPECT_EQ(r.loader.calls, 1);
  }
}

TEST(EngineRun, AnInconsistentOrUnsavedProjectDoesNotRun) {
  AnalyzeRun r;
  r.doc.settings().speciesFile.clear();
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.boxes.shown.back().text, "[1450]\r\nProject settings not consistent");
  AnalyzeRun untitled;
  untitled.doc.setPath({});
  // An untitled project names its data files by full paths.
  untitled.doc.settings().speciesFile = (untitled.folder / "valley_species.dta").string();
  untitled.doc.settings().solFile = (untitled.folder / "valley.sol").string();
  EXPECT_FALSE(untitled.run());
  EXPECT_EQ(untitled.boxes.shown.back().text, "[1451]\r\nCannot find the project file");
  EXPECT_EQ(untitled.loader.calls, 0);
}

TEST(EngineRun, AFailedSaveStopsTheRunWithoutABoxOfItsOwn) {
  AnalyzeRun r;
  ASSERT_TRUE(r.run());
  r.host.saveFails = true;
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.loader.calls, 1);
  EXPECT_TRUE(r.boxes.shown.empty());
}

// A file at an output's name that is no earlier output of its kind is refused before any
// question, naming what it is: a draft that begins with a report's lines is no report to ask
// about, another run's report or a user's notes no SOL file, a table's export no table.
TEST(EngineRun, AFileTakenForNoOutputOfItsKindIsRefusedNamingWhatItIs) {
  const std::string& report = runoutputs::kEarlierPrint;
  const struct {
    const char* what;
    const char* name;
    std::string text;
    std::string refusal;  // after the name in full
  } cases[] = {
      {"a draft", gradwin::kPrintFileName, report.substr(0, report.find(" ***")) + "Draft: what the run shows\n",
       "print file: NAME exists and is not a GRADIX print file: it is not replaced"},
      {"another run's report", "valley.sol", report,
       "SOL file: NAME exists and is not a GRADIX SOL file (it is a GRADIX print file): it is not replaced"},
      {"notes", "valley.sol", "Valley\n GRADIX runs: CA first\n",
       "SOL file: NAME exists and is not a GRADIX SOL file: it is not replaced"},
      {"a table's export", "SPEC_ENV.TAB",
       "Environment-by-species table, analysis 5.  1 Vars    2 Specs  0 Cov\n,Moisture\nSp1,0.5\n",
       "environment-by-species table: NAME exists and is not a GRADIX environment-by-species table: it is not replaced"},
  };
  for (const auto& c : cases) {
    AnalyzeRun r;
    const fs::path file = r.folder / c.name;
    testfolder::write(file, c.text);
    std::string refusal = c.refusal;
    refusal.replace(refusal.find("NAME"), 4, file.string());
    EXPECT_EQ(runEngine(r.doc, r.host, r.loader), gradwin::RunEnd::Failed) << c.what;
    EXPECT_EQ(r.texts(), std::vector<std::string>{"The analysis cannot write its output files:\r\n" + refusal}) << c.what;
    EXPECT_EQ(r.loader.calls, 0) << c.what;
    EXPECT_EQ(testfolder::read(file), c.text) << c.what;
  }
}

// A print file left by an earlier run is not the report of a call that wrote none.
TEST(EngineRun, OnlyThePrintFileOfThisCallIsLogged) {
  class SilentEngine : public EngineBinding {
   public:
    void setCallbacks(const EngineCallbacks*) override {}
    int call(char* message, const char*, const int*, int length, int) override {
      std::fill(message, message + length, ' ');
      return status;
    }
    int status = 3;
  };
  class SilentLoader : public EngineLoader {
   public:
    EngineLoad load() override {
      EngineLoad l;
      l.state = EngineLoad::State::Loaded;
      l.engine = std::make_unique<SilentEngine>();
      return l;
    }
  };
  AnalyzeRun r;
  const fs::path stale = r.folder / gradwin::kPrintFileName;
  const std::string& earlier = runoutputs::kEarlierPrint;
  testfolder::write(stale, earlier);
  SilentLoader silent;
  // The earlier report is replaced only after a question.
  r.boxes.answers = {gradwin::kButtonYes};
  EXPECT_EQ(runEngine(r.doc, r.host, silent), gradwin::RunEnd::Failed);
  EXPECT_TRUE(r.host.logged.empty());
  EXPECT_EQ(r.texts(), (std::vector<std::string>{printFileQuestion(platform::writeTargetOf(stale.string(), r.folder)),
                                                 "[1454]\r\nError [GRX3]:\r\nINFO MISSING"}));
  EXPECT_EQ(testfolder::read(stale), earlier);

  // A run that rewrites the file is logged, though the old file was there.
  r.boxes.answers = {gradwin::kButtonYes};
  EXPECT_TRUE(r.run());
  EXPECT_EQ(r.host.logged, (std::vector<std::string>{" print file\n"}));
}

// A report the log cannot take is kept on the disk under a name of its own, which the next run
// does not replace, and the box names it; an empty one has nothing to keep. The run succeeds
// either way.
TEST(EngineRun, AReportTheLogCannotTakeIsKeptAndNamed) {
  AnalyzeRun r;
  const fs::path printFile = r.folder / gradwin::kPrintFileName;
  r.host.hasLog = false;
  testfolder::write(r.folder / "project-report.out", "the user's own\n");
  for (const char* kept : {"project-report-2.out", "project-report-3.out"}) {
    EXPECT_TRUE(r.run());
    EXPECT_EQ(r.boxes.shown.back().text,
              "[145a]\r\nCannot log the GRADIX output:\r\nthe report is kept in " + (r.folder / kept).string());
    EXPECT_EQ(testfolder::read(r.folder / kept), " print file\n");
    EXPECT_FALSE(fs::exists(printFile));
  }
  EXPECT_EQ(testfolder::read(r.folder / "project-report.out"), "the user's own\n");

  // Where it cannot be renamed it stays where it is.
  testfolder::write(printFile, " print file\n");
  EXPECT_EQ(gradwin::run::keepReport(printFile, r.folder / "no folder" / "project.con"), std::nullopt);
  EXPECT_TRUE(fs::exists(printFile));
  fs::remove(printFile);  // it holds no engine banner: the next run would ask before replacing it

  r.loader.print.clear();
  EXPECT_TRUE(r.run());
  EXPECT_EQ(r.boxes.shown.back().text, "[145a]\r\nCannot log the GRADIX output:\r\n" + printFile.string() + " is empty");
  EXPECT_FALSE(fs::exists(printFile));
}

// A species file of 3 species in `samples` samples, with the reader's default labels.
std::string speciesData(int samples) {
  std::string text = "counts\n(I5,3F4.1)\n3\n";
  for (int i = 1; i <= samples; ++i) text += std::string(5 - std::to_string(i).size(), ' ') + std::to_string(i) + " 1.0 2.0 3.0\n";
  return text + "    0\n";
}

// A data file changed on disk since the project read it: its counts are read again before the
// run, which the project then shows, and the log says which changed; an unchanged one is not
// read again.
TEST(EngineRun, ADataFileChangedSinceTheProjectReadItIsCountedAgain) {
  AnalyzeRun r;
  testfolder::write(r.folder / "counts.dta", speciesData(6));
  r.doc.settings().speciesFile = "counts.dta";
  r.doc.settings().nSamples = r.doc.settings().nSpecies = 0;
  ASSERT_TRUE(gradwin::checkDataFiles(r.doc)) << (r.texts().empty() ? "" : r.texts().back());
  ASSERT_EQ(r.doc.settings().nSamples, 6);
  DataFileStamps stamps;
  stamps.rememberAll(r.doc);
  r.host.stamps = &stamps;
  EXPECT_TRUE(r.run());
  EXPECT_TRUE(r.host.messages.empty());

  testfolder::write(r.folder / "counts.dta", speciesData(5));
  EXPECT_TRUE(r.run()) << (r.texts().empty() ? "" : r.texts().back());
  EXPECT_EQ(r.doc.settings().nSamples, 5);
  EXPECT_EQ(r.host.messages,
            std::vector<std::string>{"Data file counts.dta now holds 5 samples and 3 species (6 and 3 when the project "
                                     "was set up)\n"});
  EXPECT_TRUE(r.run());
  EXPECT_EQ(r.host.messages.size(), 1u);

  // A file that cannot be read again stops the run and leaves the project as it was.
  testfolder::write(r.folder / "counts.dta", "counts\n(I5,3F4.1)\n");
  r.boxes.shown.clear();
  EXPECT_FALSE(r.run());
  EXPECT_FALSE(r.boxes.shown.empty());
  EXPECT_EQ(r.doc.settings().nSamples, 5);
  EXPECT_EQ(r.host.logged.size(), 3u);
}

// A received project may name output files that the run must not write unasked: one box
// names every output file and each concern, and only Yes runs the engine. What the engine never
// writes (a link to no file, a file of another kind) is refused before any question.
TEST(EngineRun, AReceivedProjectsOutputsNeedAnExplicitYes) {
  const struct {
    std::string sol;    // the project's SOL file
    std::string table;  // the table a GRADIX.INI in the project's folder names, or none
    std::string concern;
    std::string untouched;  // a file the declined run leaves as it was, or does not make
    bool linkedOut = false;  // the SOL file is a link to a file not yet made outside the folder
  } cases[] = {
      {"../elsewhere.sol", "", "elsewhere.sol lies outside the project folder ", "../elsewhere.sol"},
      {"gone.sol", "", "gone.sol is a link to ", "", true},
      {".hidden.sol", "", ".hidden.sol is a hidden file", ".hidden.sol"},
      {"notes.txt", "", "notes.txt exists and is not a GRADIX SOL file: it is not replaced", "notes.txt"},
      {"valley.sol", "../table.tab", "table.tab lies outside the project folder ", "../table.tab"},
  };
  for (const auto& c : cases) {
    for (const int answer : {gradwin::kButtonNo, gradwin::kButtonYes}) {
      AnalyzeRun r;
      testfolder::write(r.folder / "notes.txt", "my notes\n");
      if (!c.table.empty()) testfolder::write(r.folder / "GRADIX.INI", initext::iniNamingTable(c.table));
      r.doc.settings().solFile = c.sol;
      const fs::path linkTarget = testfolder::make() / "nologin";
      if (c.linkedOut) fs::create_symlink(linkTarget, r.folder / c.sol);
      r.boxes.answers = {answer};
      // A link to no file, and a file of another kind, are never written: refused before any
      // question, whatever the answer.
      const bool refused = c.linkedOut || c.untouched == "notes.txt";
      const bool runs = answer == gradwin::kButtonYes && !refused;
      EXPECT_EQ(r.run(), runs) << c.sol;
      EXPECT_EQ(r.loader.calls, runs ? 1 : 0);
      ASSERT_EQ(r.boxes.shown.size(), 1u) << c.sol;
      const auto& box = r.boxes.shown[0];
      EXPECT_EQ(box.help, kOutputFilesHelp);
      if (refused) {
        EXPECT_EQ(box.style, gradwin::kBoxOk | gradwin::kBoxExclamation);
        EXPECT_TRUE(box.text.starts_with("The analysis cannot write its output files:\r\n")) << box.text;
        EXPECT_NE(box.text.find(c.concern), std::string::npos) << box.text;
        EXPECT_FALSE(fs::exists(linkTarget));
        EXPECT_EQ(testfolder::read(r.folder / "notes.txt"), "my notes\n");
        continue;
      }
      EXPECT_EQ(box.style, gradwin::kBoxYesNo | gradwin::kBoxExclamation | gradwin::kBoxDefaultNo);
      const fs::path folder = fs::path(engine::fullName(".", r.folder)).parent_path();
      EXPECT_NE(box.text.find("print file: " + (folder / "gradix.out").string() + "\r\n"), std::string::npos) << box.text;
      EXPECT_NE(box.text.find("SOL file: " + engine::fullName(c.sol, folder)), std::string::npos) << box.text;
      EXPECT_NE(box.text.find(c.concern), std::string::npos) << box.text;
      if (answer == gradwin::kButtonNo) {
        const fs::path untouched = c.linkedOut ? linkTarget : r.folder / c.untouched;
        if (c.untouched == "notes.txt") EXPECT_EQ(testfolder::read(untouched), "my notes\n");
        else EXPECT_FALSE(fs::exists(untouched)) << untouched;  // not even the SOL placeholder
      }
    }
  }
}

// A link re-pointed while the box is open is not followed: the engine is not called, and a
// box names where the name leads now.
TEST(EngineRun, AnOutputRepointedWhileTheBoxIsOpenIsNotWritten) {
  const fs::path home = testfolder::make(), thesis = home / "thesis.txt";
  const struct {
    const char* what;
    std::string sol;
    std::function<void(const fs::path& folder)> lay, change;
  } cases[] = {
      {"a link out of the folder, re-pointed", "valley.sol",
       [&](const fs::path& folder) { fs::create_symlink(home / "valley.sol", folder / "valley.sol"); },
       [&](const fs::path& folder) { testfolder::repoint(folder / "valley.sol", thesis); }},
      {"a new name outside the folder, a link put there", "../elsewhere.sol", [](const fs::path&) {},
       [&](const fs::path& folder) { fs::create_symlink(thesis, folder.parent_path() / "elsewhere.sol"); }},
  };
  for (const auto& c : cases) {
    testfolder::write(thesis, "my thesis\n");
    testfolder::write(home / "valley.sol", std::string(engine::kSolutionPlaceholderLine) + "\n");
    AnalyzeRun r;
    r.doc.settings().solFile = c.sol;
    c.lay(r.folder);
    r.boxes.answers = {gradwin::kButtonYes};
    r.boxes.whileShown = [&] { c.change(r.folder); };
    EXPECT_FALSE(r.run()) << c.what;
    EXPECT_EQ(r.loader.calls, 0) << c.what;
    ASSERT_EQ(r.boxes.shown.size(), 2u) << c.what;
    EXPECT_NE(r.boxes.shown[1].text.find("its name was changed after it was checked and now leads to " +
                                         fs::weakly_canonical(thesis).string() + ": it is not written"),
              std::string::npos)
        << c.what << r.boxes.shown[1].text;
    EXPECT_EQ(testfolder::read(thesis), "my thesis\n") << c.what;
    fs::remove(r.folder.parent_path() / "elsewhere.sol");
  }
}

}  // namespace
