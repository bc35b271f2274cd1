#pragma once
// Counts that the centring and permutation-design pages share.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "project/GradwinProjectSettings.h"

namespace gradwin::wizard {

// Covariables with their products, less the deleted ones.
inline int effectiveCovariables(const ProjectSettings& s) {
  return s.nCovar + static_cast<int>(s.covarProducts.size()) - static_cast<int>(s.delCovar.size());
}

// Samples that take part in the analysis: neither deleted nor supplementary.
inline int activeSamples(const ProjectSettings& s) {
  return s.nSamples - static_cast<int>(s.delSamples.size()) - static_cast<int>(s.supplSamples.size());
}

}  // namespace gradwin::wizard

namespace gradwin::wizard {

// The design of the first block, as every block shares it (the defaults before there is one).
inline BlockRestriction firstBlockDesign(const ProjectSettings& s) {
  return s.blockRestrictions.empty() ? BlockRestriction{} : s.blockRestrictions.front();
}

// Writes one design value into every block, creating the blocks' designs when absent.
template <typename Field>
void setEveryBlock(ProjectSettings& s, Field BlockRestriction::*field, Field value) {
  if (s.blockRestrictions.empty()) s.blockRestrictions.assign(static_cast<std::size_t>(s.nBlocks > 1 ? s.nBlocks : 1), {});
  for (BlockRestriction& b : s.blockRestrictions) b.*field = value;
}

// Per block that holds samples (the active samples as one block without blocks): its
// samples, its whole plots, and its split-plots per whole plot, as its design gives them.
std::vector<int> blockSamples(const ProjectSettings& s);
std::vector<int> wholePlotsPerBlock(const ProjectSettings& s);
std::vector<int> splitPlotsPerBlock(const ProjectSettings& s);

// A layout set on the design pages is copied to every block, so only one that fits each
// block is offered: grid rows that divide every block's plots into a rectangle of at most
// half its plots in rows, and split-plots per whole plot that divide every block.
std::vector<int> gridRowsForEveryBlock(const std::vector<int>& plots);
std::vector<int> splitPlotsForEveryBlock(const std::vector<int>& samples);

// The levels of a design whose layout a page offers by the blocks' sizes.
enum class DesignLevel { SampleGrid, SplitPlots, WholePlotGrid, SplitPlotGrid };

// The first block (from 1, over the blocks that hold samples) whose stored layout at the level
// is not one its page offers for that block alone, in words ("in block 2, the 13 samples make
// no rectangle of 2 rows"); nullopt when each block's fits. The samples may have changed since
// the layout was stored.
std::optional<std::string> storedLayoutMisfit(const ProjectSettings& s, DesignLevel level);

// The project's permutation design (other than from a file) can draw only the samples' own
// order, by the engine's count of distinct permutations: a test of it tests nothing.
bool designPermutesNothing(const ProjectSettings& s);
// The project asks for a Monte Carlo test, in forward selection or of the analysis.
bool testsAsked(const ProjectSettings& s);

}  // namespace gradwin::wizard
