/*
 * Measures how widely each species is spread over the active samples, turns that into a factor of
 * at most 1, and scales the data with it. speciesN2 feeds downweights, and downweightRareSpecies
 * applies the factors to the stored values and the species weights before printing the weights.
 * The values are changed in place, so a second call would scale data that are already scaled.
 */
#include "input/Downweighting.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "format/FormatWriter.h"
#include "prepare/UnitScale.h"
#include "input/VectorIndex.h"

namespace engine {
namespace {

constexpr double kThresholdShare = 0.2;
// Sums start above zero, so that a species without values has a defined N2: at a share of
// the largest value, so that N2 (which has no units) is the same in any units.
constexpr double kSumStart = 1e-10;

bool activeSample(const AnalysisData& data, int k) { return data.sampleWeights[at(k)] > kSupplementaryWeight; }

std::vector<double> speciesN2(const AnalysisData& data) {
  const SpeciesStore& s = data.species;
  const std::span<const double> values(s.yval);
  double largest = 0.0;
  for (int k = 0; k < s.nsamp; ++k) {
    if (!activeSample(data, k)) continue;
    const std::span<const double> run = values.subspan(at(s.ibeg[at(k)]), at(s.iend[at(k)] - s.ibeg[at(k)]));
    largest = std::fmax(largest, largestMagnitude(run));
  }
  // One common factor for all values cancels in N2 and only sets their size against kSumStart.
  const double scale = unitScale(largest);
  std::vector<double> sum(at(s.nspec), kSumStart), squares(at(s.nspec), kSumStart);
  for (int k = 0; k < s.nsamp; ++k) {
    if (!activeSample(data, k)) continue;
    for (int p = s.ibeg[at(k)]; p < s.iend[at(k)]; ++p) {
      const double y = s.yval[at(p)] * scale;
      sum[at(s.ispec[at(p)])] += y;
      squares[at(s.ispec[at(p)])] += y * y;
    }
  }
  std::vector<double> n2(sum.size());
  // Equal values count fully and a dominant one hides the rest: 3 and 3 give 36 / 18 = 2, while 9
  // and 1 give 100 / 82, about 1.2.
  for (std::size_t j = 0; j < n2.size(); ++j) n2[j] = sum[j] * sum[j] / squares[j];
  return n2;
}

}  // namespace

std::vector<double> downweights(std::span<const double> n2) {
  std::vector<double> weights(n2.size(), 1.0);
  // An empty list has no largest element to read below.
  if (n2.empty()) return weights;
  const double threshold = kThresholdShare * *std::max_element(n2.begin(), n2.end());
  // N2 of 10, 4 and 1 put the threshold at 2 and give weights 1, 1 and 0.5.
  for (std::size_t j = 0; j < n2.size(); ++j)
    if (n2[j] < threshold) weights[j] = n2[j] / threshold;
  return weights;
}

void downweightRareSpecies(Engine& engine, AnalysisData& data, bool detrendingOff, bool rescaled) {
  SpeciesStore& s = data.species;
  const std::vector<double> n2 = speciesN2(data);
  const std::vector<double> factors = downweights(n2);
  // Supplementary samples are scaled too, though they had no part in N2.
  for (int k = 0; k < s.nsamp; ++k)
    for (int p = s.ibeg[at(k)]; p < s.iend[at(k)]; ++p) s.yval[at(p)] *= factors[at(s.ispec[at(p)])];

  std::vector<fmtio::OutItem> applied;
  for (std::size_t j = 0; j < factors.size(); ++j) {
    // A supplementary species keeps its marker: scaled down it would read as deleted.
    if (data.speciesWeights[j] > kSupplementaryWeight) data.speciesWeights[j] *= factors[j];
    applied.emplace_back(data.speciesWeights[j]);
  }
  static const fmtio::Format kWeights = fmtio::Format::compile("(1X,20F6.3)");
  engine.printText(fmtio::write("(///1X,'Final species weights applied',' (weight*downweight)')") +
                   fmtio::formatLines(kWeights, applied));
  engine.printText(
      fmtio::write(rescaled ? "(/1X,'Axes are rescaled'/)" : "(/1X,'No rescaling'/)"));
  if (detrendingOff) engine.printText(fmtio::write("(1X,'No detrending'/)"));
}

}  // namespace engine
