#pragma once
// The next permutation of a test, drawn under the current design or read from the
// permutation file.
#include <span>

#include "Engine.h"
#include "permutation/PermutationFile.h"

namespace engine {

// pi[p] is the sample (0-based) whose species data are paired with the explanatory values
// of sample design.baseOrder[p]. A record of the permutation file that cannot be read
// leaves pi as it was (the previous permutation is used again); one that is no
// permutation, or a file that has run out of records, stops the run.
void nextPermutation(Engine& engine, std::span<int> pi);

// The same in two halves, so that a test can show the permutations before a faulty record
// ahead of its message: the next permutation without a word, then what a record that was
// not a permutation says (returning only after a read error, pi left as it was).
RecordRead takePermutation(Engine& engine, std::span<int> pi);
void reportRecord(Engine& engine, RecordRead read);

}  // namespace engine
