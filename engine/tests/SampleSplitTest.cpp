/*
 * Checks how samples are split by weight and how the other tables follow. actPass puts the active
 * samples first and the passive ones (weight 1e-10 here) after them, and drops those of weight 0.
 * alignSamp then brings the covariables into that order, so the tests run it after actPass has
 * succeeded.
 */
#include <gtest/gtest.h>

#include "tests/InputFixture.h"
#include "input/SampleSplit.h"
#include "tests/StoreBuilder.h"

namespace engine {
namespace {

// Samples with the given numbers, one stored value each.
void storeSamples(AnalysisData& data, const std::vector<int>& numbers, const std::vector<double>& weights) {
  std::vector<StoredSample> samples;
  // With one value per sample, the sample at position k starts at offset k, so ibeg later shows
  // which sample moved where.
  for (std::size_t k = 0; k < numbers.size(); ++k) samples.push_back({numbers[k], {{1, k + 1.0}}});
  data.species = storeOf(1, samples);
  data.sampleWeights = weights;
}

TEST(ActPass, ActiveSamplesFirstThenPassiveOnesDeletedOnesDropped) {
  InputRun r;
  storeSamples(r.data, {1, 2, 3, 4}, {1, 1e-10, 0, 2});
  ASSERT_EQ(r.run([&] { actPass(r.engine, r.data); }), 0);
  const SpeciesStore& s = r.data.species;
  EXPECT_EQ(s.nsamp, 2);
  EXPECT_EQ(r.data.nall, 3);
  EXPECT_EQ(s.isampno, (std::vector<int>{1, 4, 2}));
  // Only the starts are reordered: sample 4 still begins at offset 3 and passive sample 2 at
  // offset 1.
  EXPECT_EQ(s.ibeg, (std::vector<int>{0, 3, 1}));
  EXPECT_EQ(s.sampleLabels[1].text(), "SAMP   4");
  // The passive sample's 1e-10 has done its work as a marker and is now 1.
  EXPECT_EQ(r.data.sampleWeights, (std::vector<double>{1, 2, 1}));
  const char* counts = "\n No. of active  samples:      2\n No. of passive samples:      1\n";
  EXPECT_EQ(r.screen.str(), counts);
  EXPECT_EQ(r.printed(), counts);
}

TEST(ActPass, EnvironmentalRowsFollowTheActiveSamples) {
  InputRun r;
  // Sample 2 had no environmental row and was made passive.
  storeSamples(r.data, {1, -2, 3, 4}, {1, 1e-10, 0, 1});
  r.data.environmental.nvar = 2;
  // Stored row by row, two values per sample, with no row for sample 2; deleted sample 3 has one,
  // 30 and 31, which must go.
  r.data.environmental.values = {10, 11, 30, 31, 40, 41};
  ASSERT_EQ(r.run([&] { actPass(r.engine, r.data); }), 0);
  EXPECT_EQ(r.data.species.isampno, (std::vector<int>{1, 4, 2}));
  EXPECT_EQ(r.data.environmental.values, (std::vector<double>{10, 11, 40, 41}));
}

TEST(AlignSamp, PassiveSamplesLackingCovariablesGetTheMissingValue) {
  InputRun r;
  // Sample 2 lacked covariables (passive), sample 3 was made passive, sample 4 deleted.
  storeSamples(r.data, {1, 2, 3, 4, 5}, {1, 1e-10, 1e-10, 0, 1});
  r.data.covariableSampleNumbers = {1, -2, 3, 4, 5};
  r.data.covariables.nvar = 2;
  // Stored column by column, five samples per covariable; the zeros hold the place of sample 2,
  // whose number is negative above.
  r.data.covariables.values = {11, 0, 33, 44, 55, 12, 0, 34, 45, 56};
  ASSERT_EQ(r.run([&] { actPass(r.engine, r.data); }), 0);
  alignSamp(r.data);
  EXPECT_EQ(r.data.species.isampno, (std::vector<int>{1, 5, 2, 3}));
  // Each column shrinks from five to nall = 4 entries, in the order 1, 5, 2, 3.
  EXPECT_EQ(r.data.covariables.values, (std::vector<double>{11, 55, kMissingValue, 33, 12, 56, kMissingValue, 34}));
}

TEST(AlignSamp, WithoutPassiveSamplesTheColumnsKeepTheirLength) {
  InputRun r;
  storeSamples(r.data, {1, 2}, {1, 1});
  r.data.covariableSampleNumbers = {1, 2};
  r.data.covariables.nvar = 1;
  r.data.covariables.values = {7, 8};
  ASSERT_EQ(r.run([&] { actPass(r.engine, r.data); }), 0);
  alignSamp(r.data);
  EXPECT_EQ(r.data.nall, r.data.species.nsamp);
  EXPECT_EQ(r.data.covariables.values, (std::vector<double>{7, 8}));
}

TEST(ActPass, MorePassiveSamplesThanTheDimensionsAllowStop) {
  InputRun r;
  r.engine.dims.npas4 = 4;  // one passive sample
  storeSamples(r.data, {1, 2, 3}, {1, 1e-10, 1e-10});
  // Two passive samples exceed the one allowed, and the stop comes before any reordering.
  EXPECT_EQ(r.run([&] { actPass(r.engine, r.data); }), 24);
  EXPECT_EQ(r.screen.str(), " **** ABORT **** Too many samples, please specify more\n\n");
  EXPECT_EQ(r.data.species.isampno, (std::vector<int>{1, 2, 3}));  // nothing moved

  InputRun library("", EngineBuild::Library);
  library.engine.dims.npas4 = 4;
  storeSamples(library.data, {1, 2, 3}, {1, 1e-10, 1e-10});
  EXPECT_EQ(library.run([&] { actPass(library.engine, library.data); }), 24);
  // The library build ends with the same status but leaves its text in the message.
  EXPECT_EQ(library.message, "ABORT: Too many samples, please specify less");
}

}  // namespace
}  // namespace engine
