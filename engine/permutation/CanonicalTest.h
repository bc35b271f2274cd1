#pragma once
// The Monte Carlo test of the canonical axes of a constrained analysis: the first axis,
// all axes together (the trace), or both, by permuting the samples under the design that
// the design dialogue asks for.
#include "permutation/DesignDialogue.h"
#include "Engine.h"
#include "permutation/PermutationFits.h"
#include "core/TestRefusal.h"

namespace engine {

enum CanonicalTestType : int { kFirstAxis = 1, kAllAxes = 2, kBothTests = 3 };

struct CanonicalTestInput {
  TestData data;
  int type = kBothTests;
  double firstEigenvalue = 0.0;  // of the analysis
  double trace = 0.0;            // its sum of canonical eigenvalues
  double total = 0.0;            // T, the total variance after the covariables
  DesignSamples samples;
  DesignCovariables covariables;  // that may define blocks
  int threads = 1;                // the permuted fits run on this many threads
};

struct CanonicalTestResult {
  double firstP = 1.0, traceP = 1.0;
  double firstF = 0.0, traceF = 0.0;
  int permutations = 0;
  bool fullModel = false;
  // A test that cannot be done has no F-ratios or P-values.
  Untestable untestable = Untestable::No;
};

CanonicalTestResult canonicalTest(Engine& engine, const CanonicalTestInput& input);

}  // namespace engine
