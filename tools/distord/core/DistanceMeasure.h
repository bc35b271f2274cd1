#pragma once
// The eight distance measures between the samples of a data table, over the kept species.
#include <string>
#include <vector>

#include "Tables.h"

namespace distord {

inline constexpr int kDistanceTypes = 8;

// "Euclidean", "Chi-Square", ... ; "ERROR" for a type outside 0..7.
std::string distanceName(int type);

// The distance matrix of the table (its names copied); throws CalculationStop with the
// reason when the type is unknown, the data do not suit the measure, or a pair of samples
// has no defined or no finite distance.
DistanceMatrix computeDistances(const SampleTable& table, int type, const std::vector<char>& kept);

}  // namespace distord
