#pragma once
// The covariables as an orthonormal basis: columns over all samples, centred and mutually
// orthogonal under the normalised sample weights, each of unit weighted norm.
#include <span>

#include "data/AnalysisData.h"

namespace engine {

class Engine;

// The library's status of a run whose covariables all turned out linearly dependent.
inline constexpr int kNoCovariableLeftStatus = 137;

// Builds the basis in place from the covariable table (nall rows, variable after variable),
// dropping every covariable that depends linearly on earlier ones (or is constant); labels
// and numbers are compacted to the kept ones. p: the normalised sample weights. A run whose
// covariables are all dropped stops: it would no longer be the partial analysis asked for.
void covColl(Engine& engine, VariableTable& covariables, int nAct, int nAll, std::span<const double> p);

// Outcome of adding an environmental variable to the basis.
enum class AddCovarResult { Added, Collinear, NotInData };

// Appends environmental variable `variable` (its number as read; a negative value gives its
// 0-based position as -variable - 1) to the basis. capacity: the covariable value space; a
// basis that it cannot hold stops the run (RoomStop.h).
AddCovarResult addCovar(Engine& engine, int variable, const VariableTable& environmental, int nAll,
                        VariableTable& covariables, long long capacity, std::span<const double> p);

}  // namespace engine
