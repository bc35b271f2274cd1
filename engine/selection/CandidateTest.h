#pragma once
// The Monte Carlo test of one candidate of forward selection: the F-ratio of its extra fit
// against those of permuted data, under the design asked at the start of the selection.
#include <span>

#include "Engine.h"
#include "PermutationFits.h"

namespace engine {

struct CandidateTestInput {
  TestData data;        // the basis: the covariables and the variables selected so far; the
                        // explanatory variable: the candidate
  int number = 0;       // the candidate's number in its file
  double extraFit = 0.0;  // F_A
  double total = 0.0;     // T, after the basis
  int threads = 1;
};

// The P-value; the lines go to the screen and the print file.
double testCandidate(Engine& engine, const CandidateTestInput& input);

}  // namespace engine
