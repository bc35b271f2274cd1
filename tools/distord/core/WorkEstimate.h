#pragma once
// What a calculation of n samples will take, told before it starts when that is beyond
// reasonable: the time at the rates measured by bench/distord_bench (they grow with n² times the
// species for the distances and with n³ for the principal coordinates) and the memory of the
// n x n matrix.
#include <optional>
#include <string>

namespace distord {

// Seconds for n samples of `species` species (0 for a distance matrix).
double estimatedSeconds(int samples, int species);

// The question to ask before a calculation estimated to take more than ten minutes: its time
// and memory, and whether to start it; nothing for a shorter one.
std::optional<std::string> longCalculationQuestion(int samples, int species);

}  // namespace distord
