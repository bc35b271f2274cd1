#pragma once
// The maximum dimensions of a run and the sizes derived from them, which divide the one
// work array of the engine.
#include "dialogue/ConDialogue.h"

namespace engine {

// Length of the work array in double-precision words.
inline constexpr long long kNdat = 4150502;

// Upper limits for sizes changed in the opening dialogue.
inline constexpr int kMaxSamples = answers::kMostSamples;  // active, and passive
inline constexpr int kMaxSpecies = answers::kMostSpecies;
inline constexpr int kMaxCovariables = answers::kMostCovariables;
inline constexpr int kMaxEnvironmental = answers::kMostEnvironmental;

struct MaxDimensions {
  long long mmax = 25000;    // samples, active plus passive
  long long nmax = 5000;     // species
  long long namax = 2000;    // covariables
  long long nzmax = 1000;    // environmental variables
  long long idmax = 750000;  // presences in the species data
  long long nadat = 1000000; // covariable values
  long long nzdat = 500000;  // environmental values
  long long nwork = 500000;  // general work region
  long long npas4 = 20000;   // four times the passive samples allowed
  long long nztri = 500500;  // packed triangle over the environmental variables

  // The bookkeeping at the start of the opening dialogue.
  void settle();
  // New sizes from the answers: active and passive samples, species, covariables,
  // environmental variables. Returns the presences left over, which may be 10 or less
  // (then the sizes do not fit and idmax is left as it was).
  long long resize(int active, int passive, int species, int covariables, int environmental);
};

}  // namespace engine
