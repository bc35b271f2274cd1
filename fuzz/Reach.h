#pragma once
// Whether an input got as far as the code its fuzzer is meant for. Each fuzzer marks it there;
// the seed check (SeedCheck.cpp) asks it after every seed, so that a seed that stops at a
// guard or a refusal before that code is found.
namespace fuzzing {

void markReached();
// Whether the last input was marked, clearing the mark for the next one.
bool takeReached();

}  // namespace fuzzing
