// The page models of the data, analysis-type, scaling, transformation and centring pages:
// what each shows, what it stores and what it refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <charconv>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "dialogue/ConDialogue.h"
#include "project/ConWriter.h"
#include "wizard/AnalysisTypePage.h"
#include "wizard/AvailDataPage.h"
#include "wizard/CenteringPage.h"
#include "wizard/DataFilesPage.h"
#include "project/tests/ValleyProjects.h"
#include "wizard/PageList.h"
#include "project/tests/ReaderServices.h"
#include "wizard/ScalingPages.h"
#include "testing/DesktopLocale.h"
#include "testing/TempFolder.h"
#include "wizard/TransformPage.h"
#include "wizard/WizardSession.h"

namespace {

using namespace gradwin::wizard;
using gradwin::ProjectDocument;
using gradwin::ProjectSettings;

std::string shortest(double value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

struct BlankProject {
  BlankProject() : doc(services.forDocument()) {}
  fakes::Services services;
  ProjectDocument doc;
};

TEST(AvailableData, ChoicesChangeTheRecordWhenLeft) {
  const struct {
    const char* what;
    std::function<void(ProjectSettings&)> start;
    std::vector<int> clicks;
    std::function<void(const ProjectSettings&)> check;
  } cases[] = {
      {"species only drops the environment",
       [](auto& s) { s.envFile = "e.dta"; s.nEnv = 7; s.delEnv = {1}; s.analysisType = 5; }, {101},
       [](const auto& s) {
         EXPECT_TRUE(s.envFile.empty());
         EXPECT_EQ(s.nEnv, 0);
         EXPECT_TRUE(s.delEnv.empty());
         EXPECT_EQ(s.analysisType, 7);
       }},
      {"environment declared without a file", [](auto&) {}, {102},
       [](const auto& s) {
         EXPECT_EQ(s.nEnv, 1);
         EXPECT_EQ(s.analysisType, 5);  // DCA becomes CCA, not DCCA
       }},
      {"direct PCA becomes RDA", [](auto& s) { s.analysisType = 1; }, {103},
       [](const auto& s) {
         EXPECT_EQ(s.analysisType, 2);
         EXPECT_EQ(s.nCovar, 1);
       }},
      {"indirect from DCCA gives DCA", [](auto& s) { s.nEnv = 7; s.envFile = "e.dta"; s.analysisType = 8; }, {106},
       [](const auto& s) { EXPECT_EQ(s.analysisType, 7); }},
      {"indirect from RDA gives PCA", [](auto& s) { s.nEnv = 7; s.envFile = "e.dta"; s.analysisType = 3; }, {106},
       [](const auto& s) { EXPECT_EQ(s.analysisType, 1); }},
      {"supplementary data declared", [](auto&) {}, {107}, [](const auto& s) { EXPECT_EQ(s.nSuppl, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BlankProject p;
    c.start(p.doc.settings());
    AvailDataPage page(p.doc, kAvailData);
    page.setActive();
    for (int id : c.clicks) page.clicked(id);
    EXPECT_FALSE(page.killActive());
    c.check(p.doc.settings());
  }
}

TEST(AvailableData, DirectAnalysisNeedsEnvironmentalData) {
  BlankProject p;
  AvailDataPage page(p.doc, kAvailData);
  page.setActive();
  EXPECT_TRUE(page.control(101).on);
  EXPECT_TRUE(page.control(106).on);
  EXPECT_FALSE(page.control(105).enabled);
  page.clicked(102);
  EXPECT_TRUE(page.control(105).enabled && page.control(105).on);
  page.clicked(104);
  EXPECT_TRUE(page.control(106).on);
  EXPECT_FALSE(page.control(105).enabled);
}

TEST(TypeOfAnalysis, WithoutEnvironmentalVariablesOnlyTheIndirectColumn) {
  BlankProject p;
  p.doc.settings().analysisType = 8;
  AnalysisTypePage page(p.doc, kAnalysisType);
  page.setActive();
  EXPECT_EQ(p.doc.settings().analysisType, 7);
  EXPECT_TRUE(page.control(107).on);
  for (int t = 1; t <= 9; ++t) EXPECT_EQ(page.control(100 + t).enabled, t % 3 == 1) << t;
  page.clicked(104);
  p.doc.settings().detrending = 1;
  page.killActive();
  EXPECT_EQ(p.doc.settings().analysisType, 4);
  EXPECT_EQ(p.doc.settings().detrending, 0);
}

// Forward selection stays only where the engine asks for it, in a canonical analysis that is
// not detrended; the tests stay, for the global test page to decide.
TEST(TypeOfAnalysis, ForwardSelectionGoesWhereTheAnalysisAsksNone) {
  for (const auto& [type, selection] : {std::pair{2, true}, {6, true}, {8, false}, {9, false}}) {
    SCOPED_TRACE(type);
    BlankProject p;
    ProjectSettings& s = p.doc.settings();
    s.nEnv = 3;
    s.envFile = "e.dta";
    s.analysisType = 5;
    s.forwardSelection = s.autoSelection = s.permutationTest = true;
    AnalysisTypePage page(p.doc, kAnalysisType);
    page.setActive();
    page.clicked(100 + type);
    EXPECT_FALSE(page.killActive());
    EXPECT_EQ(s.analysisType, type);
    EXPECT_EQ(s.forwardSelection, selection);
    EXPECT_TRUE(s.permutationTest);
    // The selection's answers are written only where they are asked.
    EXPECT_EQ(gradwin::conFileText(s).find("forward selection") != std::string::npos, selection);
  }
}

struct ScalingCase {
  int code;
  int focus, kind;
};

// Each code shows its two radios and is stored again from them.
template <typename Page>
void checkScalingCodes(const std::vector<ScalingCase>& cases, int pageId) {
  for (const auto& c : cases) {
    BlankProject p;
    p.doc.settings().scalingCode = c.code;
    Page page(p.doc, pageId);
    page.setActive();
    EXPECT_TRUE(page.control(c.focus).on && page.control(c.kind).on) << c.code;
    p.doc.settings().scalingCode = -1;
    page.killActive();
    EXPECT_EQ(p.doc.settings().scalingCode, c.code);
  }
}

TEST(ScalingPages, CodesBothWays) {
  checkScalingCodes<UnimodalScalingPage>(
      {{6, 101, 104}, {7, 102, 104}, {8, 103, 104}, {9, 101, 105}, {10, 102, 105}, {11, 103, 105}}, kUnimodalScaling);
  checkScalingCodes<LinearScalingPage>(
      {{0, 101, 104}, {1, 102, 104}, {2, 103, 104}, {3, 101, 105}, {4, 102, 105}, {5, 103, 105}}, kLinearScaling);
  // A code of the other family: biplot with inter-species focus, or correlations divided
  // by the standard deviation.
  BlankProject p;
  p.doc.settings().scalingCode = 3;
  UnimodalScalingPage unimodalPage(p.doc, kUnimodalScaling);
  unimodalPage.setActive();
  EXPECT_EQ(p.doc.settings().scalingCode, 7);
  p.doc.settings().scalingCode = 10;
  LinearScalingPage linearPage(p.doc, kLinearScaling);
  linearPage.setActive();
  EXPECT_EQ(p.doc.settings().scalingCode, 1);
}

// Where the desktop's point groups digits, a typed constant that may be read two ways is refused
// naming both readings; the constant as the page shows it is the program's own and reads as shown.
TEST(Transformation, AConstantThatMayBeReadTwoWaysIsRefusedUnlessAsShown) {
  const platformtest::DesktopLocale desktop("de_DE");
  if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
  BlankProject p;
  ProjectSettings& s = p.doc.settings();
  s.analysisType = 4;
  s.transformation = 1;
  s.logA = 1.125;
  TransformPage page(p.doc, kTransform);
  page.setActive();
  EXPECT_EQ(page.control(TransformPage::kConstantA).text, "1.125");
  EXPECT_FALSE(page.killActive());
  EXPECT_TRUE(p.services.boxes.shown.empty());
  page.setText(TransformPage::kConstantA, "2.250");
  EXPECT_TRUE(page.killActive());
  ASSERT_EQ(p.services.boxes.shown.size(), 1u);
  EXPECT_EQ(p.services.boxes.shown[0].text,
            "\"2.250\" could be 2.25 (a decimal point) or 2250 (a point grouping digits, as this desktop writes "
            "numbers): write 2.25 or 2250.");
  EXPECT_EQ(s.logA, 1.125);
  page.setText(TransformPage::kConstantA, "2.25");
  EXPECT_FALSE(page.killActive());
  EXPECT_EQ(s.logA, 2.25);
}

// The constants take the engine's ranges (B's by the method) and keep every digit.
TEST(Transformation, ConstantsWithinTheirRange) {
  namespace answers = engine::answers;
  const answers::Range<double>& a = answers::kLogConstants;
  const answers::Range<double>& unimodalB = answers::logConstantB(false);
  BlankProject p;
  ProjectSettings& s = p.doc.settings();
  s.analysisType = 4;
  s.logA = a.lo;
  s.logC = unimodalB.lo - 0.5;
  TransformPage page(p.doc, kTransform);
  page.setActive();
  EXPECT_EQ(s.logA, a.lo);  // within the range: kept
  EXPECT_EQ(s.logC, unimodalB.byDefault);
  s.logA = 0.333333333;
  page.setActive();
  EXPECT_EQ(page.control(TransformPage::kConstantA).text, "0.333333333");
  EXPECT_FALSE(page.control(TransformPage::kDownweight).enabled == false);
  page.clicked(TransformPage::kLog);
  page.setText(TransformPage::kConstantA, "1.23456789");
  page.setText(TransformPage::kConstantB, "0.5");
  EXPECT_TRUE(page.killActive());
  ASSERT_EQ(p.services.boxes.shown.size(), 1u);
  EXPECT_EQ(p.services.boxes.shown[0].text, "The value is not in range\r\n " + shortest(unimodalB.lo) + " to " +
                                                shortest(unimodalB.hi));
  EXPECT_EQ(s.logA, 1.23456789);  // the valid constant is stored all the same, in full
  EXPECT_EQ(s.transformation, 1);
  for (const double refused : {a.lo - 0.1, a.hi + 0.1}) {
    p.services.boxes.shown.clear();
    page.setText(TransformPage::kConstantA, shortest(refused));
    page.setText(TransformPage::kConstantB, shortest(unimodalB.hi));
    EXPECT_TRUE(page.killActive());
    ASSERT_EQ(p.services.boxes.shown.size(), 1u);
    EXPECT_EQ(p.services.boxes.shown[0].text, "The value is not in range\r\n " + shortest(a.lo) + " to " + shortest(a.hi));
  }

  // A decimal comma or a thousands separator is told as every number field tells it, not as a
  // value out of range; a text that only begins with a number in range is none: never the number
  // it begins with.
  const std::pair<const char*, const char*> noNumbers[] = {
      {"1,0", "Please use a decimal point: 1.0, not 1,0."},
      {"1,000", "\"1,000\" looks like a number with a thousands separator: remove the separator."},
      {"1.2.3", "Please enter a number."},
      {"1-2", "Please enter a number."},
      {"", "Please enter a number."}};
  for (const auto& [damaged, said] : noNumbers) {
    p.services.boxes.shown.clear();
    page.setText(TransformPage::kConstantA, damaged);
    EXPECT_TRUE(page.killActive());
    ASSERT_EQ(p.services.boxes.shown.size(), 1u) << damaged;
    EXPECT_EQ(p.services.boxes.shown[0].text, said) << damaged;
  }
  // A pasted number is read as every number field reads it: a typeset minus sign, no-break spaces.
  for (const auto& [pasted, read] : {std::pair{"\xE2\x88\x92" "2", -2.0}, std::pair{"\xC2\xA0" "0.5\xC2\xA0", 0.5}}) {
    p.services.boxes.shown.clear();
    page.setText(TransformPage::kConstantA, pasted);
    EXPECT_FALSE(page.killActive()) << pasted;
    EXPECT_TRUE(p.services.boxes.shown.empty()) << pasted;
    EXPECT_EQ(s.logA, read);
  }
  page.setText(TransformPage::kConstantA, "1.000");

  s.analysisType = 1;
  page.setActive();
  EXPECT_FALSE(page.control(TransformPage::kDownweight).enabled);
  page.setText(TransformPage::kConstantA, "0");
  page.setText(TransformPage::kConstantB, shortest(answers::logConstantB(true).lo));
  EXPECT_FALSE(page.killActive());
  EXPECT_EQ(s.logA, 0.0);
  EXPECT_EQ(s.logC, answers::logConstantB(true).lo);
}

// Each centring by samples goes with each standardising by species, as the engine runs them:
// the page goes on without a box and keeps the pair.
TEST(Centring, EveryCombinationGoesOn) {
  for (const int samples : {102, 103, 104}) {
    for (const int species : {107, 108}) {
      for (const bool forward : {true, false}) {
        BlankProject p;
        p.doc.settings().analysisType = 1;
        CenteringPage page(p.doc, kCentering);
        page.setActive();
        page.clicked(samples);
        page.clicked(species);
        EXPECT_EQ(forward ? page.wizNext() : page.wizBack(), forward ? kEditChoices : kTransform);
        EXPECT_TRUE(p.services.boxes.shown.empty());
        EXPECT_FALSE(page.killActive());
        EXPECT_EQ(p.doc.settings().sampleCentring, samples - 101);
        EXPECT_EQ(p.doc.settings().speciesCentring, species - 105);
      }
    }
  }
}

// The page shows the project's centring of the species, each the engine runs, and offers the
// standardisation by error variance only to a canonical analysis of environmental variables.
TEST(Centring, TheSpeciesCentringIsTheProjects) {
  const struct {
    int analysis;
    bool environment, covariables;
    int stored, shown;
    bool errorVariance;
  } cases[] = {
      {2, true, false, 2, 107, true},   // an RDA standardising species by norm alone
      {2, true, false, 0, 105, true},   // an RDA leaving the species uncentred
      {3, true, false, 4, 109, true},   // a hybrid RDA by error variance
      {1, false, true, 2, 107, false},  // a partial PCA standardising by norm alone
      {1, true, false, 4, 106, false},  // a PCA has no error variance, whatever its data
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("analysis " + std::to_string(c.analysis) + ", stored " + std::to_string(c.stored));
    BlankProject p;
    ProjectSettings& s = p.doc.settings();
    s.analysisType = c.analysis;
    if (c.environment) {
      s.envFile = "env.dta";
      s.nEnv = 3;
    }
    if (c.covariables) {
      s.covarFile = "cov.dta";
      s.nCovar = 2;
    }
    s.speciesCentring = c.stored;
    CenteringPage page(p.doc, kCentering);
    page.setActive();
    EXPECT_TRUE(page.control(c.shown).on);
    for (const int radio : {105, 106, 107, 108}) EXPECT_TRUE(page.control(radio).enabled) << radio;
    EXPECT_EQ(page.control(109).enabled, c.errorVariance);
    EXPECT_FALSE(page.killActive());
    EXPECT_EQ(s.speciesCentring, c.shown == 109 ? 4 : c.shown - 105);
  }
}

TEST(DataFiles, EmptySpeciesNameGivesTwoBoxesInOrder) {
  BlankProject p;
  p.doc.setPath(testfolder::make() / "p.con");
  DataFilesPage page(p.doc, kDataFiles);
  page.setActive();
  page.setText(DataFilesPage::kSolution, "x.sol");
  EXPECT_EQ(page.wizNext(), kStay);
  ASSERT_EQ(p.services.boxes.shown.size(), 2u);
  EXPECT_EQ(p.services.boxes.shown[0].text,
            gradwin::numberedText("Please enter name for the species data file", 0x1806));
  EXPECT_EQ(p.services.boxes.shown[1].text,
            gradwin::numberedText("Invalid path for primary data\r\nNo file name was given", 0x1807));
  EXPECT_EQ(p.services.boxes.shown[1].help, 3131);

  // A name that is no file: the box names the path looked at, quoted so that blanks typed
  // around the name show, and why.
  for (const std::string name : {"varespec.dta", " varespec.dta ", "varespec.dta\t"}) {
    p.services.boxes.shown.clear();
    page.setText(DataFilesPage::kSpecies, name);
    EXPECT_EQ(page.wizNext(), kStay);
    ASSERT_EQ(p.services.boxes.shown.size(), 1u);
    EXPECT_EQ(p.services.boxes.shown[0].text,
              gradwin::numberedText("Invalid path for primary data\r\n\"" + (p.doc.folder() / name).string() +
                                        "\"\r\nNo such file or directory",
                                    0x1807));
  }
}

// A project not saved yet has no folder: a relative name is looked for in the current folder
// (gradwin's start folder), and the box names it there in full.
TEST(DataFiles, ANewProjectLooksForARelativeNameInTheCurrentFolder) {
  BlankProject p;
  DataFilesPage page(p.doc, kDataFiles);
  page.setActive();
  page.setText(DataFilesPage::kSolution, (testfolder::make() / "x.sol").string());
  page.setText(DataFilesPage::kSpecies, "gradwin-absent.dta");
  EXPECT_EQ(page.wizNext(), kStay);
  ASSERT_EQ(p.services.boxes.shown.size(), 1u);
  EXPECT_EQ(p.services.boxes.shown[0].text,
            gradwin::numberedText("Invalid path for primary data\r\n\"" +
                                      (std::filesystem::current_path() / "gradwin-absent.dta").string() +
                                      "\"\r\nNo such file or directory",
                                  0x1807));
}

TEST(DataFiles, NextStoresThePathsAndReadsTheFiles) {
  BlankProject p;
  const auto dir = examples::valleyFolder();
  p.doc.setPath(dir / "valley.con");
  ProjectSettings& s = p.doc.settings();
  s.nEnv = 1;
  s.nCovar = 1;
  DataFilesPage page(p.doc, kDataFiles);
  page.setActive();
  page.setText(DataFilesPage::kSpecies, "valley_species.dta");
  page.setText(DataFilesPage::kEnv, "valley_env.dta");
  page.setText(DataFilesPage::kCovar, "valley_env.dta");
  page.setText(DataFilesPage::kSolution, "result.sol");
  ASSERT_EQ(page.wizNext(), kNeighbourPage) << (p.services.boxes.shown.empty() ? "" : p.services.boxes.shown[0].text);
  EXPECT_EQ(s.solFile, "result.sol");  // a bare name stays beside the project, wherever it is saved
  EXPECT_EQ(s.nSamples, 30);
  EXPECT_EQ(s.nEnv, 7);
  EXPECT_EQ(s.nCovar, 7);
  page.killActive();
  EXPECT_EQ(s.deleteChoices, gradwin::kChoiceEnv | gradwin::kChoiceCovar);

  // A data file that does not exist keeps the page.
  page.setText(DataFilesPage::kEnv, "missing.dta");
  p.services.boxes.shown.clear();
  EXPECT_EQ(page.wizNext(), kStay);
  ASSERT_EQ(p.services.boxes.shown.size(), 1u);
  EXPECT_EQ(p.services.boxes.shown[0].text,
            gradwin::numberedText("Invalid path for explanatory data\r\n\"" + (dir / "missing.dta").string() +
                                      "\"\r\nNo such file or directory",
                                  0x180B));
}

TEST(DataFiles, ABareSolutionNameIsCheckedInTheProjectsFolder) {
  BlankProject p;
  p.doc.setPath(examples::valleyFolder() / "no such folder" / "valley.con");
  DataFilesPage page(p.doc, kDataFiles);
  page.setActive();
  page.setText(DataFilesPage::kSpecies, (examples::valleyFolder() / "valley_species.dta").string());
  // The refusal names the file and says why: the system's reason, or the CON file's limit.
  const struct {
    std::string name, details;
  } cases[] = {{"result.sol", "result.sol\r\nNo such file or directory"},
               {std::string(256, 's'), std::string(256, 's') + "\r\nThe name is longer than 255 characters"}};
  for (const auto& c : cases) {
    p.services.boxes.shown.clear();
    page.setText(DataFilesPage::kSolution, c.name);
    EXPECT_EQ(page.wizNext(), kStay);
    ASSERT_EQ(p.services.boxes.shown.size(), 1u);
    EXPECT_EQ(p.services.boxes.shown[0].text,
              gradwin::numberedText("Invalid name for solution file\r\n" + c.details, 0x1809));
  }
}

// The SOL file may be none of the files the run holds when the engine asks for it: it would stop
// there. The box names the file and its role in the engine's words.
TEST(DataFiles, TheSolutionFileIsNoneOfTheRunsOwnFiles) {
  BlankProject p;
  const auto dir = examples::valleyFolder();
  p.doc.setPath(dir / "valley.con");
  p.doc.settings().nEnv = 1;
  DataFilesPage page(p.doc, kDataFiles);
  page.setActive();
  page.setText(DataFilesPage::kSpecies, "valley_species.dta");
  page.setText(DataFilesPage::kEnv, "valley_env.dta");
  const struct {
    std::string name, role;
  } cases[] = {{"valley_species.dta", "species data file"},
               {(dir / "valley_env.dta").string(), "environmental data file"},
               {"./" + std::string(gradwin::kPrintFileName), "print file"},
               {"valley.con", "answer file being replayed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    p.services.boxes.shown.clear();
    page.setText(DataFilesPage::kSolution, c.name);
    EXPECT_EQ(page.wizNext(), kStay);
    ASSERT_EQ(p.services.boxes.shown.size(), 1u);
    EXPECT_EQ(p.services.boxes.shown[0].text,
              gradwin::numberedText("Invalid name for solution file\r\n" + c.name + "\r\n" + c.name + " is the " +
                                        c.role + " of this run",
                                    0x1809));
  }
}

// The check that a SOL file can be made removes only a file it made itself.
TEST(DataFiles, ASolutionFileThatIsADeviceIsKept) {
  const std::filesystem::path examples = examples::valleyFolder();
  const std::filesystem::path folder = testfolder::fresh();
  const std::filesystem::path device = folder / "null.sol";
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "no device node can be made here";
  BlankProject p;
  p.doc.setPath(folder / "p.con");
  DataFilesPage page(p.doc, kDataFiles);
  page.setActive();
  page.setText(DataFilesPage::kSpecies, (examples / "valley_species.dta").string());
  page.setText(DataFilesPage::kSolution, device.string());
  EXPECT_EQ(page.wizNext(), kNeighbourPage) << (p.services.boxes.shown.empty() ? "" : p.services.boxes.shown[0].text);
  EXPECT_EQ(std::filesystem::status(device).type(), std::filesystem::file_type::character);
  std::filesystem::remove_all(folder.parent_path());
}

struct RecordingLog : gradwin::ProjectLog {
  bool logMessage(const std::string& text) override {
    lines.push_back(text);
    return true;
  }
  std::vector<std::string> lines;
};

TEST(WizardSession, CancelRestoresTheSnapshotAndFinishKeepsTheChanges) {
  BlankProject p;
  p.doc.settings() = examples::valleyBase();
  const ProjectSettings before = p.doc.settings();
  RecordingLog log;
  {
    WizardSession session(p.doc, &log);
    p.doc.resetSpeciesSettings();
    p.doc.settings().analysisType = 2;
    EXPECT_FALSE(session.end(false));
  }
  EXPECT_EQ(p.doc.settings(), before);
  EXPECT_FALSE(p.doc.dirty());
  WizardSession session(p.doc, &log);
  p.doc.settings().analysisType = 4;
  session.end(true);
  EXPECT_EQ(p.doc.settings().analysisType, 4);
  EXPECT_TRUE(p.doc.dirty());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Settings change cancelled\n", "Settings changed\n"}));
}

}  // namespace
