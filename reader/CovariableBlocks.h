#pragma once
// Permutation blocks that covariables define: the samples that share the values of the
// block-defining covariables form one block. The reader libraries and the engine's
// permutation design number blocks alike through this one routine.
#include <cstddef>
#include <span>
#include <vector>

namespace datafile {

inline constexpr int kMaxCovariableBlocks = 1000;

struct CovariableBlocks {
  bool ok = false;                // false: the tuples make more blocks than allowed
  int nBlocks = 0;
  std::vector<int> blockOfTuple;  // 1..nBlocks, one entry per tuple
};

// tuples holds nSamples tuples of `width` values, one per sample in sample order. A tuple
// joins the first block whose first tuple agrees with it value by value (sameCovariableValue),
// or opens a new block, so blocks are numbered in the order in which they first appear.
// Comparing whole tuples keeps apart combinations that a weighted sum of the values would
// merge, such as two crossed factors coded as dummy variables. With width 0 all samples
// form one block.
CovariableBlocks findCovariableBlocks(std::size_t nSamples, std::size_t width, std::span<const double> tuples,
                                      int maxBlocks = kMaxCovariableBlocks);

// Two values agree when they differ by no more than this share of the larger: rounding of the
// same value computed two ways, in any units; distinct values of a file differ far more.
inline constexpr double kSameValueShare = 1e-11;
bool sameCovariableValue(double a, double b);

}  // namespace datafile
