#pragma once
// How the samples of a test may be permuted: blocks of samples, and within each block a
// rule for its whole plots and a rule for the split plots of each whole plot. Without a
// split-plot design a block is one whole plot whose split plots are its samples.
#include <vector>

namespace engine {

// Rules of one level of a block.
enum PlotRule : int {
  kRandomOrder = 1,   // completely at random
  kShifted = 2,       // cyclic (one row) or toroidal shifts of a grid, with a random mirror image
  kHeldInPlace = 3,   // not permuted
  kFromFile = 999,    // whole-plot rule of block 1: the permutations are read from a file
};

struct PermutationDesign {
  int nblock = 0;  // 0: not specified yet
  // Block k (0-based) holds baseOrder[blockEnd[k] .. blockEnd[k + 1]); blockEnd[0] = 0.
  std::vector<int> blockEnd;
  // The samples (0-based indices in the analysis order) block by block; within a block
  // the split plots of each whole plot follow one another.
  std::vector<int> baseOrder;
  // Per block: split plots per whole plot, and the rule and grid rows of each level. The
  // split rule may be negative: the same draw is used in every whole plot of the block.
  // Negative rows: no mirror image.
  std::vector<int> splitN, wholeKind, wholeShift, splitKind, splitShift;

  int blockSize(int k) const { return blockEnd[k + 1] - blockEnd[k]; }
  bool fromFile() const { return nblock > 0 && wholeKind[0] == kFromFile; }

  // One block of all n samples, one whole plot held in place, its samples at random.
  static PermutationDesign unrestricted(int n);
};

}  // namespace engine
