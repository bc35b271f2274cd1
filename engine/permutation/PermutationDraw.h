#pragma once
// Drawing one permutation under a design from the engine's random numbers.
#include <span>
#include <vector>

#include "permutation/PermutationDesign.h"
#include "permutation/RandomNumbers.h"

namespace engine {

// The generator with the switch that lets the two directions of a grid get their mirror
// images drawn independently (the initialization file's; a grid given without mirror
// images clears it for the rest of the run).
struct PermutationRandom {
  RandomNumbers& numbers;
  int& independentMirroring;
};

// Random order of source into destination (forward Fisher-Yates, one draw per position).
void randomOrder(PermutationRandom random, std::span<const int> source, std::span<int> destination);

// A shift of a grid of |rows| rows (entry (r, c) at r * columns + c), with a random mirror
// image unless rows is negative. Entries beyond the full rows stay where they are.
void shiftedOrder(PermutationRandom random, int rows, std::span<const int> source, std::span<int> destination);

// One level of a block by its rule (the absolute value counts); other rules leave the
// destination untouched.
void orderByRule(PermutationRandom random, int rule, int rows, std::span<const int> source,
                 std::span<int> destination);

// Work lists reused from one permutation to the next.
struct DrawWork {
  std::vector<int> identity, whole, split;
};

// pi[p] is the sample paired with the explanatory values of sample design.baseOrder[p].
// Draws block by block; within a block the whole plots first, then the split plots whole
// plot by whole plot. The design must not read from a file.
void drawPermutation(const PermutationDesign& design, PermutationRandom random, std::span<int> pi, DrawWork& work);

}  // namespace engine
