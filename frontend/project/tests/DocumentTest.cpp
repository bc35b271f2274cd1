// The project document: a new project's record, active samples, the reset operations, the
// snapshot of the setup wizard and saving the CON file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "project/tests/FakeServices.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileNames.h"
#include "project/ProjectValidation.h"
#include "testing/TempFolder.h"

namespace {

using gradwin::ProjectDocument;
using gradwin::ProjectSettings;

TEST(ProjectDocument, NewProjectHoldsTheDefaults) {
  const ProjectSettings s;
  EXPECT_EQ(s.analysisType, 7);
  EXPECT_EQ(s.detrending, 1);
  EXPECT_EQ(s.scalingCode, 7);
  EXPECT_EQ(s.speciesCentring, 1);
  EXPECT_EQ(s.nPermutations, 499);
  EXPECT_TRUE(s.reducedModel);
  EXPECT_EQ(s.seed1, 23239);
  EXPECT_EQ(s.seed2, 945);
  EXPECT_EQ(s.permutationType, 1);
  EXPECT_EQ(s.restrictionType, 1);
  EXPECT_TRUE(s.sameBlocks);
  EXPECT_EQ(s.hybridAxes, 2);
}

TEST(ProjectDocument, SampleIsActiveUnlessOutsideDeletedOrSupplementary) {
  ProjectDocument doc({});
  doc.settings().nSamples = 5;
  doc.settings().delSamples = {1};
  doc.settings().supplSamples = {3};
  const bool expected[] = {false, true, false, true, false, true, false};
  for (int i = -1; i <= 5; ++i) EXPECT_EQ(doc.isSampleActive(i), expected[i + 1]) << i;
}

ProjectSettings loadedWithDesign() {
  ProjectSettings s = examples::valleyProjects().back().settings;  // type 4 with covariable blocks
  s.forwardSelection = true;
  s.deleteChoices = 31;
  s.interactionChoices = 28;
  s.weightChoices = 3;
  s.supplementChoices = 3;
  s.delSamples = {1};
  s.delSpecies = {2};
  s.delCovar = {1};
  s.covarProducts = {{0, 1}};
  s.envProducts = {{0, 1}};
  s.sampleWeights = {{0, 2}};
  s.supplSpecies = {4};
  s.sampleNames = {"R01"};
  s.envNames = {"Moisture"};
  s.covarNames = {"Year", "Effort"};
  s.supplFile = "valley_env.dta";
  s.nSuppl = 7;
  s.supplNames = {"Moisture"};
  s.delSuppl = {0};
  s.supplProducts = {{0, 1}};
  return s;
}

TEST(ProjectDocument, ReplacingTheSpeciesOrCovariablesDropsTheBlocks) {
  for (const bool species : {true, false}) {
    ProjectDocument doc({});
    doc.settings() = loadedWithDesign();
    if (species) doc.resetSpeciesSettings();
    else doc.resetCovarSettings();
    const ProjectSettings& s = doc.settings();
    EXPECT_EQ(s.permutationType, 2);
    EXPECT_EQ(s.nBlocks, 0);
    EXPECT_TRUE(s.blockSizes.empty());
    EXPECT_TRUE(s.blockRestrictions.empty());
    if (species) {
      EXPECT_EQ(s.nSamples, 0);
      EXPECT_TRUE(s.sampleNames.empty() && s.delSamples.empty() && s.sampleWeights.empty() && s.supplSpecies.empty());
      EXPECT_EQ(s.deleteChoices, 28);
      EXPECT_EQ(s.weightChoices, 0);
      EXPECT_EQ(s.blockCovar, std::vector<int>{0});
    } else {
      EXPECT_EQ(s.nCovar, 0);
      EXPECT_TRUE(s.covarNames.empty() && s.delCovar.empty() && s.covarProducts.empty() && s.blockCovar.empty());
      EXPECT_EQ(s.deleteChoices, 23);
      EXPECT_EQ(s.interactionChoices, 20);
    }
  }
}

TEST(ProjectDocument, ReplacingTheEnvironmentalOrPassiveDataClearsTheirSettings) {
  ProjectDocument doc({});
  doc.settings() = loadedWithDesign();
  doc.resetEnvSettings();
  EXPECT_FALSE(doc.settings().forwardSelection);
  EXPECT_FALSE(doc.settings().permutationTest);
  EXPECT_EQ(doc.settings().nEnv, 0);
  EXPECT_TRUE(doc.settings().envProducts.empty() && doc.settings().delEnv.empty());
  EXPECT_EQ(doc.settings().interactionChoices, 24);
  doc.resetSupplSettings();
  EXPECT_EQ(doc.settings().nSuppl, 0);
  EXPECT_TRUE(doc.settings().supplNames.empty() && doc.settings().delSuppl.empty() &&
              doc.settings().supplProducts.empty());
  EXPECT_EQ(doc.settings().deleteChoices, 11);
}

TEST(ProjectDocument, SnapshotRestoresTheRecordExactly) {
  ProjectDocument doc({});
  EXPECT_FALSE(doc.restoreSettings());
  ProjectSettings before = loadedWithDesign();
  before.speciesNames = {"Abcdefgh", "Ijklmnop"};  // labels of the full 8 characters
  doc.settings() = before;
  ASSERT_TRUE(doc.backupSettings());
  doc.resetSpeciesSettings();
  doc.settings().speciesFile = "other.dta";
  doc.settings().delSuppl = {0, 1, 2};
  doc.settings().nBlocks = 7;
  ASSERT_TRUE(doc.restoreSettings());
  EXPECT_EQ(doc.settings(), before);
  EXPECT_FALSE(doc.hasSnapshot());

  ProjectDocument withoutBlocks({});
  withoutBlocks.backupSettings();
  withoutBlocks.settings().nBlocks = 2;
  withoutBlocks.settings().blockRestrictions.resize(2);
  withoutBlocks.restoreSettings();
  EXPECT_EQ(withoutBlocks.settings(), ProjectSettings{});
}

TEST(ProjectDocument, CommitWritesTheConFileAndThePlaceholder) {
  const auto dir = testfolder::make();
  for (const char* name : {"valley_species.dta", "valley_env.dta"})
    std::filesystem::copy_file(std::filesystem::path(GRADIX_EXAMPLES_DIR) / name, dir / name);
  fakes::RecordingBoxes boxes;
  ProjectDocument doc({&boxes});
  doc.settings() = examples::valleyProjects()[1].settings;  // an RDA
  doc.settings().covarFile.clear();
  doc.settings().nCovar = 0;
  doc.setPath(dir / "valley.con");
  doc.setDirty();
  ASSERT_TRUE(doc.commit());
  EXPECT_FALSE(doc.dirty());
  ProjectSettings copy = doc.settings();
  EXPECT_EQ(testfolder::read(dir / "valley.con"), gradwin::conFileText(copy));
  EXPECT_EQ(testfolder::read(dir / "valley.sol"), std::string(gradwin::kSolutionPlaceholder) + "\n");
  EXPECT_TRUE(boxes.shown.empty());

  // A SOL file that exists is left alone.
  std::ofstream(dir / "valley.sol") << "results\n";
  ASSERT_TRUE(doc.commit());
  EXPECT_EQ(testfolder::read(dir / "valley.sol"), "results\n");
}

// A save makes the placeholder only where nobody need be asked: a name in the project's folder,
// not hidden, where nothing stands, not even a link. Whatever a link leads to is left to the run
// after the user's answer; a placeholder that cannot be made is told.
TEST(ProjectDocument, ThePlaceholderIsMadeOnlyWhereNoQuestionIsDue) {
  namespace fs = std::filesystem;
  const fs::path root = testfolder::make();
  const fs::path dir = root / "received";
  fs::create_directories(dir / "results");
  fs::create_directories(root / "home");
  fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / "valley_species.dta", dir / "valley_species.dta");
  fs::create_symlink("../home/nologin", dir / "gone.sol");
  fs::create_symlink("results/absent.sol", dir / "inner.sol");
  const struct {
    const char* sol;
    const char* untouched;  // what the save must not make, beside the project
  } cases[] = {
      {"gone.sol", "../home/nologin"}, {"inner.sol", "results/absent.sol"},
      {"../out.sol", "../out.sol"},    {".hidden.sol", ".hidden.sol"},
  };
  for (const auto& c : cases) {
    fakes::RecordingBoxes boxes;
    ProjectDocument doc({&boxes});
    doc.settings() = examples::valleyBase();
    doc.settings().solFile = c.sol;
    doc.setPath(dir / "valley.con");
    ASSERT_TRUE(doc.commit()) << c.sol;
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / c.untouched))) << c.untouched;
    EXPECT_TRUE(boxes.shown.empty()) << c.sol;
  }

  fakes::RecordingBoxes boxes;
  ProjectDocument doc({&boxes});
  doc.settings() = examples::valleyBase();
  doc.settings().solFile = "missing/run.sol";
  doc.setPath(dir / "valley.con");
  EXPECT_TRUE(doc.commit());  // the project itself is saved
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Cannot create the solution file\r\n\"" + (dir / "missing/run.sol").string() +
                                      "\":\r\nNo such file or directory");
}

// A file chosen in a file dialog comes with its full path; in the project's folder only its
// name is kept, so that a copied or moved project names its own file.
TEST(ProjectDocument, AChosenFileInTheProjectsFolderIsKeptByItsBareName) {
  namespace fs = std::filesystem;
  const fs::path root = testfolder::make();
  const fs::path project = root / "p1";
  fs::create_directories(project / "runs");
  fs::create_directory_symlink(project, root / "alias");
  const struct {
    fs::path chosen;
    fs::path folder;
    std::string kept;
  } cases[] = {
      {project / "run2.sol", project, "run2.sol"},
      {project / "." / "run2.sol", project, "run2.sol"},
      {root / "alias" / "run2.sol", project, "run2.sol"},  // the same folder by another name
      {project / "runs" / "run2.sol", project, (project / "runs" / "run2.sol").string()},
      {root / "run2.sol", project, (root / "run2.sol").string()},
      {project / "run2.sol", {}, (project / "run2.sol").string()},  // an untitled project has no folder
  };
  for (const auto& c : cases) EXPECT_EQ(gradwin::nameInProject(c.chosen, c.folder), c.kept) << c.chosen;
}

TEST(ProjectDocument, FailedSaveIsReportedAndKeepsWhatWasThere) {
  const auto dir = testfolder::make();
  std::filesystem::copy_file(std::filesystem::path(GRADIX_EXAMPLES_DIR) / "valley_species.dta",
                             dir / "valley_species.dta");
  fakes::RecordingBoxes boxes;
  ProjectDocument doc({&boxes});
  doc.settings() = examples::valleyBase();
  // A folder in the way of the project file: the new file cannot take its place.
  std::filesystem::create_directories(dir / "valley.con" / "kept");
  doc.setPath(dir / "valley.con");
  doc.setDirty();
  EXPECT_FALSE(doc.commit());
  EXPECT_TRUE(doc.dirty());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text,
            gradwin::numberedText("Cannot create project file\r\n\"" + (dir / "valley.con").string() +
                                      "\":\r\ncannot replace the file: Is a directory",
                                  5219));
  EXPECT_EQ(boxes.shown[0].help, 3112);
  EXPECT_TRUE(std::filesystem::exists(dir / "valley.con" / "kept"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);  // no temporary file left
}

// Two windows (or two instances) on one CON file: once one saved it, the other's file changed
// on disk since it last wrote it; a document's own save is no such change.
TEST(ProjectDocument, NoticesAnotherDocumentsSaveOfItsFile) {
  const auto dir = testfolder::make();
  for (const char* name : {"valley_species.dta", "valley_env.dta"})
    std::filesystem::copy_file(std::filesystem::path(GRADIX_EXAMPLES_DIR) / name, dir / name);
  fakes::RecordingBoxes boxes;
  ProjectDocument mine({&boxes}), theirs({&boxes});
  for (ProjectDocument* doc : {&mine, &theirs}) {
    doc->settings() = examples::valleyProjects()[1].settings;
    doc->settings().covarFile.clear();
    doc->settings().nCovar = 0;
    doc->setPath(dir / "valley.con");
  }
  EXPECT_FALSE(mine.changedOnDisk(dir / "valley.con"));  // never read or written here
  ASSERT_TRUE(mine.commit());
  EXPECT_FALSE(mine.changedOnDisk(dir / "valley.con"));
  ASSERT_TRUE(theirs.commit());
  EXPECT_TRUE(mine.changedOnDisk(dir / "valley.con"));
  EXPECT_FALSE(theirs.changedOnDisk(dir / "valley.con"));
  EXPECT_FALSE(mine.changedOnDisk(dir / "other.con"));  // the save dialog asks about another file
  ASSERT_TRUE(mine.commit());
  EXPECT_FALSE(mine.changedOnDisk(dir / "valley.con"));
  EXPECT_TRUE(theirs.changedOnDisk(dir / "valley.con"));
}

// The current folder changes with the active window; the document's file must not.
TEST(ProjectDocument, APathNamedRelativeToTheCurrentFolderIsKeptAbsolute) {
  const auto dir = testfolder::make();
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  ProjectDocument doc({});
  doc.setPath("sub/../valley.con");
  std::filesystem::current_path(previous);
  EXPECT_EQ(doc.path(), dir / "valley.con");
  EXPECT_EQ(doc.folder(), dir);
  doc.setPath({});
  EXPECT_TRUE(doc.path().empty());
}

// A project saved for the first time found its relative names in the current folder, and a
// project saved into another folder found them in its own: either way, saved there it must name
// the files it named, whatever files of the same names the new folder holds.
TEST(ProjectDocument, SavedIntoAnotherFolderItNamesTheFilesItNamed) {
  namespace fs = std::filesystem;
  const fs::path root = testfolder::make();
  const fs::path first = root / "first", other = root / "other";
  fs::create_directories(first / "sub");
  fs::create_directories(other);
  for (const fs::path& dir : {first, other})
    for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta", "valley.per"})
      std::ofstream(dir / name) << "of " << dir.filename().string() << "\n";
  fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / "valley_species.dta", first / "sub" / "species.dta");
  const fs::path elsewhere = root / "elsewhere.dta";
  std::ofstream(elsewhere) << "elsewhere\n";
  const struct {
    std::string ProjectSettings::*field;
    std::string name;
    fs::path from;  // the folder the name was found in
    fs::path to;
    std::string kept;
  } cases[] = {
      {&ProjectSettings::speciesFile, "valley_species.dta", first, other, (first / "valley_species.dta").string()},
      {&ProjectSettings::envFile, "valley_env.dta", first, other, (first / "valley_env.dta").string()},
      {&ProjectSettings::covarFile, "valley_cov.dta", first, other, (first / "valley_cov.dta").string()},
      {&ProjectSettings::supplFile, "../elsewhere.dta", first, other, elsewhere.string()},
      {&ProjectSettings::solFile, "valley.sol", first, other, (first / "valley.sol").string()},
      {&ProjectSettings::permutationFile, "valley.per", first, other, (first / "valley.per").string()},
      {&ProjectSettings::speciesFile, "sub/species.dta", first, other, (first / "sub" / "species.dta").string()},
      // Into the folder that holds the file: its bare name, as a chosen file's.
      {&ProjectSettings::speciesFile, (other / "valley_species.dta").string(), first, other, "valley_species.dta"},
      {&ProjectSettings::envFile, "../other/valley_env.dta", first, other, "valley_env.dta"},
      // Saved where it was: the names stay as written.
      {&ProjectSettings::speciesFile, "valley_species.dta", first, first, "valley_species.dta"},
      {&ProjectSettings::solFile, "sub/../valley.sol", first, first / ".", "sub/../valley.sol"},
      {&ProjectSettings::supplFile, "", first, other, ""},  // no file
  };
  for (const auto& c : cases) {
    ProjectSettings s;
    s.*c.field = c.name;
    gradwin::moveFileNames(s, c.from, c.to);
    EXPECT_EQ(s.*c.field, c.kept) << c.name << " to " << c.to;
  }

  // Through Save As: a new project whose names the wizard found in the current folder, saved
  // into a folder holding other files of those names, then saved again beside them.
  fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / "valley_species.dta", first / "valley_species.dta",
                fs::copy_options::overwrite_existing);
  const fs::path previous = fs::current_path();
  fs::current_path(first);
  fakes::RecordingBoxes boxes;
  ProjectDocument doc({&boxes});
  doc.settings() = examples::valleyBase();
  ASSERT_EQ(doc.settings().speciesFile, "valley_species.dta");
  const bool saved = doc.saveAs(other / "valley.con");
  fs::current_path(previous);
  ASSERT_TRUE(saved) << (boxes.shown.empty() ? "" : boxes.shown[0].text);
  EXPECT_EQ(doc.settings().speciesFile, (first / "valley_species.dta").string());
  EXPECT_EQ(doc.settings().solFile, (first / "valley.sol").string());
  ProjectSettings written = doc.settings();
  EXPECT_EQ(testfolder::read(other / "valley.con"), gradwin::conFileText(written));
  ASSERT_TRUE(doc.saveAs(first / "copy.con"));
  EXPECT_EQ(doc.settings().speciesFile, "valley_species.dta");
  EXPECT_EQ(doc.settings().solFile, "valley.sol");
}

// Save As into a folder that is not there says so, before any data file is looked for in it,
// and keeps the project as it was.
TEST(ProjectDocument, SaveIntoAFolderThatIsNotThereNamesTheFolder) {
  namespace fs = std::filesystem;
  const fs::path dir = testfolder::make();
  fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / "valley_species.dta", dir / "valley_species.dta");
  std::ofstream(dir / "plain") << "a file\n";
  const struct {
    fs::path folder;
    std::string says;
  } cases[] = {
      {dir / "nofolder", "does not exist: No such file or directory"},
      {dir / "plain", "does not exist: Not a directory"},
  };
  for (const auto& c : cases) {
    fakes::RecordingBoxes boxes;
    ProjectDocument doc({&boxes});
    doc.settings() = examples::valleyBase();
    doc.setPath(dir / "valley.con");
    const ProjectSettings before = doc.settings();
    EXPECT_FALSE(doc.saveAs(c.folder / "valley.con"));
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.shown.back().text;
    EXPECT_EQ(boxes.shown[0].text,
              gradwin::numberedText("Cannot create project file\r\n\"" + (c.folder / "valley.con").string() +
                                        "\":\r\nThe folder \"" + c.folder.string() + "\" " + c.says,
                                    5219));
    EXPECT_EQ(doc.path(), dir / "valley.con");
    EXPECT_EQ(doc.settings(), before);
  }
}

TEST(ProjectDocument, InconsistentProjectIsNotSaved) {
  fakes::RecordingBoxes boxes;
  ProjectDocument doc({&boxes});
  doc.setPath(testfolder::make() / "p.con");
  EXPECT_FALSE(doc.commit());
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, gradwin::numberedText("Project definition is inconsistent!", 5218));
  EXPECT_EQ(boxes.shown[1].help, 3111);
  EXPECT_FALSE(std::filesystem::exists(doc.path()));

  ProjectDocument withoutWindow({});
  withoutWindow.settings() = examples::valleyBase();
  withoutWindow.setPath(doc.path());
  EXPECT_FALSE(withoutWindow.commit());
}

}  // namespace
