#pragma once
// The eight distance measures between the samples of a data table, over the kept species.
#include <string>
#include <vector>

#include "dialogs/WorkProgress.h"
#include "distord/core/Tables.h"

namespace distord {

inline constexpr int kDistanceTypes = 8;
inline constexpr const char* kDistanceStage = "Computing the distances";

// "Euclidean", "Chi-Square", ... ; "ERROR" for a type outside 0..7.
std::string distanceName(int type);

// The distance matrix of the table (its names copied); throws CalculationStop with the
// reason when the type is unknown, the data do not suit the measure, or a pair of samples
// has no defined or no finite distance. The distances are computed and kept in double precision.
DistanceMatrix computeDistances(const SampleTable& table, int type, const std::vector<char>& kept, platform::WorkProgress& progress);

// The same without progress, for callers that need none.
inline DistanceMatrix computeDistances(const SampleTable& table, int type, const std::vector<char>& kept) {
  platform::WorkProgress none;
  return computeDistances(table, type, kept, none);
}

}  // namespace distord
