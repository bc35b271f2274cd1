#pragma once
// Species tolerances and sample heterogeneities of a unimodal ordination (the Tol and Het
// tables): the root mean squared deviation, weighted by abundance, between a species and
// the samples it occurs in, or between a sample and the species it holds, along each axis.
#include <span>

#include "results/DiagnosticData.h"
#include "output/HillN2.h"
#include "results/SpeciesFit.h"

namespace engine {

struct ToleranceTables {
  SpeciesColumns species;  // per species: t_jk, then the overall tolerance and N2
  SpeciesColumns samples;  // per sample (all n): h_ik, then the overall heterogeneity and N2
};

// u: the species scores of the table; species sums run over the active samples. The overall
// values (times the value scale) are the root mean squares over the axes computed. A species
// or sample with a zero total has zeros throughout.
ToleranceTables tolerance(const DiagnosticData& d, const std::array<std::span<const double>, 4>& u, const HillN2& n2);

}  // namespace engine
