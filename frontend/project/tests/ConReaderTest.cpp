// Projects opened from their CON files: the writer's files read back to the records they were
// written from, files recorded by the engine from typed runs, and the worked cases.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/AsNobody.h"
#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "format/InputFile.h"
#include "tests/ProcessRun.h"
#include "project/tests/ReaderServices.h"
#include "project/tests/SettingsDiff.h"
#include "testing/TempFolder.h"
#include "testing/SystemText.h"

namespace {

namespace fs = std::filesystem;
using gradwin::ProjectDocument;
using gradwin::ProjectSettings;

// What reading a written file cannot give back: weights the engine takes for 1 are not written.
ProjectSettings withoutUnitWeights(ProjectSettings s) {
  auto unit = [](const gradwin::ItemWeight& w) { return engine::answers::endsWeights(w.weight); };
  std::erase_if(s.speciesWeights, unit);
  std::erase_if(s.sampleWeights, unit);
  s.weightChoices = (s.sampleWeights.empty() ? 0 : 1) | (s.speciesWeights.empty() ? 0 : 2);
  return s;
}

struct Opened {
  bool ok;
  ProjectSettings settings;
};

Opened open(fakes::Services& services, const fs::path& path) {
  ProjectDocument doc(services.forDocument());
  doc.setPath(path);
  const bool ok = doc.initDoc();
  return {ok, doc.settings()};
}

TEST(ConReader, EveryWrittenProjectReadsBackAndWritesAgainByteForByte) {
  for (auto& project : examples::valleyProjects()) {
    SCOPED_TRACE(project.name);
    const fs::path dir = examples::valleyFolder();
    ProjectSettings written = project.settings;
    const std::string text = gradwin::conFileText(written);
    testfolder::write(dir / "project.con", text);

    fakes::Services services;
    services.boxes.answers.assign(10, gradwin::kButtonOk);
    Opened read = open(services, dir / "project.con");
    ASSERT_TRUE(read.ok) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
    ProjectSettings expected = withoutUnitWeights(written);
    // Sizes and labels come from the data files.
    EXPECT_EQ(read.settings.nSamples, 30);
    EXPECT_EQ(read.settings.sampleNames.size(), 30u);
    expected.sampleNames = read.settings.sampleNames;
    expected.speciesNames = read.settings.speciesNames;
    expected.envNames = read.settings.envNames;
    expected.covarNames = read.settings.covarNames;
    expected.supplNames = read.settings.supplNames;
    EXPECT_TRUE(read.settings == expected) << "differ in:" << fakes::differences(read.settings, expected);

    ProjectSettings again = read.settings;
    EXPECT_EQ(gradwin::conFileText(again), gradwin::conFileText(expected));
    if (expected == written) {
      EXPECT_EQ(gradwin::conFileText(again), text);
    }
  }
}

// A project read from its CON file notices another window's save of that file since.
TEST(ConReader, ADocumentKnowsTheFileAsItReadIt) {
  const fs::path dir = examples::valleyFolder();
  testfolder::write(dir / "read.con", gradwin::conFileText(examples::valleyProjects()[1].settings));
  fakes::Services services;
  services.boxes.answers.assign(10, gradwin::kButtonOk);
  gradwin::ProjectDocument mine(services.forDocument()), theirs(services.forDocument());
  for (gradwin::ProjectDocument* doc : {&mine, &theirs}) {
    doc->setPath(dir / "read.con");
    ASSERT_TRUE(doc->initDoc());
  }
  EXPECT_FALSE(mine.changedOnDisk(dir / "read.con"));
  ASSERT_TRUE(theirs.commit());
  EXPECT_TRUE(mine.changedOnDisk(dir / "read.con"));
  fs::remove(dir / "read.con");
}

TEST(ConReader, LinesEndedByCarriageReturnAndLineFeed) {
  const fs::path dir = examples::valleyFolder();
  ProjectSettings written = examples::valleyProjects()[4].settings;  // a partial CCA
  std::string text = gradwin::conFileText(written);
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  testfolder::write(dir / "project.con", crlf);
  fakes::Services services;
  Opened read = open(services, dir / "project.con");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(gradwin::conFileText(read.settings), text);
}

// A CON file of the head the front-end writes, with the given lines after the SOL file.
std::string conFile(const std::string& files, const std::string& rest) { return "    2 = x\n    1\n 0\n" + files + rest; }

const std::string kSpeciesOnly = " valley_species.dta = species\n S = covariables\n S = env\n gradix.out = print\n v.sol = sol\n";
const std::string kCaHead = " 4\n 2\n 3\n  0\n 0 = transformation\n";

TEST(ConReader, WorkedCases) {
  const fs::path dir = examples::valleyFolder();
  fakes::Services services;

  // A weight of 0.5 for 3, then -6: species 3 to 6.
  testfolder::write(dir / "a.con", conFile(kSpeciesOnly, kCaHead + " 0.5\n 3\n -6\n 0\n 1.0\n 1.0\n 0\n 2 2\n"));
  Opened read = open(services, dir / "a.con");
  ASSERT_TRUE(read.ok);
  ASSERT_EQ(read.settings.speciesWeights.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(read.settings.speciesWeights[i], (gradwin::ItemWeight{2 + i, 0.5f}));

  // A lower-case s names no covariable file.
  testfolder::write(dir / "b.con",
                    conFile(" valley_species.dta\n s\n S\n out\n v.sol\n", kCaHead + " 1\n 1\n 0\n 2 2\n"));
  read = open(services, dir / "b.con");
  ASSERT_TRUE(read.ok);
  EXPECT_TRUE(read.settings.covarFile.empty());

  // A seed line of one number (without a comment, whose "=" the engine would take for the
  // second) keeps the second seed; weights 0.005 and 0 make species supplementary and deleted.
  testfolder::write(dir / "c.con",
                    conFile(" valley_species.dta\n S\n valley_env.dta\n out\n v.sol\n",
                            " 5\n 0\n 2\n 3\n  0\n  0\n 0 0\n 0\n 0.005\n 2\n 0\n 0\n 4\n 0\n 1.00000\n 1.00000\n 0\n"
                            " 1 = correlations\n 2 2 = output\n 1 = more\n 1 = test\n 1 = type\n 77\n"
                            " -199\n"));
  read = open(services, dir / "c.con");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.settings.seed1, 77);
  EXPECT_EQ(read.settings.seed2, 945);
  EXPECT_EQ(read.settings.supplSpecies, std::vector<int>{1});
  EXPECT_EQ(read.settings.delSpecies, std::vector<int>{3});
  EXPECT_EQ(read.settings.mcTestType, 1);
  EXPECT_EQ(read.settings.nPermutations, 199);
  EXPECT_TRUE(read.settings.reducedModel);
  EXPECT_EQ(read.settings.supplementChoices, 2);
  EXPECT_EQ(read.settings.deleteChoices, 2);
}

// The engine counts a repeated deletion once, and so does the project; a number beyond the
// data file is refused at its line, as the engine refuses it.
TEST(ConReader, RepeatedDeletionsCountOnceAndNumbersBeyondTheDataAreNamed) {
  const fs::path dir = examples::valleyFolder();
  const std::string tail = " 0 = transformation\n 1\n 1\n 0\n 2 2\n";
  fakes::Services services;
  testfolder::write(dir / "twice.con", conFile(kSpeciesOnly, " 4\n 2\n 3\n 3\n 5\n 3\n 0\n" + tail));
  Opened read = open(services, dir / "twice.con");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.settings.delSamples, (std::vector<int>{2, 4}));

  testfolder::write(dir / "beyond.con", conFile(kSpeciesOnly, " 4\n 2\n 3\n 999\n 0\n" + tail));
  read = open(services, dir / "beyond.con");
  EXPECT_FALSE(read.ok);
  ASSERT_FALSE(services.boxes.shown.empty());
  EXPECT_EQ(services.boxes.shown.back().text,
            gradwin::numberedText("Error parsing project file\r\n\"" + (dir / "beyond.con").string() +
                                      "\":\r\nSample number not in range (1,30)\r\nLine 12 (Sample number): \"999\" "
                                      "where a whole number from 1 to 30 is expected",
                                  5152));
}

// A CCA of the valley's files, with the covariables `selected`, tested within the blocks
// that the block covariables following it define.
std::string blockTest(const std::string& selected) {
  return conFile(" valley_species.dta\n valley_cov.dta\n valley_env.dta\n out\n v.sol\n",
                 " 5\n 0\n 2\n 3\n 0\n 1\n" + selected +
                     " 0\n 0 0\n 0\n 0 0\n 0\n 1.0\n 1.0\n 0\n 1\n 2 2\n 1\n 3\n 3\n");
}

// A covariable selected twice is kept once, as the engine keeps it, also where blocks are
// counted from the selection; a block covariable that is not kept is passed over, saying so.
TEST(ConReader, BlocksOfTheCovariablesTheEngineKeeps) {
  const fs::path dir = examples::valleyFolder();
  testfolder::write(dir / "twice.con", blockTest(" 2\n 2\n") + " 1\n 2\n 0\n 1 1\n 99\n");
  fakes::Services services;
  const Opened read = open(services, dir / "twice.con");
  ASSERT_TRUE(read.ok) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
  EXPECT_EQ(read.settings.delCovar, std::vector<int>{0});
  EXPECT_EQ(read.settings.blockCovar, std::vector<int>{1});
  ASSERT_EQ(services.boxes.shown.size(), 1u);
  EXPECT_EQ(services.boxes.shown[0].text,
            "Covariable 1 is not in the covariable data (line 30):\n\rit defines no blocks");
}

// Where a refused answer stands, for an item numbered from 1 to 25000.
std::string at(int line, const std::string& item, const std::string& answer) {
  return "\r\nLine " + std::to_string(line) + " (" + item + "): \"" + answer +
         "\" where a whole number from 1 to 25000 is expected";
}

TEST(ConReader, ParseErrorsWithTheirNumbers) {
  const struct {
    const char* what;
    std::string text;
    std::string message;
    int number, help;
  } cases[] = {
      {"first line", "    1 = x\n    1\n", "Invalid first line\r\nLine 1: a CON file begins with 0 or 2", 5155, 3046},
      {"missing line", conFile(kSpeciesOnly, " 4\n 2\n"),
       "Premature end of project file\r\nLine 11: the file ends where an answer is expected", 5152, 3043},
      {"long dialogue", "    2\n    5\n",
       "Invalid LONG DIALOG option\r\nLine 2 (Long dialogue): \"5\" where a whole number from 0 to 1 is expected", 5156,
       3047},
      // (a blank answer is the engine's default name; "S" writes none, and the engine runs on:
      // a file it runs is refused for it, one it stops on further is refused there)
      {"no SOL file", conFile(" valley_species.dta\n S\n S\n out\n S = sol\n", kCaHead + " 1.0\n 1.0\n 0\n 2 2\n"),
       "No solution file name given", 5156, 3047},
      {"no SOL file, the file ending", conFile(" valley_species.dta\n S\n S\n out\n S = sol\n", ""),
       "Premature end of project file\r\nLine 9: the file ends where an answer is expected", 5152, 3043},
      // (the engine reads the model codes of analysis 10 first)
      {"analysis type", conFile(kSpeciesOnly, " 10\n 1 0 0 0\n"),
       "Analysis type not in range (1,9)\r\nLine 9 (Analysis type): \"10\" where a whole number from 1 to 9 is expected",
       5157, 3048},
      {"model codes", conFile(kSpeciesOnly, " 10\n 1 x\n"),
       "Error in input\r\nLine 10 (ITY NEIGZ IORD JORD): \"1 x\" where four whole numbers are expected", 5157, 3048},
      {"scaling", conFile(kSpeciesOnly, " 4\n 5\n"),
       "Scaling type not in range (-3,3)\r\nLine 10 (Scaling type): \"5\" where a whole number from -3 to 3 is expected",
       5161, 3052},
      {"species weight", conFile(kSpeciesOnly, kCaHead + " 0.5\n 3\n 0\n"),
       "Error reading species weight value\r\nLine 17: the file ends where an answer is expected", 5166, 3057},
      // Item numbers are bounded before a range is expanded (this one asked for 2e9 entries).
      {"weight range", conFile(kSpeciesOnly, kCaHead + " 0.5\n 3\n -2000000000\n 0\n"),
       "Species number not in range (1,25000)" + at(16, "Species number", "-2000000000"), 5166, 3057},
      {"smallest int", conFile(kSpeciesOnly, kCaHead + " 0.5\n -2147483648\n 0\n"),
       "Species number not in range (1,25000)" + at(15, "Species number", "-2147483648"), 5166, 3057},
      {"sample weight", conFile(kSpeciesOnly, kCaHead + " 1\n 0.5\n 25001\n 0\n"),
       "Sample number not in range (1,25000)" + at(16, "Sample number", "25001"), 5167, 3058},
      // A range end needs a single number below it just before it, as the engine has it.
      {"unstarted range", conFile(kSpeciesOnly, kCaHead + " 0.5\n 3\n -6\n -8\n 0\n"),
       "Error reading species weight value\r\nLine 17 (Species number): \"-8\" ends a range, but no single number "
       "below 8 comes before it",
       5166, 3057},
      // Species data that cannot be read (here the project file itself) bound no number but by
      // the largest table.
      {"ranges past every item",
       conFile(" p.con\n S\n S\n out\n v.sol\n", kCaHead + " 0.5\n 1\n -25000\n 0\n 0.7\n 1\n -25000\n 0\n"),
       "Error reading species weight value", 5166, 3057},
      // The engine bounds the numbers by the species data: 32 species of 30 samples, either sign.
      {"species beyond the data", conFile(kSpeciesOnly, kCaHead + " 0.5\n 3\n 1000\n 0\n"),
       "Species number not in range (-32,32)\r\nLine 16 (Species number): \"1000\" where a whole number from -32 to 32 "
       "is expected",
       5166, 3057},
      {"sample weighted beyond the data", conFile(kSpeciesOnly, kCaHead + " 1\n 0.5\n -31\n 0\n"),
       "Sample number not in range (-30,30)\r\nLine 16 (Sample number): \"-31\" where a whole number from -30 to 30 "
       "is expected",
       5167, 3058},
      {"deleted sample", conFile(kSpeciesOnly, " 4\n 2\n 3\n 25001\n"),
       "Sample number not in range (1,25000)" + at(12, "Sample number", "25001"), 5152, 3043},
      {"covariable", conFile(" valley_species.dta\n valley_cov.dta\n S\n out\n v.sol\n", " 4\n 2\n 3\n 0\n -1\n 99999\n"),
       "Covariable number not in range (1,25000)" + at(14, "Covariable number", "99999"), 5162, 3053},
      // The blocks of a test lead the covariables kept: here the second of two.
      {"block covariable", blockTest(" 1\n 2\n") + " 2\n 0\n 1 1\n 99\n",
       "Variables defining blocks must be the first covariables.\r\nLine 30 (Covariable number): covariable 2 follows "
       "covariables that define no blocks: select the covariables that define blocks first",
       5169, 3060},
      // A pair's second value is "=": the engine reads no comment after one value of two.
      {"product", conFile(" valley_species.dta\n valley_cov.dta\n S\n out\n v.sol\n", " 4\n 2\n 3\n 0\n 0\n 1 = x\n"),
       "Error in input" + at(14, "Covariable number", "="), 5162, 3053},
      // A line longer than any answer stops the engine where it reads it, even where the end of
      // the file would be an answer ("no more analyses").
      {"endless line", conFile(kSpeciesOnly, kCaHead + " 1.0\n 1.0\n 0\n 2 2\n" +
                                                 std::string(fmtio::kMaxInputLine + 1, '0') + "\n"),
       fmtio::tooLongLineText(18), 5154, 3045},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = examples::valleyFolder();
    testfolder::write(dir / "p.con", c.text);
    fakes::Services services;
    EXPECT_FALSE(open(services, dir / "p.con").ok);
    ASSERT_EQ(services.boxes.shown.size(), 1u);
    EXPECT_EQ(services.boxes.shown[0].text,
              gradwin::numberedText("Error parsing project file\r\n\"" + (dir / "p.con").string() + "\":\r\n" + c.message,
                                    c.number));
    EXPECT_EQ(services.boxes.shown[0].help, c.help);
  }
}

// A project moved away, replaced by a folder or made unreadable is no parse error: the box
// names the file and the system's reason.
void expectRefusedFile(const fs::path& path, const std::string& failure, const std::string& reason, int number,
                       int help) {
  fakes::Services services;
  EXPECT_FALSE(open(services, path).ok);
  ASSERT_EQ(services.boxes.shown.size(), 1u);
  EXPECT_EQ(services.boxes.shown[0].text,
            gradwin::numberedText(failure + "\r\n\"" + path.string() + "\":\r\n" + reason, number));
  EXPECT_EQ(services.boxes.shown[0].help, help);
}

TEST(ConReader, AProjectFileThatIsGoneIsNamedWithItsReason) {
  const fs::path dir = testfolder::make();
  expectRefusedFile(dir / "moved.con", "Cannot access the project file", "there is no such file", 5153, 3044);
  fs::create_directory(dir / "folder.con");
  expectRefusedFile(dir / "folder.con", "Cannot access the project file", "it is a folder, not a file", 5153, 3044);
}

TEST(ConReader, AProjectFileThatCannotBeReadIsNamedWithItsReason) {
  const fs::path file = testfolder::make() / "closed.con";
  ProjectSettings project = examples::valleyBase();
  testfolder::write(file, gradwin::conFileText(project));
  fs::permissions(file, fs::perms::none);
  asnobody::run(file.parent_path(), [&] {
    expectRefusedFile(file, "Cannot open the project file", testfolder::systemText(EACCES), 5154, 3045);
  });
  // A file whose reads fail (a failing disk) opens but is not read: no project comes of it.
  const fs::path failing = file.parent_path() / "failing.con";
  fs::create_symlink("/proc/self/mem", failing);
  expectRefusedFile(failing, "Cannot open the project file", testfolder::systemText(EIO), 5154, 3045);
}

// A run typed at the engine's terminal, recorded by the engine in GRADIX.CON.
ProjectSettings typedRun(const std::string& answers) {
  const fs::path dir = examples::valleyFolder();
  const auto out = testprocess::run(GRADIX_PROGRAM, {}, "0\n" + answers, dir.string());
  EXPECT_EQ(out.exitStatus, 0) << out.output;
  fakes::Services services;
  Opened read = open(services, dir / "GRADIX.CON");
  EXPECT_TRUE(read.ok) << (services.boxes.shown.empty() ? testfolder::read(dir / "GRADIX.CON") : services.boxes.shown[0].text);
  return read.settings;
}

TEST(ConReader, RunsTypedAtTheEngine) {
  const std::string files = "valley_species.dta\nvalley_cov.dta\nvalley_env.dta\nt.out\nt.sol\n";
  // Short dialogue: a CCA.
  ProjectSettings s = typedRun("0\n" + files + "5\n0\n0\n0\n\n\n0\n");
  EXPECT_EQ(s.analysisType, 5);
  EXPECT_EQ(s.scalingCode, 7);
  EXPECT_EQ(s.covarFile, "valley_cov.dta");
  EXPECT_EQ(s.solFile, "t.sol");

  // Long dialogue: a partial RDA with deletions, products, a log transformation, weights,
  // centring and Hill's scaling.
  s = typedRun("1\n0\n" + files +
               "2\n0\n-2\n1\n"              // RDA, no forward selection, scaling -2, diagnostics
               "3\n0\n"                     // omit sample 3
               "-1\n2\n0\n0 0\n"            // covariables: omit 2, no products
               "-1\n7\n0\n1 3\n0 0\n"       // environment: omit 7, product 1*3
               "1\n2 1\n"                   // ln(2y+1)
               "0.5\n4\n-6\n0\n0\n9\n0\n1\n"  // species 4-6 weight 0.5, species 9 deleted
               "2\n5\n0\n1\n"               // sample 5 weight 2
               "3\n0\n"                     // centring
               "0\n\n0\n");                 // correlations, output, stop
  EXPECT_EQ(s.analysisType, 2);
  EXPECT_EQ(s.scalingCode, 4);
  EXPECT_EQ(s.delSamples, std::vector<int>{2});
  EXPECT_EQ(s.delCovar, std::vector<int>{1});
  EXPECT_EQ(s.delEnv, std::vector<int>{6});
  EXPECT_EQ(s.envProducts, (std::vector<gradwin::Product>{{0, 2}}));
  EXPECT_EQ(s.transformation, 1);
  EXPECT_EQ(s.logA, 2.0f);
  EXPECT_EQ(s.speciesWeights,
            (std::vector<gradwin::ItemWeight>{{3, 0.5f}, {4, 0.5f}, {5, 0.5f}}));
  EXPECT_EQ(s.delSpecies, std::vector<int>{8});
  EXPECT_EQ(s.sampleWeights, (std::vector<gradwin::ItemWeight>{{4, 2.0f}}));
  EXPECT_EQ(s.speciesCentring, 3);
  EXPECT_EQ(s.sampleCentring, 0);

  // Long dialogue: a DCA by segments and a DCCA by polynomials.
  s = typedRun("1\n0\nvalley_species.dta\n\n\nt.out\nt.sol\n7\n1\n26\n4\n0\n0\n0\n0\n1\n1\n0\n\n0\n");
  EXPECT_EQ(s.analysisType, 7);
  EXPECT_EQ(s.detrending, 1);
  EXPECT_EQ(s.scalingCode, 9);
  s = typedRun("1\n0\n" + files + "8\n3\n-1\n0\n0\n0\n0 0\n0\n0 0\n0\n1\n1\n1\n0\n\n0\n");
  EXPECT_EQ(s.analysisType, 8);
  EXPECT_EQ(s.detrending, 3);
  EXPECT_EQ(s.scalingCode, 9);
  EXPECT_TRUE(s.downweightRare);
}

// The print file from the active samples on: what the run computed, past the echo of the
// dialogue that set it up.
std::string printedResults(const std::string& print) {
  const auto at = print.find(" No. of active  samples:");
  return at == std::string::npos ? std::string() : print.substr(at);
}

// A CON file typed in the short dialogue leaves most questions unasked, and the engine takes its
// own answers for them. Opened in gradwin, written again in full and run through the library as
// gradwin runs it, the file must be the same analysis as the console program's run of it.
TEST(ConReader, AShortDialogueFileIsTheAnalysisTheConsoleProgramRan) {
  const struct {
    const char* analysis;
    const char* covariables;
    const char* environment;
    const char* extra;  // the hybrid's canonical axes
  } cases[] = {
      {"1", "", "", ""},                               // PCA
      {"1", "valley_cov.dta", "", ""},                 // partial PCA
      {"2", "", "valley_env.dta", ""},                 // RDA
      {"2", "valley_cov.dta", "valley_env.dta", ""},   // partial RDA
      {"3", "", "valley_env.dta", "1\n"},              // hybrid RDA
      {"4", "", "", ""},                               // CA
      {"5", "", "valley_env.dta", ""},                 // CCA
      {"5", "valley_cov.dta", "valley_env.dta", ""},   // partial CCA
      {"6", "", "valley_env.dta", "2\n"},              // hybrid CCA
      {"7", "", "", ""},                               // DCA
      {"8", "", "valley_env.dta", ""},                 // DCCA
      {"9", "", "valley_env.dta", "1\n"},              // hybrid DCCA
  };
  for (const auto& c : cases) {
    const std::string what = std::string("analysis ") + c.analysis + (*c.covariables ? " with covariables" : "");
    SCOPED_TRACE(what);
    const fs::path dir = examples::valleyFolder();
    const std::string typed = std::string("0\n0\nvalley_species.dta\n") + c.covariables + "\n" + c.environment +
                              "\nrun.out\nrun.sol\n" + c.analysis + "\n" + c.extra;
    const testprocess::Outcome console = testprocess::run(GRADIX_PROGRAM, {}, typed, dir.string(), {"GRADIXINI="});
    ASSERT_EQ(console.exitStatus, 0) << console.output;
    const std::string sol = testfolder::read(dir / "run.sol");
    const std::string print = printedResults(testfolder::read(dir / "run.out"));
    ASSERT_FALSE(print.empty());

    fakes::Services services;
    Opened read = open(services, dir / "GRADIX.CON");
    ASSERT_TRUE(read.ok) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
    fs::remove(dir / "run.sol");
    fs::remove(dir / read.settings.printFile);
    testfolder::write(dir / "project.con", gradwin::conFileText(read.settings));
    const testprocess::Outcome library =
        testprocess::run(GRADHOST_PROGRAM, {"project.con"}, "", dir.string(), {"GRADIXINI="});
    ASSERT_EQ(library.exitStatus, 0) << library.output << testfolder::read(dir / "project.con");
    EXPECT_EQ(testfolder::read(dir / "run.sol"), sol) << testfolder::read(dir / "project.con");
    EXPECT_EQ(printedResults(testfolder::read(dir / read.settings.printFile)), print);
  }
}

// The answers after the analysis are the file's: where the correlations go (here nowhere),
// and a pass of supplementary variables without regressions, with its own. Written back,
// the file runs to the same results as the typed run.
TEST(ConReader, AnswersAfterTheAnalysisAreKeptAsTyped) {
  const fs::path dir = examples::valleyFolder();
  const std::string typed =
      "0\n1\n0\nvalley_species.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n"
      "5\n0\n2\n0\n0\n0\n0 0\n0\n1\n1\n0\n"         // a CCA, nothing omitted or weighted
      "0\n\n"                                             // correlations nowhere, default output
      "2\nvalley_env.dta\n-1\n3\n0\n0 0\n0\n1 1 1\n0\n";  // the pass: variable 3 deleted
  const testprocess::Outcome console = testprocess::run(GRADIX_PROGRAM, {}, typed, dir.string(), {"GRADIXINI="});
  ASSERT_EQ(console.exitStatus, 0) << console.output;
  const std::string sol = testfolder::read(dir / "run.sol");
  const std::string print = printedResults(testfolder::read(dir / "run.out"));

  fakes::Services services;
  Opened read = open(services, dir / "GRADIX.CON");
  ASSERT_TRUE(read.ok) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
  EXPECT_EQ(read.settings.correlations, 0);
  EXPECT_EQ(read.settings.supplAnalysis, 2);
  EXPECT_EQ(read.settings.delSuppl, std::vector<int>{2});
  EXPECT_EQ(read.settings.supplCorrelations, 0);
  const std::vector<int>& codes = read.settings.supplResultCodes;
  ASSERT_GE(codes.size(), 3u);
  EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 3), (std::vector<int>{1, 1, 1}));  // the pass's places

  fs::remove(dir / "run.sol");
  fs::remove(dir / read.settings.printFile);
  testfolder::write(dir / "project.con", gradwin::conFileText(read.settings));
  const testprocess::Outcome rerun = testprocess::run(GRADIX_PROGRAM, {"project.con"}, "", dir.string(), {"GRADIXINI="});
  ASSERT_EQ(rerun.exitStatus, 0) << rerun.output << testfolder::read(dir / "project.con");
  EXPECT_EQ(testfolder::read(dir / "run.sol"), sol) << testfolder::read(dir / "project.con");
  EXPECT_EQ(printedResults(testfolder::read(dir / read.settings.printFile)), print);
}

// With an initialization file beside the project, a blank answer is its value where the engine
// takes it, and the engine's own rules where it sets an answer before asking; the file
// written back says so.
TEST(ConReader, BlankAnswersAreTheInitializationFilesBesideTheProject) {
  const std::string withEnvironment = " valley_species.dta\n S\n valley_env.dta\n out\n v.sol\n";
  const std::string shortCca = "    2 = x\n    0\n" + withEnvironment + "\n  0\n 0\n 0\n 2 2 2 2 2 2 2 2\n";
  const std::string longDca = conFile(withEnvironment, " 7\n 1\n 26\n 4\n\n 2\n 0\n  0\n 0\n 0 0\n 0\n 1.0\n 1.0\n 0\n"
                                                       "\n 2 2 2 2 2 2 2 2\n 0\n");
  const std::string pcaLog = conFile(kSpeciesOnly, " 1\n 2\n 0\n  0\n 1\n 2.0\n 1.0\n 1.0\n 1\n 0\n 2 2\n 0\n");
  const struct {
    const char* what;
    std::string text;
    int iniLine, iniValue;
    bool (*holds)(const ProjectSettings&);
    const char* written;  // a line the file written back holds
  } cases[] = {
      {"analysis", shortCca, 24, 5, [](const ProjectSettings& s) { return s.analysisType == 5; }, " 5 = analysis"},
      {"rescaling threshold", longDca, 12, 100, [](const ProjectSettings& s) { return s.rescalingThreshold == 0; },
       " 0  = 100 TIMES"},
      {"correlations", longDca, 19, 0, [](const ProjectSettings& s) { return s.correlations == 0; },
       " 0 = output of correlations"},
      {"B of ln(Ay+B)", pcaLog, 23, 0, [](const ProjectSettings& s) { return s.logA == 2 && s.logC == 0; },
       " 2 0 = values"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = examples::valleyFolder();
    testfolder::write(dir / "GRADIX.INI", examples::initializationFile({{c.iniLine, c.iniValue}}));
    testfolder::write(dir / "p.con", c.text);
    fakes::Services services;
    Opened read = open(services, dir / "p.con");
    ASSERT_TRUE(read.ok) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
    EXPECT_TRUE(c.holds(read.settings));
    const std::string written = gradwin::conFileText(read.settings);
    EXPECT_NE(written.find(c.written), std::string::npos) << written;
  }
  // A blank long-dialogue answer with the initialization file's 0 is the short dialogue,
  // which a long-dialogue file does not answer.
  const fs::path dir = examples::valleyFolder();
  testfolder::write(dir / "GRADIX.INI", examples::initializationFile({{16, 0}}));
  testfolder::write(dir / "p.con", "    2 = x\n\n 0\n" + kSpeciesOnly + kCaHead + " 1.0\n 1.0\n 0\n 2 2\n 0\n");
  fakes::Services services;
  EXPECT_FALSE(open(services, dir / "p.con").ok);
}

// A forward selection followed by more analyses with the current data: another analysis is
// refused as every other is, and a test of the chosen variables, which a project does not run,
// is told; neither box speaks of what the file does not hold.
TEST(ConReader, AnAnalysisAfterASelectionIsRefusedAsAnyFurtherAnalysis) {
  const std::string selection = testfolder::read(fs::path(GRADWIN_TEST_DATA) / "con" / "fs_auto_k9.con");
  const std::string stop = " 0 = no more analyses\n";
  ASSERT_NE(selection.find(stop), std::string::npos);
  const struct {
    const char* then;
    bool opened;
    const char* said;
  } cases[] = {
      {" 1 = more analyses\n 0 = no test\n 0\n 0\n 4\n", false, "Line 33 (Permutation test type): another analysis"},
      {" 1 = more analyses\n 1 = test\n 1\n 23239 945\n 99\n 0\n", true, "MCPT ignored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.then);
    const fs::path dir = examples::valleyFolder();
    std::string text = selection;
    text.replace(text.find(stop), stop.size(), c.then);
    testfolder::write(dir / "p.con", text);
    fakes::Services services;
    EXPECT_EQ(open(services, dir / "p.con").ok, c.opened);
    ASSERT_EQ(services.boxes.shown.size(), 1u);
    EXPECT_NE(services.boxes.shown[0].text.find(c.said), std::string::npos) << services.boxes.shown[0].text;
  }
}

}  // namespace
