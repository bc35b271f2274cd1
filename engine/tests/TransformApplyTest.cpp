#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "input/Downweighting.h"
#include "tests/InputFixture.h"
#include "tests/StoreBuilder.h"
#include "input/TransformApply.h"

namespace engine {
namespace {

SpeciesTransformation transformation(int code, double a = 1, double b = 1) {
  SpeciesTransformation t;
  t.code = code;
  t.a = a;
  t.b = b;
  return t;
}

int apply(InputRun& r, const SpeciesTransformation& t) {
  if (r.data.sampleWeights.empty()) r.data.sampleWeights.assign(r.data.species.isampno.size(), 1.0);
  if (r.data.speciesWeights.empty()) r.data.speciesWeights.assign(static_cast<std::size_t>(r.data.species.nspec), 1.0);
  return r.run([&] { applyTransformation(r.engine, r.data, r.options, t); });
}

TEST(ApplyTransformation, EmptySpeciesAndSamplesAreDeletedAndMissingRowsMadePassive) {
  InputRun r;
  // Species 2 occurs only in passive sample 2; sample 3 holds only species 3, which is
  // deleted; sample 4 lacks environmental values; sample 5 lacks covariable values.
  r.data.species = storeOf(3, {{1, {{1, 1}}}, {2, {{2, 1}}}, {3, {{3, 1}}}, {-4, {{1, 2}}}, {5, {{1, 3}}}});
  r.data.covariableSampleNumbers = {1, 2, 3, -4, -5};
  r.data.sampleWeights = {1, 1e-10, 1, 1, 1};
  r.data.speciesWeights = {1, 1, 0};
  ASSERT_EQ(apply(r, transformation(SpeciesTransformation::None)), 0);
  EXPECT_EQ(r.data.speciesWeights, (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(r.data.sampleWeights, (std::vector<double>{1, 0, 0, 1e-10, 1e-10}));
}

TEST(ApplyTransformation, ZerosCountForTheLinearMethods) {
  for (int ity : {1, -1}) {
    InputRun r;
    r.options.ity = ity;
    r.data.species = storeOf(2, {{1, {{1, 1}}}, {2, {{2, 0}}}});
    ASSERT_EQ(apply(r, transformation(SpeciesTransformation::None)), 0);
    EXPECT_EQ(r.data.sampleWeights[1], ity < 0 ? 1.0 : 0.0);
    EXPECT_EQ(r.data.speciesWeights[1], ity < 0 ? 1.0 : 0.0);
  }
}

TEST(ApplyTransformation, ValuesAreTransformedThenWeighted) {
  InputRun r;
  r.data.species = storeOf(2, {{1, {{1, 16}, {2, 1}}}, {2, {{1, 4}}}});
  r.data.sampleWeights = {3, 1e-10};  // the passive sample's values are not weighted by it
  r.data.speciesWeights = {2, 1};
  ASSERT_EQ(apply(r, transformation(SpeciesTransformation::SquareRoot)), 0);
  EXPECT_EQ(r.data.species.yval, (std::vector<double>{24, 3, 4}));

  InputRun log;
  log.data.species = storeOf(1, {{1, {{1, std::exp(2.0) - 1}}}});
  ASSERT_EQ(apply(log, transformation(SpeciesTransformation::Log, 1, 1)), 0);
  EXPECT_DOUBLE_EQ(log.data.species.yval[0], 2);

}

// The unimodal methods take nothing below 1e-10 of the largest transformed value: a negative
// result alone in its species and sample becomes that, and values in small units keep what
// they are.
TEST(ApplyTransformation, TheUnimodalFloorIsAShareOfTheLargestValue) {
  struct Case {
    const char* what;
    SpeciesTransformation t;
    std::vector<double> values, want;
  };
  const Case cases[] = {
      {"ln(0.5y+0.5)", transformation(SpeciesTransformation::Log, 0.5, 0.5), {0.5, 4}, {1e-10 * std::log(2.5), std::log(2.5)}},
      {"ln(y+1) in units 1e-12", transformation(SpeciesTransformation::Log), {1e-12, 4e-12}, {std::log1p(1e-12), std::log1p(4e-12)}},
      {"square root in units 1e-24", transformation(SpeciesTransformation::SquareRoot), {1e-24, 4e-24}, {1e-12, 2e-12}},
      {"square root in units 1e24", transformation(SpeciesTransformation::SquareRoot), {1e24, 4e24}, {1e12, 2e12}},
  };
  for (const Case& c : cases) {
    InputRun r;
    r.data.species = storeOf(2, {{1, {{1, c.values[0]}}}, {2, {{2, c.values[1]}}}});
    ASSERT_EQ(apply(r, c.t), 0) << c.what;
    for (std::size_t k = 0; k < 2; ++k) EXPECT_NEAR(r.data.species.yval[k], c.want[k], 1e-12 * c.want[k]) << c.what;
  }
}

// The floor is a share of the values of a value's own species and sample: one value far above
// the rest raises none of those beside it (a floor from the table's largest value made them
// all 10, one from their species' largest the 3 beside it), and a zero result becomes
// negligible beside its species.
TEST(ApplyTransformation, AValueFarAboveTheRestRaisesNoneBesideIt) {
  InputRun r;
  r.data.species = storeOf(2, {{1, {{1, 1e22}, {2, 4}}}, {2, {{1, 9}, {2, 1}}}, {3, {{1, 16}, {2, 0}}}});
  ASSERT_EQ(apply(r, transformation(SpeciesTransformation::SquareRoot)), 0);
  EXPECT_EQ(r.data.species.yval, (std::vector<double>{1e11, 2, 3, 1, 4, 1e-10 * 2}));
}

TEST(ApplyTransformation, ANonFiniteResultStopsNamingSampleAndSpecies) {
  struct Case {
    SpeciesTransformation t;
    std::string screen, library;
  };
  const Case cases[] = {
      {transformation(SpeciesTransformation::SquareRoot),
       " ***ABORT*** Square root of a negative value: -0.4000E+01\n in sample     7 (SAMP   7) for species     2 (SPEC "
       "  2)\n",
       " Square root of a negative value: -0.4000E+01 in sample     7 (SAMP   7) for species     2 (SPEC   2)"},
      {transformation(SpeciesTransformation::Log, 1, 4),
       " ***ABORT*** Logarithm of a non-positive value Ay+B:  0.0000E+00\n in sample     7 (SAMP   7) for species     "
       "2 "
       "(SPEC   2)\n",
       ""},
  };
  for (const Case& c : cases) {
    for (EngineBuild build : {EngineBuild::Console, EngineBuild::Library}) {
      InputRun r("", build);
      r.options.ity = -1;
      r.data.species = storeOf(2, {{3, {{1, 1}}}, {7, {{1, 1}, {2, -4}}}});
      EXPECT_EQ(apply(r, c.t), kNonFiniteTransformStatus);
      EXPECT_NE(r.screen.str().find(c.screen), std::string::npos) << r.screen.str();
      EXPECT_NE(r.printed().find(c.screen), std::string::npos);
      if (build == EngineBuild::Library && !c.library.empty()) {
        EXPECT_EQ(r.message, c.library);
      }
    }
  }
  // A deleted sample's values are never used, so they need no finite value.
  InputRun deleted;
  deleted.options.ity = -1;
  deleted.data.species = storeOf(1, {{3, {{1, 1}}}, {7, {{1, -4}}}});
  deleted.data.sampleWeights = {1, 0};
  EXPECT_EQ(apply(deleted, transformation(SpeciesTransformation::SquareRoot)), 0);
}

TEST(Downweighting, TheWorkedCase) {
  const std::vector<double> n2{10, 1, 0.5};
  EXPECT_EQ(downweights(n2), (std::vector<double>{1.0, 0.5, 0.25}));
}

TEST(Downweighting, RareSpeciesOfTheActiveSamples) {
  InputRun r;
  r.engine.settings.rescalingPasses = 0;
  std::vector<StoredSample> samples;
  for (int n = 1; n <= 10; ++n) samples.push_back({n, {{1, 1}}});
  samples[0].values.push_back({2, 1});
  samples.push_back({11, {{2, 5}}});  // passive: not counted
  r.data.species = storeOf(2, samples);
  r.data.sampleWeights.assign(11, 1.0);
  r.data.sampleWeights[10] = 1e-10;
  r.data.speciesWeights = {1, 1};
  downweightRareSpecies(r.engine, r.data, true, false);
  // N2 of 10 and 1: the second species gets half its weight, in its values too.
  EXPECT_NEAR(r.data.speciesWeights[1], 0.5, 1e-9);
  EXPECT_NEAR(r.data.species.yval.back(), 2.5, 1e-9);
  EXPECT_EQ(r.printed(),
            "\n\n\n Final species weights applied (weight*downweight)\n  1.000 0.500\n\n No rescaling\n\n"
            " No detrending\n\n");
}

}  // namespace
}  // namespace engine
