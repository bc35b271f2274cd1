// The files of a project with their roles, as every save of the program is kept off them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "project/tests/ValleyProjects.h"
#include "run/ProjectOutputs.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, std::string>> namesAndRoles(const std::vector<engine::ProjectFile>& files,
                                                               const fs::path& folder, const std::string& project) {
  std::vector<std::pair<std::string, std::string>> seen;
  for (const engine::ProjectFile& file : files) {
    EXPECT_EQ(file.project, project) << file.path;
    seen.emplace_back(fs::path(file.path).lexically_relative(fs::weakly_canonical(folder)).string(),
                      engine::projectFileRoleName(file.role));
  }
  return seen;
}

// Each file the project names, and each its run writes, in full and with its role; a project not
// saved yet names them from the current folder and has no CON file.
TEST(ProjectFiles, EachFileOfAProjectWithItsRole) {
  const fs::path folder = fs::weakly_canonical(examples::valleyFolder());
  testfolder::write(folder / "gradix.out", "a report kept\n");
  testfolder::write(folder / "SPEC_ENV.TAB", "a table\n");
  gradwin::ProjectSettings settings = examples::valleyBase();
  settings.envFile = "valley_env.dta";
  settings.nEnv = 7;
  settings.covarFile = "valley_cov.dta";
  settings.supplFile = "sub/passive.dta";
  settings.permutationFile = "valley.per";
  settings.solFile = "valley.sol";
  const std::vector<std::pair<std::string, std::string>> data = {
      {"valley_species.dta", "species data file"},   {"valley_env.dta", "environmental data file"},
      {"valley_cov.dta", "covariable file"},         {"sub/passive.dta", "supplementary variables file"},
      {"valley.sol", "SOL file"},                    {"valley.per", "permutation file"},
      {"gradix.out", "print file"},                  {"SPEC_ENV.TAB", "environment-by-species table"}};
  std::vector<std::pair<std::string, std::string>> saved = {{"valley.con", "CON file"}};
  saved.insert(saved.end(), data.begin(), data.end());
  EXPECT_EQ(namesAndRoles(gradwin::run::projectFiles(settings, folder / "valley.con"), folder, "valley.con"), saved);

  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  const std::vector<engine::ProjectFile> untitled = gradwin::run::projectFiles(settings, {});
  fs::current_path(previous);
  EXPECT_EQ(namesAndRoles(untitled, folder, "Untitled"), data);
}

// The print file, which Analyze removes after each run, and the table go by names that every
// project of a folder gives: one is a project's only while it stands and, the table, only when
// its analysis writes its own there.
TEST(ProjectFiles, TheFoldersSharedFilesAreAProjectsOnlyWhileTheyStandAndItWritesThem) {
  const struct {
    const char* what;
    bool environment;  // a CCA, else a CA, which writes no table
    bool printStands, tableStands;
    std::vector<std::string> shared;
  } cases[] = {
      {"a CCA in a folder without them", true, false, false, {}},
      {"a CCA with its table and a report kept", true, true, true, {"print file", "environment-by-species table"}},
      {"a CA beside a CCA's table", false, false, true, {}},
      {"a CA with a report kept", false, true, false, {"print file"}},
  };
  for (const auto& c : cases) {
    const fs::path folder = fs::weakly_canonical(examples::valleyFolder());
    gradwin::ProjectSettings settings = c.environment ? examples::valleyCca() : examples::valleyBase();
    if (!c.environment) settings.analysisType = 4;
    if (c.printStands) testfolder::write(folder / "gradix.out", "a report kept\n");
    if (c.tableStands) testfolder::write(folder / "SPEC_ENV.TAB", "a table\n");
    std::vector<std::string> shared;
    for (const auto& [name, role] : namesAndRoles(gradwin::run::projectFiles(settings, folder / "p.con"), folder, "p.con"))
      if (name == "gradix.out" || name == "SPEC_ENV.TAB") shared.push_back(role);
    EXPECT_EQ(shared, c.shared) << c.what;
  }
}

}  // namespace
