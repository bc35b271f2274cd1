#pragma once
// The answers of a restricted permutation design that the size of a block bounds: the grid
// rows, the split-plots per whole plot and the take-skip rule. The engine asks them by these
// ranges and stops at these faults; the walk of a CON file (ConWalk.h) refuses the same
// answers, so that a design the engine stops at is refused by every reader of the file.
#include <optional>
#include <string>

#include "dialogue/ConDialogue.h"

namespace engine::answers {

// The rows of a grid of `plots` plots: up to half of them, yet a single plot still has its
// one row; the default of two rows is kept within.
Range<int> gridRowsRange(int plots);
// The split-plots per whole plot of a block of `size` plots.
Range<int> splitPlotsRange(int size);
// Take K, up to the split-plots per whole plot, and skip L, up to half the block; each
// defaults to the rule asked last.
Range<int> takeRange(int splitPlots, int take);
Range<int> skipRange(int size, int skip);

// The plots that the rule "take K, skip L" spans in a block of `wholePlots` whole plots of
// `splitPlots` split plots each.
int ruleCount(int splitPlots, int wholePlots, int take, int skip);

// A design answer that does not fit its block.
struct DesignFault {
  int status = 0;       // the engine library's exit status
  std::string failure;  // the engine's words for the stop
  std::string detail;   // what does not fit, in plain words
};

// A restricted permutation of type 0, which names no design.
std::optional<DesignFault> restrictionFault(int restriction);
// The rows do not divide the plots into a rectangle.
std::optional<DesignFault> gridFault(int plots, int rows);
// A grid copied from the block before that block `block` (from 1) could not have been given:
// its rows do not divide the block's plots, or are more than the block's range.
std::optional<DesignFault> copiedGridFault(int block, int size, int rows);
// The split-plots per whole plot do not divide the block.
std::optional<DesignFault> splitPlotsFault(int size, int splitPlots);
// Take K does not divide the split-plots per whole plot, or the rule (with a skip) skips
// beyond the block's range or does not span its plots; a size of -1 (unknown) checks the
// first only.
std::optional<DesignFault> takeSkipFault(int splitPlots, int size, int take, int skip);

// What the run stops with: the engine's words, then what does not fit.
std::string stopText(const DesignFault& fault);

}  // namespace engine::answers
