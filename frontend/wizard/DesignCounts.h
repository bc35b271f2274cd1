#pragma once
// Counts that the centring and permutation-design pages share.
#include "ProjectSettings.h"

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
