/*
 * Prints how a generated design arranges its samples and how it permutes them. listDesign passes
 * each block in turn to listBlock, which walks the whole plots row by row, and the split plots
 * inside each, by counting positions from blockEnd and splitN. The rules follow the sample
 * numbers, in wording chosen from the kind, the number of grid rows and the signs that carry the
 * mirror and same-draw options.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "permutation/DesignSteps.h"
#include "format/FormatWriter.h"

namespace engine {
namespace {

// The header of row r of a grid of `rows` rows (0: no grid), for whole plots or plots.
void printRowHeader(Engine& e, int shift, int r, bool wholePlots) {
  // The sign of shift only tells whether mirror images are allowed, so the row count is its
  // absolute value; 0 prints no header.
  const int rows = std::abs(shift);
  if (rows == 1)
    e.print(wholePlots ? " **** Time series or line of whole plots ****" : " **  Time series or line of plots   **");
  else if (rows > 1)
    e.printText(fmtio::write(wholePlots ? "(' Row ',I5,' consists of the whole plots:')" : "(' Row ',I5,' consists of the plots:')",
                             {r + 1}));
}

const char* howPermuted(int kind, int shift) {
  switch (std::abs(kind)) {
    case kRandomOrder: return " plots are permuted completely at random";
    case kShifted: return std::abs(shift) > 1 ? " plots are permuted using toroidal shifts" : " plots are permuted using cyclic shifts";
    default: return " plots are not permuted";
  }
}

void printMirrorNote(Engine& e, int kind, int shift, int independentMirroring) {
  // Only shifts can be mirrored, so the other rules get no note. A shift of 0 also prints nothing,
  // and a positive one is noted only when the two directions are mirrored independently.
  if (std::abs(kind) != kShifted) return;
  if (shift > 0 && independentMirroring == 1) e.print("   assuming a symmetric bivariate autocovariance function");
  if (shift < 0) e.print("   with shifts from the mirror image disabled");
}

void listBlock(Engine& e, const PermutationDesign& d, int k, const DesignSamples& samples) {
  const auto kk = static_cast<std::size_t>(k);
  const int plots = d.splitN[kk];
  const int wholePlots = d.blockSize(k) / plots;
  if (d.nblock > 1) e.printText(fmtio::write("(/' Samples in block',I5,' :')", {k + 1}));
  // A level without a grid has shift 0, and still needs one pass to list its plots.
  const int wholeRows = std::max(1, std::abs(d.wholeShift[kk]));
  const int splitRows = std::max(1, std::abs(d.splitShift[kk]));
  int whole = 0;
  for (int r = 0; r < wholeRows; ++r) {
    printRowHeader(e, d.wholeShift[kk], r, true);
    // The last row takes whatever the division leaves: 7 whole plots in 2 rows are listed as 3 and
    // then 4.
    const int inRow = r == wholeRows - 1 ? wholePlots - whole : wholePlots / wholeRows;
    for (int w = 0; w < inRow; ++w, ++whole) {
      if (wholePlots > 1) e.printText(fmtio::write("(' Whole plot ',I5,' : ')", {whole + 1}));
      // The counter whole runs on across the grid rows, so with a block starting at 12 and 4 split
      // plots, whole plot 2 starts at 12 + 2 * 4 = 20.
      const int start = d.blockEnd[kk] + whole * plots;
      int placed = 0;
      for (int sr = 0; sr < splitRows; ++sr) {
        printRowHeader(e, d.splitShift[kk], sr, false);
        const int count = sr == splitRows - 1 ? plots - placed : plots / splitRows;
        e.printText(sampleNumberLines(d, samples, start + placed, count));
        placed += count;
      }
    }
  }
  if (d.nblock == 1) e.print("");
  const int mirroring = e.settings.independentMirroring;
  if (wholePlots > 1) {
    const int kind = d.wholeKind[kk];
    const std::string how = kind == kRandomOrder  ? " whole plots are permuted completely at random"
                            : kind == kShifted    ? (std::abs(d.wholeShift[kk]) > 1 ? " whole plots are permuted using toroidal shifts"
                                                                                   : " whole plots are permuted using cyclic shifts")
                                                  : " whole plots are not permuted";
    e.printText(fmtio::write("(' These',I6,A)", {wholePlots, how}));
    printMirrorNote(e, kind, d.wholeShift[kk], mirroring);
  }
  // The blanks are as wide as " split", which keeps the line's columns the same with and without
  // whole plots.
  e.printText(fmtio::write("(' The',I8,A,A)", {plots, wholePlots > 1 ? " split" : "      ", howPermuted(d.splitKind[kk], d.splitShift[kk])}));
  printMirrorNote(e, d.splitKind[kk], d.splitShift[kk], mirroring);
  if (d.splitKind[kk] < 0) e.print("   using the same permutation in each whole plot");
}

}  // namespace

void listDesign(Engine& e, const DesignSamples& samples) {
  const PermutationDesign& d = e.permutation.design;
  // listBlock has no wording for kFromFile and would describe such whole plots as not permuted.
  if (d.fromFile()) return;
  e.printText("\n *** Sample arrangement in the permutation test ***\n\n");
  for (int k = 0; k < d.nblock; ++k) listBlock(e, d, k, samples);
}

}  // namespace engine
