// What the project view says a run writes and replaces, held against what both builds of the
// engine write on the same CON file: the SOL file with or without result tables, and the
// environment-by-species table written, replaced by one without a table, or left alone; in a
// folder where another project's CCA wrote its table first, or none did.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "io/OutputTarget.h"
#include "project/ConWriter.h"
#include "project/tests/ReaderServices.h"
#include "project/tests/ValleyProjects.h"
#include "run/ProjectOutputs.h"
#include "run/SolutionFile.h"
#include "testing/TempFolder.h"
#include "tests/ProcessRun.h"

namespace {

namespace fs = std::filesystem;

gradwin::ProjectSettings valleyProject(const std::string& name) {
  for (const examples::NamedProject& p : examples::valleyProjects())
    if (p.name == name) return p.settings;
  ADD_FAILURE() << "no project " << name;
  return {};
}

std::optional<std::string> contents(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  return testfolder::read(file);
}

void runEngine(const char* program, const fs::path& dir, const std::string& con) {
  const testprocess::Outcome run = testprocess::run(program, {con}, "", dir.string());
  EXPECT_EQ(run.exitStatus, 0) << run.output;
}

// The project view's line of the table as the engine's run of the project bears it out.
std::optional<std::string> tableLineOfTheRun(const std::optional<std::string>& before,
                                             const std::optional<std::string>& after, const std::string& name) {
  if (!after || after == before) return std::nullopt;
  if (*after == engine::noResultsText(engine::OutputKind::SpecEnvTable))
    return "Replaces environment-by-species table " + name +
           " by one without a table, as the analysis has no environmental variables";
  return "Writes environment-by-species table " + name;
}

// One project in a fresh folder of the example, perhaps after another project's CCA there.
struct TableCase {
  const char* what;
  gradwin::ProjectSettings project;
  bool afterACca;        // another project's CCA ran in the folder first
  std::string ini = {};  // GRADIX.INI beside the project, after the other's run
  std::string table = "SPEC_ENV.TAB";
};

// The project view's lines before `program` runs the project, held against what the run wrote.
void expectTheViewOfTheRun(const TableCase& c, const char* program) {
  const fs::path dir = examples::valleyFolder();
  if (c.afterACca) {
    gradwin::ProjectSettings other = examples::valleyCca();
    other.solFile = "other.sol";
    testfolder::write(dir / "other.con", gradwin::conFileText(other));
    runEngine(program, dir, "other.con");
    // Marked, so that the same table written again shows.
    testfolder::write(dir / "SPEC_ENV.TAB", testfolder::read(dir / "SPEC_ENV.TAB") + " the other project's\n");
  }
  if (!c.ini.empty()) testfolder::write(dir / "GRADIX.INI", c.ini);
  gradwin::ProjectSettings project = c.project;
  testfolder::write(dir / "project.con", gradwin::conFileText(project));
  testfolder::write(dir / "valley.sol", std::string(engine::kSolutionPlaceholderLine) + "\n");
  fakes::Services services;
  gradwin::ProjectDocument doc(services.forDocument());
  doc.setPath(dir / "project.con");
  ASSERT_TRUE(doc.initDoc()) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
  const std::vector<std::string> lines =
      gradwin::run::outputLines(gradwin::run::projectOutputs(doc.settings(), dir, doc.path()), dir);

  const std::optional<std::string> before = contents(dir / c.table);
  runEngine(program, dir, "project.con");
  const std::optional<std::string> after = contents(dir / c.table);

  const std::string sol = "Writes SOL file valley.sol";
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      gradwin::run::solutionHasResults(dir / "valley.sol")
                          ? sol
                          : sol + " without result tables (the output codes send none there)"),
            lines.end())
      << testing::PrintToString(lines);
  std::vector<std::string> tableLines;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(tableLines),
               [](const std::string& line) { return line.find("environment-by-species") != std::string::npos; });
  const std::optional<std::string> expected = tableLineOfTheRun(before, after, c.table);
  EXPECT_EQ(tableLines, expected ? std::vector<std::string>{*expected} : std::vector<std::string>{})
      << "before: " << before.value_or("(none)") << "\nafter: " << after.value_or("(none)");
}

TEST(TableOutputs, TheProjectViewSaysWhatTheEngineWritesAndReplaces) {
  gradwin::ProjectSettings pcaWithoutTables = valleyProject("pca");
  pcaWithoutTables.resultCodes = {0, 0, 2, 2, 2, 2, 2, 2};  // as read from the line " 0 0": two places asked
  std::string tableIsTheData = examples::initializationFile({});
  tableIsTheData.replace(tableIsTheData.find(" SPEC_ENV.TAB\n"), 14, " valley_species.dta\n");
  const TableCase cases[] = {
      {"a CCA", examples::valleyCca(), false},
      {"a CCA after another CCA", examples::valleyCca(), true},
      {"a DCA after a CCA", examples::valleyBase(), true},
      {"a DCA alone", examples::valleyBase(), false},
      {"a PCA of output codes 0 0 after a CCA", pcaWithoutTables, true},
      {"a PCA whose every environmental variable is deleted, after a CCA",
       valleyProject("pca_every_environmental_variable_deleted"), true},
      {"a DCA after a CCA, the table turned off", examples::valleyBase(), true, examples::initializationFile({{20, 0}})},
      {"a CCA whose table is named as its species data", examples::valleyCca(), false, tableIsTheData,
       "valley_species.dta"},
  };
  for (const TableCase& c : cases)
    for (const char* program : {GRADIX_PROGRAM, GRADHOST_PROGRAM}) {
      SCOPED_TRACE(std::string(c.what) + ", " + fs::path(program).filename().string());
      expectTheViewOfTheRun(c, program);
    }
}

}  // namespace
