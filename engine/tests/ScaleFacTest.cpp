/*
 * Checks scaleFac, which multiplies a set of ordination scores in place by one sample and one
 * species factor per axis. The first two tests start from scores of 1, so each scaled score equals
 * the factor applied to it: one walks through the factors derived from the eigenvalue, the other
 * covers models that must leave the scores alone. The last test uses uneven sample scores and
 * recomputes the distances between samples and species from the abundances.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/DenseData.h"
#include "format/NumericEdit.h"
#include "ordination/ScaleFac.h"

namespace engine {
namespace {

// Four samples and three species; every score set holds the value 1 on every axis, apart
// from the sample scores of the root-mean-square case.
struct Scores {
  std::array<std::vector<double>, 4> x, z, b, u;
  ScoreSets sets;
  Scores() {
    for (std::size_t k = 0; k < 4; ++k) {
      x[k].assign(5, 1.0);  // the fifth sample is passive
      z[k].assign(4, 1.0);
      b[k].assign(2, 1.0);
      u[k].assign(3, 1.0);
      // The tests pass only sets to scaleFac and then read x, z, b and u, so sets has to refer to
      // these vectors. As the scaling overwrites them, each model needs a fresh Scores.
      sets.x[k] = x[k];
      sets.z[k] = z[k];
      sets.b[k] = b[k];
      sets.u[k] = u[k];
    }
  }
};

// The first four rows sum to 3 + 4 + 5 + 7 = 19, the total handed to scaleFac; the passive fifth
// row is not in it.
const AnalysisData kData = denseData({{2, 0, 1}, {1, 3, 0}, {0, 1, 4}, {3, 2, 2}, {1, 1, 1}}, 4);

SparseRuns runs() {
  return kData.species.runs();
}

TEST(ScaleFac, FactorsByEigenvalue) {
  struct Case {
    const char* name;
    int ity, scaling;
    double lambda, sample, species;
  };
  // Chosen for round roots: sqrt(0.36) = 0.6 and sqrt(1 - 0.36) = 0.8, so Hill's scaling 1 expects
  // 0.6 / 0.8 = 0.75 for both factors.
  const double l = 0.36;
  const Case cases[] = {
      {"CA, Hill's scaling", 1, -2, 0.5, 1.0 / std::sqrt(0.5), 0.5 / std::sqrt(0.5)},
      {"CA, Hill's scaling, eigenvalue near 1", 1, -2, 0.9995, 1.0, 0.9995},
      {"CA, biplot scaling", 1, 2, l, 1.0, l},
      {"CA, Hill's scaling 1", 1, -1, l, std::sqrt(l) / std::sqrt(1 - l), std::sqrt(l) / std::sqrt(1 - l)},
      {"PCA, scaling 1", -1, 1, l, 0.6, 0.6},
      {"PCA, scaling -1", -1, -1, l, 0.6, 0.6},
      {"PCA, scaling -2", -1, -2, l, 1.0, l},
      {"PCA, scaling 3", -1, 3, l, std::pow(l, 0.25), std::pow(l, 0.75)},
      {"polynomial detrending, Hill's scaling 3", 2, -3, l, std::pow(l, 0.25) / 0.8, std::pow(l, 0.75) / 0.8},
  };
  for (const Case& c : cases) {
    Scores s;
    ScalingModel model;
    model.ity = c.ity;
    model.scaling = c.scaling;
    model.eigenvalues = {c.lambda, c.lambda, c.lambda, c.lambda};
    const auto factors = scaleFac(s.sets, 4, model, runs(), 19.0);
    EXPECT_NEAR(factors[0].sample, c.sample, 1e-12) << c.name;
    EXPECT_NEAR(factors[0].species, c.species, 1e-12) << c.name;
    // Sample, z and b scores share the sample factor and only u takes the species factor. The loop
    // over x includes the passive sample, which must be scaled too.
    for (std::size_t k = 0; k < 4; ++k) {
      for (double v : s.x[k]) EXPECT_NEAR(v, c.sample, 1e-12) << c.name;
      for (double v : s.z[k]) EXPECT_NEAR(v, c.sample, 1e-12) << c.name;
      for (double v : s.b[k]) EXPECT_NEAR(v, c.sample, 1e-12) << c.name;
      for (double v : s.u[k]) EXPECT_NEAR(v, c.species, 1e-12) << c.name;
    }
  }
  // The worked example as the summary prints factors.
  Scores s;
  ScalingModel ca{1, 0, 0, 0, -2, 0, {0.5, 0.5, 0.5, 0.5}};
  const auto factors = scaleFac(s.sets, 4, ca, runs(), 19.0);
  EXPECT_EQ(fmtio::editFixed(factors[0].sample, 6, 4), "1.4142");
  EXPECT_EQ(fmtio::editFixed(factors[0].species, 6, 4), "0.7071");
}

TEST(ScaleFac, RescaledAndRankedLinearAxesKeepTheirUnits) {
  for (const ScalingModel& model :
       {ScalingModel{0, 0, 0, 0, -2, 4, {0.5, 0.4, 0.3, 0.2}}, ScalingModel{-1, 0, 1, 0, 2, 0, {0.5, 0.4, 0.3, 0.2}},
        ScalingModel{-1, 0, 0, 1, 2, 0, {0.5, 0.4, 0.3, 0.2}}}) {
    Scores s;
    const auto factors = scaleFac(s.sets, 4, model, runs(), 19.0);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(factors[k].sample, 1.0);
      EXPECT_EQ(s.x[k][0], 1.0);
      // Under scaling 2 the sample factor is 1 anyway, so the species score is the telling check:
      // a factor equal to the eigenvalue would leave 0.5 on the first axis.
      EXPECT_EQ(s.u[k][2], 1.0);
    }
  }
}

TEST(ScaleFac, SegmentDetrendingAndRankedUnimodalAxesGetUnitDistances) {
  // After the scaling the abundance-weighted mean squared distance between a sample and its
  // species is 1 on every axis, measured with the linear-combination scores on canonical axes.
  for (const ScalingModel& model : {ScalingModel{0, 2, 0, 0, -2, 0, {}}, ScalingModel{1, 0, 1, 0, 2, 0, {}}}) {
    Scores s;
    for (std::size_t k = 0; k < 4; ++k)
      for (std::size_t i = 0; i < 4; ++i) {
        // The cast comes before the subtraction because i and k are unsigned. x and z get
        // different patterns, so measuring with the wrong set would show.
        s.x[k][i] = static_cast<double>(i * (k + 1)) - 1.5;
        s.z[k][i] = static_cast<double>(i * i) - 0.5 * static_cast<double>(k);
      }
    scaleFac(s.sets, 4, model, runs(), 19.0);
    for (std::size_t k = 0; k < 4; ++k) {
      const std::vector<double>& samples = static_cast<int>(k) < model.neigz ? s.z[k] : s.x[k];
      double sum = 0.0;
      for (std::size_t i = 0; i < 4; ++i)
        for (int e = kData.species.ibeg[i]; e < kData.species.iend[i]; ++e) {
          const auto p = static_cast<std::size_t>(e);
          const double d = samples[i] - s.u[k][static_cast<std::size_t>(kData.species.ispec[p])];
          sum += kData.species.yval[p] * d * d;
        }
      EXPECT_NEAR(sum / 19.0, 1.0, 1e-9) << model.ity << " axis " << k + 1;
    }
  }
}

}  // namespace
}  // namespace engine
