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

}  // namespace engine
