#pragma once
// The permutations of one test: drawn in order from the engine's generator (or taken from
// the records read from the permutation file before the test) in batches, their fits
// computed on several threads, then handed on one by one in the order of drawing, so that
// every figure is the same on one thread.
#include <functional>
#include <span>

#include "Engine.h"
#include "permutation/PermutationFits.h"

namespace engine {

// Whether the test's permutations can give only the samples' own order. A test whose
// permutations come from the permutation file reads its `count` records now: a record that
// cannot serve, or a file that ends before them, stops the run naming the file, its line and
// why. Call it before the test's other steps below.
bool testPermutesNothing(Engine& engine, int count);

// Permutation k (0-based) of the test: drawn under the design, or the test's record k.
void testPermutation(Engine& engine, int k, std::span<int> pi);

// The threads a test's fits run on at most: the processors this process may run on, up to
// eight, beyond which the fits gain little.
int permutationThreads();

// each(k, fit) for k = 1 .. count.
void runPermutations(Engine& engine, const PermutationFits& fits, int count, int threads,
                     const std::function<void(int, const PermutedFit&)>& each);

// Tells the screen and the print file when the design (or the file's records) allows fewer
// distinct permutations than the test's count: its P-value then rests on repeats.
void noteRepeatedPermutations(Engine& engine, int count);

// Advances the generator as a test's count draws would, for a test refused for its design,
// so that the tests after it draw what they drew before (the file's records are read).
void drawWithoutTest(Engine& engine, int count);

}  // namespace engine
