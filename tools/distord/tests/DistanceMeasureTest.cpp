/*
 * Checks the distances between samples, and the data preparation before them, against values
 * worked out by hand and against formulas written a second way. Small tables list their values
 * sample by sample, and a vector of flags, one per species, tells which species count. Cases that
 * must be refused go through one helper that turns the stop into its message, so an empty string
 * stands for a finished calculation. The last test reads a bundled data file through the reader
 * library, which has to load first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "distord/core/CalculationStop.h"
#include "distord/core/DataPreparation.h"
#include "distord/core/DistanceMeasure.h"
#include "testing/RecordingPrompt.h"
#include "distord/core/SourceData.h"
#include "common/tests/TestReader.h"
#include "distord/tests/TestTables.h"

using distord::CalculationStop;
using distordtest::allKept;
using distordtest::table;

namespace {

// Only a CalculationStop becomes text; an exception of another type passes through and fails the
// test that called.
std::string stopMessage(const distord::SampleTable& t, int type, const std::vector<char>& kept) {
  try {
    distord::computeDistances(t, type, kept);
  } catch (const CalculationStop& stop) {
    return stop.what();
  }
  return "";
}

}  // namespace

TEST(DistanceMeasure, TheEightMeasuresOnTwoHandComputedSamples) {
  const distord::SampleTable pair = table(2, 3, {1, 0, 3, 2, 1, 0});
  struct Case {
    int type;
    const char* name;
    double distance;
  };
  // The samples are (1, 0, 3) and (2, 1, 0). Euclidean is sqrt(1 + 1 + 9); Bray-Curtis is 5 / 7,
  // the differences over the total. By presence they share 1 species of 3, so Jaccard gives sqrt(1
  // - 1/3) and Soerensen sqrt(1 - 2/4).
  const Case cases[] = {
      {0, "Euclidean", 3.316625},       {1, "Chi-Square", 1.579674},    {2, "Bray-Curtis", 0.714286},
      {3, "SQRT(Bray-Curtis)", 0.845154}, {4, "Hellinger", 1.087889},   {5, "Chord", 1.197629},
      {6, "SQRT(Jaccard)", 0.816497},   {7, "SQRT(Soerensen)", 0.707107},
  };
  for (const Case& c : cases) {
    const distord::DistanceMatrix d = distord::computeDistances(pair, c.type, allKept(3));
    EXPECT_EQ(distord::distanceName(c.type), c.name);
    EXPECT_NEAR(d.at(0, 1), c.distance, 1e-6) << c.name;
    EXPECT_EQ(d.at(1, 0), d.at(0, 1));
    EXPECT_EQ(d.at(0, 0), 0.0f);
  }
  // One past the last type: the name lookup returns a word, while the calculation stops.
  EXPECT_EQ(distord::distanceName(8), "ERROR");
  EXPECT_EQ(stopMessage(pair, 8, allKept(3)), "Incorrect distance type requested!");
}

TEST(DistanceMeasure, OnlyKeptSpeciesCount) {
  // Leaving out the third species leaves (1, 0) and (2, 1).
  const distord::DistanceMatrix d = distord::computeDistances(table(2, 3, {1, 0, 3, 2, 1, 0}), 0, {1, 1, 0});
  EXPECT_NEAR(d.at(0, 1), std::sqrt(2.0), 1e-6);
}

TEST(DistanceMeasure, RefusesDataThatDoNotSuitTheMeasure) {
  // Sample 2 is (-1, 3): Bray-Curtis refuses it, Euclidean takes it.
  const distord::SampleTable negative = table(3, 2, {1, 2, -1, 3, 2, 2});
  EXPECT_EQ(stopMessage(negative, 2, allKept(2)), "Negative data values not allowed for this distance type!");
  EXPECT_EQ(stopMessage(negative, 0, allKept(2)), "");

  const distord::SampleTable empty = table(3, 2, {1, 2, 0, 0, 2, 2});
  for (int type = 1; type < 8; ++type)
    EXPECT_EQ(stopMessage(empty, type, allKept(2)), "One or more empty sample(s) in data\r\nFirst is sample 2!");
  EXPECT_EQ(stopMessage(empty, 0, allKept(2)), "");

  // Empty only over the species the filter kept: the check is made again over those.
  const distord::SampleTable emptyAfterFilter = table(3, 2, {1, 2, 0, 4, 2, 2});
  // Sample 2 is (0, 4), so without the second species nothing of it is left.
  EXPECT_EQ(stopMessage(emptyAfterFilter, 4, {1, 0}), "One or more empty sample(s) in data\r\nFirst is sample 2!");

  // Any value above 0 is present, in any units: traces are species as any other.
  const distord::SampleTable traces = table(3, 2, {1, 2, 1e-30f, 1e-30f, 2, 0});
  for (const int type : {6, 7}) EXPECT_EQ(distord::computeDistances(traces, type, allKept(2)).at(0, 1), 0.0) << type;

  // Distances are kept in double precision: the largest single-precision values are apart.
  const distord::SampleTable huge = table(3, 1, {3e38f, -3e38f, 0});
  // The difference, 6e38, is beyond the largest float, about 3.4e38, and would be infinite there.
  // The tolerance leaves room for the rounding of 3e38f itself.
  EXPECT_NEAR(distord::computeDistances(huge, 0, allKept(1)).at(0, 1), 6e38, 1e32);
}

TEST(DistanceMeasure, EqualProfilesAreAtDistanceZero) {
  // Sample 2 is twice sample 1: the same proportions and species, but other amounts. Types 0, 2
  // and 3 depend on the amounts, so for them the distance need only be finite.
  const distord::SampleTable same = table(3, 3, {0.1f, 0.7f, 0.3f, 0.2f, 1.4f, 0.6f, 1, 0, 0});
  for (int type = 0; type < 8; ++type) {
    const distord::DistanceMatrix d = distord::computeDistances(same, type, allKept(3));
    // Round-off that took a squared distance just below zero would show here as NaN from its root.
    EXPECT_TRUE(std::isfinite(d.at(0, 1))) << type;
    if (type != 0 && type != 2 && type != 3) {
      EXPECT_NEAR(d.at(0, 1), 0.0, 1e-6) << type;
    }
  }
}

TEST(DataPreparation, TransformationsAndTheRareSpeciesFilter) {
  // Log takes ln(x + 1), so 3 gives ln 4 and 0 stays 0; negative values become 0 under both
  // transformations.
  distord::SampleTable t = table(2, 3, {-0.5f, 0, 3, 4, 0.25f, -1});
  distord::transformData(t, distord::Transformation::Log);
  EXPECT_EQ(t.values[0], 0.0f);
  EXPECT_EQ(t.values[1], 0.0f);
  EXPECT_FLOAT_EQ(t.values[2], std::log(4.0f));
  EXPECT_FLOAT_EQ(t.values[3], std::log(5.0f));

  distord::SampleTable r = table(2, 3, {-0.5f, 0, 9, 4, 0.25f, -1});
  distord::transformData(r, distord::Transformation::SquareRoot);
  EXPECT_EQ(r.values, (std::vector<double>{0, 0, 3, 2, 0.5, 0}));

  const distord::SampleTable counts = table(3, 4, {1, 0, 1e-7f, 2, 1, 0, 0, 2, 0, 5, 0, 2});
  std::vector<char> kept = allKept(4);
  // Samples holding a species are counted, not amounts: the four species occur in 2, 1, 1 and 3
  // samples. The second has a 5 but only one occurrence, and 1e-7 counts as one.
  EXPECT_EQ(distord::omitRareSpecies(counts, 2, kept), 2);
  EXPECT_EQ(kept, (std::vector<char>{1, 0, 0, 1}));
  // The result counts all species below the limit, including the two already left out by the call
  // before.
  EXPECT_EQ(distord::omitRareSpecies(counts, 4, kept), 4);
}

// The bundled example against the measures written another way: chi-square, Hellinger and
// chord distances are Euclidean distances between transformed rows.
TEST(DistanceMeasure, BundledExampleAgreesWithTransformedEuclideanDistances) {
  ASSERT_TRUE(toolstest::readerLibrary().isLoaded()) << toolstest::readerLibrary().error();
  platformtest::RecordingPrompt prompt;
  const distord::SampleTable t =
      distord::readSourceData(distordtest::example("valley_species.dta"), toolstest::reader(), prompt);
  ASSERT_EQ(t.samples, 30);
  ASSERT_EQ(t.species, 32);
  const int n = t.samples, p = t.species;

  // These sums run over all species, so they match the calculation only while every species is
  // kept.
  std::vector<double> row(n, 0), column(p, 0), norm(n, 0);
  double total = 0;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < p; ++k) {
      row[i] += t.at(i, k);
      column[k] += t.at(i, k);
      norm[i] += double(t.at(i, k)) * t.at(i, k);
      total += t.at(i, k);
    }
  auto euclidean = [&](auto transform, int i, int j) {
    double sum = 0;
    for (int k = 0; k < p; ++k) {
      const double difference = transform(i, k) - transform(j, k);
      sum += difference * difference;
    }
    return std::sqrt(sum);
  };
  // Needs every column sum above 0: a species found in no sample would make this 0 times infinity.
  auto chiSquare = [&](int i, int k) { return t.at(i, k) / row[i] * std::sqrt(total / column[k]); };
  auto hellinger = [&](int i, int k) { return std::sqrt(t.at(i, k) / row[i]); };
  auto chord = [&](int i, int k) { return t.at(i, k) / std::sqrt(norm[i]); };
  // For (1, 0, 3) and (2, 1, 0) the minima sum to 1, giving 1 - 2/7 = 5/7, as in the hand-computed
  // case.
  auto brayCurtis = [&](int i, int j) {
    double shared = 0;  // sum of minima: BC = 1 - 2 shared / (row i + row j)
    for (int k = 0; k < p; ++k) shared += std::min(t.at(i, k), t.at(j, k));
    return 1 - 2 * shared / (row[i] + row[j]);
  };

  const auto kept = allKept(p);
  const distord::DistanceMatrix d1 = distord::computeDistances(t, 1, kept);
  const distord::DistanceMatrix d2 = distord::computeDistances(t, 2, kept);
  const distord::DistanceMatrix d4 = distord::computeDistances(t, 4, kept);
  const distord::DistanceMatrix d5 = distord::computeDistances(t, 5, kept);
  // Both (i, j) and (j, i) are compared, so the two halves of each matrix are covered.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (i == j) continue;
      EXPECT_NEAR(d1.at(i, j), euclidean(chiSquare, i, j), 1e-5);
      EXPECT_NEAR(d2.at(i, j), brayCurtis(i, j), 1e-6);
      EXPECT_NEAR(d4.at(i, j), euclidean(hellinger, i, j), 1e-6);
      EXPECT_NEAR(d5.at(i, j), euclidean(chord, i, j), 1e-6);
    }
}
