#pragma once
// The question for the number of permutations of a test. Its answer is signed: the
// absolute value is the number of permutations (0 counting as 1), a negative answer asks
// for permutation under the reduced model.
#include "Engine.h"

namespace engine {

// count holds the default on entry and the answer on return.
void askPermutations(Engine& engine, int& count, int status);

}  // namespace engine
