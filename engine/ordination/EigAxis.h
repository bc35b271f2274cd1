#pragma once
// Extraction of one ordination axis by a two-way iteration between sample and species
// scores, accelerated by a four-vector Krylov step.
#include "ordination/AxisProblem.h"

namespace engine {

class Engine;

// The library's status of a run stopped by a score that is not a finite number.
inline constexpr int kNonFiniteScoreStatus = 134;
// The library's status of a run whose first axis came out empty although its data vary.
inline constexpr int kEmptyFirstAxisStatus = 135;

// Computes axis k + 1 given the k axes in problem.axes. An axis beyond the dimension of the
// data, or without variation, comes back with eigenvalue 0 and zero scores. An eigenvalue or
// score that is not a finite number (data too large to compute with) stops the run.
AxisResult eigAxis(Engine& engine, const AxisProblem& problem, int k);

}  // namespace engine
