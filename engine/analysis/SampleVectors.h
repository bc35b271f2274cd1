#pragma once
// Moving per-sample values between one analysis and the next: the eight values that an
// analysis puts in front of every sample's explanatory record, and the per-sample vectors
// that it kept for its active samples only.
#include <array>
#include <vector>

namespace engine {

// Splits the eight leading values off every sample's record of the table (n samples of
// 8 + p values, sample after sample): vector j receives each sample's j-th leading value,
// and the table keeps the p values of each sample, samples still one after another.
std::array<std::vector<double>, 8> split8(std::vector<double>& table, int n, int p);

// Per-sample vectors that an analysis holds for its m compressed entries, and a table of
// four values per sample that it left beside them.
struct CompressedSamples {
  std::vector<int> fullNumbers;             // per compressed entry: its sample number (1-based) in full numbering
  std::vector<double> weights;              // per sample
  std::vector<int> sampleNumbers;           // per sample: the numbers as read
  std::vector<int> order;                   // per sample
  std::vector<double> table;                // four values per sample, sample after sample
  std::array<std::vector<double>, 4> columns;  // receive the table's four columns
};

// Moves every compressed entry of the three per-sample vectors back to its full sample
// number, marking the weight of a position that no entry returns to as deleted; then
// splits the table into its four columns.
void restore4(CompressedSamples& samples);

}  // namespace engine
