#pragma once
// How many different permutations a design can draw: a test that asks for more repeats
// some of them, and a design that can draw only the samples' own order tests nothing.
#include "permutation/PermutationDesign.h"

namespace engine {

// The number of distinct permutations the generated design can give, counted up to `cap`
// (a larger number returns cap). independentMirroring as the initialization file sets it:
// the two directions of a grid then get their mirror images drawn each for itself.
long long distinctPermutations(const PermutationDesign& design, int independentMirroring, long long cap);

}  // namespace engine
