#pragma once
// The Monte Carlo test of one candidate of forward selection: the F-ratio of its extra fit
// against those of permuted data, under the design asked at the start of the selection.
#include <span>

#include "Engine.h"
#include "permutation/PermutationFits.h"
#include "core/TestRefusal.h"

namespace engine {

struct CandidateTestInput {
  TestData data;        // the basis: the covariables and the variables selected so far; the
                        // explanatory variable: the candidate
  int number = 0;       // the candidate's number in its file
  double extraFit = 0.0;  // F_A
  double total = 0.0;     // T, after the basis
  // The caller of the library chose the number of permutations beforehand (its interactive
  // selection): it is not asked.
  bool callersCount = false;
  int threads = 1;
};

struct CandidateTestResult {
  double pValue = 0.0;
  double fRatio = 0.0;  // of the data
  int permutations = 0;
  // A test that cannot be done has no F-ratio or P-value (both -1) and no permutations.
  Untestable untestable = Untestable::No;
};

// The lines go to the screen and the print file.
CandidateTestResult testCandidate(Engine& engine, const CandidateTestInput& input);

}  // namespace engine
