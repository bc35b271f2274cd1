#pragma once
// The rule of one level of a split-plot block as its exchangeability answer names it; the
// dialogue and the callers that count a design's permutations read the answers alike.
#include "permutation/PermutationDesign.h"

namespace engine {

struct LevelRule {
  int kind = kHeldInPlace;  // a PlotRule, negative for a split rule drawn once for every whole plot
  int shift = 0;            // a line's answer (negative: no mirror images); a grid's rows come later
};

// Whole plots: 0 held in place, 1 and 2 a line or a grid, 3 exchangeable (-1, -2 without
// mirror images).
LevelRule wholePlotRule(int answer);
// Split plots: 0 held together, 1 to 3 as the whole plots' answers independently in every
// whole plot, 4 to 6 the same with one draw for every whole plot.
LevelRule splitPlotRule(int answer);

}  // namespace engine
