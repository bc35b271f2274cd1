#include "results/DeletedSpecies.h"

#include "data/AnalysisData.h"

namespace engine {

std::vector<int> compDel(std::span<const char> deleted, std::span<const std::span<double>> vectors,
                         std::span<double> table, std::size_t stride) {
  std::vector<int> numbers;
  for (std::size_t from = 0; from < deleted.size(); ++from) {
    if (deleted[from]) continue;
    // Moving forward is safe: every entry goes to a position at or before its own.
    const std::size_t to = numbers.size();
    for (const std::span<double>& v : vectors) v[to] = v[from];
    if (!table.empty())
      for (std::size_t k = 0; k < 4; ++k) table[k * stride + to] = table[k * stride + from];
    numbers.push_back(static_cast<int>(from) + 1);
  }
  return numbers;
}

void expDel(std::span<double> vector, std::span<const int> numbers) {
  // From the last entry down, so that no entry is overwritten before it has moved.
  for (std::size_t p = numbers.size(); p-- > 0;) vector[static_cast<std::size_t>(numbers[p] - 1)] = vector[p];
  std::size_t next = 0;  // the next survivor's entry in numbers
  for (std::size_t q = 0; q < vector.size(); ++q) {
    if (next < numbers.size() && static_cast<std::size_t>(numbers[next] - 1) == q) ++next;
    else vector[q] = kDeletedWeight;
  }
}

}  // namespace engine
