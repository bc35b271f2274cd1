#pragma once
// Counts that the centring and permutation-design pages share.
#include <cstddef>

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

// The samples of the smallest block (the active samples with one block or none).
int smallestBlock(const ProjectSettings& s);

// Whole plots in the smallest block: its samples over its split-plots per whole plot.
int smallestWholePlots(const ProjectSettings& s);

// Split-plots per whole plot, the smallest over the blocks.
int smallestSplitPlots(const ProjectSettings& s);

}  // namespace gradwin::wizard
