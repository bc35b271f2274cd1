#pragma once
// The steps that prepare a data table for the distance measures: the transformation of the
// values and the filter that leaves rare species out.
#include <vector>

#include "distord/core/DistordOptions.h"
#include "distord/core/Tables.h"

namespace distord {

// Applied to every value, species left out by the filter included.
void transformData(SampleTable& table, Transformation transformation);

// Marks the species that are present in fewer than `minOccurrences` samples as
// not kept; returns how many were left out.
int omitRareSpecies(const SampleTable& table, int minOccurrences, std::vector<char>& kept);

}  // namespace distord
