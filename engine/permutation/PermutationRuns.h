#pragma once
// The permutations of one test: drawn in order from the engine's generator (or read from
// the permutation file) in batches, their fits computed on several threads, then handed
// on one by one in the order of drawing, so that every figure is the same on one thread.
#include <functional>

#include "Engine.h"
#include "permutation/PermutationFits.h"

namespace engine {

// each(k, fit) for k = 1 .. count.
void runPermutations(Engine& engine, const PermutationFits& fits, int count, int threads,
                     const std::function<void(int, const PermutedFit&)>& each);

// The current design can give only the samples' own order (never one read from a file).
bool designPermutesNothing(const Engine& engine);

// Tells the screen and the print file when the current design allows fewer distinct
// permutations than the test's count: its P-value then rests on repeats.
void noteRepeatedPermutations(Engine& engine, int count);

// Advances the generator as a test's count draws would, for a test refused for its design,
// so that the tests after it draw what they drew before.
void drawWithoutTest(Engine& engine, int count);

}  // namespace engine
