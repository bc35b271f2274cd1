/*
 * Finds where a sample with every species value zero would fall among the scaled sample scores of
 * a linear analysis. uncentredAxisMeans gives each axis's mean before centring and scaling,
 * biplotOrigin turns those means into scores, and the result becomes a row of the sample table
 * through appendOrigin or, where that returns false, text from originReport.
 */
#include "results/BiplotOrigin.h"

#include <algorithm>

#include "format/FormatWriter.h"

namespace engine {

std::array<double, 4> biplotOrigin(const ScalingModel& model, const std::array<double, 4>& axisMeans) {
  const std::array<AxisFactors, 4> f = scaleFac(ScoreSets{}, 0, model, SparseRuns{}, 1.0);
  std::array<double, 4> origin{};
  for (std::size_t k = 0; k < 4; ++k) origin[k] = -(f[k].sample * axisMeans[k]);
  return origin;
}

std::array<double, 4> uncentredAxisMeans(const SparseRuns& data, int nAct, std::span<const double> sampleDivisors,
                                         std::span<const double> sampleWeights, std::span<const double> offsets,
                                         const std::array<std::span<const double>, 4>& u) {
  // The offsets were taken off every sample alike, and the sample weights sum to 1.
  std::array<double, 4> means{};
  // An offset also applies to samples that store no value for the species, so it is added here
  // once per species, not in the sparse loop below.
  for (std::size_t j = 0; j < offsets.size(); ++j)
    for (std::size_t k = 0; k < 4; ++k) means[k] += offsets[j] * u[k][j];
  for (std::size_t i = 0; i < static_cast<std::size_t>(nAct); ++i)
    for (int p = data.ibeg[i]; p < data.iend[i]; ++p) {
      const auto e = static_cast<std::size_t>(p);
      const auto j = static_cast<std::size_t>(data.ispec[e]);
      // Weight 0.5, value 4, species score 0.25 and divisor 2 add 0.25 to the mean. The divisor
      // must be nonzero for every active sample with entries.
      for (std::size_t k = 0; k < 4; ++k) means[k] += sampleWeights[i] * data.yval[e] * u[k][j] / sampleDivisors[i];
    }
  return means;
}

bool appendOrigin(ScoreTable& samples, const std::array<double, 4>& origin, int highestNumber, int solLayout,
                  std::size_t rowCapacity) {
  if (solLayout != 1 || samples.rows.size() >= rowCapacity) return false;
  TableRow row;
  // With a last row numbered 12 and a highestNumber of 15 the origin gets 16.
  row.number = 1 + std::max(samples.rows.empty() ? 0 : samples.rows.back().number, highestNumber);
  row.label = datafile::Label::fromText("ORIGIN");
  row.scores = origin;
  samples.rows.push_back(row);
  return true;
}

std::string originReport(const std::array<double, 4>& origin) {
  return fmtio::write("(/' Projection of true origin (0,0,...,0) on the biplot has scores'/"
                      "' (minus the weighted mean of the uncentred sample scores of each axis)'/"
                      "6X,'AX1     AX2     AX3     AX4'/1X,4F8.3,15X,'(Multiplier=1)'/)",
                      {origin[0], origin[1], origin[2], origin[3]});
}

}  // namespace engine
