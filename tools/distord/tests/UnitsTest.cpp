// distord's results in any units, and its principal coordinates held against R's cmdscale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "distord/core/Calculation.h"
#include "DataFileReading.h"
#include "datafilewriter/DataFileWriter.h"
#include "distord/core/DistanceMeasure.h"
#include "distord/core/PrincipalCoordinates.h"
#include "testing/RecordingPrompt.h"
#include "files/SafeFileWriter.h"
#include "common/tests/TestReader.h"
#include "distord/tests/TestTables.h"

namespace {

// The reference arrays in the cmdscale test have this shape, so a change here or in cell() calls
// for new figures from R.
constexpr int kSamples = 20, kSpecies = 8;

// A 20 x 8 table of rank 8 once centred (R: X[i+1, k+1] <- ((i*7 + k*13 + i*k*5) %% 17) +
// 0.25 * ((i + 2*k) %% 4)), with zeros in it for the presence measures.
float cell(int i, int k) { return static_cast<float>((i * 7 + k * 13 + i * k * 5) % 17) + 0.25f * static_cast<float>((i + 2 * k) % 4); }

// Sample by sample, the order distordtest::table expects. The first two values are cell(0, 0) = 0
// and cell(0, 1) = 13 + 0.25 * 2 = 13.5.
distord::SampleTable rankEightTable() {
  std::vector<double> values;
  for (int i = 0; i < kSamples; ++i)
    for (int k = 0; k < kSpecies; ++k) values.push_back(cell(i, k));
  return distordtest::table(kSamples, kSpecies, values);
}

// The table in `unit` as a data file, with a ninth species in two samples only, which the
// filter of three occurrences leaves out.
std::string dataFileIn(double unit) {
  std::vector<std::string> species, samples;
  for (int k = 1; k <= kSpecies + 1; ++k) species.push_back("Sp" + std::to_string(k));
  for (int i = 1; i <= kSamples; ++i) samples.push_back("S" + std::to_string(i));
  // The table points at the two name vectors and calls back for each value, so the vectors must
  // live until the file is written.
  const datafile::TableToWrite table{kSamples, kSpecies + 1, &species, &samples, [unit](int i, int k) {
                                       const float value = k < kSpecies ? cell(i, k) : (i < 2 ? 5.0f : 0.0f);
                                       // The product is formed in double and then narrowed. Even
                                       // at 1e-12 and 1e12 the cells stay within the normal range
                                       // of a float, so a unit costs rounding but no value is
                                       // lost.
                                       return static_cast<float>(value * unit);
                                     }};
  datafile::ValueField field;
  // The field is fitted to the scaled values before writing, since one fixed width would not suit
  // both 1e-12 and 1e12.
  EXPECT_EQ(datafile::valueFieldFor(table, field), "");
  const std::string path = (testfolder::own() / "units.dta").string();
  platform::SafeFileWriter out(path);
  EXPECT_EQ(datafile::writeFullFormat(out, "units", table, field), "");
  EXPECT_TRUE(out.commit());
  return path;
}

// What one calculation gives back. Both members stay empty when there was no report.
struct UnitsRun {
  std::vector<double> eigenvalues;  // as the report shows them
  datafile::DataTable scores;
};

// Takes one measure through the whole calculation: writes the table in the given unit, calculates,
// then reads the eigenvalues out of the report's text and the scores out of the output file.
UnitsRun run(int type, bool lingoes, double unit) {
  distord::DistordOptions options;
  options.inputPath = dataFileIn(unit);
  options.outputPath = (testfolder::own() / "pcoa.dta").string();
  // Runs share this output name. Without the removal, a run that wrote nothing could be judged by
  // the scores of the run before it.
  std::filesystem::remove(options.outputPath);
  options.distanceType = type;
  options.lingoesCorrection = lingoes;
  // The ninth species occurs twice and falls below this, which leaves the eight of cell().
  options.minOccurrences = 3;
  platformtest::RecordingPrompt prompt;
  const std::optional<std::string> report = distord::calculate(options, toolstest::reader(), prompt);
  EXPECT_TRUE(report) << testing::PrintToString(prompt.texts());
  UnitsRun result;
  // The empty list of eigenvalues then stops the caller at its check of their number.
  if (!report) return result;
  // The 6 is the length of "lines:", so the cut starts just after the colon and ends before the
  // line that begins with "First".
  const std::size_t from = report->find("lines:") + 6, to = report->find("\r\nFirst");
  const std::string listed = report->substr(from, to - from);
  // strtod skips the blanks and line ends between numbers and moves the pointer past each one.
  // Where no number is left it does not move, and without the break the loop would never end.
  for (const char* p = listed.c_str(); *p;) {
    char* end = nullptr;
    const double value = std::strtod(p, &end);
    if (end == p) break;
    result.eigenvalues.push_back(value);
    p = end;
  }
  result.scores = datafile::readDataTable(options.outputPath);
  EXPECT_TRUE(result.scores.info.ok) << result.scores.info.message;
  return result;
}

}  // namespace

// Every measure in units 1e-12 .. 1e12 against units 1: the same axes, the eigenvalues and
// scores of the Euclidean distance scaled by the unit's square and the unit, every other
// measure's unchanged. A score is compared relative to its axis's largest.
TEST(DistordUnits, EveryMeasureGivesTheSameAxesInAnyUnits) {
  struct Case {
    int type;
    bool lingoes;
    int power;  // eigenvalues scale with unit^(2 power), scores with unit^power
  };
  // Only measure 0 follows the unit, hence its power of 1. Measure 2 is run both with and without
  // the Lingoes correction.
  const Case cases[] = {{0, false, 1}, {1, false, 0}, {2, false, 0}, {2, true, 0}, {3, false, 0},
                        {4, false, 0}, {5, false, 0}, {6, false, 0}, {7, false, 0}};
  for (const Case& c : cases) {
    const UnitsRun base = run(c.type, c.lingoes, 1.0);
    // One eigenvalue per sample is expected, including those near zero.
    ASSERT_EQ(base.eigenvalues.size(), static_cast<std::size_t>(kSamples));
    if (c.type == 0) {
      EXPECT_EQ(base.scores.info.nVariables, 8);  // rank 8: the rest is rounding noise
    }
    for (const double unit : {1e-12, 1e-6, 1e6, 1e12}) {
      SCOPED_TRACE(testing::Message() << distord::distanceName(c.type) << (c.lingoes ? " corrected" : "") << " in units " << unit);
      const UnitsRun scaled = run(c.type, c.lingoes, unit);
      // For measure 0 in units 1e6, scores grow by 1e6 and eigenvalues by 1e12. With power 0 both
      // scales are 1, so the figures must match unscaled.
      const double scoreScale = std::pow(unit, c.power), eigenScale = scoreScale * scoreScale;
      ASSERT_EQ(scaled.eigenvalues.size(), base.eigenvalues.size());
      // The tolerance hangs on the first eigenvalue rather than on each one, because those near
      // zero are rounding noise and have no meaningful relative error.
      for (std::size_t m = 0; m < base.eigenvalues.size(); ++m)
        EXPECT_NEAR(scaled.eigenvalues[m] / eigenScale, base.eigenvalues[m], 1e-5 * base.eigenvalues[0]) << m;
      const int axes = base.scores.info.nVariables;
      // The loop below indexes both score tables by the same axes, so a differing number has to
      // stop the test.
      ASSERT_EQ(scaled.scores.info.nVariables, axes);
      for (int a = 0; a < axes; ++a) {
        // The sum of products over the samples tells whether an axis came out mirrored. Scores 1,
        // -2 against -1, 2 give -5, so the scaled axis is turned round before comparing.
        double largest = 0.0, agreement = 0.0;
        for (std::size_t i = 0; i < kSamples; ++i) {
          largest = std::max(largest, std::fabs(static_cast<double>(base.scores.value(i, static_cast<std::size_t>(a)))));
          agreement += base.scores.value(i, static_cast<std::size_t>(a)) * scaled.scores.value(i, static_cast<std::size_t>(a));
        }
        const double sign = agreement < 0 ? -1.0 : 1.0;  // an axis's direction is the solver's choice
        for (std::size_t i = 0; i < kSamples; ++i)
          EXPECT_NEAR(sign * scaled.scores.value(i, static_cast<std::size_t>(a)) / scoreScale,
                      base.scores.value(i, static_cast<std::size_t>(a)), 1e-4 * largest)
              << "axis " << a + 1 << " sample " << i + 1;
      }
    }
  }
}

// R 4: r <- cmdscale(dist(X), k = 8, eig = TRUE) for the table above; r$eig[1:8] and r$points.
TEST(DistordUnits, PrincipalCoordinatesAreRsCmdscale) {
  // Ten significant digits. The first is good to about 1e-6, finer than the tolerance of 1e-8 *
  // 1024, or about 1e-5.
  const double eigenvalues[8] = {1024.018387, 570.6005911, 508.886753, 473.9330491,
                                 340.3838703, 249.1507457, 218.0040684, 0.8225353686};
  // Rows are samples and columns are axes. The squares in a column add up to that axis's
  // eigenvalue: the last column gives about 0.8225.
  const double points[kSamples][8] = {
      {5.454586545, 4.354135916, 10.89148623, -1.554860234, -3.419595075, 2.484684526, -0.4055015615, -0.01429424233},
      {0.644650104, 0.7183620046, 2.279070499, 4.311808566, 5.271731313, -5.782748162, -1.175342602, -0.2824345021},
      {-12.88089378, 1.199368494, 1.568682058, -2.908221824, 2.506420395, -1.695458012, 0.3067511022, 0.09877127581},
      {12.78116935, -2.726689646, -3.133066272, 3.578111377, -0.1364372146, -1.209947162, 2.072308642, 0.2661539026},
      {-0.05728966294, -0.8826710127, -2.925217898, -2.308944286, -4.176521001, 2.225620528, 3.836709303, -0.3121436053},
      {-2.459812918, 1.551857573, 3.130459321, 4.581198039, -8.205102544, -0.9999064335, -8.409995667, -0.1111741884},
      {-1.505276414, -5.708758052, -4.665737038, -6.530959309, 3.836981732, 7.939404804, -6.495989617, 0.04726807904},
      {-5.370201281, -12.74866655, 2.440600161, 1.44297092, -2.098039846, 0.2671729938, 2.714091952, 0.1195722792},
      {5.226733587, 11.08973085, -6.111894375, -3.336521142, -0.7490428708, 0.2628046899, 2.459547277, -0.1303656685},
      {-6.342073622, 8.597927171, -4.892181818, 5.971318561, -1.104448351, -0.8306321984, 1.76441283, 0.02745179492},
      {11.48262918, 1.715538992, -1.965788873, -8.892445639, 1.684843765, -0.6022059556, 2.032064374, 0.1435327525},
      {-0.0861780315, -0.7762646856, -0.7460763162, 0.4153940635, 1.329438284, -1.695642844, 1.336929927, 0.301350216},
      {-12.92463705, 1.067753948, -0.5382279422, -5.471661599, -2.710645503, 1.739924846, 3.101330588, -0.2769472919},
      {6.856802427, -8.787444398, 4.318266001, -3.807555706, 2.48855205, -3.21237595, 1.191753981, -0.3842546488},
      {0.970339715, -5.981197504, -4.623845286, 9.334226791, -5.649308934, 2.429621064, 3.440999982, 0.05245393409},
      {3.568229715, -1.08673935, -9.726815777, -2.756387366, -3.100663705, -4.086796915, -5.972429731, 0.04665280645},
      {1.839053335, 2.838604126, 0.3479353733, 8.58939107, 8.94700105, 7.920021114, -0.6771943491, -0.1111623211},
      {5.381954908, 4.328927697, 10.96371781, -1.393961659, -3.130701687, 1.998804013, -0.1107014518, 0.2234810112},
      {0.3737393065, 0.0620641512, 1.74772051, 3.484422627, 5.62022436, -4.971006419, -1.61129619, -0.04045811276},
      {-12.95352542, 1.174160275, 1.64091364, -2.747323249, 2.795313783, -2.181338526, 0.6015512118, 0.3365465294}};
  platformtest::RecordingPrompt prompt;
  const distord::PrincipalCoordinates pcoa =
      distord::principalCoordinates(distord::computeDistances(rankEightTable(), 0, distordtest::allKept(kSpecies)), false, prompt);
  // The loop reads eight axes of scores, so fewer must stop the test first.
  ASSERT_EQ(pcoa.axes, 8);
  for (int a = 0; a < 8; ++a) {
    EXPECT_NEAR(pcoa.eigenvalues[static_cast<std::size_t>(a)], eigenvalues[a], 1e-8 * eigenvalues[0]) << a;
    // The first sample decides the direction. This works because none of its reference scores is
    // close to zero: the smallest, 0.014 on axis 8, is far above the tolerance of about 3.2e-7.
    const double sign = (pcoa.score(0, a) < 0) == (points[0][a] < 0) ? 1.0 : -1.0;
    for (int i = 0; i < kSamples; ++i)
      EXPECT_NEAR(sign * pcoa.score(i, a), points[i][a], 1e-8 * std::sqrt(eigenvalues[0])) << "axis " << a + 1 << " sample " << i + 1;
  }
  // A table of rank 8 has no further axes, so the remaining eigenvalues may differ from zero only
  // by what the calculation itself counts as noise.
  for (std::size_t m = 8; m < pcoa.eigenvalues.size(); ++m) EXPECT_LE(std::fabs(pcoa.eigenvalues[m]), pcoa.noise) << m;
}
