#pragma once
// Where the true origin of the data (every species value 0) projects on the biplot of a
// linear analysis whose samples were not centred: the sample scores are centred, so the
// origin lies at minus the mean of the uncentred scores, in the scaling of the samples.
#include <array>
#include <span>
#include <string>

#include "ordination/ScaleFac.h"
#include "output/ScoreTable.h"

namespace engine {

// Only linear methods centred by species (ITY negative, not -100) without centring by
// samples have an origin apart from the centroid.
inline bool hasBiplotOrigin(int ity, bool samplesCentred) { return ity < 0 && ity != -100 && !samplesCentred; }

// axisMeans: per axis the weighted mean of the uncentred, unscaled sample scores (the
// weighted averages of the species scores of the extraction).
std::array<double, 4> biplotOrigin(const ScalingModel& model, const std::array<double, 4>& axisMeans);

// The weighted mean over the active samples of sum_j y_ij u_j / R_i for each axis's unscaled
// species scores u, y_ij the values before `offsets` (per species, per unit of sample weight;
// Standardised) were taken off them.
std::array<double, 4> uncentredAxisMeans(const SparseRuns& data, int nAct, std::span<const double> sampleDivisors,
                                         std::span<const double> sampleWeights, std::span<const double> offsets,
                                         const std::array<std::span<const double>, 4>& u);

// Appends the origin as the row "ORIGIN" of the sample table when the SOL layout is the
// tabbed one and the table has room for one more row: numbered one above the larger of
// its last row's number and `highestNumber`, zero extra values. Returns false when it did not.
bool appendOrigin(ScoreTable& samples, const std::array<double, 4>& origin, int highestNumber, int solLayout,
                  std::size_t rowCapacity);

// The report of the origin in the print file, for when it is not appended.
std::string originReport(const std::array<double, 4>& origin);

}  // namespace engine
