#pragma once
// Species abundances in the sites: each species responds to both gradients with a Gaussian
// (unimodal) curve of its own optimum, tolerance and maximum, to management by a factor per
// level, and is recorded more often with more effort and in good years. Observed values are
// negative-binomial counts around the expected response, so most of the table is zero.
#include <cstdint>
#include <vector>

#include "generator/Sites.h"
#include "generator/Table.h"

namespace gradgen {

enum class Scale {
  Counts,   // the counts themselves
  Octaves,  // classes 1-9: 1, 2-3, 4-7, ..., 256 and more (a cover-like ordinal scale)
};

// Every species occurs in at least one sample. Labels are set; the title is left empty.
Table simulateSpecies(const std::vector<Site>& sites, int species, std::uint64_t seed,
                      Scale scale);

}  // namespace gradgen
