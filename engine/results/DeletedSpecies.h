#pragma once
// Per-species values between their full numbering and the closed-up numbering in which the
// species tables are written: deleted species have no row there.
#include <span>
#include <vector>

namespace engine {

// Moves every entry not flagged as deleted to the next free position of each vector and of
// each of the four columns of the table (column k at k * stride), keeping their order;
// returns the former numbers (1-based) of the entries now at positions 1, 2, ...
std::vector<int> compDel(std::span<const char> deleted, std::span<const std::span<double>> vectors,
                         std::span<double> table, std::size_t stride);

// Puts the first numbers.size() closed-up entries of the vector back at their former numbers
// and marks the positions that no entry returns to as deleted.
void expDel(std::span<double> vector, std::span<const int> numbers);

}  // namespace engine
