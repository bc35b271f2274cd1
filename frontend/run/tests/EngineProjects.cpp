/*
 * Supplies project settings for engine tests and runs the console program on them. Some settings
 * are copies of named examples with a few fields changed; steepSelection instead writes its own
 * data files. Those are named without a folder in the settings, so consolePrintFile must be given
 * the same folder that steepSelection filled.
 */
#include "run/tests/EngineProjects.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "project/ConWriter.h"
#include "project/tests/ValleyProjects.h"
#include "tests/ProcessRun.h"
#include "testing/TempFolder.h"

namespace runtest {

gradwin::ProjectSettings named(const std::string& name) {
  for (const examples::NamedProject& p : examples::valleyProjects())
    if (p.name == name) return p.settings;
  // Marks the test as failed but does not stop it: the caller goes on with default settings.
  ADD_FAILURE() << "no example project " << name;
  return {};
}

gradwin::ProjectSettings valleySelection(bool automatic, bool tests, int bestK) {
  gradwin::ProjectSettings s = named("fs_auto_k0_tested");
  s.autoSelection = automatic;
  s.bestK = bestK;
  s.permutationTest = tests;
  return s;
}

gradwin::ProjectSettings partialCca() { return named("cca_partial_covariable_products"); }

// 20 samples along x; five species rising with x (with a small wobble), and a second
// variable that explains little.
gradwin::ProjectSettings steepSelection(const std::filesystem::path& folder) {
  constexpr int kSamples = 20;
  std::ostringstream species, env;
  // The second line is a Fortran format that the "%5d" and "%9.4f" fields below must match column
  // for column; the third is the number of values per sample.
  species << "steep: species rising with x\n(I5,5F9.4)\n5\n";
  env << "steep: gradient and noise\n(I5,2F9.4)\n2\n";
  for (int i = 1; i <= kSamples; ++i) {
    const double x = i;
    char line[128];
    std::snprintf(line, sizeof line, "%5d", i);
    species << line;
    for (int j = 1; j <= 5; ++j) {
      // The wobble of at most 0.001 survives the four decimals and keeps the species from being
      // exact lines in x. The largest value, about 105, still fits nine columns.
      std::snprintf(line, sizeof line, "%9.4f", 5.0 + j * x + 0.001 * std::sin(3.0 * i + j));
      species << line;
    }
    std::snprintf(line, sizeof line, "%5d%9.4f%9.4f\n", i, x, std::cos(1.7 * i));
    species << "\n";
    env << line;
  }
  // Sample number 0 follows the last sample, its 45 blanks filling five fields of nine. Names take
  // eight columns each, so "Noise" directly follows the eight letters of "Gradient".
  species << "    0" << std::string(45, ' ') << "\nSp1     Sp2     Sp3     Sp4     Sp5\n";
  env << "    0\nGradientNoise\n";
  for (int i = 1; i <= kSamples; ++i) {
    char label[16];
    std::snprintf(label, sizeof label, "S%-7d", i);
    species << label;
    env << label;
    // Ten labels of eight characters make a line; the second condition ends a shorter last line.
    if (i % 10 == 0 || i == kSamples) {
      species << "\n";
      env << "\n";
    }
  }
  testfolder::write(folder / "steep_species.dta", species.str());
  testfolder::write(folder / "steep_env.dta", env.str());

  gradwin::ProjectSettings s;
  s.speciesFile = "steep_species.dta";
  s.solFile = "steep.sol";
  s.nSpecies = 5;
  s.nSamples = kSamples;
  s.envFile = "steep_env.dta";
  s.nEnv = 2;
  s.analysisType = 2;
  s.scalingCode = 0;
  s.forwardSelection = true;
  s.autoSelection = true;
  s.bestK = 2;
  s.permutationTest = true;
  s.nPermutations = 99;
  return s;
}

std::string consolePrintFile(gradwin::ProjectSettings settings, const std::filesystem::path& folder) {
  testfolder::write(folder / "project.con", gradwin::conFileText(settings));
  const testprocess::Outcome out =
      testprocess::run(GRADIX_PROGRAM, {"project.con"}, "", folder.string(), {"GRADIXINI="});
  // On failure the log explains the status, and the print file is still returned.
  EXPECT_EQ(out.exitStatus, 0) << testfolder::read(folder / "output.log");
  return testfolder::read(folder / gradwin::kPrintFileName);
}

}  // namespace runtest
