#include "analysis/SampleVectors.h"

#include <stdexcept>

#include "data/AnalysisData.h"

namespace engine {

std::array<std::vector<double>, 8> split8(std::vector<double>& table, int n, int p) {
  const auto samples = static_cast<std::size_t>(n), width = static_cast<std::size_t>(p);
  if (n < 0 || p < 0 || table.size() != samples * (8 + width))
    throw std::invalid_argument("split8: the table does not hold eight leading values and p values per sample");
  std::array<std::vector<double>, 8> leading;
  for (std::vector<double>& v : leading) v.resize(samples);
  for (std::size_t i = 0; i < samples; ++i) {
    const std::size_t record = i * (8 + width);
    for (std::size_t j = 0; j < 8; ++j) leading[j][i] = table[record + j];
    // Moving forward is safe: every value goes to a position at or before its own.
    for (std::size_t k = 0; k < width; ++k) table[i * width + k] = table[record + 8 + k];
  }
  table.resize(samples * width);
  return leading;
}

void restore4(CompressedSamples& s) {
  // From the last entry down, so that no entry is overwritten before it has moved.
  for (std::size_t j = s.fullNumbers.size(); j-- > 0;) {
    const auto to = static_cast<std::size_t>(s.fullNumbers[j] - 1);
    s.weights.at(to) = s.weights.at(j);
    s.sampleNumbers.at(to) = s.sampleNumbers.at(j);
    s.order.at(to) = s.order.at(j);
    if (to != j) s.weights[j] = kDeletedWeight;
  }
  const std::size_t samples = s.table.size() / 4;
  for (std::size_t k = 0; k < 4; ++k) {
    s.columns[k].resize(samples);
    for (std::size_t i = 0; i < samples; ++i) s.columns[k][i] = s.table[4 * i + k];
  }
}

}  // namespace engine
