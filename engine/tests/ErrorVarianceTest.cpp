/*
 * Checks errVarWt, which weighs species by the variation that the fitted variables leave
 * unexplained. It works on the result of standard, so that call must come first, and it also
 * returns the canonical sum through its last argument.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/DenseData.h"
#include "tests/EngineFixture.h"
#include "prepare/ErrorVarianceWeights.h"
#include "prepare/Standard.h"

namespace engine {
namespace {

TEST(ErrVarWt, WeightedSharesSumToOneAndSpeciesWithoutVariationKeepWeightOne) {
  EngineFixture f;
  AnalysisData d = denseData({{2, 0, 1, 5}, {1, 3, 0, 5}, {0, 1, 4, 5}, {3, 2, 2, 5}});  // species 4 constant
  AnalysisOptions o;
  o.ity = -1;
  o.speciesStandardisation = 2;
  Standardised st = standard(f.engine, d, o);
  // The test needs a species with zero variation: dividing by it would give an infinite or
  // undefined weight, which the checks on e[3] and q below would reveal.
  ASSERT_EQ(st.v[3], 0.0);
  const std::vector<double> fitted{0.1, 0.05, 0.249, 0.0}, covariable{0.02, 0.0, 0.0, 0.0};
  double canonical = 0.0;
  const std::vector<double> e = errVarWt(f.engine, d, st, {fitted, covariable}, canonical);
  EXPECT_EQ(e[3], 1.0);
  double weightedShares = 0.0, expectedCanonical = 0.0;
  for (std::size_t j = 0; j < 4; ++j) {
    weightedShares += d.speciesWeights[j] * st.v[j];
    expectedCanonical += d.speciesWeights[j] * fitted[j];
  }
  EXPECT_NEAR(weightedShares, 1.0, 1e-12);
  EXPECT_NEAR(canonical, expectedCanonical, 1e-15);
  for (double q : st.q) EXPECT_TRUE(std::isfinite(q));
  // A species almost wholly explained is floored at a tenth of its variation: the largest weight.
  EXPECT_GT(e[2], e[0]);
}

}  // namespace
}  // namespace engine
