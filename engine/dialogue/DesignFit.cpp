/*
 * Bounds the answers that lay out a permutation design in one block and checks them against its
 * number of plots. The ranges give limits and a default; the fault functions test what a range
 * cannot express, such as divisibility, and return nothing when the answer fits. Rows, split-plots
 * and take must be nonzero before they reach the divisions.
 */
#include "dialogue/DesignFit.h"

#include <algorithm>

namespace engine::answers {
namespace {

std::string plotCount(int count) { return std::to_string(count) + (count == 1 ? " plot" : " plots"); }

}  // namespace

// A whole plot's split-plots come in groups of `take` with `skip` plots between them, none after
// the last, and each further whole plot starts `take` plots later. With 4 split-plots, 3 whole
// plots, take 2 and skip 4: 2 * 6 + 2 * 2 - 4 = 12 plots.
int ruleCount(int splitPlots, int wholePlots, int take, int skip) {
  return (splitPlots / take) * (take + skip) + (wholePlots - 1) * take - skip;
}

// A single plot still gets an upper limit of 1; 7 plots get 3, and the default is lowered to that
// limit.
Range<int> gridRowsRange(int plots) {
  const int highest = std::max(1, plots / 2);
  return {kGridRows.lo, highest, std::min(kGridRows.byDefault, highest)};
}

Range<int> splitPlotsRange(int size) { return {kSplitPlots.lo, size, kSplitPlots.byDefault}; }

Range<int> takeRange(int splitPlots, int take) { return {kTakeSkip.lo, splitPlots, take}; }

Range<int> skipRange(int size, int skip) { return {kTakeSkip.second.lo, size / 2, skip}; }

std::optional<DesignFault> gridFault(int plots, int rows) {
  if (plots % rows == 0) return std::nullopt;
  return DesignFault{127, "Incorrect grid specification",
                     "the " + plotCount(plots) + " make no rectangle of " + std::to_string(rows) + " rows"};
}

std::optional<DesignFault> copiedGridFault(int block, int size, int rows) {
  // Divisibility alone is not enough: 6 rows divide 6 plots but exceed the limit of 3. Testing for
  // zero first protects the remainder.
  if (rows > 0 && rows <= gridRowsRange(size).hi && size % rows == 0) return std::nullopt;
  return DesignFault{125, "Error: One of the blocks is not a rectangle",
                     "block " + std::to_string(block) + " of " + plotCount(size) + " makes no rectangle of " +
                         std::to_string(rows) + " rows, as the block before it"};
}

std::optional<DesignFault> restrictionFault(int restriction) {
  if (restriction != 0) return std::nullopt;
  return DesignFault{116, "Invalid restricted permutation type 0",
                     "0 names no design: 1 a time series or line, 2 a grid, 3 split plots (negative: no mirror images)"};
}

std::optional<DesignFault> splitPlotsFault(int size, int splitPlots) {
  if (size % splitPlots == 0) return std::nullopt;
  return DesignFault{119, "Number of split-plots not multiple of number of plots in this block",
                     std::to_string(splitPlots) + " split-plots per whole plot do not divide the " + plotCount(size) +
                         " of the block"};
}

std::optional<DesignFault> takeSkipFault(int splitPlots, int size, int take, int skip) {
  if (splitPlots % take != 0)
    return DesignFault{121, "Number of split-plots per whole plots wrong",
                       "take K = " + std::to_string(take) + " does not divide the " + std::to_string(splitPlots) +
                           " split-plots per whole plot"};
  // With a negative size the block is unknown, so only the division above can be checked; a skip
  // of 0 needs no count.
  if (size < 0 || skip == 0) return std::nullopt;
  // A rule copied from a larger block may skip more than this one's range.
  if (skip > skipRange(size, skip).hi)
    return DesignFault{122, "Unbalanced data specifying split-plot/whole plot options",
                       "skip L = " + std::to_string(skip) + " is more than half the " + plotCount(size) +
                           " of the block"};
  const int counted = ruleCount(splitPlots, size / splitPlots, take, skip);
  if (counted == size) return std::nullopt;
  return DesignFault{122, "Unbalanced data specifying split-plot/whole plot options",
                     "the rule take " + std::to_string(take) + " skip " + std::to_string(skip) + " spans " +
                         plotCount(counted) + ", whereas the block holds " + std::to_string(size)};
}

std::string stopText(const DesignFault& fault) { return fault.failure + ": " + fault.detail; }

}  // namespace engine::answers
