#pragma once
// Counts that the centring and permutation-design pages share.
#include <cstddef>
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

}  // namespace gradwin::wizard
