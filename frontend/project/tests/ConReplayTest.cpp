// The CON files the front-end writes, replayed by the console engine on the bundled
// example: each runs to its end, with the analysis the project describes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "tests/ProcessRun.h"
#include "project/GradwinProjectSettings.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A selection by hand asks its steps at the terminal: the best twice, then the end.
testprocess::Outcome replay(const fs::path& dir, const std::string& conFile) {
  return testprocess::run(GRADIX_PROGRAM, {conFile}, "\n\n0\n", dir.string());
}

// The first value of the print file's eigenvalue line.
std::string eigenvalues(const std::string& print) {
  const auto at = print.find(" Eigenvalues ");
  return at == std::string::npos ? std::string() : print.substr(at, print.find('\n', at) - at);
}

int scalingAnswer(gradwin::ProjectSettings s) {
  const auto lines = gradwin::conFileText(s);
  const auto at = lines.find(" = scaling of sample");
  const auto start = lines.rfind('\n', at) + 1;
  return std::stoi(lines.substr(start, at - start));
}

TEST(ConReplay, EveryProjectOfTheTableRunsInTheEngine) {
  for (auto& project : examples::valleyProjects()) {
    SCOPED_TRACE(project.name);
    const fs::path dir = examples::valleyFolder();
    gradwin::ProjectSettings s = project.settings;
    testfolder::write(dir / "project.con", gradwin::conFileText(s));
    const testprocess::Outcome out = replay(dir, "project.con");
    const std::string print = testfolder::read(dir / gradwin::kPrintFileName);
    const std::string log = testfolder::read(dir / "output.log");
    EXPECT_EQ(out.exitStatus, 0) << log;
    EXPECT_FALSE(eigenvalues(print).empty());
    char answer[64];
    std::snprintf(answer, sizeof answer, " Type analysis number\n Answer = %2d\n", s.analysisType);
    EXPECT_NE(print.find(answer), std::string::npos);
    // The options are printed once they are all answered.
    if (gradwin::asksScaling(s)) {
      char scaling[64];
      std::snprintf(scaling, sizeof scaling, " Scaling of ordination scores         =%5d\n", scalingAnswer(s));
      EXPECT_NE(print.find(scaling), std::string::npos) << scaling;
    }
  }
}

TEST(ConReplay, WrittenAnalysisAgreesWithTheSameAnalysisTypedByHand) {
  // examples/valley.con was recorded from typed answers: a CCA after the covariables, with
  // every environmental variable and the species scaling.
  const fs::path typed = examples::valleyFolder();
  ASSERT_EQ(replay(typed, "valley.con").exitStatus, 0);
  const std::string byHand = eigenvalues(testfolder::read(typed / "valley.out"));
  ASSERT_FALSE(byHand.empty());

  gradwin::ProjectSettings s = examples::valleyBase();
  s.analysisType = 5;
  s.scalingCode = 7;
  s.envFile = "valley_env.dta";
  s.nEnv = 7;
  s.covarFile = "valley_cov.dta";
  s.nCovar = 2;
  const fs::path written = examples::valleyFolder();
  testfolder::write(written / "project.con", gradwin::conFileText(s));
  ASSERT_EQ(replay(written, "project.con").exitStatus, 0);
  EXPECT_EQ(eigenvalues(testfolder::read(written / gradwin::kPrintFileName)), byHand);
}

}  // namespace
