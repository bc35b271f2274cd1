// The line of ordination output codes of a hand-edited project means one thing to the engine
// and the front-end: the line the front-end saves back makes the engine write the same SOL
// file, and an earlier SOL file, which every run replaces, is among the outputs it lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "tests/EarlierOutputs.h"
#include "tests/ProcessRun.h"
#include "run/ProjectOutputs.h"
#include "project/tests/ReaderServices.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The project's file with its line of output codes replaced by `line`.
std::string withCodesLine(const std::string& text, const std::string& line) {
  const auto at = text.find("= output options");
  const auto start = text.rfind('\n', at) + 1;
  return text.substr(0, start) + line + text.substr(text.find('\n', at));
}

// The SOL file the engine writes from `con` in `dir`, over an `earlier` one when given; nothing
// when it writes none.
std::optional<std::string> engineSolution(const fs::path& dir, const std::string& con, const std::string& earlier = {}) {
  const fs::path sol = dir / "valley.sol";
  fs::remove(sol);
  if (!earlier.empty()) testfolder::write(sol, earlier);
  testfolder::write(dir / "edited.con", con);
  const testprocess::Outcome run = testprocess::run(GRADIX_PROGRAM, {"edited.con"}, "", dir.string());
  EXPECT_EQ(run.exitStatus, 0) << testfolder::read(dir / "output.log");
  if (!fs::exists(sol)) return std::nullopt;
  return testfolder::read(sol);
}

}  // namespace

TEST(OutputCodes, TheFrontEndTakesTheLineAsTheEngineDoes) {
  const struct {
    const char* what;
    const char* line;
    bool solution;  // the engine writes a SOL file
  } cases[] = {
      {"eight codes", "  2  2  2  2  2  2  2  2 = ordination output", true},
      {"no codes: every place is 0", " = ordination output", false},
      {"a blank line keeps the defaults", "", true},
      {"seven codes: the eighth is 0", " 0 0 0 0 0 0 0", false},
      {"seven codes and a SOL code", " 0 2 0 0 0 0 0 = ordination output", true},
      {"extra places are not read", " 0 0 0 0 0 0 0 0 2 2 = ordination output", false},
      {"empty places between commas are 0", ",,,,,,,2 = ordination output", true},
      {"print file and screen only", "1 4 1 4 1 4 1 4", false},
  };
  const fs::path dir = examples::valleyFolder();
  gradwin::ProjectSettings project = examples::valleyCca();
  const std::string saved = gradwin::conFileText(project);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string edited = withCodesLine(saved, c.line);
    const std::optional<std::string> byEngine = engineSolution(dir, edited);
    EXPECT_EQ(byEngine.has_value(), c.solution);

    fakes::Services services;
    gradwin::ProjectDocument doc(services.forDocument());
    doc.setPath(dir / "edited.con");
    ASSERT_TRUE(doc.initDoc()) << (services.boxes.shown.empty() ? "" : services.boxes.shown[0].text);
    // An earlier SOL file is replaced either way, by one without results when no code sends a
    // table there: the front-end counts it among the run's outputs, whatever the codes.
    const std::optional<std::string> over = engineSolution(dir, edited, runoutputs::kEarlierSol);
    EXPECT_EQ(over, c.solution ? byEngine : std::string(engine::kSolutionPlaceholderLine) + "\n");
    const gradwin::run::ProjectOutputs projected = gradwin::run::projectOutputs(doc.settings(), dir);
    const auto& outputs = projected.files;
    EXPECT_TRUE(std::any_of(outputs.begin(), outputs.end(), [](const engine::OutputTarget& file) {
      return file.kind == engine::OutputKind::Solution;
    }));
    // The project view says whether the SOL file gets the run's results, as the engine writes it.
    const std::vector<std::string> lines = gradwin::run::outputLines(projected, dir);
    const std::string solLine = "Writes SOL file valley.sol";
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        c.solution ? solLine : solLine + " without result tables (the output codes send none there)"),
              lines.end())
        << testing::PrintToString(lines);
    // Saved by the front-end, the project makes the engine write the same SOL file.
    const std::optional<std::string> resaved = engineSolution(dir, gradwin::conFileText(doc.settings()));
    EXPECT_EQ(resaved.has_value(), c.solution);
    EXPECT_TRUE(resaved == byEngine) << "the SOL files differ";
  }
}
