// Detrended correspondence analysis against an implementation of the published algorithm
// written independently in R (reference/dca_reference.R, numbers kept in
// reference/dca_reference.txt): the eigenvalues and lengths of gradient of four axes with 0 to
// 4 rescaling passes, with and without downweighting of rare species, on its 70 x 35 table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/DenseData.h"
#include "input/Downweighting.h"
#include "tests/OrdinationHarness.h"
#include "testing/ReferenceLines.h"

namespace engine {
namespace {

using models::testing::Line;
using models::testing::Numbers;

TEST(DcaReference, EigenvaluesAndLengthsAgreeAtEveryNumberOfRescalingPasses) {
  std::ifstream file(MODELS_REFERENCE_DIR "/dca_reference.txt");
  ASSERT_TRUE(file);
  const std::vector<Line> lines = models::testing::ReadLines(file);
  Rows table;
  for (const Line& line : lines)
    if (line[0] == "row") table.push_back(Numbers(line, 1));
  ASSERT_EQ(table.size(), 70u);
  ASSERT_EQ(table[0].size(), 35u);
  int runs = 0;
  for (const Line& line : lines) {
    if (line[0] != "dca") continue;
    const bool downweighting = line[1] == "1";
    const int passes = std::stoi(line[2]);
    const std::vector<double> expected = Numbers(line, 3);
    SCOPED_TRACE((downweighting ? "downweighting, " : "") + std::to_string(passes) + " rescaling passes");
    AnalysisData data = denseData(table);
    if (downweighting) {
      EngineFixture f;
      downweightRareSpecies(f.engine, data, false, passes > 0);
    }
    HarnessOptions options;
    options.rescalings = passes;
    const HarnessResult h = runOrdination(data, 0, 0, {}, {}, options);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(h.axes[k].eigenvalue, expected[k], 1e-5) << "axis " << k + 1;
      EXPECT_NEAR(h.axes[k].gradientLength, expected[k + 4], 1e-4) << "axis " << k + 1;
    }
    ++runs;
  }
  EXPECT_EQ(runs, 10);
}

TEST(DcaReference, TheScriptGivesTheKeptNumbers) {
  if (std::system("command -v Rscript > /dev/null 2>&1") != 0) GTEST_SKIP() << "Rscript is not installed";
  models::testing::ExpectRerunMatches("dca_reference");
}

}  // namespace
}  // namespace engine
