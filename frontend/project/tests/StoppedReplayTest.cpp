// The example projects stopped at their answer lines, replayed by the console engine and by the
// engine library over an earlier run's outputs: the outputs of a run take their places together
// or not at all, and the print file of a run that stopped after its results began says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "project/tests/ValleyProjects.h"
#include "testing/PropertyCases.h"
#include "testing/TempFolder.h"
#include "tests/ProcessRun.h"
#include "tests/RunOutputFiles.h"

namespace {

namespace fs = std::filesystem;

struct Project {
  std::string name;
  std::vector<std::string> lines;
  std::string printFile;
};

std::vector<Project> exampleProjects() {
  std::vector<Project> projects;
  for (const fs::path& folder : {fs::path(GRADWIN_TEST_DATA) / "con", fs::path(GRADIX_EXAMPLES_DIR)})
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".con") continue;
      Project p{entry.path().filename().string(), {}, {}};
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        p.lines.push_back(line);
        if (line.find("= print file") != std::string::npos || line.find("= OUTPUT FILE") != std::string::npos) {
          const std::string answer = line.substr(0, line.find(" = "));
          p.printFile = answer.substr(answer.find_first_not_of(' '), answer.find_last_not_of(' ') - answer.find_first_not_of(' ') + 1);
        }
      }
      projects.push_back(std::move(p));
    }
  // By name, so that a seed draws the same stops on every machine.
  std::sort(projects.begin(), projects.end(), [](const Project& a, const Project& b) { return a.name < b.name; });
  return projects;
}

// A stop: the answer of a line replaced by one the engine refuses, or the file ending before it.
struct Stop {
  const Project* project;
  std::size_t line;          // from 0
  const char* answer;        // null: the file ends before the line
  std::string text() const {
    std::string con;
    for (std::size_t k = 0; k < project->lines.size(); ++k) {
      if (k == line && !answer) break;
      con += (k == line ? std::string(answer) + " = stopped here" : project->lines[k]) + "\n";
    }
    return con;
  }
  std::string what() const {
    return project->name + " line " + std::to_string(line + 1) + (answer ? " as \"" + std::string(answer) + "\"" : " cut");
  }
};

constexpr const char* kRefused[] = {" 55555", " -7 x", nullptr};
constexpr unsigned kSeed = 121;

// Every line of every example project stopped: anchored by a stop before the results of the
// bundled example (its analysis number) and one after them (its last answer, what comes next),
// then a seeded sample of the others, GRADIX_PROPERTY_CASES of them.
TEST(StoppedReplay, EveryOutputOfARunIsItsOwnOrEveryOneTheEarlier) {
  const std::vector<Project> projects = exampleProjects();
  ASSERT_GE(projects.size(), 20u) << "the example projects are missing";
  std::vector<Stop> stops, anchors;
  for (const Project& p : projects)
    for (std::size_t line = 0; line < p.lines.size(); ++line) {
      // Another answer there names another output, which the run then writes.
      if (runoutputs::namesAnOutput(p.lines[line])) continue;
      for (const char* answer : kRefused) {
        const Stop stop{&p, line, answer};
        const bool anchor = p.name == "valley.con" && answer && std::string_view(answer) == kRefused[0] &&
                            (p.lines[line].find("= analysis number") != std::string::npos || line + 1 == p.lines.size());
        (anchor ? anchors : stops).push_back(stop);
      }
    }
  ASSERT_EQ(anchors.size(), 2u);
  std::shuffle(stops.begin(), stops.end(), std::mt19937(kSeed));
  stops.resize(std::min(stops.size(), propertytest::propertyCases(30)));
  stops.insert(stops.begin(), anchors.begin(), anchors.end());

  const fs::path folder = examples::valleyFolder();
  for (const Stop& stop : stops) {
    const std::vector<std::string> names{stop.project->printFile, "valley.sol", "SPEC_ENV.TAB"};
    testfolder::write(folder / "stopped.con", stop.text());
    for (const char* program : {GRADIX_PROGRAM, GRADHOST_PROGRAM}) {
      SCOPED_TRACE(stop.what() + " in " + program);
      testfolder::write(folder / names[0], runoutputs::kEarlierPrint);
      testfolder::write(folder / names[1], runoutputs::kEarlierSol);
      testfolder::write(folder / names[2], runoutputs::kEarlierTable);
      fs::remove(folder / "output.log");
      const runoutputs::Outputs before = runoutputs::outputsIn(folder, names);
      // A selection by hand takes the best twice, then ends.
      const testprocess::Outcome outcome =
          testprocess::run(program, {"stopped.con"}, "\n\n0\n", folder.string(), {"GRADIXINI="});
      const std::string said = program == std::string(GRADIX_PROGRAM)
                                   ? testfolder::read(folder / "output.log") + outcome.errors
                                   : outcome.output;
      runoutputs::expectOutputsOfOneRun(folder, before, {outcome.exitStatus, said, runoutputs::outputsIn(folder, names)},
                                        names[0]);
    }
  }
}

}  // namespace
