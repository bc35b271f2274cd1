#pragma once
// How the work array is divided among the data of a run: from the bottom up the species
// data, covariable and environmental values and a work region; from the top down the
// per-sample and per-species vectors and the packed triangle. Positions are 1-based words.
#include <array>

#include "core/MaxDimensions.h"

namespace engine {

struct WorkPartition {
  long long i1 = 0;  // the non-zero species values (the species numbers start at word 1)
  long long i2 = 0;  // covariable values
  long long i3 = 0;  // environmental values
  long long i4 = 0;  // species-by-four-axes table
  long long i5 = 0;  // work region
  long long workRegionLength = 0;  // declared length of the work region
  std::array<long long, 5> sampleVectors{};   // J1..J5: weights, then scores of axes 1-4
  std::array<long long, 5> speciesVectors{};  // J6..J10: weights, then working vectors
  long long triangle = 0;                     // J11

  static WorkPartition of(const MaxDimensions& d);
  long long bottomEnd(const MaxDimensions& d) const { return i4 + d.nwork - 1; }
  bool fits(const MaxDimensions& d) const { return bottomEnd(d) < triangle; }
  // The work-array length that these sizes would need.
  long long requiredNdat(const MaxDimensions& d) const { return kNdat + (i4 + d.nwork - triangle); }
};

}  // namespace engine
